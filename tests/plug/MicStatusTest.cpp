// Microphone status reports: the SDK's device-status events of the local
// user and of others, from the active conference or another, as the
// conference manager receives them (its user-audio-status command with the
// 8-byte record);
// the local state told to the user interface and, as SDK data, to the other
// participants.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const uint32_t OTHER_USER = 8;
const uint32_t NOTHING_SENT = 99;

// The one status report sent: its user, status and conference handle.
struct Report {
    uint32_t nUserID;
    uint32_t nStatus;
    LPARAM lConfHandle;
};

std::vector<Report> Reports(const ControllerHarness& h)
{
    std::vector<Report> vecReports;
    for (const confhost::HostCommand& cmd :
         h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS))
        vecReports.push_back({cmd.UserAudioStatus().nUserID, cmd.UserAudioStatus().nStatus, cmd.lParam});
    return vecReports;
}

// The local microphone states sent as SDK data, with their destinations.
std::vector<std::pair<uint32_t, uint32_t>> MicStatesSent()
{
    std::vector<std::pair<uint32_t, uint32_t>> vecSent;
    for (int i = 0; i < vako_sim_data_count(); ++i) {
        VakoSimDataMessage message = {};
        vako_sim_get_data(i, &message);
        EXPECT_EQ(31u, message.msgType);
        EXPECT_EQ(4u, message.nLength);
        vecSent.push_back({message.destUserID, message.nValue});
    }
    return vecSent;
}

} // namespace

// ---- the SDK's status events ----

// Statuses 0 to 3 are reported as open (0 and 2, muted counting as open),
// closed (1) and none (3); the local user's own with the active conference,
// another's with the event's conference. Any other status writes its
// level 0 line and reports nothing. The lines hold the words for
// microphone and no microphone in code page 936.
TEST(StatusEvents, MappingOfTheSdkStatuses)
{
    struct Status {
        uint32_t nStatus;
        uint32_t nUiStatus; // NOTHING_SENT for an unknown status
        std::string strMine;
        std::string strOther; // followed by the user and the conference
    };
    const Status statuses[] = {
        {0, 2, "CAudioCtrl::OnMyDeviceStatusChange ==> open status(opened)",
         "CAudioCtrl::OnOtherDeviceStatusChange ==> \xC2\xF3\xBF\xCB\xB7\xE7(opened) "},
        {1, 1, "CAudioCtrl::OnMyDeviceStatusChange ==> (closed)",
         "CAudioCtrl::OnOtherDeviceStatusChange ==>  \xC2\xF3\xBF\xCB\xB7\xE7(closed) "},
        {2, 2, "CAudioCtrl::OnMyDeviceStatusChange ==> open status(muted)",
         "CAudioCtrl::OnOtherDeviceStatusChange ==> \xC2\xF3\xBF\xCB\xB7\xE7(muted) "},
        {3, 0, "CAudioCtrl::OnMyDeviceStatusChange ==> No microphone device",
         "CAudioCtrl::OnOtherDeviceStatusChange ==> \xCE\xDE\xC2\xF3\xBF\xCB\xB7\xE7 "},
        {4, NOTHING_SENT, "CAudioCtrl::OnMyDeviceStatusChange==>unknow microphone status :4",
         "CAudioCtrl::OnOtherDeviceStatusChange==>unknow device status :4"},
        {0xFFFFFFFFu, NOTHING_SENT, "CAudioCtrl::OnMyDeviceStatusChange==>unknow microphone status :-1",
         "CAudioCtrl::OnOtherDeviceStatusChange==>unknow device status :-1"},
    };
    for (const Status& s : statuses) {
        for (bool bMine : {true, false}) {
            for (uint32_t confHandle : {CONF_A, CONF_B}) {
                SCOPED_TRACE("status " + std::to_string(s.nStatus) + (bMine ? ", mine" : ", another's") +
                             ", conference " + std::to_string(confHandle));
                ControllerHarness h;
                h.StartConference(CONF_A, confhost::ReadyText());
                uint32_t nUser = bMine ? HARNESS_USER_ID : OTHER_USER;
                TraceCapture trace;
                h.Fire(confHandle, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, s.nStatus, &nUser);
                EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=0, "
                                                   "status=" + std::to_string(static_cast<int>(s.nStatus)) +
                                                   ", src_user_id = " + std::to_string(nUser)))
                    << trace.Dump();
                const bool bKnown = s.nUiStatus != NOTHING_SENT;
                const std::string strLine =
                    bMine || !bKnown ? (bMine ? s.strMine : s.strOther)
                                     : s.strOther + std::to_string(nUser) + ", confhandle:" + std::to_string(confHandle);
                EXPECT_EQ(bKnown ? 2 : 0, trace.SingleLineLevel(strLine)) << trace.Dump();
                std::vector<Report> vecReports = Reports(h);
                ASSERT_EQ(bKnown ? 1u : 0u, vecReports.size());
                if (bKnown) {
                    EXPECT_EQ(nUser, vecReports[0].nUserID);
                    EXPECT_EQ(s.nUiStatus, vecReports[0].nStatus);
                    EXPECT_EQ(static_cast<LPARAM>(bMine ? CONF_A : confHandle), vecReports[0].lConfHandle);
                }
                // It reports only.
                EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
                EXPECT_TRUE(h.SdkCalls().empty());
            }
        }
    }
}

