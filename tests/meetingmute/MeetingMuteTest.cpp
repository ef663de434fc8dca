// The meeting's mute and unmute orders with the OEM unmute policy, the
// remote orders of other participants (the SDK's action event) and the privilege
// that a conference switched back to gets again: through the host's
// commands and the simulated SDK's events, on a conference whose audio runs.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using confhost::ReadyText;

const uint32_t PEER = 8;
const ReadyText MIX2_READY = ReadyText().MixMethod(2);
const ReadyText MIX1_CLEARS_MUTE_READY = ReadyText().OpenClearsMute(1);
const int ABSENT = -1;

enum Role { ORDINARY, HOST, PRESENTER };

void SetRole(ControllerHarness& h, Role role)
{
    h.Native().m_bHost = role == HOST;
    h.Native().m_bPresenter = role == PRESENTER;
}

// An OEM switch of section "attendee"; ABSENT leaves it out.
void SetOemSwitch(ScopedOemFile& oem, const wchar_t* pwszKey, int nValue)
{
    if (nValue == ABSENT)
        oem.Remove(L"attendee", pwszKey);
    else
        oem.Set(L"attendee", pwszKey, nValue);
}

size_t Notices(const ControllerHarness& h)
{
    return h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size();
}

// A remote order from the user the data points to; no data without a user.
void FireOrder(ControllerHarness& h, uint32_t nAction, bool bSender)
{
    uint32_t nUser = PEER;
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION, nAction, 0, bSender ? &nUser : nullptr);
}

} // namespace

// ---- the meeting's mute ----

// An ordinary participant loses the privilege; an open microphone is
// closed once the privilege is gone, whether audio runs on initialised
// devices or not. Whether the microphone was open is recorded in every
// case, and the user interface is told while audio has started.
TEST(MeetingMute, MuteWithdrawsThePrivilegeAndClosesTheMicrophone)
{
    struct Case {
        const char* pszName;
        Role role;
        bool bMicOpen;
        bool bInitialised;
        bool bStarted;
        int nPrivilegeBefore;
        int32_t nCloseResult;
        int nPrivilege;
        size_t nCloses;
        int nStatus;
        bool bClosedByMuteAll;
        size_t nNotices;
    };
    const Case cases[] = {
        {"ordinary, open", ORDINARY, true, true, true, 1, 0, 0, 1, LOCAL_DEVICE_CLOSED, false, 1},
        {"ordinary, closed", ORDINARY, false, true, true, 1, 0, 0, 0, LOCAL_DEVICE_CLOSED, true, 1},
        {"ordinary, close fails", ORDINARY, true, true, true, 1, 1423, 0, 1, LOCAL_DEVICE_OPENED, false, 1},
        {"host, open", HOST, true, true, true, 1, 0, 1, 0, LOCAL_DEVICE_OPENED, false, 1},
        {"presenter, open", PRESENTER, true, true, true, 1, 0, 1, 0, LOCAL_DEVICE_OPENED, false, 1},
        {"presenter, closed", PRESENTER, false, true, true, 1, 0, 1, 0, LOCAL_DEVICE_CLOSED, true, 1},
        {"host without the privilege, open", HOST, true, true, true, 0, 0, 0, 1, LOCAL_DEVICE_CLOSED, false, 1},
        {"ordinary, open, not initialised", ORDINARY, true, false, true, 1, 0, 0, 1, LOCAL_DEVICE_CLOSED, false, 1},
        {"ordinary, open, not started", ORDINARY, true, true, false, 1, 0, 0, 1, LOCAL_DEVICE_CLOSED, false, 0},
        {"ordinary, open, neither", ORDINARY, true, false, false, 1, 0, 0, 1, LOCAL_DEVICE_CLOSED, false, 0},
        {"host, open, neither", HOST, true, false, false, 1, 0, 1, 0, LOCAL_DEVICE_OPENED, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText(), c.bMicOpen ? 0 : REFUSED);
        SetRole(h, c.role);
        h.Ctrl().m_bInitialize = c.bInitialised;
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        h.Ctrl().micprivilege = c.nPrivilegeBefore;
        h.Ctrl().m_bMainMicPrivilege = false;
        vako_sim_set_result("vako_conf_audio_close_mic", c.nCloseResult);
        TraceCapture trace;
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = 1, "
                                           "m_bInitialize:" + std::to_string(c.bInitialised)))
            << trace.Dump();
        EXPECT_TRUE(h.Ctrl().confmute);
        EXPECT_EQ(c.nPrivilege, h.Ctrl().micprivilege);
        EXPECT_EQ(c.nCloses, h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_EQ(c.nStatus, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(c.bClosedByMuteAll, h.Ctrl().m_bMicClosedByMuteAll);
        EXPECT_EQ(c.nNotices, Notices(h));
        // Never through the SDK's mute, never the local mute, never the
        // main conference's memory.
        EXPECT_EQ(0u, h.CallsOf("vako_conf_audio_mute_mic"));
        EXPECT_FALSE(h.Ctrl().m_bMicMuted);
        EXPECT_FALSE(h.Ctrl().m_bMainMicPrivilege);
    }
}

