// Every operation of the common pattern: its SDK call, its failure line,
// a missing entry, and the arguments it refuses.
#include "SdkTestSupport.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

namespace {

// Runs the operations listed by SdkOperationCases through the same situations: success, a failing
// SDK entry and an empty table slot. Each pass resets the simulator and scripts its devices again,
// calls the operation on m_sdk, then compares the result, m_nRetCode, the trace and the
// simulator's call log. A separate table covers arguments that are refused before any SDK call.
// The remaining tests look at single operations, for the values they bring back, the bytes they
// hand over and the exact text of their failures.
class SdkOperations : public SdkBindingTest {
protected:
    SdkOperations() : SdkBindingTest(true) {}

    // The binding's own lines at warning level or above.
    static std::vector<TraceLine> Complaints(const TraceCapture& trace)
    {
        std::vector<TraceLine> found;
        // The closing bracket ends the module tag, as in "[CLIENT::ConfCommon]CAudioSDK::", so a
        // line that mentions the class only later in its text is left out.
        for (const TraceLine& line : trace.Find("]CAudioSDK::")) {
            // Lower numbers are more severe: 0 and 1 are kept, while information lines at level 2
            // and above are dropped.
            if (line.nLevel <= 1)
                found.push_back(line);
        }
        return found;
    }

    // Runs the operation with its entry scripted to fail; its result.
    bool CallFailing(const SdkOperationCase& c)
    {
        // The reset has to come before the scripting. It also removes the failure scripted for the
        // previous operation, so that only c.pszEntry fails in this call.
        vako_sim_reset();
        ScriptOneDeviceOfEachType();
        vako_sim_set_result(c.pszEntry, TEST_FAILURE_CODE);
        return c.pfnCall(m_sdk);
    }

    ScopedConfigFile m_config; // volume changes are written to it
};

// Compares whole lines, so every argument has to match: a logged call ending in ",55)" does not
// pass for one ending in ",5)".
bool Logged(const std::string& strCall)
{
    for (const std::string& strLine : SimLogLines()) {
        if (strLine == strCall)
            return true;
    }
    return false;
}

} // namespace

TEST_F(SdkOperations, SuccessCallsTheEntryWithHandleAndArguments)
{
    for (const SdkOperationCase& c : SdkOperationCases()) {
        SCOPED_TRACE(c.strName);
        vako_sim_reset();
        ScriptOneDeviceOfEachType();
        TraceCapture trace;
        // A leftover value that the operation must replace; without it, the check for 0 would also
        // pass if m_nRetCode were not touched at all.
        m_sdk.m_nRetCode = 99;
        bool bResult = c.pfnCall(m_sdk);
        // Checked for every case, so the pfnCall of an operation without a result has to return
        // true as well.
        EXPECT_TRUE(bResult);
        EXPECT_EQ(0, m_sdk.m_nRetCode);
        EXPECT_EQ(1, vako_sim_call_count(c.pszEntry));
        // The log is searched rather than compared as a whole, because an operation may make other
        // calls first, such as asking for the device count before muting.
        EXPECT_TRUE(Logged(c.strCallLog)) << SimLog();
        EXPECT_TRUE(Complaints(trace).empty()) << trace.Dump();
    }
}

TEST_F(SdkOperations, FailureWritesOneLineWithTheNameOfTheResult)
{
    for (const SdkOperationCase& c : SdkOperationCases()) {
        SCOPED_TRACE(c.strName);
        TraceCapture trace;
        bool bResult = CallFailing(c);
        if (c.bHasResult) {
            EXPECT_FALSE(bResult);
        }
        // The failing code stays in m_nRetCode after the call, where GetErrorDescription reads it.
        EXPECT_EQ(TEST_FAILURE_CODE, m_sdk.m_nRetCode);
        std::vector<TraceLine> lines = trace.WithMessage(c.strFailureMessage);
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(c.nFailureLevel, lines[0].nLevel);
        // A failure line at level 0 must be the only complaint. One at level 2 is not counted by
        // Complaints, so then none may be found.
        EXPECT_EQ(c.nFailureLevel == 0 ? 1u : 0u, Complaints(trace).size()) << trace.Dump();
    }
}

