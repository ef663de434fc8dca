// SDK events: the component callback's lines, the filter of the active
// conference, the dispatch to the handlers, the microphone pool and the
// negotiation results forwarded to the host; and the controller's life
// while events run on the SDK's own thread.
#include "AmblexLoader.h"
#include "AudioCmdDefs.h"
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace {

const unsigned int PHONE_ID = 0x200000;

// The messages of the lines, in the order written.
std::vector<std::string> Messages(const TraceCapture& trace)
{
    std::vector<std::string> vec;
    for (const TraceLine& line : trace.Lines())
        vec.push_back(line.strText.substr(line.strText.find(")... ") + 5));
    return vec;
}

// The position of the first message that begins with the text; -1 when none.
int IndexOf(const std::vector<std::string>& vecMessages, const std::string& strBegin)
{
    for (size_t i = 0; i < vecMessages.size(); ++i)
        if (vecMessages[i].compare(0, strBegin.size(), strBegin) == 0)
            return static_cast<int>(i);
    return -1;
}

// Waits until a line with the fragment has been written.
bool WaitForLine(const TraceCapture& trace, const std::string& strFragment)
{
    for (int i = 0; i < 1000; ++i) {
        if (trace.Contains(strFragment))
            return true;
        Sleep(10);
    }
    return false;
}

std::string EventLine(const char* pszMark, int nMsgId, const char* pszName, uint32_t confHandle, uint32_t param1,
                      uint32_t param2)
{
    return std::string(pszMark) + std::to_string(nMsgId) + ", vakoConfEventName = " + pszName +
           ", confHandle = " + std::to_string(confHandle) + ", [" + std::to_string(param1) + "," +
           std::to_string(param2) + "]";
}

// In a conference, ready, with audio started and the microphone allowed and
// closed: the pool's first report opens it.
void ReadyToOpenTheMicrophone(ControllerHarness& h)
{
    SetSimDevices(0, {"Mic A"}, 21);
    h.Send(6051, CONF_A);
    h.Ctrl().m_strMicDeviceName = L"Mic A";
    h.Ctrl().bZqComReady = true;
    h.Ctrl().m_bConfAudioStarted = true;
    h.Ctrl().micprivilege = 1;
}

} // namespace

// ---- the callback and the dispatch ----