// The unmute policy: with mixing method 2 the privilege comes back only
// with "attendee_handle_meeting_unmuted_msg_enable" at 1; otherwise it comes
// back, or with "attendee_restore_mic_status_after_unmute_all_enable" at 1
// the microphone goes back to what it was before the mute. Only 1 counts as
// on, and the switches are read when the unmute comes.
TEST(MeetingMute, UnmutePolicy)
{
    struct Case {
        const char* pszName;
        std::string strReady;
        bool bMicOpenBeforeMute;
        int nHandleSwitch;
        int nRestoreSwitch;
        int nPrivilege;
        size_t nOpens;
    };
    const Case cases[] = {
        {"mix 1, no switch, was open", ReadyText(), true, ABSENT, ABSENT, 1, 1},
        {"mix 1, no switch, was closed", ReadyText(), false, ABSENT, ABSENT, 1, 1},
        {"mix 1, restore on, was open", ReadyText(), true, ABSENT, 1, 1, 1},
        {"mix 1, restore on, was closed", ReadyText(), false, ABSENT, 1, 0, 0},
        {"mix 1, restore 2 counts as off", ReadyText(), false, ABSENT, 2, 1, 1},
        {"mix 1, restore 0", ReadyText(), false, ABSENT, 0, 1, 1},
        {"mix 1, the handle switch does not count", ReadyText(), false, 0, 1, 0, 0},
        {"mix 2, no switch", MIX2_READY, true, ABSENT, ABSENT, 0, 0},
        {"mix 2, handle 0", MIX2_READY, true, 0, ABSENT, 0, 0},
        {"mix 2, handle 2 counts as off", MIX2_READY, true, 2, ABSENT, 0, 0},
        {"mix 2, handle on", MIX2_READY, true, 1, ABSENT, 1, 1},
        {"mix 2, handle on, the restore switch does not count", MIX2_READY, false, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        ScopedOemFile oem;
        h.StartConference(CONF_A, c.strReady, c.bMicOpenBeforeMute ? 0 : REFUSED);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        ASSERT_EQ(0, h.Ctrl().micprivilege);
        ASSERT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
        SetOemSwitch(oem, L"attendee_handle_meeting_unmuted_msg_enable", c.nHandleSwitch);
        SetOemSwitch(oem, L"attendee_restore_mic_status_after_unmute_all_enable", c.nRestoreSwitch);
        h.Ctrl().m_bMainMicPrivilege = false;
        h.ClearLogs();
        TraceCapture trace;
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, 0);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = 0, "
                                           "m_bInitialize:1"));
        EXPECT_FALSE(h.Ctrl().confmute);
        EXPECT_EQ(c.nPrivilege, h.Ctrl().micprivilege);
        EXPECT_EQ(c.nOpens, h.CallsOf("vako_conf_audio_open_mic"));
        EXPECT_EQ(0u, h.CallsOf("vako_conf_audio_close_mic"));
        // The microphone opens with the SDK's result, not here.
        EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(!c.bMicOpenBeforeMute, h.Ctrl().m_bMicClosedByMuteAll);
        EXPECT_EQ(1u, Notices(h));
        EXPECT_FALSE(h.Ctrl().m_bMainMicPrivilege) << "the main conference's memory is not written";
    }
}

