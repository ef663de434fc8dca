// Device selection: the remembered names in "config.ini" (UTF-16LE with a
// byte-order mark, as an installed client's), the fallback to the first
// enumerated device, the lookups by name and the switch to a new device.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

const wchar_t* const ABSENT = L"<absent>";

std::wstring ConfigBody(const wchar_t* pwszMic, const wchar_t* pwszSpeaker)
{
    std::wstring wstrBody = L"[Audio]\r\n";
    if (pwszMic != nullptr)
        wstrBody += std::wstring(L"Mic_Device=") + pwszMic + L"\r\n";
    if (pwszSpeaker != nullptr)
        wstrBody += std::wstring(L"Speaker_Device=") + pwszSpeaker + L"\r\n";
    return wstrBody;
}

// A controller in a conference, with the microphone pool open.
void PrepareConference(ControllerHarness& h)
{
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    h.ClearLogs();
}

} // namespace

// ---- the remembered names ----

// Names are read once; nothing remembered for either device makes the
// set-up pending; a device that is not there is replaced by the first one
// enumerated, in memory and in the file, without making the set-up pending;
// with no device of a type the name becomes empty and the file stays.
TEST(RememberedNames, ReadReplaceAndPend)
{
    struct Case {
        const char* pszName;
        const wchar_t* pwszMicKey; // null: absent
        const wchar_t* pwszSpeakerKey;
        std::vector<std::string> vecMics;
        std::vector<std::string> vecSpeakers;
        const wchar_t* pwszMic;
        const wchar_t* pwszSpeaker;
        bool bNeedSet;
        const wchar_t* pwszMicInFile;
        const wchar_t* pwszSpeakerInFile;
        unsigned int nMicId;
        unsigned int nSpeakerId;
    };
    const Case cases[] = {
        {"first run", nullptr, nullptr, {"Mic A", "Mic B"}, {"Spk A"}, L"Mic A", L"Spk A", true, L"Mic A", L"Spk A",
         10000, 10000},
        {"both remembered", L"Mic B", L"Spk A", {"Mic A", "Mic B"}, {"Spk A"}, L"Mic B", L"Spk A", false, L"Mic B",
         L"Spk A", 22, 31},
        {"speaker empty", L"Mic B", L"", {"Mic A", "Mic B"}, {"Spk A", "Spk B"}, L"Mic B", L"Spk A", true, L"Mic B",
         L"Spk A", 22, 10000},
        {"microphone unplugged", L"Gone", L"Spk B", {"Mic A", "Mic B"}, {"Spk A", "Spk B"}, L"Mic A", L"Spk B", false,
         L"Mic A", L"Spk B", 10000, 32},
        {"no microphone at all", L"Gone", L"Spk A", {}, {"Spk A"}, L"", L"Spk A", false, L"Gone", L"Spk A", 10000, 31},
        {"no device, nothing remembered", nullptr, nullptr, {}, {}, L"", L"", true, ABSENT, ABSENT, 10000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(0, c.vecMics, 21);
        SetSimDevices(1, c.vecSpeakers, 31);
        ControllerHarness::WriteConfig(ConfigBody(c.pwszMicKey, c.pwszSpeakerKey));
        TraceCapture trace;
        h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
        EXPECT_EQ(c.pwszMic, h.Ctrl().GetMicrophoneName());
        EXPECT_EQ(c.pwszSpeaker, h.Ctrl().GetSpeakerName());
        EXPECT_EQ(c.bNeedSet, h.Ctrl().m_bNeedSetDevice);
        EXPECT_EQ(c.pwszMicInFile, ControllerHarness::ConfigValue(L"Mic_Device"));
        EXPECT_EQ(c.pwszSpeakerInFile, ControllerHarness::ConfigValue(L"Speaker_Device"));
        EXPECT_EQ(c.nMicId, h.Ctrl().m_nMicDeviceID);
        EXPECT_EQ(c.nSpeakerId, h.Ctrl().m_nSpeakerDeviceID);
        const bool bBothRead = c.pwszMicKey != nullptr && c.pwszSpeakerKey != nullptr && c.pwszMicKey[0] != L'\0' &&
                               c.pwszSpeakerKey[0] != L'\0';
        EXPECT_EQ(bBothRead ? 1u : 0u,
                  trace.WithMessage(" CAudioCtrl::ReadAudioDeviceName ==> read value: mic name:" +
                                    ToUtf8(c.pwszMicKey != nullptr ? c.pwszMicKey : L"") +
                                    ", speaker name:" + ToUtf8(c.pwszSpeakerKey != nullptr ? c.pwszSpeakerKey : L""))
                      .size())
            << trace.Dump();
        // Nothing is opened or closed here.
        EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_open_mic").empty());
        EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_close_mic").empty());

        // Read once per controller: a new conference sets its parameters
        // again.
        ControllerHarness::WriteConfig(ConfigBody(L"Mic B", L"Spk A"));
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
        ASSERT_FALSE(h.Ctrl().bAudioParamSet);
        h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
        EXPECT_EQ(c.pwszMic, h.Ctrl().GetMicrophoneName());
    }
}

// A name outside the ANSI code page survives the file: the fallback writes
// it and it reads back whole, and the next controller finds its device.
TEST(RememberedNames, NonAnsiNameRoundTrip)
{
    const std::string strMic = "\xD0\x9C\xD0\xB8\xD0\xBA\xD1\x80\xD0\xBE\xD1\x84\xD0\xBE\xD0\xBD \xE2\x80\x9C\xE6\xBC"
                               "\x94\xE6\x92\xAD\xE2\x80\x9D \xF0\x9F\x8E\xA4";
    const std::string strSpeaker = "Haut-parleur \xC3\xA9\xC3\xA8 \xE2\x99\xAA";
    std::wstring wstrMicInFile;
    std::wstring wstrSpeakerInFile;
    {
        ControllerHarness h;
        SetSimDevices(0, {strMic}, 21);
        SetSimDevices(1, {strSpeaker}, 31);
        h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
        wstrMicInFile = ControllerHarness::ConfigValue(L"Mic_Device");
        wstrSpeakerInFile = ControllerHarness::ConfigValue(L"Speaker_Device");
    }
    EXPECT_EQ(FromUtf8(strMic), wstrMicInFile);
    EXPECT_EQ(FromUtf8(strSpeaker), wstrSpeakerInFile);

    ControllerHarness h;
    SetSimDevices(0, {"Other", strMic}, 21);
    SetSimDevices(1, {"Other", strSpeaker}, 31);
    ControllerHarness::WriteConfig(ConfigBody(wstrMicInFile.c_str(), wstrSpeakerInFile.c_str()));
    h.Send(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM);
    EXPECT_FALSE(h.Ctrl().m_bNeedSetDevice);
    EXPECT_EQ(22u, h.Ctrl().m_nMicDeviceID);
    EXPECT_EQ(32u, h.Ctrl().m_nSpeakerDeviceID);
}

// ---- lookups ----

// Exact lookups store the id and switch nothing; pick-other lookups take
// the only device whatever its name, else the first one named otherwise,
// and switch to it.
TEST(Lookups, ExactAndPickOther)
{
    struct Case {
        const char* pszName;
        int nType;
        std::vector<std::string> vecDevices;
        const wchar_t* pwszCurrent;
        const wchar_t* pwszAsked;
        bool bPickOther;
        bool bFound;
        unsigned int nId;
        const wchar_t* pwszAfter;
        const wchar_t* pwszInFile;
    };
    const Case cases[] = {
        {"exact", 0, {"A", "B"}, L"B", L"B", false, true, 22, L"B", ABSENT},
        {"exact, absent", 0, {"A", "B"}, L"B", L"C", false, false, 10000, L"B", ABSENT},
        {"exact, empty name", 0, {"A"}, L"A", L"", false, false, 10000, L"A", ABSENT},
        {"other than B", 0, {"A", "B", "C"}, L"B", L"B", true, true, 21, L"A", L"A"},
        {"other than A", 0, {"A", "B", "C"}, L"A", L"A", true, true, 22, L"B", L"B"},
        {"only device, same name", 0, {"A"}, L"A", L"A", true, true, 21, L"A", ABSENT},
        {"only device, new name", 0, {"N"}, L"A", L"A", true, true, 21, L"N", L"N"},
        {"all named alike", 0, {"A", "A"}, L"A", L"A", true, false, 10000, L"A", ABSENT},
        {"speaker, other", 1, {"S", "T"}, L"S", L"S", true, true, 32, L"T", L"T"},
        {"speaker, exact", 1, {"S", "T"}, L"S", L"T", false, true, 32, L"S", ABSENT},
        {"unknown type", 2, {"A"}, L"A", L"A", false, false, 10000, L"A", ABSENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        const int nDeviceType = c.nType == 1 ? 1 : 0;
        SetSimDevices(nDeviceType, c.vecDevices, nDeviceType == 0 ? 21 : 31);
        PrepareConference(h);
        if (nDeviceType == 0)
            h.Ctrl().SetMicrophoneName(c.pwszCurrent);
        else
            h.Ctrl().SetSpeakerName(c.pwszCurrent);
        TraceCapture trace;
        EXPECT_EQ(c.bFound, h.Ctrl().CheckDeviceExist(c.pwszAsked, c.nType, c.bPickOther));
        const unsigned int nId = nDeviceType == 0 ? h.Ctrl().m_nMicDeviceID : h.Ctrl().m_nSpeakerDeviceID;
        EXPECT_EQ(c.nId, nId);
        EXPECT_EQ(c.pwszAfter, nDeviceType == 0 ? h.Ctrl().GetMicrophoneName() : h.Ctrl().GetSpeakerName());
        EXPECT_EQ(c.pwszInFile, ControllerHarness::ConfigValue(nDeviceType == 0 ? L"Mic_Device" : L"Speaker_Device"));
        if (c.pwszAsked[0] == L'\0') {
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::CheckDeviceExist ==> device name is empty!"));
        } else if (!c.bFound) {
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::CheckDeviceExist ... not exit device, type: " +
                                               std::to_string(c.nType))) << trace.Dump();
        }
    }
}