// Each event is logged by name before and after its handling, whatever
// happens to it; the id is signed, the rest unsigned.
TEST(EventIntake, EveryEventIsLoggedByNameBeforeAndAfter)
{
    struct Case {
        uint32_t confHandle;
        uint32_t msgId;
        uint32_t param1;
        uint32_t param2;
        const char* pszName;
    };
    const Case cases[] = {
        {CONF_A, 2709, 0, 2, "COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE"},
        {CONF_B, 2706, 4294967295u, 7, "COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC"},
        {CONF_A, 2715, 1, 1, "UNKNOW"},
        {CONF_A, 0xFFFFFFFFu, 0, 0, "UNKNOW"},
        {CONF_A, 1001, 0, 0, "CONF_MSG_ON_CONFERENCE_JOIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgId);
        ControllerHarness h;
        h.Send(6051, CONF_A);
        TraceCapture trace;
        h.Fire(c.confHandle, c.msgId, c.param1, c.param2);
        std::vector<std::string> vecMessages = Messages(trace);
        ASSERT_GE(vecMessages.size(), 2u) << trace.Dump();
        const int nId = static_cast<int>(c.msgId);
        EXPECT_EQ(EventLine("---meeting--- CAudioCtrl = ", nId, c.pszName, c.confHandle, c.param1, c.param2),
                  vecMessages.front());
        EXPECT_EQ(EventLine("===meeting=== DSCtrl = ", nId, c.pszName, c.confHandle, c.param1, c.param2),
                  vecMessages.back());
        for (const TraceLine& line : trace.Lines()) {
            if (line.strText.find("meeting===") != std::string::npos ||
                line.strText.find("---meeting") != std::string::npos) {
                EXPECT_NE(std::string::npos, line.strText.find("CAudioCtrl::AudioMsgCallBack("));
            }
        }
    }
}

// Events of another conference are dropped without a line, except the
// participants' device states; with no conference active, handle 0 counts
// as the active one. Each handled event reaches its handler with its
// arguments; the others are logged as not handled.
TEST(EventIntake, FilterAndDispatch)
{
    struct Case {
        const char* pszName;
        uint32_t activeHandle;
        uint32_t confHandle;
        uint32_t msgId;
        uint32_t param1;
        uint32_t param2;
        std::string strLine; // empty: nothing beyond the two callback lines
        int nLevel;
    };
    const Case cases[] = {
        {"device change", CONF_A, CONF_A, 2702, 0, 0,
         "CAudioCtrl::HandleMsgDeviceChangeInd ==> oldMicNum: 0, newMicNum: 0", 2},
        {"device change elsewhere", CONF_A, CONF_B, 2702, 0, 0, "", 0},
        {"remote action", CONF_A, CONF_A, 2707, 1, 0,
         "CAudioCtrl::HandleMsgRemoteActionInd ==> audio is not initialized ", 2},
        {"remote action elsewhere", CONF_A, CONF_B, 2707, 1, 0, "", 0},
        {"device status elsewhere", CONF_A, CONF_B, 2709, 0, 2,
         "CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=0, status=2, src_user_id = 33", 2},
        {"device status", CONF_A, CONF_A, 2709, 1, 3,
         "CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=1, status=3, src_user_id = 33", 2},
        {"open-mic result", CONF_A, CONF_A, 2712, 124, 0,
         "CAudioCtrl::HandleMsgOpenMicResult ==> open mic failed! reason= 124, operator_id: 0", 2},
        {"open-mic result elsewhere", CONF_A, CONF_B, 2712, 0, 0, "", 0},
        {"gateway exception", CONF_A, CONF_A, 2710, 0, 0, "CAudioCtrl::OnMsgCallBack ==> MGW EXCEPTION!", 1},
        {"system speaker volume", CONF_A, CONF_A, 2713, 0, 0, "", 0},
        {"system mic volume", CONF_A, CONF_A, 2714, 0, 0, "", 0},
        {"mute all attendees", CONF_A, CONF_A, 2701, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2701 not handled!", 0},
        {"engine error", CONF_A, CONF_A, 2703, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2703 not handled!", 0},
        {"plug-in", CONF_A, CONF_A, 2704, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2704 not handled!", 0},
        {"route change", CONF_A, CONF_A, 2705, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2705 not handled!", 0},
        {"below the range", CONF_A, CONF_A, 2700, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2700 not handled!", 0},
        {"above the range", CONF_A, CONF_A, 2715, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2715 not handled!", 0},
        {"XML mic volume", CONF_A, CONF_A, 2780, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2780 not handled!", 0},
        {"XML speaker volume", CONF_A, CONF_A, 2781, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2781 not handled!",
         0},
        {"negative id", CONF_A, CONF_A, 0xFFFFFFFEu, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:-2 not handled!", 0},
        {"unknown id elsewhere", CONF_A, CONF_B, 2701, 0, 0, "", 0},
        {"handle 0 while none is active", 0, 0, 2712, 3, 0,
         "CAudioCtrl::HandleMsgOpenMicResult ==> open mic failed! reason= 3, operator_id: 0", 2},
        {"handle 0 while one is active", CONF_A, 0, 2712, 3, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.Send(6051, CONF_A);
        h.Ctrl().ActiveconfHandle = c.activeHandle;
        uint32_t nUserID = 33;
        TraceCapture trace;
        vako_sim_fire_event(c.confHandle, c.msgId, c.param1, c.param2, &nUserID, 0);
        std::vector<TraceLine> lines = trace.Lines();
        if (c.strLine.empty()) {
            EXPECT_EQ(2u, lines.size()) << trace.Dump();
            continue;
        }
        // The handler's first line follows the callback's first line.
        ASSERT_GE(lines.size(), 3u) << trace.Dump();
        EXPECT_NE(std::string::npos, lines[1].strText.find(c.strLine)) << trace.Dump();
        EXPECT_EQ(c.nLevel, lines[1].nLevel);
    }
}

// ---- the microphone pool ----

// The first report of a conference opens its pool and fixes its maximum;
// the microphone opens then only when the component is ready, audio has
// started, the privilege is given and the microphone is closed. Every
// report is logged with its count.
TEST(MicPool, FirstReportOpensThePoolAndMayOpenTheMicrophone)
{
    struct Case {
        const char* pszName;
        bool bReady;
        bool bStarted;
        int nPrivilege;
        int nMicStatus;
        size_t nOpens;
    };
    const Case cases[] = {
        {"all conditions", true, true, 1, LOCAL_DEVICE_CLOSED, 1},
        {"not ready", false, true, 1, LOCAL_DEVICE_CLOSED, 0},
        {"not started", true, false, 1, LOCAL_DEVICE_CLOSED, 0},
        {"no privilege", true, true, 0, LOCAL_DEVICE_CLOSED, 0},
        {"already open", true, true, 1, LOCAL_DEVICE_OPENED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(0, {"Mic A"}, 21);
        h.Send(6051, CONF_A);
        h.Ctrl().m_strMicDeviceName = L"Mic A";
        h.Ctrl().bZqComReady = c.bReady;
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        h.Ctrl().micprivilege = c.nPrivilege;
        h.Ctrl().micCurrentStatus = c.nMicStatus;
        h.ClearLogs();
        TraceCapture trace;
        h.Fire(CONF_A, 2708, 4);
        EXPECT_TRUE(h.Ctrl().bMicPoolCreated);
        EXPECT_EQ(4, h.Ctrl().m_nMaxOpenMicCount);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::OnMsgCallBack ==> max open mic count:4")) << trace.Dump();
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_mic").size());
        // Asking is not opening: the SDK's result decides.
        EXPECT_EQ(c.nMicStatus, h.Ctrl().micCurrentStatus);
    }
}

// A second report of the conference is only logged; a newly joined
// conference has its own pool to open.
TEST(MicPool, OnceForEachConference)
{
    ControllerHarness h;
    ReadyToOpenTheMicrophone(h);
    h.Fire(CONF_A, 2708, 4);
    TraceCapture trace;
    h.Fire(CONF_A, 2708, 9);
    EXPECT_EQ(4, h.Ctrl().m_nMaxOpenMicCount);
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnMsgCallBack ==> max open mic count:9").size());
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));

    h.Send(6051, CONF_B);
    EXPECT_FALSE(h.Ctrl().bMicPoolCreated);
    h.Fire(CONF_B, 2708, 6);
    EXPECT_TRUE(h.Ctrl().bMicPoolCreated);
    EXPECT_EQ(6, h.Ctrl().m_nMaxOpenMicCount);
}

// Before the ready command the pool opens and the microphone stays closed;
// the start that follows opens it.
TEST(MicPool, ReportBeforeReadinessLetsTheStartOpenTheMicrophone)
{
    ControllerHarness h;
    SetSimDevices(0, {"Mic A"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Device=Mic A\r\nSpeaker_Device=Speaker A\r\n");
    h.Send(6051, CONF_A);
    h.Fire(CONF_A, 2708, 4);
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_open_mic"));
    h.Send(1031, reinterpret_cast<WPARAM>("1,1,4,0,20,16,8,0,0"));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));
}

// ---- negotiation results for the host ----

// 2706: the controller acts on a result only when param2 is 0, and the
// phone component hears of every result afterwards, with the reason the
// event's data holds (0 without data).
TEST(Negotiation, EveryResultReachesThePhoneAfterTheControllerActed)
{
    struct Case {
        uint32_t param1;
        uint32_t param2;
        bool bData;
        bool bActed;
    };
    const Case cases[] = {{0, 0, true, true}, {1425, 0, true, true}, {0, 3, true, false}, {7, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.param1) + "," + std::to_string(c.param2) + (c.bData ? " data" : " no data"));
        ControllerHarness h;
        h.Send(6051, CONF_A);
        TraceCapture trace;
        bool bActedBefore = false;
        h.m_ComMgr.SetAnswer(PHONE_ID, AUDIO_CMD_ID_NEGOTIATE_RESULT, [&](const confhost::HostCommand&) {
            bActedBefore = trace.Contains("CAudioCtrl::HandleMsgNegotiateCodecCfm");
            return 0;
        });
        uint32_t nReason = 515;
        h.Fire(CONF_A, 2706, c.param1, c.param2, c.bData ? &nReason : nullptr);
        const uint32_t nExpectedReason = c.bData ? 515 : 0;
        const std::string strActedLine =
            c.param1 == 0 ? std::string("audio negotiate success!")
                          : "iReason = " + std::to_string(nExpectedReason);
        EXPECT_EQ(c.bActed, trace.Contains(strActedLine)) << trace.Dump();
        EXPECT_EQ(c.bActed, bActedBefore);
        std::vector<confhost::HostCommand> vecSent = h.Sent(PHONE_ID, AUDIO_CMD_ID_NEGOTIATE_RESULT);
        ASSERT_EQ(1u, vecSent.size());
        confhost::HostNegotiateResult result = vecSent[0].NegotiateResult();
        EXPECT_EQ(c.param1, result.nResult);
        EXPECT_EQ(c.param2, result.nParam2);
        EXPECT_EQ(nExpectedReason, result.nReason);
        EXPECT_EQ(0u, result.nReserved);
        EXPECT_EQ(0, vecSent[0].lParam);
        EXPECT_EQ(nullptr, vecSent[0].pData);
        EXPECT_EQ(0u, vecSent[0].nDataLen);
        EXPECT_EQ(4u, vecSent[0].nSenderID);
    }
}

// 2711 is only forwarded to the phone component.
TEST(Negotiation, VoiceAssistantResultIsForwarded)
{
    for (bool bData : {true, false}) {
        SCOPED_TRACE(bData ? "data" : "no data");
        ControllerHarness h;
        h.Send(6051, CONF_A);
        h.ClearLogs();
        uint32_t nReason = 1426;
        TraceCapture trace;
        h.Fire(CONF_A, 2711, 3, 4, bData ? &nReason : nullptr);
        std::vector<confhost::HostCommand> vecSent = h.Sent(PHONE_ID);
        ASSERT_EQ(1u, vecSent.size());
        EXPECT_EQ(AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT, vecSent[0].nCmdID);
        confhost::HostNegotiateResult result = vecSent[0].NegotiateResult();
        EXPECT_EQ(3u, result.nResult);
        EXPECT_EQ(4u, result.nParam2);
        EXPECT_EQ(bData ? 1426u : 0u, result.nReason);
        EXPECT_EQ(0u, result.nReserved);
        EXPECT_EQ(2u, trace.Lines().size()) << trace.Dump();
        EXPECT_TRUE(h.SdkCalls().empty());
    }
}

// ---- threads ----

// An event delivered on the SDK's own thread is handled there, the host's
// commands and the SDK calls it leads to included.
TEST(EventThreads, EventsOnTheSdksThreadAreHandledThere)
{
    ControllerHarness h;
    ReadyToOpenTheMicrophone(h);
    uint32_t nReason = 9;
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2706, 1, 0, &nReason, sizeof(nReason)));
    std::vector<confhost::HostCommand> vecSent = h.Sent(PHONE_ID, AUDIO_CMD_ID_NEGOTIATE_RESULT);
    ASSERT_EQ(1u, vecSent.size());
    EXPECT_EQ(vako_sim_event_thread_id(), vecSent[0].nThreadID);
    EXPECT_EQ(9u, vecSent[0].NegotiateResult().nReason);

    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2708, 4, 0, nullptr, 0));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));
}

// The controller created by Amblex.dll through the host, deleted through it.
class ControllerLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Library.Load(confhost::HostExeDirectory() + L"Amblex.dll"));
        ControllerHarness::PrepareProgramFolder();
        ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Device=Mic A\r\nSpeaker_Device=Speaker A\r\n");
        vako_sim_reset();
        SetSimDevices(0, {"Mic A"}, 21);
        SetSimDevices(1, {"Speaker A"}, 31);
        m_ComMgr.RegisterComponent(confhost::HOST_COM_IID_ATTENDEE, &m_Attendee);
        m_ComMgr.RegisterComponent(confhost::HOST_COM_IID_CONFMGR, &m_ConfMgr);
        m_CreateInfo.pIComMgr = &m_ComMgr;
        ASSERT_TRUE(Create());
    }
    void TearDown() override
    {
        m_ComMgr.Unregister(4);
        if (m_pController != nullptr)
            m_Library.DeleteComponentInstance(m_pController);
        vako_sim_reset();
    }

    void Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        m_ComMgr.SendComCmd(confhost::HOST_COM_IID_CONFMGR, 4, nCmdID, wParam, lParam, nullptr, 0);
    }
    // In a conference with audio started and the microphone allowed, so
    // that the pool's report opens the microphone.
    void StartConference()
    {
        Send(6051, CONF_A);
        Send(1031, reinterpret_cast<WPARAM>("1,1,4,0,20,16,8,0,0"));
    }
    void Delete()
    {
        m_ComMgr.Unregister(4);
        m_Library.DeleteComponentInstance(m_pController);
        m_pController = nullptr;
    }
    bool Create()
    {
        m_pController = m_Library.CreateComponentInstance(4, &m_CreateInfo);
        if (m_pController != nullptr)
            m_ComMgr.RegisterController(4, m_pController);
        return m_pController != nullptr;
    }

    confhost::ComponentLibrary m_Library;
    confhost::ComMgr m_ComMgr;
    confhost::AttendeeComponent m_Attendee;
    confhost::ConfMgrComponent m_ConfMgr;
    confhost::ComCreateInfo m_CreateInfo = {};
    confhost::ComponentView* m_pController = nullptr;
};

