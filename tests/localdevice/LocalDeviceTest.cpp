// The host's orders for the local microphone and speaker: open, close,
// mute, volumes and their keys in "config.ini", and the two openers with
// the microphone pool's gate.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const unsigned int ME = 7;

enum Pool { POOL_REPORTED, NO_POOL };

// A conference whose devices are initialised (its audio not started, its
// devices closed) and whose microphone pool is open unless said otherwise,
// on the conference devices.
void PrepareConference(ControllerHarness& h, bool bSubConf = false, Pool pool = POOL_REPORTED)
{
    ControllerHarness::UseConferenceDevices();
    h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, bSubConf ? 1 : 0);
    if (pool == POOL_REPORTED)
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    h.Ctrl().myUserID = ME;
    h.Ctrl().m_bInitialize = true;
    h.Ctrl().SetMicrophoneName(L"Mic A");
    h.Ctrl().SetSpeakerName(L"Speaker A");
    h.ClearLogs();
}

// The microphone opened by the host and the SDK's success.
void OpenMicrophone(ControllerHarness& h)
{
    h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    ASSERT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    h.ClearLogs();
}

// The speaker opened by the host.
void OpenSpeaker(ControllerHarness& h)
{
    h.Send(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 0);
    ASSERT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().speakerCurrentStatus);
    h.ClearLogs();
}

// The local mute chosen by the host.
void MuteMicrophone(ControllerHarness& h)
{
    h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
    ASSERT_TRUE(h.Ctrl().m_bMicMuted);
    h.ClearLogs();
}

} // namespace

// ---- the own microphone ----

