// Conference audio start: the audio-parameter record as the simulated SDK
// receives it, the media engine's "confaudio.ini" beside the program, the
// initialisation of the devices and the stop.
#include "AudioParam.h"
#include "ControllerHarness.h"
#include "ExeDirectory.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const int PARAM_SIZE = 952;

// The record's fields by their byte positions, as the SDK reads them.
class ParamBytes {
public:
    ParamBytes() : m_bytes(PARAM_SIZE + 16, 0xEE) { m_nSize = vako_sim_get_last_param(m_bytes.data(), PARAM_SIZE + 16); }
    int Size() const { return m_nSize; }
    int32_t Int(size_t nOffset) const
    {
        int32_t n = 0;
        memcpy(&n, &m_bytes[nOffset], sizeof(n));
        return n;
    }
    // The text of a field and whether every byte after its terminator is 0.
    std::string Text(size_t nOffset, size_t nWidth, bool* pbZeroFilled = nullptr) const
    {
        const char* psz = reinterpret_cast<const char*>(&m_bytes[nOffset]);
        size_t nLen = strnlen(psz, nWidth);
        if (pbZeroFilled != nullptr) {
            *pbZeroFilled = nLen < nWidth;
            for (size_t i = nLen; i < nWidth; ++i)
                *pbZeroFilled = *pbZeroFilled && m_bytes[nOffset + i] == 0;
        }
        return std::string(psz, nLen);
    }

private:
    std::vector<uint8_t> m_bytes;
    int m_nSize = 0;
};

using confhost::ReadyText;

// Mixing method 2 with 30 ms frames at 8 kHz of codec 6.
const ReadyText MIX2_READY = ReadyText().MixMethod(2).FrameLen(30).SampleRate(8).Codec(6);

std::string ReadFileText(const std::wstring& wstrPath)
{
    std::string str = ReadTextFile(wstrPath);
    std::string strClean;
    for (char c : str)
        if (c != '\r')
            strClean += c;
    return strClean;
}

} // namespace

// ---- the audio-parameter record ----

// Every field at its position: the ready text's values (the sample rate in
// Hz), the media engine's defaults, the three folders, the speaking interval
// asked for mixing 1 only, and the host's text.
TEST(AudioParamRecord, FieldsOfBothMixingMethods)
{
    const std::string strFolder = ToUtf8(support::ExeFolder());
    for (int nMix : {1, 2}) {
        SCOPED_TRACE("mix " + std::to_string(nMix));
        ControllerHarness h;
        h.m_ConfMgr.AnswerConfigValue(L"speak_interval", 7);
        h.m_ConfMgr.AnswerAudioParamText(L"server=a");
        TraceCapture trace;
        h.Join(CONF_A, nMix == 1 ? confhost::ReadyText() : MIX2_READY);
        ASSERT_EQ(1u, h.SdkCallsOf("vako_conf_audio_setparam").size());
        ParamBytes param;
        ASSERT_EQ(PARAM_SIZE, param.Size());
        EXPECT_EQ(nMix, param.Int(0));
        EXPECT_EQ(nMix == 1 ? 20 : 0, param.Int(4));
        EXPECT_EQ(nMix == 1 ? 16000 : 8000, param.Int(8));
        EXPECT_EQ(nMix == 1 ? 8 : 6, param.Int(12));
        const int32_t defaults[] = {3, 1, 4, 0, 2, 100};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(defaults[i], param.Int(16 + 4 * i)) << "setting at " << 16 + 4 * i;
        bool bZeroFilled = false;
        EXPECT_EQ(strFolder, param.Text(40, 260, &bZeroFilled));
        EXPECT_TRUE(bZeroFilled);
        EXPECT_EQ(strFolder + "trace", param.Text(300, 260, &bZeroFilled));
        EXPECT_TRUE(bZeroFilled);
        EXPECT_EQ(strFolder, param.Text(560, 260, &bZeroFilled));
        EXPECT_TRUE(bZeroFilled);
        EXPECT_EQ(nMix == 1 ? 7 : 0, param.Int(820));
        EXPECT_EQ("server=a", param.Text(824, 128, &bZeroFilled));
        EXPECT_TRUE(bZeroFilled);
        EXPECT_EQ(nMix == 1 ? std::vector<std::wstring>{L"speak_interval"} : std::vector<std::wstring>(),
                  h.SettingsAsked());
        EXPECT_EQ(nMix == 1 ? 1u : 0u,
                  trace.WithMessage("CAudioCtrl::SetAudioParam ==> the speaker timer interval is 7s").size());
        EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::SetAudioParam ==> the AudioParam set").size());
        EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::GetInitParam ==>, DllPath = " + strFolder + ", LogPath = " +
                                        strFolder + "trace, EC = 3, AGC = 1, NR = 4, LogLevel = 2, LogSize = 100, "
                                                    "SampleTrace= 0").size())
            << trace.Dump();
        // The text query hands over an empty wide string for the host to fill.
        std::vector<confhost::HostCommand> vecText =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT);
        ASSERT_EQ(1u, vecText.size());
        EXPECT_EQ(0u, vecText[0].wParam);
        EXPECT_NE(0, vecText[0].lParam);
        EXPECT_EQ(L"server=a", vecText[0].wstrText);
    }
}