// The failure line is the operation's own: its prefix names the operation.
TEST_F(SdkOperations, FailureLineNamesTheOperation)
{
    for (const SdkOperationCase& c : SdkOperationCases()) {
        SCOPED_TRACE(c.strName);
        TraceCapture trace;
        CallFailing(c);
        std::vector<TraceLine> lines = trace.WithMessage(c.strFailureMessage);
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        // Cuts the case name at its first space or parenthesis, so "CloseAudioDevice type 2" would
        // give "CloseAudioDevice". With neither character present, substr keeps the whole name.
        std::string strOperation = c.strName.substr(0, c.strName.find_first_of(" ("));
        // Position 0 ties the check to the start of the line, and the added parenthesis stops a
        // longer operation name with the same beginning from matching.
        EXPECT_EQ(0u, lines[0].strText.find("[CLIENT::ConfCommon]CAudioSDK::" + strOperation + "("))
            << lines[0].strText;
    }
}

TEST_F(SdkOperations, MissingEntryGivesTheRefusedResultWithoutALine)
{
    for (const SdkOperationCase& c : SdkOperationCases()) {
        SCOPED_TRACE(c.strName);
        vako_sim_reset();
        ScriptOneDeviceOfEachType();
        // Lives until the end of the pass, so only this operation's slot is empty and the next
        // case does not inherit the gap.
        ScopedEmptySlot empty(c.nSlot);
        TraceCapture trace;
        bool bResult = c.pfnCall(m_sdk);
        if (c.bHasResult) {
            EXPECT_FALSE(bResult);
        }
        // A refusal leaves the code at 0, just like success, so only the returned value tells the
        // two apart.
        EXPECT_EQ(0, m_sdk.m_nRetCode);
        EXPECT_EQ(0, vako_sim_call_count(c.pszEntry));
        EXPECT_TRUE(Complaints(trace).empty()) << trace.Dump();
    }
}