// The restore switch revokes: an open microphone that the mute did not
// close (a host keeps the privilege) is closed when it was closed before
// the mute; a successful reopening clears the mute when the ready text
// asks so; without started audio the privilege alone comes back.
TEST(MeetingMute, UnmuteOpensAndClosesOnlyWhileAudioRuns)
{
    {
        SCOPED_TRACE("restore on, closed before the mute, opened since");
        ControllerHarness h;
        ScopedOemFile oem;
        oem.Set(L"attendee", L"attendee_restore_mic_status_after_unmute_all_enable", 1);
        h.StartConference(CONF_A, ReadyText(), REFUSED);
        SetRole(h, HOST);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
        ASSERT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
        h.ClearLogs();
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, 0);
        EXPECT_EQ(0, h.Ctrl().micprivilege);
        EXPECT_EQ(1u, h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
    }
    for (bool bClearsMute : {true, false}) {
        SCOPED_TRACE(bClearsMute ? "opening clears the mute" : "opening keeps the mute");
        ControllerHarness h;
        h.StartConference(CONF_A, bClearsMute ? MIX1_CLEARS_MUTE_READY : ReadyText());
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, 0);
        EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_open_mic").size());
        EXPECT_EQ(!bClearsMute, h.Ctrl().m_bMicMuted);
    }
    {
        SCOPED_TRACE("not started");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText());
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.Send(confhost::AUDIO_CMD_ID_STOP_AUDIO);
        h.ClearLogs();
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, 0);
        EXPECT_EQ(1, h.Ctrl().micprivilege);
        EXPECT_TRUE(h.SdkCalls().empty());
        EXPECT_EQ(0u, Notices(h));
    }
}

// Once the devices are initialised a repeated order only writes its level 0
// line; before that it is applied again.
TEST(MeetingMute, RepeatedOrders)
{
    for (bool bMute : {true, false}) {
        SCOPED_TRACE(bMute ? "mute" : "unmute");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText());
        // The meeting starts unmuted.
        if (bMute)
            h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.ClearLogs();
        const int nPrivilege = h.Ctrl().micprivilege;
        TraceCapture trace;
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, bMute ? 1 : 0, 0);
        EXPECT_EQ(0, trace.SingleLineLevel(bMute ? "CAudioCtrl::HandleMsgMuteAllInd ==> meeting has been in mute status"
                                                 : "CAudioCtrl::HandleMsgMuteAllInd ==> meeting has been in unmute "
                                                   "status"))
            << trace.Dump();
        EXPECT_EQ(nPrivilege, h.Ctrl().micprivilege);
        EXPECT_TRUE(h.SdkCalls().empty());
        EXPECT_EQ(1u, h.m_ComMgr.Commands().size()) << "only the order itself";
    }
    {
        SCOPED_TRACE("not initialised");
        ControllerHarness h;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        // Ready, its audio not started: the privilege given again.
        h.Ready(ReadyText().ConfType(1));
        ASSERT_EQ(1, h.Ctrl().micprivilege);
        TraceCapture trace;
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        EXPECT_EQ(0, h.Ctrl().micprivilege);
        EXPECT_FALSE(trace.Contains("meeting has been in mute status"));
    }
}