// Opening gives the privilege and asks the SDK when the microphone is
// closed; closing withdraws it and closes an open microphone. In the main
// conference the privilege is remembered.
TEST(LocalMic, OpenAndCloseOrders)
{
    struct Case {
        const char* pszName;
        bool bInitialised;
        bool bOpen;
        int nMicStatus;
        bool bSubConf;
        int32_t nSdkResult;
        int nPrivilege;
        bool bMainPrivilege;
        size_t nOpens;
        size_t nCloses;
        int nStatusAfter;
        const char* pszLine;
        int nLevel;
    };
    const Case cases[] = {
        {"open", true, true, LOCAL_DEVICE_CLOSED, false, 0, 1, true, 1, 0, LOCAL_DEVICE_CLOSED,
         "CAudioCtrl::ActionLocalMic ==> open local mic", 2},
        {"open in a sub-conference", true, true, LOCAL_DEVICE_CLOSED, true, 0, 1, false, 1, 0, LOCAL_DEVICE_CLOSED,
         "CAudioCtrl::ActionLocalMic ==> open local mic", 2},
        {"open when open", true, true, LOCAL_DEVICE_OPENED, false, 0, 1, true, 0, 0, LOCAL_DEVICE_OPENED,
         "CAudioCtrl::ActionLocalMic ==> you have opened mic!", 1},
        {"close", true, false, LOCAL_DEVICE_OPENED, false, 0, 0, false, 0, 1, LOCAL_DEVICE_CLOSED,
         "CAudioCtrl::ActionLocalMic ==> close local mic", 2},
        {"close fails", true, false, LOCAL_DEVICE_OPENED, false, 1423, 0, false, 0, 1, LOCAL_DEVICE_OPENED,
         "CAudioCtrl::ActionLocalMic ==> close local mic", 2},
        {"close in a sub-conference", true, false, LOCAL_DEVICE_OPENED, true, 0, 0, true, 0, 1, LOCAL_DEVICE_CLOSED,
         "CAudioCtrl::ActionLocalMic ==> close local mic", 2},
        {"close when closed", true, false, LOCAL_DEVICE_CLOSED, false, 0, 0, false, 0, 0, LOCAL_DEVICE_CLOSED,
         "CAudioCtrl::ActionLocalMic ==> you have closed mic!", 1},
        {"not initialised", false, true, LOCAL_DEVICE_CLOSED, false, 0, 5, false, 0, 0, LOCAL_DEVICE_CLOSED,
         "CAudioCtrl::ActionLocalMic ==> audio device is not initialized!", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        PrepareConference(h, c.bSubConf);
        if (c.nMicStatus == LOCAL_DEVICE_OPENED)
            OpenMicrophone(h);
        h.Ctrl().m_bInitialize = c.bInitialised;
        h.Ctrl().micprivilege = 5;
        h.Ctrl().m_bMainMicPrivilege = !c.bOpen;
        if (c.bSubConf)
            h.Ctrl().m_bMainMicPrivilege = c.bMainPrivilege;
        vako_sim_set_result("vako_conf_audio_close_mic", c.nSdkResult);
        TraceCapture trace;
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, ME, c.bOpen ? 1 : 0);
        EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnActionMicCmd ==> user_id: 7").size());
        EXPECT_EQ(c.nPrivilege, h.Ctrl().micprivilege);
        EXPECT_EQ(c.bMainPrivilege, h.Ctrl().m_bMainMicPrivilege);
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_mic").size());
        EXPECT_EQ(c.nCloses, h.SdkCallsOf("vako_conf_audio_close_mic").size());
        EXPECT_EQ(c.nStatusAfter, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(c.nLevel, trace.SingleLineLevel(c.pszLine)) << trace.Dump();
        const bool bClosed = c.nCloses > 0 && c.nSdkResult == 0;
        EXPECT_EQ(bClosed, trace.Contains("CAudioCtrl::NoticeMyStatusToUIWnd"));
    }
}

// The open order is the local user's own: its id is kept for the SDK's
// answer, and a successful request clears the mute when the ready text
// asked so; a failed request keeps the id (a later result relies on it).
TEST(LocalMic, OpenRemembersTheOrderAndMayClearTheMute)
{
    struct Case {
        bool bOpenClearsMute;
        int32_t nOpenResult;
        bool bMutedAfter;
    };
    const Case cases[] = {{true, 0, false}, {false, 0, true}, {true, 1416, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("clears " + std::to_string(c.bOpenClearsMute) + ", result " + std::to_string(c.nOpenResult));
        ControllerHarness h;
        PrepareConference(h);
        h.Ctrl().m_bOpenClearsMute = c.bOpenClearsMute;
        MuteMicrophone(h);
        vako_sim_set_result("vako_conf_audio_open_mic", c.nOpenResult);
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, ME, 1);
        EXPECT_EQ(ME, h.Ctrl().operator_id);
        EXPECT_EQ(c.bMutedAfter, h.Ctrl().m_bMicMuted);
        EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_mute_mic").empty());
    }
}

// Another participant's microphone is ordered through the remote path.
// The SDK passes the order on with code 1 (open) or 2 (close); nothing is
// remembered and the own microphone is untouched.
TEST(LocalMic, OrdersForAnotherUserGoToTheRemotePath)
{
    for (bool bOpen : {true, false}) {
        SCOPED_TRACE(bOpen ? "open" : "close");
        ControllerHarness h;
        PrepareConference(h);
        h.Ctrl().operator_id = 3;
        TraceCapture trace;
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, 8, bOpen ? 1 : 0);
        EXPECT_EQ(2, trace.SingleLineLevel(bOpen ? "CAudioCtrl::ActionRemoteMic ==> open remote mic, user_id= 8"
                                                 : "CAudioCtrl::ActionRemoteMic ==> close remote mic, user_id= 8"))
            << trace.Dump();
        EXPECT_EQ(std::vector<std::string>{bOpen ? "vako_conf_audio_notify_cmd(5,8,1)"
                                                 : "vako_conf_audio_notify_cmd(5,8,2)"},
                  h.SdkCalls());
        EXPECT_EQ(0, h.Ctrl().micprivilege);
        EXPECT_EQ(3u, h.Ctrl().operator_id);
        EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_UIWND).empty());
    }
}

// ---- the speaker ----