TEST_F(SdkOperations, RefusedArgumentsWriteTheirLineAndCallNothing)
{
    // Static, so that the lambdas in the table can use these variables without capturing them.
    static ZQ_AUDIO_DEVICE_INFO records[2];
    static unsigned long ulValue;
    // Lambdas around operations without a result return false themselves to fit the common check;
    // for those rows the evidence is the trace line, the code and the empty log. Types 2 and -1
    // lie just outside the valid 0 and 1.
    const struct {
        const char* pszName;
        std::function<bool(CAudioSDK&)> pfnCall;
        int nLevel;
        std::string strMessage;
    } cases[] = {
        {"SetAudioParam null", [](CAudioSDK& s) { return s.SetAudioParam(nullptr); }, 1,
         "CAudioSDK::SetAudioParam ==> pParam = NULL"},
        {"OpenAudioDevice type 2", [](CAudioSDK& s) { return s.OpenAudioDevice(TEST_MIC_ID, 2); }, 0,
         "CAudioSDK::OpenAudioDevice ==> Invalid device type!"},
        {"CloseAudioDevice type 2", [](CAudioSDK& s) { return s.CloseAudioDevice(2); }, 0,
         "CAudioSDK::CloseAudioDevice ==> Invalid device type!"},
        {"CloseAudioDevice type -1", [](CAudioSDK& s) { return s.CloseAudioDevice(-1); }, 0,
         "CAudioSDK::CloseAudioDevice ==> Invalid device type!"},
        {"GetAudioDevicesNum null", [](CAudioSDK& s) { s.GetAudioDevicesNum(nullptr, 0); return false; }, 1,
         "CAudioSDK::GetAudioDevicesNum ==> pulDevNum = NULL"},
        {"GetAudioDevicesNum type 2", [](CAudioSDK& s) { s.GetAudioDevicesNum(&ulValue, 2); return false; }, 0,
         "CAudioSDK::GetAudioDevicesNum ==> Invalid device type!"},
        {"EnumAudioDevices null", [](CAudioSDK& s) { return s.EnumAudioDevices(nullptr, 2, 0); }, 1,
         "CAudioSDK::EnumAudioMicDev ==> pDeviceInfo = NULL"},
        {"EnumAudioDevices type 3", [](CAudioSDK& s) { return s.EnumAudioDevices(records, 2, 3); }, 0,
         "CAudioSDK::EnumAudioDevices ==> Invalid device Type!"},
        {"GetAudioDevVolume null", [](CAudioSDK& s) { return s.GetAudioDevVolume(nullptr, 1); }, 1,
         "CAudioSDK::GetAudioDevVolume ==> pUlVolume = NULL"},
        {"GetAudioDevVolume type 2", [](CAudioSDK& s) { return s.GetAudioDevVolume(&ulValue, 2); }, 0,
         "CAudioSDK::GetAudioDevVolume ==> unknown device type : 2"},
        {"SetAudioDevVolume type 2", [](CAudioSDK& s) { s.SetAudioDevVolume(50, 2); return false; }, 0,
         "CAudioSDK::SetAudioDevVolume ==> unknown device type : 2"},
        {"GetVoiceLevel null", [](CAudioSDK& s) { s.GetVoiceLevel(nullptr, 0); return false; }, 0,
         "CAudioSDK::GetVoiceLevel ==> pLevel = NULL!return"},
        {"PlayAudioFile mp3", [](CAudioSDK& s) { return s.PlayAudioFile(L"C:\\sounds\\test.mp3"); }, 0,
         "CAudioSDK::PlayAudioFile ==> Invalid File Format!"},
        {"GetAudioDeviceId empty name",
         [](CAudioSDK& s) { return s.GetAudioDeviceId(L"", 0, nullptr, false) != AUDIO_INVALID_DEVICE_ID; }, 1,
         "CAudioSDK::GetAudioDeviceId ==> device name is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        vako_sim_reset();
        ScriptOneDeviceOfEachType();
        TraceCapture trace;
        m_sdk.m_nRetCode = 99;
        EXPECT_FALSE(c.pfnCall(m_sdk));
        // Even a refused call clears the old code, so the 99 set above must be gone.
        EXPECT_EQ(0, m_sdk.m_nRetCode);
        std::vector<TraceLine> lines = trace.WithMessage(c.strMessage);
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(c.nLevel, lines[0].nLevel);
        EXPECT_EQ(1u, Complaints(trace).size()) << trace.Dump();
        // An empty log means that the arguments are checked before any SDK call, including the
        // device count.
        EXPECT_EQ("", SimLog());
    }
}

TEST_F(SdkOperations, OpenAndMuteDoNothingWithoutADeviceOfTheType)
{
    // Replaces the one device of each type that this fixture otherwise has. With a count of 0
    // there are no names or ids to pass.
    vako_sim_set_devices(0, 0, nullptr, nullptr);
    vako_sim_set_devices(1, 0, nullptr, nullptr);
    TraceCapture trace;
    m_sdk.MuteAudioMic(true);
    // Muting asks for the number of microphones first and, at 0, stops without a line and without
    // the mute call.
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_get_inputdevicecount"));
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_mute_mic"));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();

    // Opening also stops at the count but differs in its trace: it writes the device id at level 2
    // before giving up. 11 and 21 are the ids of the test microphone and speaker.
    EXPECT_FALSE(m_sdk.OpenAudioDevice(TEST_MIC_ID, 0));
    EXPECT_FALSE(m_sdk.OpenAudioDevice(TEST_SPEAKER_ID, 1));
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_open_mic"));
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_open_speaker"));
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(2u, lines.size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::OpenAudioDevice ==> device id :11").size());
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::OpenAudioDevice ==> device id :21").size());
    EXPECT_EQ(2, lines[0].nLevel);
}

TEST_F(SdkOperations, CountsVolumesAndLevelsComeFromTheSdk)
{
    const char* mics[] = {"Mic A", "Mic B", "Mic C"};
    const uint32_t ids[] = {1, 2, 3};
    vako_sim_set_devices(0, 3, mics, ids);
    vako_sim_set_volume(0, 35);
    vako_sim_set_volume(1, 80);
    vako_sim_set_level(0, 12);
    vako_sim_set_level(1, 7);
    unsigned long ulCount = 0;
    m_sdk.GetAudioDevicesNum(&ulCount, 0);
    EXPECT_EQ(3u, ulCount);
    m_sdk.GetAudioDevicesNum(&ulCount, 1);
    // Only the microphones were replaced above, so the speaker count is still the one device
    // scripted by the fixture.
    EXPECT_EQ(1u, ulCount);
    unsigned long ulVolume = 0;
    m_sdk.GetAudioDevVolume(&ulVolume, 0);
    // Volumes and levels differ between the two types, so a mix-up of input and output would show
    // in the numbers.
    EXPECT_EQ(35u, ulVolume);
    m_sdk.GetAudioDevVolume(&ulVolume, 1);
    EXPECT_EQ(80u, ulVolume);
    uint32_t uiLevel = 0;
    m_sdk.GetVoiceLevel(&uiLevel, 0);
    EXPECT_EQ(12u, uiLevel);
    m_sdk.GetVoiceLevel(&uiLevel, 1);
    EXPECT_EQ(7u, uiLevel);
}

TEST_F(SdkOperations, VoiceLevelPassesAnyDeviceTypeOn)
{
    TraceCapture trace;
    uint32_t uiLevel = 0;
    // Unlike the volume and open calls, which refuse type 2, this one does not check the type: 5
    // reaches the SDK as given. The log shows the pointer as a decimal address, hence the
    // conversion.
    m_sdk.GetVoiceLevel(&uiLevel, 5);
    EXPECT_TRUE(Logged("vako_conf_audio_get_level(" + std::to_string(reinterpret_cast<uintptr_t>(&uiLevel)) + ",5)"))
        << SimLog();
}

TEST_F(SdkOperations, EnumerationFillsAtMostTheRecordsAskedFor)
{
    const char* mics[] = {"Mic A", "Mic B", "Mic C"};
    const uint32_t ids[] = {1, 2, 3};
    vako_sim_set_devices(0, 3, mics, ids);
    ZQ_AUDIO_DEVICE_INFO records[3] = {};
    // A marker in the third record. Three devices exist but only two records are asked for, so
    // 4242 must survive the call.
    records[2]._uiDeviceId = 4242;
    ASSERT_TRUE(m_sdk.EnumAudioDevices(records, 2, 0));
    EXPECT_STREQ("Mic A", records[0]._szName);
    EXPECT_EQ(1u, records[0]._uiDeviceId);
    EXPECT_STREQ("Mic B", records[1]._szName);
    EXPECT_EQ(2u, records[1]._uiDeviceId);
    EXPECT_EQ(4242u, records[2]._uiDeviceId);
}

TEST_F(SdkOperations, SetAudioParamHandsTheRecordOver)
{
    // A plain byte array has no alignment guarantee beyond one byte; alignas(8) makes the cast to
    // AudioParam* below usable for members that need eight.
    alignas(8) unsigned char record[952];
    // Each run of 256 bytes holds 256 different values, for example 3 at index 37 (259 - 256), so
    // shifted or missing bytes show up in the comparison.
    for (size_t i = 0; i < sizeof(record); ++i)
        record[i] = static_cast<unsigned char>(i * 7);
    ASSERT_TRUE(m_sdk.SetAudioParam(reinterpret_cast<AudioParam*>(record)));
    unsigned char seen[952] = {0};
    // The returned size must be the full 952, which rules out a record handed over only in part.
    ASSERT_EQ(952, vako_sim_get_last_param(seen, sizeof(seen)));
    EXPECT_EQ(0, memcmp(record, seen, sizeof(record)));
}

TEST_F(SdkOperations, SendDataPassesDestinationTypePayloadAndLengthFour)
{
    for (uint8_t msgType : {uint8_t(31), uint8_t(2)}) {
        vako_sim_reset();
        // Four different bytes for type 2 reveal a payload that was cut short or reordered; type
        // 31 is sent with the value 1.
        uint32_t uiPayload = msgType == 31 ? 1 : 0x01020304;
        m_sdk.ConfAudioSendData(0, msgType, &uiPayload);
        // The logged address is that of uiPayload itself, so the caller's pointer goes to the SDK
        // directly, with length 4 for both types.
        EXPECT_TRUE(Logged("vako_conf_send_data(77,0," + std::to_string(msgType) + "," +
                           std::to_string(reinterpret_cast<uintptr_t>(&uiPayload)) + ",4)"))
            << SimLog();
        uint32_t uiSeen = 0;
        ASSERT_EQ(4, vako_sim_get_last_data(&uiSeen, sizeof(uiSeen)));
        EXPECT_EQ(uiPayload, uiSeen);
    }
}

TEST_F(SdkOperations, SendDataFailureNamesTheTypeAsOneByte)
{
    vako_sim_set_result("vako_conf_send_data", 1406);
    TraceCapture trace;
    uint32_t uiPayload = 0;
    m_sdk.ConfAudioSendData(0, 2, &uiPayload);
    // The type is appended as a raw character: 2 becomes the single byte \x02 and not the digit
    // "2".
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::ConfAudioSendData vako_conf_send_data failed! error: "
                                    "ZQ_AUDIO_PARAM_WRONG, msg type:\x02")
                      .size())
        << trace.Dump();
}

TEST_F(SdkOperations, FailedCallWithAnUnnamedCodeCarriesUnknowReason)
{
    // A code without a name produces two lines, one from GetErrorDescription and one from the
    // operation. The tests that allow a single complaint per failure therefore need
    // TEST_FAILURE_CODE to be a code that has a name.
    vako_sim_set_result("vako_conf_audio_close_mic", 1404);
    TraceCapture trace;
    EXPECT_FALSE(m_sdk.CloseAudioDevice(0));
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetErrorDescription ==> unknow reason! code= 1404").size());
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::CloseAudioDevice ==> close audio device failed,retCode = unknow "
                                    "reason!, confhandle:77")
                      .size())
        << trace.Dump();
}