// A deletion while an event is being handled on the SDK's thread waits for
// the handler; an event after it finds no controller.
TEST_F(ControllerLife, DeletionWaitsForTheEventInFlight)
{
    StartConference();
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    TraceCapture trace;
    int nTicket = vako_sim_post_event(CONF_A, 2708, 4, 0, nullptr, 0);
    ASSERT_GT(nTicket, 0);
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));

    std::thread deleter([this] { Delete(); });
    EXPECT_TRUE(WaitForLine(trace, "CAudioCtrlEventGuard::Withdraw ==> waiting for SDK events in flight: 1"))
        << trace.Dump();
    EXPECT_FALSE(trace.Contains("CAudioCtrl::~CAudioCtrl()"));
    vako_sim_release_entry("vako_conf_audio_open_mic");
    deleter.join();
    EXPECT_EQ(0, vako_sim_wait_event(nTicket, VAKO_SIM_WAIT_DEFAULT));

    std::vector<std::string> vecMessages = Messages(trace);
    const int nEventEnd = IndexOf(vecMessages, "===meeting=== DSCtrl = 2708");
    const int nDestroyed = IndexOf(vecMessages, "CAudioCtrl::~CAudioCtrl()");
    ASSERT_NE(-1, nEventEnd) << trace.Dump();
    ASSERT_NE(-1, nDestroyed) << trace.Dump();
    EXPECT_LT(nEventEnd, nDestroyed);
    EXPECT_NE(-1, IndexOf(vecMessages, "CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll successfully"));

    trace.Clear();
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2712, 0, 0, nullptr, 0));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();
    EXPECT_EQ(3u, trace.Lines().size());
}