// Only the microphone's statuses are reported; without the user's id the
// event ends with its level 0 line.
TEST(StatusEvents, OtherDeviceTypesAndMissingUser)
{
    for (uint32_t nType : {1u, 2u, 0xFFFFFFFFu}) {
        SCOPED_TRACE("type " + std::to_string(nType));
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText());
        uint32_t nUser = OTHER_USER;
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, nType, 0, &nUser);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=" +
                                           std::to_string(static_cast<int>(nType)) + ", status=0, src_user_id = 8"));
        EXPECT_EQ(3u, trace.Lines().size()) << trace.Dump();
        EXPECT_TRUE(h.m_ComMgr.Commands().empty());
    }
    for (uint32_t confHandle : {CONF_A, CONF_B}) {
        SCOPED_TRACE("no user, conference " + std::to_string(confHandle));
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText());
        TraceCapture trace;
        h.Fire(confHandle, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, 0, nullptr);
        EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceStatusChangeInd==> pVoid = NULL"));
        EXPECT_EQ(3u, trace.Lines().size()) << trace.Dump();
        EXPECT_TRUE(h.m_ComMgr.Commands().empty());
    }
}

// An event delivered on the SDK's own thread carries a copy of its record;
// the report is made there.
TEST(StatusEvents, OnTheSdksThread)
{
    ControllerHarness h;
    h.StartConference(CONF_A, confhost::ReadyText());
    const uint32_t nUser = OTHER_USER;
    ASSERT_EQ(0,
              vako_sim_fire_event_on_thread(CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, 2,
                                            &nUser, sizeof(nUser)));
    std::vector<confhost::HostCommand> vecSent =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS);
    ASSERT_EQ(1u, vecSent.size());
    EXPECT_EQ(vako_sim_event_thread_id(), vecSent[0].nThreadID);
    EXPECT_EQ(OTHER_USER, vecSent[0].UserAudioStatus().nUserID);
    EXPECT_EQ(2u, vecSent[0].UserAudioStatus().nStatus);
    EXPECT_EQ(static_cast<LPARAM>(CONF_B), vecSent[0].lParam);
}

// ---- the local state ----