// A meeting mute while conference audio is stopped closes the open
// microphone of a participant without the privilege; the next start only
// ever opens, so it stays closed in the muted meeting.
TEST(MeetingMute, MuteWhileAudioIsStoppedLeavesNoMicrophoneOpen)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText());
    ASSERT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    h.Send(confhost::AUDIO_CMD_ID_STOP_AUDIO);
    ASSERT_FALSE(h.Ctrl().m_bConfAudioStarted);
    h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
    EXPECT_EQ(1u, h.CallsOf("vako_conf_audio_close_mic"));
    h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
    EXPECT_EQ(0, h.Ctrl().micprivilege);
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
    EXPECT_EQ(0u, h.CallsOf("vako_conf_audio_open_mic"));
    std::vector<confhost::HostCommand> vecReports =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS);
    ASSERT_FALSE(vecReports.empty());
    EXPECT_EQ(1u, vecReports.back().UserAudioStatus().nStatus);
}

// A mute before the devices are initialised keeps an ordinary participant's
// microphone closed when they are: the privilege is withdrawn again.
TEST(MeetingMute, MuteBeforeInitialisationKeepsTheMicrophoneClosed)
{
    for (Role role : {ORDINARY, PRESENTER}) {
        SCOPED_TRACE(role == ORDINARY ? "ordinary" : "presenter");
        ControllerHarness h;
        ControllerHarness::UseConferenceDevices();
        SetRole(h, role);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        EXPECT_TRUE(h.Ctrl().confmute);
        h.Ready(ReadyText());
        EXPECT_EQ(role == ORDINARY ? 0 : 1, h.Ctrl().micprivilege);
        EXPECT_EQ(role == ORDINARY ? 0u : 1u, h.SdkCallsOf("vako_conf_audio_open_mic").size());
    }
}

// ---- remote orders ----