// A handler that does not finish in time leaves the controller allocated,
// with a level-0 line, rather than freeing memory in use; it then finishes
// on it.
TEST_F(ControllerLife, HandlerThatDoesNotFinishKeepsTheControllerAllocated)
{
    StartConference();
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    TraceCapture trace;
    int nTicket = vako_sim_post_event(CONF_A, 2708, 4, 0, nullptr, 0);
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));
    Delete();
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrlEventGuard::Withdraw ==> SDK events still in flight: 1, the "
                                       "controller stays allocated")) << trace.Dump();
    EXPECT_FALSE(trace.Contains("CAudioCtrl::~CAudioCtrl()"));
    vako_sim_release_entry("vako_conf_audio_open_mic");
    EXPECT_EQ(0, vako_sim_wait_event(nTicket, VAKO_SIM_WAIT_DEFAULT));
    EXPECT_TRUE(trace.Contains("===meeting=== DSCtrl = 2708")) << trace.Dump();
    EXPECT_FALSE(trace.Contains("CAudioCtrl::~CAudioCtrl()"));
}

// The host deleting the component in answer to a command that a handler
// sent on the SDK's thread: the deletion completes when the handler has
// returned, and the SDK's DLL is not freed from inside its own callback.
TEST_F(ControllerLife, DeletionFromInsideAHandlerCompletesWhenItReturns)
{
    StartConference();
    bool bDeleted = false;
    m_ComMgr.SetAnswer(PHONE_ID, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT, [this, &bDeleted](const confhost::HostCommand&) {
        Delete();
        bDeleted = true;
        return 0;
    });
    TraceCapture trace;
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2711, 0, 0, nullptr, 0));
    EXPECT_TRUE(bDeleted);
    std::vector<std::string> vecMessages = Messages(trace);
    const int nDeleteLine = IndexOf(vecMessages, "DeleteComponentInstance  Audio pAuCtrlBase = 00000000");
    const int nEventEnd = IndexOf(vecMessages, "===meeting=== DSCtrl = 2711");
    const int nDestroyed = IndexOf(vecMessages, "CAudioCtrl::~CAudioCtrl()");
    ASSERT_NE(-1, nDeleteLine) << trace.Dump();
    ASSERT_NE(-1, nDestroyed) << trace.Dump();
    EXPECT_LT(nDeleteLine, nEventEnd);
    EXPECT_LT(nEventEnd, nDestroyed);
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::~CAudioCtrl() ==> deleted inside an SDK event, "
                                       "vako_conf_sdk.dll stays loaded")) << trace.Dump();
    EXPECT_FALSE(trace.Contains("free vako_conf_sdk.dll"));

    trace.Clear();
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2711, 0, 0, nullptr, 0));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();

    // The next controller finds the SDK loaded and frees it when deleted.
    m_pController = m_Library.CreateComponentInstance(4, &m_CreateInfo);
    ASSERT_NE(nullptr, m_pController);
    trace.Clear();
    Delete();
    EXPECT_TRUE(trace.Contains("CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll successfully"))
        << trace.Dump();
}