// A device whose name fills its whole 256-byte record (the SDK left no
// terminator) is found again by the name remembered for it, so the
// microphone opens on it although another usable one exists.
TEST(Lookups, NameThatFillsItsRecordIsFoundAgain)
{
    ControllerHarness h;
    const std::string strLong = "Mic " + std::string(300, 'L');
    const std::string strRecorded = strLong.substr(0, 256);
    SetSimDevices(0, {strLong, "Mic B"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    ControllerHarness::WriteConfig(ConfigBody(FromUtf8(strRecorded).c_str(), L"Speaker A"));
    h.Native().m_nUserID = HARNESS_USER_ID;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    h.Ready(confhost::ReadyText());
    EXPECT_EQ(21u, h.Ctrl().m_nMicDeviceID);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"}, h.SdkCallsOf("vako_conf_audio_open_mic"));
    EXPECT_EQ(FromUtf8(strRecorded), ControllerHarness::ConfigValue(L"Mic_Device"));
}

// A count that no machine has is a failed lookup on the host's thread and
// on the SDK's: nothing is opened, nothing is thrown, and the SDK's thread
// goes on delivering events.
TEST(Lookups, CountNoMachineHasIsAFailedLookupOnEitherThread)
{
    for (int nCount : {4000000, 0x7FFFFFFF}) {
        SCOPED_TRACE(nCount);
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText(), REFUSED);
        h.Ctrl().m_nMicDeviceID = AUDIO_INVALID_DEVICE_ID;
        vako_sim_set_reported_count(0, nCount);
        const std::string strTooLarge =
            "NewDeviceRecords ==> device count too large: " + std::to_string(nCount) + ", at most 4096";
        {
            TraceCapture trace;
            h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
            EXPECT_EQ(0, trace.SingleLineLevel(strTooLarge)) << trace.Dump();
            EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_open_mic").empty());
            EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_MIC_OPENED).empty());
        }
        TraceCapture trace;
        ASSERT_EQ(
            0,
            vako_sim_fire_event_on_thread(CONF_A, confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE, 0, 0, nullptr, 0));
        EXPECT_FALSE(trace.WithMessage(strTooLarge).empty()) << trace.Dump();
        EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_open_mic").empty());
        EXPECT_EQ(L"Mic A", ControllerHarness::ConfigValue(L"Mic_Device"));
        ASSERT_EQ(0,
                  vako_sim_fire_event_on_thread(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
        EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    }
}

// A single device that is the one named is taken again in pick-other mode:
// its id is stored first, so the switch sees the same device and does not
// reopen the microphone, even when the id changed.
TEST(Lookups, PickOtherOfTheSameSingleDeviceDoesNotReopen)
{
    ControllerHarness h;
    SetSimDevices(0, {"A"}, 40);
    PrepareConference(h);
    h.Ctrl().SetMicrophoneName(L"A");
    h.Ctrl().m_nMicDeviceID = 21;
    h.Ctrl().micprivilege = 1;
    h.Ctrl().micCurrentStatus = LOCAL_DEVICE_OPENED;
    TraceCapture trace;
    EXPECT_TRUE(h.Ctrl().CheckDeviceExist(L"A", 0, true));
    EXPECT_EQ(40u, h.Ctrl().m_nMicDeviceID);
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::SetInputDevice ==> the same device!")) << trace.Dump();
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_close_mic").empty());
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_open_mic").empty());
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::CheckDeviceExist ==> new device name: A").size());
}

// The first device's name, bounded to the record's 256 bytes; no device
// means no enumeration and an empty name.
TEST(Lookups, DefaultNamesAreTheFirstDevicesBoundedToTheirRecord)
{
    ControllerHarness h;
    const std::string strLong(300, 'n');
    SetSimDevices(0, {strLong, "Second"}, 21);
    SetSimDevices(1, {"Spk A", "Spk B"}, 31);
    TraceCapture trace;
    EXPECT_EQ(std::wstring(256, L'n'), h.Ctrl().GetDefaultMicrophoneName());
    EXPECT_EQ(L"Spk A", h.Ctrl().GetDefaultSpeakerName());
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::GetDefaultMicrophoneName ==> the count of input device is 2"));
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::GetDefaultSpeakerName ==> the count of output device is 2"));
    std::vector<std::string> vecEnum = h.SdkCallsOf("vako_conf_audio_enum_inputdevice");
    ASSERT_EQ(1u, vecEnum.size());
    EXPECT_EQ(",1)", vecEnum[0].substr(vecEnum[0].size() - 3));

    SetSimDevices(0, {}, 21);
    h.ClearLogs();
    EXPECT_EQ(L"", h.Ctrl().GetDefaultMicrophoneName());
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_enum_inputdevice").empty());
}

// ---- switching devices ----

// A new microphone is saved before it is reopened: an open one is closed
// whatever the privilege, and the microphone is asked to open only with the
// privilege. The current name and id again change nothing.
TEST(Switching, InputDevice)
{
    struct Case {
        const char* pszName;
        const wchar_t* pwszNew;
        unsigned int nNewId;
        int nMicStatus;
        int nPrivilege;
        int32_t nCloseResult;
        bool bSaved;
        size_t nCloses;
        size_t nOpens;
        int nStatusAfter;
    };
    const Case cases[] = {
        {"open, privilege", L"Mic B", 22, LOCAL_DEVICE_OPENED, 1, 0, true, 1, 1, LOCAL_DEVICE_CLOSED},
        {"open, no privilege", L"Mic B", 22, LOCAL_DEVICE_OPENED, 0, 0, true, 1, 0, LOCAL_DEVICE_CLOSED},
        {"closed, privilege", L"Mic B", 22, LOCAL_DEVICE_CLOSED, 1, 0, true, 0, 1, LOCAL_DEVICE_CLOSED},
        {"close fails", L"Mic B", 22, LOCAL_DEVICE_OPENED, 1, 1423, true, 1, 1, LOCAL_DEVICE_OPENED},
        {"same name, other id", L"Mic A", 22, LOCAL_DEVICE_CLOSED, 1, 0, true, 0, 1, LOCAL_DEVICE_CLOSED},
        {"same device", L"Mic A", 21, LOCAL_DEVICE_OPENED, 1, 0, false, 0, 0, LOCAL_DEVICE_OPENED},
        {"empty name", L"", 22, LOCAL_DEVICE_OPENED, 1, 0, false, 0, 0, LOCAL_DEVICE_OPENED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(0, {"Mic A", "Mic B"}, 21);
        PrepareConference(h);
        h.Ctrl().SetMicrophoneName(L"Mic A");
        h.Ctrl().m_nMicDeviceID = 21;
        h.Ctrl().micCurrentStatus = c.nMicStatus;
        h.Ctrl().micprivilege = c.nPrivilege;
        vako_sim_set_result("vako_conf_audio_close_mic", c.nCloseResult);
        TraceCapture trace;
        h.Ctrl().SetInputDevice(c.pwszNew, c.nNewId);
        EXPECT_EQ(c.bSaved ? c.pwszNew : ABSENT, ControllerHarness::ConfigValue(L"Mic_Device"));
        EXPECT_EQ(c.nCloses, h.SdkCallsOf("vako_conf_audio_close_mic").size());
        std::vector<std::string> vecOpens = h.SdkCallsOf("vako_conf_audio_open_mic");
        EXPECT_EQ(c.nOpens, vecOpens.size());
        if (!vecOpens.empty()) {
            EXPECT_EQ("vako_conf_audio_open_mic(5," + std::to_string(c.nNewId) + ")", vecOpens[0]);
        }
        EXPECT_EQ(c.nStatusAfter, h.Ctrl().micCurrentStatus);
        if (c.bSaved) {
            EXPECT_EQ(c.pwszNew, h.Ctrl().GetMicrophoneName());
            EXPECT_EQ(c.nNewId, h.Ctrl().m_nMicDeviceID);
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::SetInputDevice ==> begin ,Name:" + ToUtf8(c.pwszNew) +
                                               ", id:" + std::to_string(c.nNewId)));
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::SetInputDevice ==> end"));
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::SaveAudioDeviceName"));
            EXPECT_FALSE(trace.Contains("NoticeMyStatusToUIWnd"));
        } else if (c.pwszNew[0] == L'\0') {
            EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::SetInputDevice ==> input device name is empty!"));
        } else {
            EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::SetInputDevice ==> the same device!"));
        }
    }
}