// The user interface is told first, then the conference manager
// the local state: open, closed, or none when the SDK counts no input
// device; the mute plays no part.
TEST(LocalState, NoticeToTheUserInterface)
{
    struct Case {
        const char* pszName;
        int32_t nOpenResult;
        bool bMicPresent;
        bool bMuted;
        int nLineStatus;
        uint32_t nUiStatus;
        std::string strLine;
    };
    const Case cases[] = {
        {"open", 0, true, false, 2, 2, "CAudioCtrl::OnMyDeviceStatusChange ==> open status(opened)"},
        {"open and muted", 0, true, true, 2, 2, "CAudioCtrl::OnMyDeviceStatusChange ==> open status(opened)"},
        {"closed", REFUSED, true, false, 1, 1, "CAudioCtrl::OnMyDeviceStatusChange ==> (closed)"},
        {"no microphone", 0, false, false, 2, 0, "CAudioCtrl::OnMyDeviceStatusChange ==> No microphone device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText(), c.nOpenResult);
        if (c.bMuted) {
            h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
            h.ClearLogs();
        }
        if (!c.bMicPresent)
            SetSimDevices(0, {}, 21);
        TraceCapture trace;
        h.Ctrl().NoticeMyStatusToUIWnd();
        EXPECT_EQ(2, trace.SingleLineLevel("mic status: " + std::to_string(c.nLineStatus))) << trace.Dump();
        EXPECT_EQ(2, trace.SingleLineLevel(c.strLine));
        std::vector<confhost::HostCommand> vecSent = h.m_ComMgr.CommandsSnapshot();
        ASSERT_EQ(2u, vecSent.size());
        EXPECT_EQ(confhost::CONF_COM_IID_UIWND, vecSent[0].nTargetID);
        EXPECT_EQ(confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED, vecSent[0].nCmdID);
        EXPECT_EQ(0u, vecSent[0].wParam);
        EXPECT_EQ(0, vecSent[0].lParam);
        EXPECT_EQ(confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS, vecSent[1].nCmdID);
        EXPECT_EQ(HARNESS_USER_ID, vecSent[1].UserAudioStatus().nUserID);
        EXPECT_EQ(c.nUiStatus, vecSent[1].UserAudioStatus().nStatus);
        EXPECT_EQ(static_cast<LPARAM>(CONF_A), vecSent[1].lParam);
        EXPECT_EQ(confhost::CONF_COM_IID_AUDIO, vecSent[1].nSenderID);
    }
}

// The broadcast command sends the local state to everybody, whatever the privilege: 0 open
// (muted or not), 1 closed, 3 without an input device.
TEST(LocalState, BroadcastToEverybody)
{
    struct Case {
        const char* pszName;
        int32_t nOpenResult;
        bool bMicPresent;
        bool bMuted;
        uint32_t nState;
    };
    const Case cases[] = {
        {"open", 0, true, false, 0},
        {"open and muted", 0, true, true, 0},
        {"closed", REFUSED, true, false, 1},
        {"no microphone", 0, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText(), c.nOpenResult);
        vako_sim_reset();
        if (c.bMuted)
            h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
        SetSimDevices(0, c.bMicPresent ? std::vector<std::string>{"Mic A"} : std::vector<std::string>{}, 21);
        h.Send(confhost::AUDIO_CMD_ID_BROADCAST_MIC_STATE);
        EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{{0, c.nState}}), MicStatesSent());
    }
}

// The command for one user tells that user the local state only while the local user may not
// speak and is silent.
TEST(LocalState, StateToOneUser)
{
    struct Case {
        const char* pszName;
        int32_t nOpenResult;
        int nPrivilege;
        bool bMicPresent;
        bool bSent;
        uint32_t nState;
    };
    const Case cases[] = {
        {"no privilege, closed", REFUSED, 0, true, true, 1},
        {"no privilege, closed, no microphone", REFUSED, 0, false, true, 3},
        {"privilege, closed", REFUSED, 1, true, false, 0},
        {"no privilege, open", 0, 0, true, false, 0},
        {"privilege, open", 0, 1, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText(), c.nOpenResult);
        vako_sim_reset();
        h.Ctrl().micprivilege = c.nPrivilege;
        SetSimDevices(0, c.bMicPresent ? std::vector<std::string>{"Mic A"} : std::vector<std::string>{}, 21);
        h.Send(confhost::AUDIO_CMD_ID_SEND_MIC_STATE_TO_USER, 12);
        std::vector<std::pair<uint32_t, uint32_t>> vecExpected;
        if (c.bSent)
            vecExpected.push_back({12, c.nState});
        EXPECT_EQ(vecExpected, MicStatesSent());
    }
}