// The host deletes the component inside a handler and makes a new one
// before the handler returns: the old controller, freed when the event
// leaves, does not take the global controller from the new one, which gets
// every later event.
TEST_F(ControllerLife, ControllerMadeInsideAHandlerAfterADeletionGetsTheEvents)
{
    StartConference();
    bool bReplaced = false;
    m_ComMgr.SetAnswer(PHONE_ID, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT, [this, &bReplaced](const confhost::HostCommand&) {
        Delete();
        bReplaced = Create();
        return 0;
    });
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2711, 0, 0, nullptr, 0));
    ASSERT_TRUE(bReplaced);
    m_ComMgr.ClearAnswers();
    m_ComMgr.ClearCommands();

    TraceCapture trace;
    // The new controller names no conference yet: an event of none is its.
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(0, 2711, 0, 0, nullptr, 0));
    EXPECT_FALSE(trace.Contains("g_AudioCtrl = NULL")) << trace.Dump();
    EXPECT_EQ(1u, m_ComMgr.CommandsTo(PHONE_ID, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT).size()) << trace.Dump();
}

// The SDK keeps the callback it accepted for good; once it has, the DLL
// stays loaded, so that an event after the host deleted the component and
// freed the DLL finds no controller instead of unmapped code.
TEST_F(ControllerLife, EventAfterTheHostFreedTheDllFindsNoController)
{
    StartConference();
    Delete();
    m_Library.Unload();
    ASSERT_NE(nullptr, GetModuleHandleW(L"Amblex.dll"));
    TraceCapture trace;
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, 2712, 0, 0, nullptr, 0));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();
}