// A new speaker is saved; it is closed and reopened only while it is
// wanted, and an unwanted speaker is not touched.
TEST(Switching, OutputDevice)
{
    struct Case {
        const char* pszName;
        bool bWanted;
        int nStatus;
        size_t nCloses;
        size_t nOpens;
        int nStatusAfter;
    };
    const Case cases[] = {
        {"wanted, open", true, LOCAL_DEVICE_OPENED, 1, 1, LOCAL_DEVICE_OPENED},
        {"wanted, closed", true, LOCAL_DEVICE_CLOSED, 0, 1, LOCAL_DEVICE_OPENED},
        {"not wanted, open", false, LOCAL_DEVICE_OPENED, 0, 0, LOCAL_DEVICE_OPENED},
        {"not wanted, closed", false, LOCAL_DEVICE_CLOSED, 0, 0, LOCAL_DEVICE_CLOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(1, {"Spk A", "Spk B"}, 31);
        PrepareConference(h);
        h.Ctrl().SetSpeakerName(L"Spk A");
        h.Ctrl().m_nSpeakerDeviceID = 31;
        h.Ctrl().m_bSpeakerWanted = c.bWanted;
        h.Ctrl().speakerCurrentStatus = c.nStatus;
        TraceCapture trace;
        h.Ctrl().SetOutputDevice(L"Spk B", 32);
        EXPECT_EQ(L"Spk B", ControllerHarness::ConfigValue(L"Speaker_Device"));
        EXPECT_EQ(L"Spk B", h.Ctrl().GetSpeakerName());
        EXPECT_EQ(32u, h.Ctrl().m_nSpeakerDeviceID);
        EXPECT_EQ(c.nCloses, h.SdkCallsOf("vako_conf_audio_close_speaker").size());
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_speaker").size());
        EXPECT_EQ(c.nStatusAfter, h.Ctrl().speakerCurrentStatus);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::SetOutputDevice ==> begin ,Name:Spk B, id:32, "
                                           "wstrDeviceName:Spk B")) << trace.Dump();
    }
    ControllerHarness h;
    h.Ctrl().SetSpeakerName(L"Spk A");
    h.Ctrl().m_nSpeakerDeviceID = 31;
    TraceCapture trace;
    h.Ctrl().SetOutputDevice(L"Spk A", 31);
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::SetOutputDevice ==> the same device!"));
    h.Ctrl().SetOutputDevice(L"", 31);
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::SetOutputDevice ==> output device name is empty!"));
    EXPECT_EQ(ABSENT, ControllerHarness::ConfigValue(L"Speaker_Device"));
}