// Open and close orders of a user or a TP user: the privilege follows the
// order (remembered in the main conference), a closed microphone is asked
// to open with the ordering user kept for the answer (0 for a TP order), an
// open one is closed; a user's close order tells the phone component. The
// user interface is told in every case.
TEST(RemoteOrders, MicrophoneOrders)
{
    struct Case {
        const char* pszName;
        std::string strReady;
        uint32_t nAction;
        bool bSender;
        bool bMicOpen;
        bool bSubConf;
        int32_t nCloseResult;
        std::string strLine;
        int nPrivilegeBefore;
        int nPrivilege;
        bool bMainPrivilege; // before: the opposite of the order
        size_t nOpens;
        size_t nCloses;
        int nStatus;
        unsigned int nOperator; // before: 3
        size_t nClosedByRemote;
    };
    const std::string OPEN = "CAudioCtrl::HandleMsgRemoteActionInd ==> Open mic on cmd from user,user_id ";
    const std::string CLOSE = "CAudioCtrl::HandleMsgRemoteActionInd ==> Close mic on cmd from user,user_id: ";
    const std::string TP_OPEN = "CAudioCtrl::HandleMsgRemoteActionInd ==> Open mic on cmd from TP user,user_id ";
    const std::string TP_CLOSE = "CAudioCtrl::HandleMsgRemoteActionInd ==> Close mic on cmd from TP user,user_id: ";
    const Case cases[] = {
        {"open, closed", ReadyText(), 1, true, false, false, 0, OPEN + "8", 0, 1, true, 1, 0, LOCAL_DEVICE_CLOSED, 8,
         0},
        {"open, already open", ReadyText(), 1, true, true, false, 0, OPEN + "8", 0, 1, true, 0, 0, LOCAL_DEVICE_OPENED,
         3, 0},
        {"open, sub-conference", ReadyText(), 1, true, false, true, 0, OPEN + "8", 0, 1, false, 1, 0,
         LOCAL_DEVICE_CLOSED, 8, 0},
        {"open, no sender", ReadyText(), 1, false, false, false, 0, OPEN + "0", 0, 1, true, 1, 0, LOCAL_DEVICE_CLOSED,
         0, 0},
        {"open, mix 2", MIX2_READY, 1, true, false, false, 0, OPEN + "8", 0, 1, true, 1, 0, LOCAL_DEVICE_CLOSED, 8, 0},
        {"close, open", ReadyText(), 2, true, true, false, 0, CLOSE + "8", 1, 0, false, 0, 1, LOCAL_DEVICE_CLOSED, 3,
         1},
        {"close, already closed", ReadyText(), 2, true, false, false, 0, CLOSE + "8", 1, 0, false, 0, 0,
         LOCAL_DEVICE_CLOSED, 3, 1},
        {"close fails", ReadyText(), 2, true, true, false, 1423, CLOSE + "8", 1, 0, false, 0, 1, LOCAL_DEVICE_OPENED, 3,
         1},
        {"close, sub-conference", ReadyText(), 2, true, true, true, 0, CLOSE + "8", 1, 0, true, 0, 1,
         LOCAL_DEVICE_CLOSED, 3, 1},
        {"close, no sender", ReadyText(), 2, false, true, false, 0, CLOSE + "0", 1, 0, false, 0, 1, LOCAL_DEVICE_CLOSED,
         3, 1},
        {"TP open", MIX2_READY, 7, true, false, false, 0, TP_OPEN + "8", 0, 1, true, 1, 0, LOCAL_DEVICE_CLOSED, 0, 0},
        {"TP open, already open", MIX2_READY, 7, true, true, false, 0, TP_OPEN + "8", 0, 1, true, 0, 0,
         LOCAL_DEVICE_OPENED, 3, 0},
        {"TP close", MIX2_READY, 8, true, true, false, 0, TP_CLOSE + "8", 1, 0, false, 0, 1, LOCAL_DEVICE_CLOSED, 3, 0},
        {"TP close, sub-conference", MIX2_READY, 8, false, true, true, 0, TP_CLOSE + "0", 1, 0, true, 0, 1,
         LOCAL_DEVICE_CLOSED, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, c.strReady, c.bMicOpen ? 0 : REFUSED);
        const bool bOpenOrder = c.nAction == 1 || c.nAction == 7;
        h.Ctrl().bSubConf = c.bSubConf;
        h.Ctrl().micprivilege = c.nPrivilegeBefore;
        h.Ctrl().m_bMainMicPrivilege = !bOpenOrder;
        h.Ctrl().operator_id = 3;
        vako_sim_set_result("vako_conf_audio_close_mic", c.nCloseResult);
        TraceCapture trace;
        FireOrder(h, c.nAction, c.bSender);
        EXPECT_EQ(2, trace.SingleLineLevel(c.strLine)) << trace.Dump();
        EXPECT_EQ(c.bSender ? -1 : 1, trace.SingleLineLevel("CAudioCtrl::HandleMsgRemoteActionInd pFromUserId = NULL"));
        EXPECT_EQ(c.nPrivilege, h.Ctrl().micprivilege);
        EXPECT_EQ(c.bMainPrivilege, h.Ctrl().m_bMainMicPrivilege);
        EXPECT_EQ(c.nOpens, h.CallsOf("vako_conf_audio_open_mic"));
        EXPECT_EQ(c.nCloses, h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_EQ(c.nStatus, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(c.nOperator, h.Ctrl().operator_id);
        EXPECT_EQ(c.nClosedByRemote,
                  h.Sent(confhost::CONF_COM_IID_PHONE, confhost::AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE).size());
        EXPECT_EQ(1u, Notices(h));
    }
}

// A successful opening on a user's order clears the mute when the ready
// text asks so; a refused one keeps the mute and the ordering user.
TEST(RemoteOrders, OpenOrderMayClearTheMute)
{
    struct Case {
        std::string strReady;
        int32_t nOpenResult;
        bool bMuted;
    };
    const Case cases[] = {
        {MIX1_CLEARS_MUTE_READY, 0, false}, {ReadyText(), 0, true}, {MIX1_CLEARS_MUTE_READY, 1416, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strReady + ", open result " + std::to_string(c.nOpenResult));
        ControllerHarness h;
        h.StartConference(CONF_A, c.strReady, REFUSED);
        h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
        vako_sim_set_result("vako_conf_audio_open_mic", c.nOpenResult);
        FireOrder(h, 1, true);
        EXPECT_EQ(c.bMuted, h.Ctrl().m_bMicMuted);
        EXPECT_EQ(PEER, h.Ctrl().operator_id);
    }
}

// The TP user's speaker orders, with mixing method 2, act as the host's
// speaker command: open or close, the wish and the speaker report.
TEST(RemoteOrders, SpeakerOrders)
{
    for (bool bClose : {false, true}) {
        SCOPED_TRACE(bClose ? "close" : "open");
        ControllerHarness h;
        h.StartConference(CONF_A, MIX2_READY);
        if (!bClose) {
            h.Send(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 1);
            h.ClearLogs();
        }
        TraceCapture trace;
        FireOrder(h, bClose ? 10 : 9, true);
        EXPECT_EQ(2, trace.SingleLineLevel(bClose ? "CAudioCtrl::HandleMsgRemoteActionInd ==> receive close speaker "
                                                    "cmd from TP user, user_id:8"
                                                  : "CAudioCtrl::HandleMsgRemoteActionInd ==> receive open speaker "
                                                    "cmd from TP user, user_id:8"))
            << trace.Dump();
        EXPECT_EQ(bClose ? 0u : 1u, h.CallsOf("vako_conf_audio_open_speaker"));
        EXPECT_EQ(bClose ? 1u : 0u, h.CallsOf("vako_conf_audio_close_speaker"));
        EXPECT_EQ(bClose ? LOCAL_DEVICE_CLOSED : LOCAL_DEVICE_OPENED, h.Ctrl().speakerCurrentStatus);
        EXPECT_EQ(!bClose, h.Ctrl().m_bSpeakerWanted);
        std::vector<confhost::HostCommand> vecReport =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
        ASSERT_EQ(1u, vecReport.size());
        EXPECT_EQ(bClose ? 0 : 1, vecReport[0].lParam);
        // The microphone is not the speaker orders' business.
        EXPECT_EQ(0u, Notices(h));
    }
}

// A peer's private chat orders go to the private chat (entered with the
// ordering user, left when it is the peer); without a sender nothing
// follows the order's line.
TEST(RemoteOrders, PrivateChatOrders)
{
    struct Case {
        const char* pszName;
        uint32_t nAction;
        bool bSender;
        unsigned int nPeerBefore; // 0: not in a chat
        std::string strLine;
        size_t nEnters;
        size_t nLeaves;
        bool bInChat;
    };
    const std::string ENTER =
        "CAudioCtrl::HandleMsgRemoteActionInd ==> receive AUDIO_PRIVATE_CHAT_ENTER cmd from  user_id:";
    const std::string LEAVE =
        "CAudioCtrl::HandleMsgRemoteActionInd ==> receive AUDIO_PRIVATE_CHAT_LEAVE cmd from  user_id::";
    const Case cases[] = {
        {"enter", 5, true, 0, ENTER + "8, private_id:0", 1, 0, true},
        {"enter without a sender", 5, false, 0, ENTER + "0, private_id:0", 0, 0, false},
        {"leave", 6, true, PEER, LEAVE + "8, private_id:8", 0, 1, false},
        {"leave without a sender", 6, false, PEER, LEAVE + "0, private_id:8", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText());
        if (c.nPeerBefore != 0) {
            h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, c.nPeerBefore);
            h.ClearLogs();
        }
        TraceCapture trace;
        FireOrder(h, c.nAction, c.bSender);
        EXPECT_EQ(2, trace.SingleLineLevel(c.strLine)) << trace.Dump();
        EXPECT_EQ(c.nEnters, h.CallsOf("vako_conf_audio_enter_private_chat"));
        EXPECT_EQ(c.nLeaves, h.CallsOf("vako_conf_audio_leave_private_chat"));
        EXPECT_EQ(c.bInChat, h.Ctrl().m_bInPrivateChat);
        EXPECT_EQ(c.nEnters + c.nLeaves,
                  h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS).size());
        EXPECT_EQ(0u, Notices(h));
    }
}