// The host's text is kept when its UTF-8 form has at most 126 bytes, also
// with a multi-byte character at the edge; a longer one leaves the field
// empty, and nothing is written beyond it.
// The ready text's rate in kHz becomes Hz in the record; a rate too large
// for that keeps the low 32 bits of the product, and no text makes the
// multiplication overflow.
TEST(AudioParamRecord, SampleRateInHzKeepsItsLow32Bits)
{
    struct Case {
        int nReadyRate; // kHz
        int32_t nRate;
    };
    const Case cases[] = {
        {16, 16000},          {0, 0}, {-5, -5000}, {2147483, 2147483000}, {2147484, -2147483296}, {2147483647, -1000},
        {-2147483647 - 1, 0},
    };
    for (const Case& c : cases) {
        const std::string strReady = ReadyText().SampleRate(c.nReadyRate);
        SCOPED_TRACE(strReady);
        ControllerHarness h;
        h.Join(CONF_A, strReady);
        ParamBytes param;
        ASSERT_EQ(PARAM_SIZE, param.Size());
        EXPECT_EQ(c.nRate, param.Int(8));
    }
}

TEST(AudioParamRecord, HostTextOfAtMost126Bytes)
{
    struct Case {
        size_t nAscii;
        const wchar_t* pwszTail;
        bool bKept;
    };
    const Case cases[] = {
        {126, L"", true},        {127, L"", false},       {128, L"", false},       {124, L"\u00E9", true},
        {125, L"\u00E9", false}, {126, L"\u00E9", false}, {123, L"\u20AC", true},  {124, L"\u20AC", false},
        {125, L"\u20AC", false}, {0, L"", true},          {300, L"", false},
    };
    for (const Case& c : cases) {
        const std::wstring wstrText = std::wstring(c.nAscii, L'h') + c.pwszTail;
        SCOPED_TRACE(std::to_string(ToUtf8(wstrText).size()) + " bytes");
        ControllerHarness h;
        h.m_ConfMgr.AnswerAudioParamText(wstrText);
        h.Join(CONF_A, MIX2_READY);
        ParamBytes param;
        bool bZeroFilled = false;
        EXPECT_EQ(c.bKept ? ToUtf8(wstrText) : std::string(), param.Text(824, 128, &bZeroFilled));
        EXPECT_TRUE(bZeroFilled);
    }
}