// The configuration file names the new device already while the device is
// being opened on it: read from inside the SDK's open entry, held there.
TEST(Switching, NewNameIsSavedBeforeTheDeviceIsReopened)
{
    for (int nType : {0, 1}) {
        SCOPED_TRACE(nType == 0 ? "microphone" : "speaker");
        ControllerHarness h;
        SetSimDevices(nType, nType == 0 ? std::vector<std::string>{"Mic A", "Mic B"}
                                        : std::vector<std::string>{"Speaker A", "Speaker B"},
                      nType == 0 ? 21 : 31);
        PrepareConference(h);
        const char* pszOpenEntry = nType == 0 ? "vako_conf_audio_open_mic" : "vako_conf_audio_open_speaker";
        vako_sim_hold_entry(pszOpenEntry);
        std::thread chooser([&h, nType] {
            if (nType == 0) {
                h.Ctrl().micprivilege = 1;
                h.Ctrl().SetInputDevice(L"Mic B", 22);
            } else {
                h.Ctrl().m_bSpeakerWanted = true;
                h.Ctrl().SetOutputDevice(L"Speaker B", 32);
            }
        });
        const bool bHeld = vako_sim_wait_held(pszOpenEntry, VAKO_SIM_WAIT_DEFAULT) == 0;
        const std::wstring wstrDuringOpen = ControllerHarness::ConfigValue(nType == 0 ? L"Mic_Device" : L"Speaker_Device");
        vako_sim_release_entry(pszOpenEntry);
        chooser.join();
        ASSERT_TRUE(bHeld);
        EXPECT_EQ(nType == 0 ? L"Mic B" : L"Speaker B", wstrDuringOpen);
    }
}

