// SDK events: the component callback's lines, the filter of the active
// conference, the dispatch to the handlers, the microphone pool and the
// negotiation results forwarded to the host, on a controller of the
// component's own code; events on the SDK's own thread.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace {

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
    ControllerHarness::UseConferenceDevices();
    h.Join(CONF_A, confhost::ReadyText());
    ASSERT_FALSE(h.Ctrl().bMicPoolCreated);
    ASSERT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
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
        {CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, 2,
         "COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE"},
        {CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 4294967295u, 7,
         "COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC"},
        {CONF_A, 2715, 1, 1, "UNKNOW"},
        {CONF_A, 0xFFFFFFFFu, 0, 0, "UNKNOW"},
        {CONF_A, 1001, 0, 0, "CONF_MSG_ON_CONFERENCE_JOIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgId);
        ControllerHarness h;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        TraceCapture trace;
        h.Fire(c.confHandle, c.msgId, c.param1, c.param2);
        std::vector<std::string> vecMessages = trace.Messages();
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
        {"device change", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE, 0, 0,
         "CAudioCtrl::HandleMsgDeviceChangeInd ==> oldMicNum: 0, newMicNum: 0", 2},
        {"device change elsewhere", CONF_A, CONF_B, confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE, 0, 0, "", 0},
        {"remote action", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION, 1, 0,
         "CAudioCtrl::HandleMsgRemoteActionInd ==> audio is not initialized ", 2},
        {"remote action elsewhere", CONF_A, CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION, 1, 0, "", 0},
        {"device status elsewhere", CONF_A, CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, 2,
         "CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=0, status=2, src_user_id = 33", 2},
        {"device status", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 1, 3,
         "CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=1, status=3, src_user_id = 33", 2},
        {"open-mic result", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 124, 0,
         "CAudioCtrl::HandleMsgOpenMicResult ==> open mic failed! reason= 124, operator_id: 0", 2},
        {"open-mic result elsewhere", CONF_A, CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, "", 0},
        {"gateway exception", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MGW_EXCEPTION, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==> MGW EXCEPTION!", 1},
        {"system speaker volume", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_SYSTEM_SPEAKER_VOLUME, 0, 0, "", 0},
        {"system mic volume", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_SYSTEM_MIC_VOLUME, 0, 0, "", 0},
        {"mute all attendees", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==>  msg:2701 not handled!", 0},
        {"engine error", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_ENGINE_RUNNING_ERR_NOTIFY, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==>  msg:2703 not handled!", 0},
        {"plug-in", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEV_PLUGIN_NOTIFY, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==>  msg:2704 not handled!", 0},
        {"route change", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_ENGINE_ROUTE_CHANGE_NOTIFY, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==>  msg:2705 not handled!", 0},
        {"below the range", CONF_A, CONF_A, 2700, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2700 not handled!", 0},
        {"above the range", CONF_A, CONF_A, 2715, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:2715 not handled!", 0},
        {"XML mic volume", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_XML_MIC_VOLUME, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==>  msg:2780 not handled!", 0},
        {"XML speaker volume", CONF_A, CONF_A, confhost::COMPT_MSG_AUDIO_ON_XML_SPEAKER_VOLUME, 0, 0,
         "CAudioCtrl::OnMsgCallBack ==>  msg:2781 not handled!", 0},
        {"negative id", CONF_A, CONF_A, 0xFFFFFFFEu, 0, 0, "CAudioCtrl::OnMsgCallBack ==>  msg:-2 not handled!", 0},
        {"unknown id elsewhere", CONF_A, CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE, 0, 0, "", 0},
        {"handle 0 while none is active", 0, 0, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 3, 0,
         "CAudioCtrl::HandleMsgOpenMicResult ==> open mic failed! reason= 3, operator_id: 0", 2},
        {"handle 0 while one is active", CONF_A, 0, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 3, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        if (c.activeHandle == 0)
            h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_A);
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
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Ctrl().SetMicrophoneName(L"Mic A");
        h.Ctrl().bZqComReady = c.bReady;
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        h.Ctrl().micprivilege = c.nPrivilege;
        h.Ctrl().micCurrentStatus = c.nMicStatus;
        h.ClearLogs();
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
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
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    TraceCapture trace;
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 9);
    EXPECT_EQ(4, h.Ctrl().m_nMaxOpenMicCount);
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnMsgCallBack ==> max open mic count:9").size());
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));

    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    EXPECT_FALSE(h.Ctrl().bMicPoolCreated);
    h.Fire(CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 6);
    EXPECT_TRUE(h.Ctrl().bMicPoolCreated);
    EXPECT_EQ(6, h.Ctrl().m_nMaxOpenMicCount);
}

// Before the ready command the pool opens and the microphone stays closed;
// the start that follows opens it.
TEST(MicPool, ReportBeforeReadinessLetsTheStartOpenTheMicrophone)
{
    ControllerHarness h;
    ControllerHarness::UseConferenceDevices();
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_open_mic"));
    h.Ready(confhost::ReadyText());
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));
}

// ---- negotiation results for the host ----

// A negotiation result: the controller acts on a result only when param2 is 0, and the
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
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        TraceCapture trace;
        bool bActedBefore = false;
        h.m_ComMgr.SetAnswer(confhost::CONF_COM_IID_PHONE, confhost::AUDIO_CMD_ID_NEGOTIATE_RESULT,
                             [&](const confhost::HostCommand&) {
                                 bActedBefore = trace.Contains("CAudioCtrl::HandleMsgNegotiateCodecCfm");
                                 return 0;
                             });
        uint32_t nReason = 515;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, c.param1, c.param2,
               c.bData ? &nReason : nullptr);
        const uint32_t nExpectedReason = c.bData ? 515 : 0;
        const std::string strActedLine =
            c.param1 == 0 ? std::string("audio negotiate success!")
                          : "iReason = " + std::to_string(nExpectedReason);
        EXPECT_EQ(c.bActed, trace.Contains(strActedLine)) << trace.Dump();
        EXPECT_EQ(c.bActed, bActedBefore);
        std::vector<confhost::HostCommand> vecSent =
            h.Sent(confhost::CONF_COM_IID_PHONE, confhost::AUDIO_CMD_ID_NEGOTIATE_RESULT);
        ASSERT_EQ(1u, vecSent.size());
        confhost::HostNegotiateResult result = vecSent[0].NegotiateResult();
        EXPECT_EQ(c.param1, result.nResult);
        EXPECT_EQ(c.param2, result.nParam2);
        EXPECT_EQ(nExpectedReason, result.nReason);
        EXPECT_EQ(0u, result.nReserved);
        EXPECT_EQ(0, vecSent[0].lParam);
        EXPECT_EQ(nullptr, vecSent[0].pData);
        EXPECT_EQ(0u, vecSent[0].nDataLen);
        EXPECT_EQ(confhost::CONF_COM_IID_AUDIO, vecSent[0].nSenderID);
    }
}