// Codes outside the table are refused with their level 0 line; the TP
// orders without mixing method 2 are ignored without a line. Nothing else
// happens in either case.
TEST(RemoteOrders, RefusedAndIgnoredCodes)
{
    struct Case {
        std::string strReady;
        uint32_t nAction;
        bool bRefusedLine;
    };
    const Case cases[] = {
        {ReadyText(), 0, true},  {ReadyText(), 3, true},          {ReadyText(), 4, true},
        {MIX2_READY, 11, true},  {MIX2_READY, 0xFFFFFFFFu, true}, {ReadyText(), 7, false},
        {ReadyText(), 8, false}, {ReadyText(), 9, false},         {ReadyText(), 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strReady + ", code " + std::to_string(c.nAction));
        ControllerHarness h;
        h.StartConference(CONF_A, c.strReady);
        h.Ctrl().micprivilege = 0;
        TraceCapture trace;
        FireOrder(h, c.nAction, true);
        // The callback's two lines, and the refusal.
        ASSERT_EQ(c.bRefusedLine ? 3u : 2u, trace.Lines().size()) << trace.Dump();
        if (c.bRefusedLine) {
            EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::HandleMsgRemoteActionInd ==> no such command:" +
                                               std::to_string(c.nAction)));
        }
        EXPECT_TRUE(h.SdkCalls().empty());
        EXPECT_TRUE(h.m_ComMgr.Commands().empty());
        EXPECT_EQ(0, h.Ctrl().micprivilege);
        EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    }
}