// A name whose UTF-8 form does not fit the trace line's buffer is shown
// empty there; the name itself stays whole.
TEST(Switching, LongNamesAreWholeButShownEmpty)
{
    ControllerHarness h;
    PrepareConference(h);
    const std::wstring wstrLong(200, L'\u00E9'); // 400 bytes of UTF-8
    TraceCapture trace;
    h.Ctrl().SetInputDevice(wstrLong, 22);
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::SetInputDevice ==> begin ,Name:, id:22")) << trace.Dump();
    EXPECT_EQ(wstrLong, h.Ctrl().GetMicrophoneName());
    EXPECT_EQ(wstrLong, ControllerHarness::ConfigValue(L"Mic_Device"));
}

TEST(Switching, SavingAnUnknownTypeWritesNothing)
{
    ControllerHarness h;
    h.Ctrl().SetMicrophoneName(L"Mic A");
    TraceCapture trace;
    h.Ctrl().SaveAudioDeviceName(2);
    EXPECT_EQ(0, trace.SingleLineLevel("SaveAudioDeviceName ==> invalie device type:2")) << trace.Dump();
    EXPECT_EQ(ABSENT, ControllerHarness::ConfigValue(L"Mic_Device"));
    EXPECT_EQ(ABSENT, ControllerHarness::ConfigValue(L"Speaker_Device"));
}