// The SDK's refusal leaves the parameters unset: nothing is initialised or
// connected, the microphone state is still reported, and the host's
// command to set them tries again.
TEST(AudioParamRecord, RefusedParametersAreTriedAgain)
{
    ControllerHarness h;
    vako_sim_set_result("vako_conf_audio_setparam", 1406);
    TraceCapture trace;
    h.Join(CONF_A, MIX2_READY);
    EXPECT_FALSE(h.Ctrl().bAudioParamSet);
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_request_mgw_channel").empty());
    EXPECT_EQ(1u, trace.Find("CAudioCtrl::NoticeMyStatusToUIWnd").size());
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioSDK::SetAudioParam ==>set parameter failed  retCode = "
                                       "ZQ_AUDIO_PARAM_WRONG, confhandle:5")) << trace.Dump();

    vako_sim_set_result("vako_conf_audio_setparam", 0);
    h.ClearLogs();
    trace.Clear();
    h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
    EXPECT_TRUE(h.Ctrl().bAudioParamSet);
    EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_setparam").size());
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnAudioCmdSetAudioParam==>Setting Audio param").size());
    // Names and counts were read the first time only.
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_get_inputdevicecount").empty());

    trace.Clear();
    h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
    EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_setparam").size());
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

// The first parameter set reads the remembered device names and both device
// counts, whatever the SDK answered.
TEST(AudioParamRecord, FirstSetReadsNamesAndCounts)
{
    ControllerHarness h;
    SetSimDevices(0, {"Mic A", "Mic B"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Device=Mic B\r\nSpeaker_Device=Speaker A\r\n");
    vako_sim_set_result("vako_conf_audio_setparam", 3);
    h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
    EXPECT_TRUE(h.Ctrl().m_bDeviceCountRead);
    EXPECT_EQ(2u, h.Ctrl().m_ulMicCount);
    EXPECT_EQ(1u, h.Ctrl().m_ulSpeakerCount);
    EXPECT_EQ(L"Mic B", h.Ctrl().GetMicrophoneName());
    EXPECT_EQ(22u, h.Ctrl().m_nMicDeviceID);
}

// The counts go into the stored ones: a count the SDK refuses there leaves
// the stored count as it was, the other count is still taken.
TEST(AudioParamRecord, RefusedFirstCountKeepsTheStoredCount)
{
    ControllerHarness h;
    SetSimDevices(0, {"Mic A", "Mic B"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Device=Mic B\r\nSpeaker_Device=Speaker A\r\n");
    h.Ctrl().m_ulMicCount = 2;
    // The name's lookup counts first; the second count is the stored one's.
    vako_sim_queue_result("vako_conf_audio_get_inputdevicecount", 0);
    vako_sim_queue_result("vako_conf_audio_get_inputdevicecount", 1430);
    h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
    ASSERT_EQ(2u, h.SdkCallsOf("vako_conf_audio_get_inputdevicecount").size());
    EXPECT_TRUE(h.Ctrl().m_bDeviceCountRead);
    EXPECT_EQ(2u, h.Ctrl().m_ulMicCount);
    EXPECT_EQ(1u, h.Ctrl().m_ulSpeakerCount);
}

// ---- "confaudio.ini" ----

// Each setting is read from section "OxaParam"; an absent key or -1 is
// written back with its default and the default used; a value that is not
// a number reads as 0.
TEST(OxaSettings, DefaultsAreWrittenBackAndStoredValuesUsed)
{
    struct Case {
        const char* pszName;
        const char* pszFile; // null: no file
        int32_t expected[6]; // EC, AGC, NR, SampleTrace, LogLevel, LogSize as in the record
        const char* pszFileAfter;
    };
    const Case cases[] = {
        {"absent file", nullptr, {3, 1, 4, 0, 2, 100},
         "[OxaParam]\nEC=3\nAGC=1\nNR=4\nLogLevel=2\nLogSize=100\nSampleTrace=0\n"},
        {"every key set", "[OxaParam]\nEC=7\nAGC=0\nNR=2\nLogLevel=5\nLogSize=300\nSampleTrace=1\n",
         {7, 0, 2, 1, 5, 300}, "[OxaParam]\nEC=7\nAGC=0\nNR=2\nLogLevel=5\nLogSize=300\nSampleTrace=1\n"},
        {"-1 counts as absent", "[OxaParam]\nEC=-1\nAGC=0\nNR=2\nLogLevel=5\nLogSize=300\nSampleTrace=1\n",
         {3, 0, 2, 1, 5, 300}, "[OxaParam]\nEC=3\nAGC=0\nNR=2\nLogLevel=5\nLogSize=300\nSampleTrace=1\n"},
        {"not a number", "[OxaParam]\nEC=abc\nAGC=0\nNR=2\nLogLevel=5\nLogSize=300\nSampleTrace=1\n",
         {0, 0, 2, 1, 5, 300}, "[OxaParam]\nEC=abc\nAGC=0\nNR=2\nLogLevel=5\nLogSize=300\nSampleTrace=1\n"},
        {"other section only", "[Other]\nEC=9\n", {3, 1, 4, 0, 2, 100},
         "[Other]\nEC=9\n[OxaParam]\nEC=3\nAGC=1\nNR=4\nLogLevel=2\nLogSize=100\nSampleTrace=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        if (c.pszFile != nullptr) {
            std::string strFile;
            for (const char* p = c.pszFile; *p != '\0'; ++p)
                strFile += (*p == '\n') ? std::string("\r\n") : std::string(1, *p);
            ASSERT_TRUE(WriteTextFile(ControllerHarness::OxaPath(), strFile));
        }
        h.Join(CONF_A, MIX2_READY);
        ParamBytes param;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c.expected[i], param.Int(16 + 4 * i)) << "setting at " << 16 + 4 * i;
        EXPECT_EQ(c.pszFileAfter, ReadFileText(ControllerHarness::OxaPath()));
    }
}

TEST(OxaSettings, InvalidArgumentsAreRefused)
{
    TraceCapture trace;
    int nValue = 42;
    CAudioCtrl::ConfigReadOxaParam(L"", L"EC", 3, &nValue);
    CAudioCtrl::ConfigReadOxaParam(L"OxaParam", L"", 3, &nValue);
    CAudioCtrl::ConfigReadOxaParam(L"OxaParam", L"EC", 3, nullptr);
    EXPECT_EQ(42, nValue);
    EXPECT_EQ(3u, trace.WithMessage("CAudioCtrl::ConfigReadAudioParam ==> invalid parameters!").size());
    EXPECT_EQ(1, trace.Lines()[0].nLevel);
    EXPECT_FALSE(FileExists(ControllerHarness::OxaPath()));
}

// Run only by the test "audiostart_long_path_tests", from a copy of this
// program in a folder whose path is too long to be read into the
// executable-path buffer. Without an executable folder "confaudio.ini" is
// neither read nor written under its bare name (which names the Windows
// folder's file): the defaults are used, with a level-1 line, and the
// folders are empty but for the log folder's "trace".
TEST(LongExecutablePath, DefaultsAreUsedWithoutConfaudioIni)
{
    SKIP_UNLESS_TEST_COPY("audiostart_long_path_tests");
    ASSERT_TRUE(GetExeDirectory().empty()) << "not started from a long path";
    wchar_t wszWindows[MAX_PATH] = {0};
    GetWindowsDirectoryW(wszWindows, MAX_PATH);
    const std::wstring wstrBareNameFile = std::wstring(wszWindows) + L"\\confaudio.ini";
    DeleteFileW(wstrBareNameFile.c_str());
    TraceCapture trace;
    AudioParam param;
    memset(&param, 0, sizeof(param));
    CAudioCtrl::GetOxaInitParam(&param);
    EXPECT_EQ(3, param.EC);
    EXPECT_EQ(1, param.AGC);
    EXPECT_EQ(4, param.NR);
    EXPECT_EQ(0, param.SampleTrace);
    EXPECT_EQ(2, param.LogLevel);
    EXPECT_EQ(100, param.LogSize);
    EXPECT_STREQ("", param.DllPath);
    EXPECT_STREQ("trace", param.LogPath);
    EXPECT_STREQ("", param.szAppPath);
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::ConfigReadAudioParam ==> no executable folder, default used for "
                                       "EC: 3")) << trace.Dump();
    EXPECT_EQ(6u, trace.Find("no executable folder").size());
    EXPECT_FALSE(FileExists(wstrBareNameFile));
}

// ---- device initialisation ----

// The microphone privilege at initialisation: a muted meeting takes it from
// everybody but host and presenter; saving mode gives it to the host alone.
TEST(InitAudioDevice, PrivilegeFromMeetingMuteAndSavingMode)
{
    struct Case {
        bool bConfMute;
        bool bHost;
        bool bPresenter;
        bool bSaving;
        int nBefore;
        int nAfter;
    };
    const Case cases[] = {
        {false, false, false, false, 1, 1}, {true, false, false, false, 1, 0}, {true, true, false, false, 1, 1},
        {true, false, true, false, 1, 1},   {false, false, false, false, 0, 0}, {true, true, false, true, 0, 1},
        {false, false, true, true, 1, 0},   {true, false, false, true, 1, 0},  {false, true, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mute " + std::to_string(c.bConfMute) + ", host " + std::to_string(c.bHost) + ", presenter " +
                     std::to_string(c.bPresenter) + ", saving " + std::to_string(c.bSaving) + ", before " +
                     std::to_string(c.nBefore));
        ControllerHarness h;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Native().m_bHost = c.bHost;
        h.Native().m_bPresenter = c.bPresenter;
        if (c.bConfMute)
            h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.Ctrl().savingMode = c.bSaving;
        h.Ctrl().micprivilege = c.nBefore;
        h.Ctrl().InitAudioDevice();
        EXPECT_EQ(c.nAfter, h.Ctrl().micprivilege);
        EXPECT_TRUE(h.Ctrl().m_bInitialize);
    }
}

// The microphone step: devices never chosen offer the wizard while audio
// runs and a device exists, else tell the host there is nothing to set up;
// otherwise the microphone opens when the privilege allows, behind the pool.
TEST(InitAudioDevice, MicrophoneStep)
{
    struct Case {
        const char* pszName;
        bool bNeedSet;
        bool bStarted;
        int nMics;
        int nSpeakers;
        bool bSaving;
        int nPrivilege;
        int nMicStatus;
        bool bPool;
        bool bNoDevice;
        bool bWizard;
        size_t nOpens;
        bool bOpenFailedLine;
    };
    const Case cases[] = {
        {"pending, not started", true, false, 1, 1, false, 1, LOCAL_DEVICE_CLOSED, true, true, false, 0, false},
        {"pending, no devices", true, true, 0, 0, false, 1, LOCAL_DEVICE_CLOSED, true, true, false, 0, false},
        {"pending, only a speaker", true, true, 0, 1, false, 1, LOCAL_DEVICE_CLOSED, true, false, true, 0, false},
        {"pending, a microphone", true, true, 1, 0, false, 1, LOCAL_DEVICE_CLOSED, true, false, true, 0, false},
        {"pending, saving mode", true, true, 1, 1, true, 1, LOCAL_DEVICE_CLOSED, true, false, true, 1, false},
        {"pending, saving, no privilege", true, true, 1, 1, true, 0, LOCAL_DEVICE_CLOSED, true, false, true, 0,
         false},
        {"chosen, privilege", false, true, 1, 1, false, 1, LOCAL_DEVICE_CLOSED, true, false, false, 1, false},
        {"chosen, not started", false, false, 1, 1, false, 1, LOCAL_DEVICE_CLOSED, true, false, false, 1, false},
        {"chosen, no privilege", false, true, 1, 1, false, 0, LOCAL_DEVICE_CLOSED, true, false, false, 0, false},
        {"chosen, already open", false, true, 1, 1, false, 1, LOCAL_DEVICE_OPENED, true, false, false, 0, false},
        {"chosen, no pool", false, true, 1, 1, false, 1, LOCAL_DEVICE_CLOSED, false, false, false, 0, true},
        {"chosen, no microphone", false, true, 0, 1, false, 1, LOCAL_DEVICE_CLOSED, true, false, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(0, std::vector<std::string>(c.nMics, "Mic A"), 21);
        SetSimDevices(1, std::vector<std::string>(c.nSpeakers, "Speaker A"), 31);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Native().m_bHost = true;
        h.Ctrl().m_bNeedSetDevice = c.bNeedSet;
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        h.Ctrl().savingMode = c.bSaving;
        h.Ctrl().micprivilege = c.nPrivilege;
        h.Ctrl().micCurrentStatus = c.nMicStatus;
        h.Ctrl().bMicPoolCreated = c.bPool;
        h.Ctrl().SetMicrophoneName(L"Mic A");
        if (c.bSaving && c.nPrivilege == 0)
            h.Native().m_bHost = false;
        h.ClearLogs();
        TraceCapture trace;
        h.Ctrl().InitAudioDevice();
        EXPECT_EQ(c.bNoDevice ? 1u : 0u,
                  h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_NO_AUDIO_DEVICE).size());
        EXPECT_EQ(c.bWizard, trace.Contains("CAudioCtrl::SetAudioWizard ==> begin")) << trace.Dump();
        EXPECT_EQ(c.bWizard ? 1u : 0u,
                  trace.WithMessage("CAudioCtrl::InitAudioDevice ==> you need to set audio device!").size());
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_mic").size());
        EXPECT_EQ(c.bOpenFailedLine ? 0 : -1, trace.SingleLineLevel("CAudioCtrl::InitAudioDevice ==> open mic failed!"));
        // The microphone counts as open only when the SDK's result arrives.
        EXPECT_EQ(c.nMicStatus, h.Ctrl().micCurrentStatus);
    }
}

// The speaker step and the reports at the end: a closed speaker opens in a
// sub-conference or when the main conference wants it; an open one is left
// alone; the speaker report counts the output devices.
TEST(InitAudioDevice, SpeakerStepAndReports)
{
    struct Case {
        const char* pszName;
        int nSpeakerStatus;
        bool bSubConf;
        bool bMainWanted;
        int32_t nOpenResult;
        size_t nOpens;
        int nStatusAfter;
        bool bClosedLine;
    };
    const Case cases[] = {
        {"main conference, wanted", LOCAL_DEVICE_CLOSED, false, true, 0, 1, LOCAL_DEVICE_OPENED, false},
        {"sub-conference, not wanted", LOCAL_DEVICE_CLOSED, true, false, 0, 1, LOCAL_DEVICE_OPENED, false},
        {"main conference, not wanted", LOCAL_DEVICE_CLOSED, false, false, 0, 0, LOCAL_DEVICE_CLOSED, true},
        {"open fails", LOCAL_DEVICE_CLOSED, false, true, 1423, 1, LOCAL_DEVICE_CLOSED, false},
        {"already open", LOCAL_DEVICE_OPENED, false, true, 0, 0, LOCAL_DEVICE_OPENED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(1, {"Speaker A"}, 31);
        h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, c.bSubConf ? 1 : 0);
        h.Ctrl().speakerCurrentStatus = c.nSpeakerStatus;
        h.Ctrl().m_bMainSpeakerWanted = c.bMainWanted;
        h.Ctrl().SetSpeakerName(L"Speaker A");
        h.Ctrl().m_bSpeakerWanted = false;
        vako_sim_set_result("vako_conf_audio_open_speaker", c.nOpenResult);
        h.ClearLogs();
        TraceCapture trace;
        h.Ctrl().InitAudioDevice();
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_speaker").size());
        EXPECT_EQ(c.nStatusAfter, h.Ctrl().speakerCurrentStatus);
        EXPECT_EQ(c.bClosedLine,
                  trace.Contains("CAudioCtrl::InitAudioDevice ==> In MainConf and speakerCurrentStatus is closed !"));
        std::vector<confhost::HostCommand> vecSpeaker =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
        ASSERT_EQ(1u, vecSpeaker.size());
        EXPECT_EQ(1u, vecSpeaker[0].wParam);
        EXPECT_EQ(0, vecSpeaker[0].lParam);
        EXPECT_EQ(1u, trace.Find("CAudioCtrl::NoticeMyStatusToUIWnd").size());
        EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::InitAudioDevice==>begin").size());
        EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::InitAudioDevice==>end").size());
    }
}

// In saving mode a participant without the privilege whose microphone is
// closed tells everybody so (no device: state 3); without output devices
// the speaker report says there is none.
TEST(InitAudioDevice, SavingModeBroadcastAndNoSpeaker)
{
    for (bool bHost : {false, true}) {
        SCOPED_TRACE(bHost ? "host" : "not host");
        ControllerHarness h;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Ctrl().savingMode = true;
        h.Native().m_bHost = bHost;
        h.Ctrl().InitAudioDevice();
        ASSERT_EQ(bHost ? 0 : 1, vako_sim_data_count());
        VakoSimDataMessage message = {};
        if (!bHost && vako_sim_get_data(0, &message) == 0) {
            EXPECT_EQ(CONF_A, message.confHandle);
            EXPECT_EQ(0u, message.destUserID);
            EXPECT_EQ(31u, message.msgType);
            EXPECT_EQ(3u, message.nValue);
        }
        std::vector<confhost::HostCommand> vecSpeaker =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
        ASSERT_EQ(1u, vecSpeaker.size());
        EXPECT_EQ(0u, vecSpeaker[0].wParam);
        EXPECT_EQ(1, vecSpeaker[0].lParam);
    }
}

// ---- stopping ----

// A successful release of the channel makes the next start behave like the
// first one; a failed one keeps every flag. Nothing is closed, and a private
// voice chat is left first.
TEST(StopAudio, ReleaseResetsTheConferenceFlags)
{
    for (bool bReleased : {true, false}) {
        SCOPED_TRACE(bReleased ? "released" : "release fails");
        ControllerHarness h;
        // Started, negotiated and initialised, the microphone open and
        // muted, the speaker not wanted, in a private chat.
        h.StartConference(CONF_A, ReadyText().MixMethod(2));
        h.Send(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 1);
        h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
        h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, 9);
        ASSERT_TRUE(h.Ctrl().m_bNegotiated);
        ASSERT_TRUE(h.Ctrl().m_bInitialize);
        ASSERT_TRUE(h.Ctrl().bAudioParamSet);
        ASSERT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
        if (!bReleased)
            vako_sim_set_result("vako_conf_audio_release_mgw_channel", 1430);
        h.ClearLogs();
        TraceCapture trace;
        h.Send(confhost::AUDIO_CMD_ID_STOP_AUDIO);
        const std::vector<std::string> vecCalls = {"vako_conf_audio_leave_private_chat(5,9)",
                                                   "vako_conf_audio_notify_cmd(5,9,6)",
                                                   "vako_conf_audio_release_mgw_channel(5)"};
        EXPECT_EQ(vecCalls, h.SdkCalls());
        EXPECT_FALSE(h.Ctrl().m_bInPrivateChat);
        EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
        EXPECT_EQ(!bReleased, h.Ctrl().m_bInitialize);
        EXPECT_EQ(!bReleased, h.Ctrl().m_bNegotiated);
        EXPECT_EQ(bReleased, h.Ctrl().m_bSpeakerWanted);
        EXPECT_EQ(!bReleased, h.Ctrl().m_bMicMuted);
        EXPECT_TRUE(h.Ctrl().bAudioParamSet);
        EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
        const std::vector<std::string> vecMessages = {"CAudioCtrl::StopConfAudioSend ==> begin",
                                                      bReleased ? "CAudioCtrl::StopConfAudioSend ==> end"
                                                                : "CAudioCtrl::StopConfAudioSend ==> disconnect mgw "
                                                                  "channel failed!"};
        for (const std::string& strMessage : vecMessages)
            EXPECT_EQ(2, trace.SingleLineLevel(strMessage)) << strMessage << "\n" << trace.Dump();
    }
}