// Orders before the devices are initialised or before audio has started are
// refused with their line and not kept.
TEST(RemoteOrders, NeedInitialisedDevicesAndStartedAudio)
{
    for (bool bInitialised : {false, true}) {
        SCOPED_TRACE(bInitialised ? "not started" : "not initialised");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText(), REFUSED);
        h.Ctrl().m_bInitialize = bInitialised;
        h.Ctrl().m_bConfAudioStarted = false;
        h.Ctrl().micprivilege = 0;
        TraceCapture trace;
        FireOrder(h, 1, true);
        EXPECT_EQ(2, trace.SingleLineLevel(bInitialised ? "CAudioCtrl::HandleMsgRemoteActionInd ==> not start conf audio"
                                                        : "CAudioCtrl::HandleMsgRemoteActionInd ==> audio is not "
                                                          "initialized "))
            << trace.Dump();
        EXPECT_EQ(0, h.Ctrl().micprivilege);
        EXPECT_TRUE(h.SdkCalls().empty());
        EXPECT_TRUE(h.m_ComMgr.Commands().empty());

        h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
        h.Send(confhost::AUDIO_CMD_ID_REFRESH_MIC_STATUS);
        EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_open_mic").empty()) << "the order was not kept";
    }
}

// ---- a known conference becomes active again ----