// Open and close take effect with the SDK's answer; the wish follows the
// order whatever the SDK said, remembered in the main conference, and the
// speaker report follows.
TEST(LocalSpeaker, OpenAndCloseOrders)
{
    struct Case {
        const char* pszName;
        bool bClose;
        int nStatus;
        bool bSubConf;
        int32_t nSdkResult;
        size_t nOpens;
        size_t nCloses;
        int nStatusAfter;
        bool bMainWantedAfter;
    };
    const Case cases[] = {
        {"open", false, LOCAL_DEVICE_CLOSED, false, 0, 1, 0, LOCAL_DEVICE_OPENED, true},
        {"open fails", false, LOCAL_DEVICE_CLOSED, false, 1423, 1, 0, LOCAL_DEVICE_CLOSED, true},
        {"open when open", false, LOCAL_DEVICE_OPENED, false, 0, 0, 0, LOCAL_DEVICE_OPENED, true},
        {"close", true, LOCAL_DEVICE_OPENED, false, 0, 0, 1, LOCAL_DEVICE_CLOSED, false},
        {"close fails", true, LOCAL_DEVICE_OPENED, false, 1423, 0, 1, LOCAL_DEVICE_OPENED, false},
        {"close when closed", true, LOCAL_DEVICE_CLOSED, false, 0, 0, 0, LOCAL_DEVICE_CLOSED, false},
        {"close in a sub-conference", true, LOCAL_DEVICE_OPENED, true, 0, 0, 1, LOCAL_DEVICE_CLOSED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        PrepareConference(h, c.bSubConf);
        h.Ctrl().m_bInitialize = false;
        h.Ctrl().speakerCurrentStatus = c.nStatus;
        h.Ctrl().m_bSpeakerWanted = c.bClose;
        h.Ctrl().m_bMainSpeakerWanted = !c.bClose || c.bSubConf;
        vako_sim_set_result("vako_conf_audio_open_speaker", c.nSdkResult);
        vako_sim_set_result("vako_conf_audio_close_speaker", c.nSdkResult);
        TraceCapture trace;
        h.Send(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, c.bClose ? 1 : 0);
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_speaker").size());
        EXPECT_EQ(c.nCloses, h.SdkCallsOf("vako_conf_audio_close_speaker").size());
        EXPECT_EQ(c.nStatusAfter, h.Ctrl().speakerCurrentStatus);
        EXPECT_EQ(!c.bClose, h.Ctrl().m_bSpeakerWanted);
        EXPECT_EQ(c.bMainWantedAfter, h.Ctrl().m_bMainSpeakerWanted);
        EXPECT_EQ(2, trace.SingleLineLevel(c.bClose ? "CAudioCtrl::OnActionSpeakerCmd ==> close local speaker"
                                                    : "CAudioCtrl::OnActionSpeakerCmd ==> open local speaker"));
        std::vector<confhost::HostCommand> vecReport =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
        ASSERT_EQ(1u, vecReport.size());
        EXPECT_EQ(1u, vecReport[0].wParam);
        EXPECT_EQ(c.bClose ? 0 : 1, vecReport[0].lParam);
    }
}

// ---- mute ----

// Mute asks the SDK only for an open microphone; the flag is kept for the
// opening otherwise, remembered in the main conference, and the user
// interface is told in both cases. Before initialisation nothing happens.
TEST(LocalMute, MuteOrders)
{
    struct Case {
        const char* pszName;
        bool bInitialised;
        bool bMute;
        int nMicStatus;
        bool bSubConf;
        bool bMutedAfter;
        bool bMainMuteAfter;
        const char* pszMuteCall; // null: none
        bool bNotice;
    };
    const Case cases[] = {
        {"mute open", true, true, LOCAL_DEVICE_OPENED, false, true, true, "vako_conf_audio_mute_mic(5,1)", true},
        {"unmute open", true, false, LOCAL_DEVICE_OPENED, false, false, false, "vako_conf_audio_mute_mic(5,0)", true},
        {"mute closed", true, true, LOCAL_DEVICE_CLOSED, false, true, true, nullptr, true},
        {"mute in a sub-conference", true, true, LOCAL_DEVICE_OPENED, true, true, false,
         "vako_conf_audio_mute_mic(5,1)", true},
        {"not initialised", false, true, LOCAL_DEVICE_OPENED, false, false, false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        PrepareConference(h, c.bSubConf);
        if (c.nMicStatus == LOCAL_DEVICE_OPENED)
            OpenMicrophone(h);
        if (!c.bMute)
            MuteMicrophone(h);
        h.Ctrl().m_bInitialize = c.bInitialised;
        TraceCapture trace;
        h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, c.bMute ? 1 : 0);
        EXPECT_EQ(c.bMutedAfter, h.Ctrl().m_bMicMuted);
        EXPECT_EQ(c.bMainMuteAfter, h.Ctrl().m_bMainMute);
        std::vector<std::string> vecMute = h.SdkCallsOf("vako_conf_audio_mute_mic");
        EXPECT_EQ(c.pszMuteCall != nullptr ? std::vector<std::string>{c.pszMuteCall} : std::vector<std::string>(),
                  vecMute);
        EXPECT_EQ(c.pszMuteCall != nullptr, trace.Contains("CAudioCtrl::MuteAudioDevice ==> iDeviceType=0"));
        EXPECT_EQ(c.bInitialised && c.nMicStatus != LOCAL_DEVICE_OPENED ? 1 : -1,
                  trace.SingleLineLevel("CAudioCtrl::OnMuteLocalMicCmd ==> mic not opened!"));
        EXPECT_EQ(c.bNotice ? 1u : 0u,
                  h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
    }
}

// ---- volumes ----

// A changed microphone volume unmutes first (flag, SDK, user interface),
// also with the microphone closed, and leaves the main-conference mute
// alone; a changed speaker volume opens a closed speaker first. The same
// volume again changes nothing. Every volume handed to the SDK is kept in
// the configuration file, refused or not.
TEST(Volumes, SetVolumeOrders)
{
    struct Case {
        const char* pszName;
        int nType;
        int nVolume;
        bool bMuted;
        int nSpeakerStatus;
        int32_t nSdkResult;
        std::vector<std::string> vecCalls; // the mute, open and volume calls, in order
        const wchar_t* pwszKey;
        const wchar_t* pwszStored;
        size_t nUiNotices;
    };
    const Case cases[] = {
        {"microphone", 0, 60, false, LOCAL_DEVICE_OPENED, 0,
         {"vako_conf_audio_set_system_mic_volume(5,60)"}, L"Mic_Volume", L"60", 0},
        {"microphone while muted", 0, 60, true, LOCAL_DEVICE_OPENED, 0,
         {"vako_conf_audio_mute_mic(5,0)", "vako_conf_audio_set_system_mic_volume(5,60)"}, L"Mic_Volume", L"60", 1},
        {"microphone refused", 0, 45, false, LOCAL_DEVICE_OPENED, 1423,
         {"vako_conf_audio_set_system_mic_volume(5,45)"}, L"Mic_Volume", L"45", 0},
        {"same microphone volume", 0, 80, true, LOCAL_DEVICE_OPENED, 0, {}, L"Mic_Volume", L"<absent>", 0},
        {"speaker", 1, 30, false, LOCAL_DEVICE_OPENED, 0,
         {"vako_conf_audio_set_system_speaker_volume(5,30)"}, L"Speaker_Volume", L"30", 0},
        {"speaker while closed", 1, 30, false, LOCAL_DEVICE_CLOSED, 0,
         {"vako_conf_audio_open_speaker(5,31)", "vako_conf_audio_set_system_speaker_volume(5,30)"},
         L"Speaker_Volume", L"30", 0},
        {"same speaker volume", 1, 80, false, LOCAL_DEVICE_CLOSED, 0, {}, L"Speaker_Volume", L"<absent>", 0},
        {"other type", 2, 30, true, LOCAL_DEVICE_CLOSED, 0, {}, L"Mic_Volume", L"<absent>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        PrepareConference(h);
        if (c.bMuted)
            MuteMicrophone(h);
        h.Ctrl().m_bMainMute = true;
        if (c.nSpeakerStatus == LOCAL_DEVICE_OPENED)
            OpenSpeaker(h);
        vako_sim_set_result(c.nType == 0 ? "vako_conf_audio_set_system_mic_volume"
                                         : "vako_conf_audio_set_system_speaker_volume",
                            c.nSdkResult);
        h.Send(confhost::AUDIO_CMD_ID_SET_VOLUME, c.nVolume, c.nType);
        std::vector<std::string> vecCalls;
        for (const std::string& strCall : h.SdkCalls()) {
            for (const char* pszKind : {"volume", "mute_mic", "open_speaker"})
                if (strCall.find(pszKind) != std::string::npos)
                    vecCalls.push_back(strCall);
        }
        EXPECT_EQ(c.vecCalls, vecCalls);
        EXPECT_EQ(c.pwszStored, ControllerHarness::ConfigValue(c.pwszKey));
        EXPECT_EQ(c.nUiNotices, h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
        EXPECT_TRUE(h.Ctrl().m_bMainMute);
        if (c.nType == 0 && !c.vecCalls.empty()) {
            EXPECT_EQ(c.nVolume, h.Ctrl().m_nMicVolume);
            EXPECT_FALSE(h.Ctrl().m_bMicMuted);
        }
        if (c.nType == 1 && !c.vecCalls.empty()) {
            EXPECT_EQ(c.nVolume, h.Ctrl().m_nSpeakerVolume);
            EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().speakerCurrentStatus);
            EXPECT_TRUE(h.Ctrl().m_bSpeakerWanted);
        }
    }
}

// The same volume set twice: the second command changes nothing, not even
// the mute.
TEST(Volumes, SecondSameVolumeChangesNothing)
{
    ControllerHarness h;
    PrepareConference(h);
    h.Send(confhost::AUDIO_CMD_ID_SET_VOLUME, 60, 0);
    MuteMicrophone(h);
    h.Send(confhost::AUDIO_CMD_ID_SET_VOLUME, 60, 0);
    EXPECT_TRUE(h.Ctrl().m_bMicMuted);
    EXPECT_TRUE(h.SdkCalls().empty());
}

// The volume asked for is the stored one when it is a volume (0 to 100);
// an absent key or any other value asks the SDK. Either way the answer
// becomes the controller's volume.
TEST(Volumes, GetVolumeFromTheFileOrTheSdk)
{
    struct Case {
        const wchar_t* pwszStored; // null: absent
        int nExpected;
        bool bAsksSdk;
    };
    const Case cases[] = {
        {nullptr, 55, true}, {L"150", 55, true}, {L"-5", 55, true}, {L"0", 0, false},
        {L"100", 100, false}, {L"42", 42, false}, {L"abc", 0, false},
    };
    for (int nType : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(nType) + ": " + ToUtf8(c.pwszStored != nullptr ? c.pwszStored : L"absent"));
            ControllerHarness h;
            PrepareConference(h);
            const std::wstring wstrKey = nType == 0 ? L"Mic_Volume" : L"Speaker_Volume";
            ControllerHarness::WriteConfig(c.pwszStored != nullptr ? L"[Audio]\r\n" + wstrKey + L"=" + c.pwszStored + L"\r\n"
                                                                   : std::wstring(L"[Audio]\r\n"));
            vako_sim_set_volume(nType, 55);
            int nVolume = -7;
            h.Send(confhost::AUDIO_CMD_ID_GET_VOLUME, reinterpret_cast<WPARAM>(&nVolume), nType);
            EXPECT_EQ(c.nExpected, nVolume);
            EXPECT_EQ(c.nExpected, nType == 0 ? h.Ctrl().m_nMicVolume : h.Ctrl().m_nSpeakerVolume);
            const char* pszEntry = nType == 0 ? "vako_conf_audio_get_system_mic_volume"
                                              : "vako_conf_audio_get_system_speaker_volume";
            EXPECT_EQ(c.bAsksSdk ? 1u : 0u, h.SdkCallsOf(pszEntry).size());
            // Reading writes no default.
            EXPECT_EQ(c.pwszStored != nullptr ? c.pwszStored : L"<absent>", ControllerHarness::ConfigValue(wstrKey.c_str()));
        }
    }
}

TEST(Volumes, GetVolumeIgnoresANullPointerAndOtherTypes)
{
    ControllerHarness h;
    PrepareConference(h);
    h.Send(confhost::AUDIO_CMD_ID_GET_VOLUME, 0, 0);
    int nVolume = -7;
    h.Send(confhost::AUDIO_CMD_ID_GET_VOLUME, reinterpret_cast<WPARAM>(&nVolume), 2);
    EXPECT_EQ(-7, nVolume);
    EXPECT_EQ(80, h.Ctrl().m_nMicVolume);
    EXPECT_TRUE(h.SdkCalls().empty());
}

// The refresh only tells the user interface.
TEST(Volumes, RefreshTellsTheUserInterface)
{
    ControllerHarness h;
    h.Send(confhost::AUDIO_CMD_ID_REFRESH_MIC_STATUS);
    EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
    size_t nFromComponent = 0;
    for (const confhost::HostCommand& cmd : h.m_ComMgr.CommandsSnapshot())
        nFromComponent += cmd.nSenderID == confhost::CONF_COM_IID_AUDIO ? 1 : 0;
    EXPECT_EQ(1u, nFromComponent);
}

// ---- the openers ----

// No microphone opens before the conference's pool exists; the device id is
// looked up by name once found, and again while it is not.
TEST(Openers, MicrophoneOpensBehindThePoolWithTheIdFoundByName)
{
    ControllerHarness h;
    PrepareConference(h, false, NO_POOL);
    TraceCapture trace;
    EXPECT_FALSE(h.Ctrl().OpenMic());
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::OpenMic ==> the mic max pool has not created!"));
    EXPECT_TRUE(h.SdkCalls().empty());

    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    h.Ctrl().SetMicrophoneName(L"Gone");
    trace.Clear();
    EXPECT_FALSE(h.Ctrl().OpenMic());
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::OpenMic ==> device id : 10000")) << trace.Dump();
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, h.Ctrl().m_nMicDeviceID);
    EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_enum_inputdevice").size());

    h.Ctrl().SetMicrophoneName(L"Mic A");
    EXPECT_TRUE(h.Ctrl().OpenMic());
    EXPECT_EQ(21u, h.Ctrl().m_nMicDeviceID);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"}, h.SdkCallsOf("vako_conf_audio_open_mic"));
    // A found id is used without a new lookup; asking is not opening.
    h.ClearLogs();
    vako_sim_set_result("vako_conf_audio_open_mic", 1416);
    EXPECT_FALSE(h.Ctrl().OpenMic());
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_enum_inputdevice").empty());
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
}

TEST(Openers, SpeakerOpensWithoutAPool)
{
    ControllerHarness h;
    PrepareConference(h, false, NO_POOL);
    TraceCapture trace;
    EXPECT_TRUE(h.Ctrl().OpenSpeaker());
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::OpenSpeaker ==> device id: 31")) << trace.Dump();
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_speaker(5,31)"},
              h.SdkCallsOf("vako_conf_audio_open_speaker"));
    // The caller sets the state.
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().speakerCurrentStatus);
}

// The host's open command tells the attendee component only when the SDK
// took the request.
TEST(Openers, OpenMicCommandTellsTheAttendeeOnSuccess)
{
    for (int32_t nResult : {0, 1413}) {
        SCOPED_TRACE(nResult);
        ControllerHarness h;
        PrepareConference(h);
        vako_sim_set_result("vako_conf_audio_open_mic", nResult);
        h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
        EXPECT_EQ(nResult == 0 ? 1u : 0u,
                  h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_MIC_OPENED).size());
    }
}