// The voice assistant's negotiation result is only forwarded to the phone
// component.
TEST(Negotiation, VoiceAssistantResultIsForwarded)
{
    for (bool bData : {true, false}) {
        SCOPED_TRACE(bData ? "data" : "no data");
        ControllerHarness h;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.ClearLogs();
        uint32_t nReason = 1426;
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, 3, 4, bData ? &nReason : nullptr);
        std::vector<confhost::HostCommand> vecSent = h.Sent(confhost::CONF_COM_IID_PHONE);
        ASSERT_EQ(1u, vecSent.size());
        EXPECT_EQ(confhost::AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT, vecSent[0].nCmdID);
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
    ASSERT_EQ(0,
              vako_sim_fire_event_on_thread(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 1, 0, &nReason,
                                            sizeof(nReason)));
    std::vector<confhost::HostCommand> vecSent =
        h.Sent(confhost::CONF_COM_IID_PHONE, confhost::AUDIO_CMD_ID_NEGOTIATE_RESULT);
    ASSERT_EQ(1u, vecSent.size());
    EXPECT_EQ(vako_sim_event_thread_id(), vecSent[0].nThreadID);
    EXPECT_EQ(9u, vecSent[0].NegotiateResult().nReason);

    ASSERT_EQ(
        0, vako_sim_fire_event_on_thread(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4, 0, nullptr, 0));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));
}