// The privilege from the classroom rule in a classroom sub-conference, 0
// outside classroom mode when the ready text forbids the microphone, else
// the main conference's memory; the mute from the main conference's memory.
// No device is opened or closed.
TEST(RestorePrivilege, KnownConferenceGetsItsPrivilegeBack)
{
    struct Case {
        const char* pszName;
        bool bClassroom;
        bool bSubConf;
        int nMicStatus;
        bool bMainPrivilege;
        int nVorloLVC; // -1: not asked
        Role role;
        int nPrivilege;
    };
    const Case cases[] = {
        {"classroom sub-conference, presenter, setting 0", true, true, 1, false, 0, PRESENTER, 1},
        {"classroom sub-conference, ordinary, setting 0", true, true, 1, true, 0, ORDINARY, 0},
        {"classroom sub-conference, presenter, setting 1", true, true, 1, true, 1, PRESENTER, 0},
        {"classroom main conference, memory given", true, false, 0, true, -1, ORDINARY, 1},
        {"classroom main conference, memory withdrawn", true, false, 1, false, -1, PRESENTER, 0},
        {"microphone forbidden", false, false, 0, true, -1, PRESENTER, 0},
        {"microphone forbidden, sub-conference", false, true, 0, true, -1, ORDINARY, 0},
        {"memory given", false, false, 1, true, -1, ORDINARY, 1},
        {"memory withdrawn", false, false, 1, false, -1, ORDINARY, 0},
        {"sub-conference, memory given", false, true, 1, true, -1, ORDINARY, 1},
    };
    for (const Case& c : cases) {
        for (bool bMainMute : {false, true}) {
            SCOPED_TRACE(std::string(c.pszName) + (bMainMute ? ", muted" : ", not muted"));
            ControllerHarness h;
            h.m_ConfMgr.AnswerConfigValue(L"VorloLVC", c.nVorloLVC);
            SetRole(h, c.role);
            h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, c.bSubConf ? 1 : 0);
            h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_B, c.bSubConf ? 0 : 1);
            h.Ctrl().m_bVorloMode = c.bClassroom;
            h.Ctrl().mic_status = c.nMicStatus;
            h.Ctrl().m_bMainMicPrivilege = c.bMainPrivilege;
            h.Ctrl().m_bMainMute = bMainMute;
            h.Ctrl().micprivilege = 1 - c.nPrivilege;
            h.ClearLogs();
            h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, c.bSubConf ? 1 : 0);
            EXPECT_EQ(c.nPrivilege, h.Ctrl().micprivilege);
            EXPECT_EQ(bMainMute, h.Ctrl().m_bMicMuted);
            EXPECT_EQ(c.nVorloLVC >= 0 ? 1u : 0u, h.SettingsAsked().size());
            EXPECT_TRUE(h.SdkCalls().empty());
        }
    }
}

// A remote close in the main conference is remembered: back from a
// sub-conference where the microphone was given, the privilege is 0 again.
// A meeting mute in the sub-conference does not touch the memory: back in
// the main conference the remembered privilege returns.
TEST(RestorePrivilege, MainConferenceMemoryAcrossASubConference)
{
    {
        SCOPED_TRACE("remote close in the main conference");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText());
        FireOrder(h, 2, true);
        h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_A);
        h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_B, 1);
        h.Ready(ReadyText());
        ASSERT_EQ(1, h.Ctrl().micprivilege);
        h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_B);
        h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, 0);
        EXPECT_EQ(0, h.Ctrl().micprivilege);
    }
    {
        SCOPED_TRACE("meeting mute in the sub-conference");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText());
        h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_A);
        h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_B, 1);
        h.Ready(ReadyText());
        ASSERT_TRUE(h.Ctrl().m_bInitialize);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        EXPECT_EQ(0, h.Ctrl().micprivilege);
        h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_B);
        h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, 0);
        EXPECT_EQ(1, h.Ctrl().micprivilege);
    }
}

// Each line's prefix names the operation that writes it, while the message
// keeps its words: the orders' lines are written by the dispatch of the
// action codes.
TEST(RemoteOrders, LinesNameTheirWriters)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText());
    TraceCapture trace;
    FireOrder(h, 2, false);
    FireOrder(h, 4, true);
    struct Expected {
        std::string strMessage;
        const char* pszWriter;
    };
    const Expected expected[] = {
        {"CAudioCtrl::HandleMsgRemoteActionInd pFromUserId = NULL", "CAudioCtrl::HandleMsgRemoteActionInd("},
        {"CAudioCtrl::HandleMsgRemoteActionInd ==> Close mic on cmd from user,user_id: 0",
         "CAudioCtrl::HandleMsgRemoteActionIndbyAudioCmd("},
        {"CAudioCtrl::HandleMsgRemoteActionInd ==> no such command:4", "CAudioCtrl::HandleMsgRemoteActionIndbyAudioCmd("},
    };
    for (const Expected& e : expected) {
        std::vector<TraceLine> lines = trace.WithMessage(e.strMessage);
        ASSERT_EQ(1u, lines.size()) << e.strMessage << "\n" << trace.Dump();
        EXPECT_NE(std::string::npos, lines[0].strText.find(e.pszWriter)) << lines[0].strText;
    }
}
