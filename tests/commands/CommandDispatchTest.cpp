// The host's commands to the audio component, sent through the host's
// component manager to the controller that Amblex.dll created.
#include "AmblexLoader.h"
#include "AudioCmdDefs.h"
#include "ControllerHarness.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const unsigned int AUDIO_COM_ID = 4;
const unsigned int CONFMGR_COM_ID = 0x10000;
const unsigned int ATTENDEE_COM_ID = 0x20000;
const std::string UNKNOWN_LINE = "CAudioCtrl::OnComCmd ==> unknown cmd type : ";

class CommandDispatch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pLibrary = new confhost::ComponentLibrary();
        s_pLibrary->Load(confhost::HostExeDirectory() + L"Amblex.dll");
    }
    static void TearDownTestSuite()
    {
        delete s_pLibrary;
        s_pLibrary = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_pLibrary->IsLoaded());
        vako_sim_reset();
        m_ComMgr.RegisterComponent(ATTENDEE_COM_ID, &m_Attendee);
        m_CreateInfo.pIComMgr = &m_ComMgr;
        m_pController = s_pLibrary->CreateComponentInstance(AUDIO_COM_ID, &m_CreateInfo);
        ASSERT_NE(nullptr, m_pController);
        m_ComMgr.RegisterController(AUDIO_COM_ID, m_pController);
        m_ComMgr.ClearCommands();
        m_trace.Clear();
    }
    void TearDown() override
    {
        if (m_pController != nullptr)
            s_pLibrary->DeleteComponentInstance(m_pController);
    }

    // Sends a command from the conference manager to the audio component.
    int Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0, void* pData = nullptr,
             unsigned int nDataLen = 0)
    {
        return m_ComMgr.SendComCmd(CONFMGR_COM_ID, AUDIO_COM_ID, nCmdID, wParam, lParam, pData, nDataLen);
    }

    static void SetMicrophones(int nCount)
    {
        static const char* const s_ppszNames[] = {"Mic A"};
        static const uint32_t s_pIds[] = {21};
        vako_sim_set_devices(0, nCount, s_ppszNames, s_pIds);
    }

    static confhost::ComponentLibrary* s_pLibrary;
    TraceCapture m_trace;
    confhost::ComMgr m_ComMgr;
    confhost::AttendeeComponent m_Attendee;
    confhost::ComCreateInfo m_CreateInfo = {};
    confhost::ComponentView* m_pController = nullptr;
};

confhost::ComponentLibrary* CommandDispatch::s_pLibrary = nullptr;

// One row of the protocol: the command, what the controller is given
// before it, and what the handler must then have done.
struct DispatchRow {
    const char* pszName;
    unsigned int nCmdID;
    WPARAM wParam;
    LPARAM lParam;
    std::function<void(ControllerHarness&)> prepare;
    std::function<void(ControllerHarness&, const TraceCapture&)> check;
};

void NoPreparation(ControllerHarness&) {}

// Devices, a conference with its microphone pool, and audio initialised.
void InitialisedConference(ControllerHarness& h)
{
    SetSimDevices(0, {"Mic A"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    h.Send(6051, 5);
    h.Ctrl().m_bInitialize = true;
    h.Ctrl().bMicPoolCreated = true;
    h.Ctrl().m_strMicDeviceName = L"Mic A";
    h.Ctrl().m_strSpeakerDeviceName = L"Speaker A";
    h.ClearLogs();
}

// The one SDK data message sent: the local microphone state (type 31) to
// a destination.
void ExpectMicStateSent(uint32_t nDestUserID, uint32_t nState)
{
    ASSERT_EQ(1, vako_sim_data_count());
    VakoSimDataMessage message = {};
    ASSERT_EQ(0, vako_sim_get_data(0, &message));
    EXPECT_EQ(nDestUserID, message.destUserID);
    EXPECT_EQ(31u, message.msgType);
    EXPECT_EQ(4u, message.nLength);
    EXPECT_EQ(nState, message.nValue);
}

// Every command of the protocol reaches its handler with the arguments taken
// from the right parameters, and every one returns 0: row by row, what the
// handler did with them (SDK calls, host commands, members).
TEST(CommandRows, EveryCommandReachesItsHandler)
{
    static char s_szReady[] = "2,1,4,1,20,16,6,1,0";
    static int s_nVolume = -7;
    const std::vector<DispatchRow> rows = {
        {"ready text", 1031, reinterpret_cast<WPARAM>(s_szReady), 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(2, h.Ctrl().mix_method);
             EXPECT_EQ(1, h.Ctrl().mic_status);
             EXPECT_EQ(4, h.Ctrl().audio_max_num);
             EXPECT_EQ(1, h.Ctrl().conf_type);
             EXPECT_EQ(16, h.Ctrl().m_CodecInfo.sample_rate);
             EXPECT_EQ(6, h.Ctrl().m_CodecInfo.codec_name);
             EXPECT_EQ(0, h.Ctrl().m_CodecInfo.frame_len);
             EXPECT_TRUE(h.Ctrl().savingMode);
             EXPECT_TRUE(h.Ctrl().bZqComReady);
             EXPECT_EQ(1u, h.Sent(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_GET_CONF_FLAGS).size());
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_max_open_device(0,4)"},
                       h.SdkCallsOf("vako_conf_audio_set_max_open_device"));
         }},
        {"conference handle", 6051, 77, 1, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(77u, h.Ctrl().ActiveconfHandle);
             EXPECT_FALSE(h.Ctrl().bSubConf);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_load_component(77,4)"},
                       h.SdkCallsOf("vako_conf_load_component"));
         }},
        {"sub-conference", 6052, 78, 1, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(78u, h.Ctrl().ActiveconfHandle);
             EXPECT_TRUE(h.Ctrl().bSubConf);
         }},
        {"switched conference", 6052, 79, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(79u, h.Ctrl().ActiveconfHandle);
             EXPECT_FALSE(h.Ctrl().bSubConf);
         }},
        {"switch-off", 6053, 80, 0, [](ControllerHarness& h) { h.Send(6051, 80); h.Ctrl().bZqComReady = true; },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(0u, h.Ctrl().ActiveconfHandle);
             ASSERT_EQ(1u, h.Ctrl().m_mapConfAudioStatus.count(80));
             EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus[80]->bZqComReady);
         }},
        {"console close", 6056, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture& trace) {
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnBeforeConsoleClose").size());
         }},
        {"console close, second form", 6058, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture& trace) {
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnBeforeConsoleClose").size());
         }},
        {"reconnect", 6057, 0, 0, [](ControllerHarness& h) { h.Send(6051, 81); h.Ctrl().m_bConfAudioStarted = true; },
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
             EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus.empty());
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnComCmd ==> CONFMGR_CMD_ID_RECONNECT_CONF").size());
         }},
        {"meeting mute", 6093, 1, 0, [](ControllerHarness& h) { h.Ctrl().micprivilege = 1; },
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_TRUE(h.Ctrl().confmute);
             EXPECT_EQ(0, h.Ctrl().micprivilege);
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = 1, "
                                             "m_bInitialize:0").size());
         }},
        {"meeting unmute", 6093, 0, 0, [](ControllerHarness& h) { h.Ctrl().confmute = true; },
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_FALSE(h.Ctrl().confmute);
             EXPECT_EQ(1, h.Ctrl().micprivilege);
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = 0, "
                                             "m_bInitialize:0").size());
         }},
        {"stored mute of a conference", 6093, 5, 42, [](ControllerHarness& h) { h.Send(6051, 42); },
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus[42]->confmute);
             EXPECT_FALSE(h.Ctrl().confmute);
             EXPECT_FALSE(trace.Contains("HandleMsgMuteAllInd"));
         }},
        {"close speaker", 11001, 1, 0,
         [](ControllerHarness& h) { InitialisedConference(h); h.Ctrl().speakerCurrentStatus = LOCAL_DEVICE_OPENED; },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().speakerCurrentStatus);
             EXPECT_FALSE(h.Ctrl().m_bSpeakerWanted);
             EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_close_speaker").size());
             EXPECT_EQ(1u, h.Sent(CONF_COM_IID_CONFMGR, AUDIO_CMD_ID_SPEAKER_STATUS).size());
         }},
        {"open speaker", 11001, 0, 1, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().speakerCurrentStatus);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_speaker(5,31)"},
                       h.SdkCallsOf("vako_conf_audio_open_speaker"));
         }},
        {"open own microphone", 11002, 5, 1,
         [](ControllerHarness& h) { InitialisedConference(h); h.Ctrl().myUserID = 5; },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(1, h.Ctrl().micprivilege);
             EXPECT_EQ(5u, h.Ctrl().operator_id);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"},
                       h.SdkCallsOf("vako_conf_audio_open_mic"));
         }},
        {"close another's microphone", 11002, 6, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_notify_cmd(0,6,2)"}, h.SdkCalls());
         }},
        {"enter private chat", 11003, 9, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             const std::vector<std::string> vecCalls = {"vako_conf_audio_enter_private_chat(0,9)",
                                                        "vako_conf_audio_notify_cmd(0,9,5)"};
             EXPECT_EQ(vecCalls, h.SdkCalls());
             EXPECT_TRUE(h.Ctrl().m_bInPrivateChat);
             std::vector<confhost::HostCommand> vecReport =
                 h.Sent(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS);
             ASSERT_EQ(1u, vecReport.size());
             EXPECT_EQ(1u, vecReport[0].wParam);
             EXPECT_EQ(9, vecReport[0].lParam);
         }},
        {"leave private chat", 11004, 0, 0,
         [](ControllerHarness& h) {
             h.Ctrl().m_bInPrivateChat = true;
             h.Ctrl().m_nPrivateChatUserID = 9;
         },
         [](ControllerHarness& h, const TraceCapture&) {
             const std::vector<std::string> vecCalls = {"vako_conf_audio_leave_private_chat(0,9)",
                                                        "vako_conf_audio_notify_cmd(0,9,6)"};
             EXPECT_EQ(vecCalls, h.SdkCalls());
             EXPECT_FALSE(h.Ctrl().m_bInPrivateChat);
             EXPECT_EQ(1u, h.Sent(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS).size());
         }},
        {"speaker volume", 11005, 55, 1, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(55, h.Ctrl().m_nSpeakerVolume);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_system_speaker_volume(5,55)"},
                       h.SdkCallsOf("vako_conf_audio_set_system_speaker_volume"));
             EXPECT_EQ(L"55", ControllerHarness::ConfigValue(L"Speaker_Volume"));
         }},
        {"microphone volume query", 11006, reinterpret_cast<WPARAM>(&s_nVolume), 0,
         [](ControllerHarness&) { ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Volume=33\r\n"); },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(33, s_nVolume);
             EXPECT_EQ(33, h.Ctrl().m_nMicVolume);
         }},
        {"mute", 11007, 3, 0, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_TRUE(h.Ctrl().m_bMicMuted);
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :3").size());
             EXPECT_EQ(1u, h.Sent(CONF_COM_IID_UIWND, AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
         }},
        {"unmute", 11007, 0, 0, [](ControllerHarness& h) { InitialisedConference(h); h.Ctrl().m_bMicMuted = true; },
         [](ControllerHarness& h, const TraceCapture&) { EXPECT_FALSE(h.Ctrl().m_bMicMuted); }},
        {"audio settings", 11012, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture& trace) {
             EXPECT_EQ(1u, trace.Find("CAudioCtrl::OnAudioCmdIsSetAudio").size());
         }},
        {"start audio", 11013, 0, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_TRUE(h.Ctrl().m_bConfAudioStarted);
             EXPECT_EQ(1u, trace.WithMessage("AUDIO_CMD_ID_START_AUDIO ").size());
             EXPECT_EQ(1u, trace.WithMessage("audio component is not ready!").size());
         }},
        {"stop audio", 11014, 0, 0,
         [](ControllerHarness& h) { InitialisedConference(h); h.Ctrl().m_bConfAudioStarted = true; },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
             EXPECT_FALSE(h.Ctrl().m_bInitialize);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_release_mgw_channel(5)"},
                       h.SdkCallsOf("vako_conf_audio_release_mgw_channel"));
         }},
        {"broadcast microphone state", 11019, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture&) { ExpectMicStateSent(0, 3); }},
        {"refresh microphone status", 11021, 0, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(1u, h.Sent(CONF_COM_IID_UIWND, AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
         }},
        {"open microphone", 11024, 0, 0, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_open_mic").size());
             EXPECT_EQ(1u, h.Sent(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_MIC_OPENED).size());
         }},
        {"microphone state to a user", 11027, 12, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture&) { ExpectMicStateSent(12, 3); }},
        {"audio parameters", 17005, 0, 0, [](ControllerHarness& h) { h.Send(6051, 6); },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_TRUE(h.Ctrl().bAudioParamSet);
             EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_setparam").size());
         }},
    };
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE(std::string(row.pszName) + ": command " + std::to_string(row.nCmdID));
        ControllerHarness harness;
        row.prepare(harness);
        TraceCapture trace;
        EXPECT_EQ(0, harness.Send(row.nCmdID, row.wParam, row.lParam));
        row.check(harness, trace);
        EXPECT_FALSE(trace.Contains(UNKNOWN_LINE)) << trace.Dump();
    }
}

// The lines that the dispatch writes itself: whole messages at level 2,
// written by OnComCmd.
TEST_F(CommandDispatch, DispatchLinesAreWrittenByOnComCmd)
{
    struct Case {
        unsigned int nCmdID;
        WPARAM wParam;
        const char* pszMessage;
    };
    const Case cases[] = {
        {6057, 0, "CAudioCtrl::OnComCmd ==> CONFMGR_CMD_ID_RECONNECT_CONF"},
        {11007, 1, "CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :1"},
        {11013, 0, "AUDIO_CMD_ID_START_AUDIO "},
        {11014, 0, "CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_STOP_AUDIO "},
        {11015, 0, "CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT "},
        {11016, 0, "CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_RELEASE_ASSISTANT "},
        {11010, 0, "CAudioCtrl::OnComCmd ==> unknown cmd type : 11010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszMessage);
        m_trace.Clear();
        EXPECT_EQ(0, Send(c.nCmdID, c.wParam));
        std::vector<TraceLine> lines = m_trace.WithMessage(c.pszMessage);
        ASSERT_EQ(1u, lines.size()) << m_trace.Dump();
        EXPECT_EQ(2, lines[0].nLevel);
        EXPECT_NE(std::string::npos, lines[0].strText.find("CAudioCtrl::OnComCmd(")) << lines[0].strText;
    }
}

// Ids outside the protocol, the component's own outgoing ids among them, are
// logged with the id and change nothing; the result is 0.
TEST_F(CommandDispatch, UnlistedIdsAreLogged)
{
    const unsigned int ids[] = {11010, 11011, 11017, 11018, 11022, 11025, 14013, 14065, 6139, 0, 11023, 99999,
                                0xFFFFFFFFu};
    for (unsigned int nCmdID : ids) {
        SCOPED_TRACE(nCmdID);
        m_trace.Clear();
        m_ComMgr.ClearCommands();
        int nData = -7;
        EXPECT_EQ(0, Send(nCmdID, reinterpret_cast<WPARAM>(&nData), reinterpret_cast<LPARAM>(&nData), &nData, 4));
        EXPECT_EQ(-7, nData);
        std::vector<TraceLine> lines = m_trace.Lines();
        ASSERT_EQ(1u, lines.size()) << m_trace.Dump();
        EXPECT_EQ(2, lines[0].nLevel);
        EXPECT_EQ(1u, m_trace.WithMessage(UNKNOWN_LINE + std::to_string(nCmdID)).size()) << m_trace.Dump();
        // Only the test's own command went through the manager.
        EXPECT_EQ(1u, m_ComMgr.Commands().size());
    }
}

// 11015 reaches the voice assistant only with a text, a buffer and room for
// the 32-bit result, which the buffer then holds; the dispatch line is
// written in every case.
TEST_F(CommandDispatch, RequestAssistantNeedsTextAndResultBuffer)
{
    wchar_t wszText[] = L"hi";
    struct Case {
        bool bText;
        bool bBuffer;
        unsigned int nDataLen;
        bool bReached;
    };
    const Case cases[] = {
        {true, true, 4, true}, {true, true, 8, true}, {true, true, 3, false},
        {true, false, 4, false}, {false, true, 4, false}, {false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text " + std::to_string(c.bText) + ", buffer " + std::to_string(c.bBuffer) + ", length " +
                     std::to_string(c.nDataLen));
        m_trace.Clear();
        vako_sim_reset();
        vako_sim_set_result("vako_conf_audio_request_voice_assistant", 1427);
        int nResult[2] = {-7, -7};
        EXPECT_EQ(0, Send(11015, c.bText ? reinterpret_cast<WPARAM>(wszText) : 0, 0, c.bBuffer ? nResult : nullptr,
                          c.nDataLen));
        EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT ").size());
        EXPECT_EQ(c.bReached ? 1 : 0, vako_sim_call_count("vako_conf_audio_request_voice_assistant"));
        EXPECT_EQ(c.bReached ? 1427 : -7, nResult[0]);
        EXPECT_EQ(-7, nResult[1]);
    }
}

// 11016 always releases the voice assistant; the result goes into the
// buffer only when it is there and holds 32 bits.
TEST_F(CommandDispatch, ReleaseAssistantPassesOnlyAUsableBuffer)
{
    struct Case {
        bool bBuffer;
        unsigned int nDataLen;
        bool bCopied;
    };
    const Case cases[] = {{true, 4, true}, {true, 8, true}, {true, 3, false}, {false, 4, false}, {false, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("buffer " + std::to_string(c.bBuffer) + ", length " + std::to_string(c.nDataLen));
        m_trace.Clear();
        vako_sim_reset();
        vako_sim_set_result("vako_conf_audio_release_voice_assistant", 1428);
        int nResult[2] = {-7, -7};
        EXPECT_EQ(0, Send(11016, 0, 0, c.bBuffer ? nResult : nullptr, c.nDataLen));
        EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_RELEASE_ASSISTANT ").size());
        EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_release_voice_assistant"));
        EXPECT_EQ(c.bCopied ? 1428 : -7, nResult[0]);
        EXPECT_EQ(-7, nResult[1]);
    }
}

// 11024 tells the attendee component only when the microphone opened; a
// microphone that cannot open yet sends nothing.
TEST_F(CommandDispatch, OpenMicSendsNothingWhenTheMicDidNotOpen)
{
    EXPECT_EQ(0, Send(11024));
    EXPECT_TRUE(m_ComMgr.CommandsTo(ATTENDEE_COM_ID, 14065).empty());
}

// 11008 through the host: a closed microphone that exists, and none.
TEST_F(CommandDispatch, MicStateThroughTheHost)
{
    SetMicrophones(1);
    int nHasMic = -7;
    int nUsable = -7;
    unsigned char ucMuted = 0x5A;
    EXPECT_EQ(0, Send(11008, reinterpret_cast<WPARAM>(&nHasMic), reinterpret_cast<LPARAM>(&nUsable), &ucMuted, 1));
    EXPECT_EQ(1, nHasMic);
    EXPECT_EQ(1, nUsable);
    EXPECT_EQ(0, ucMuted);

    SetMicrophones(0);
    nHasMic = -7;
    nUsable = -7;
    ucMuted = 0x5A;
    EXPECT_EQ(0, Send(11008, reinterpret_cast<WPARAM>(&nHasMic), reinterpret_cast<LPARAM>(&nUsable), &ucMuted, 1));
    EXPECT_EQ(0, nHasMic);
    EXPECT_EQ(-7, nUsable);
    EXPECT_EQ(0, ucMuted);
}

// Before conference audio has started, 11009 and 11020 leave the caller's
// preset answers as they were, and a null pointer is safe.
TEST_F(CommandDispatch, QueriesBeforeAudioStartedLeaveTheAnswers)
{
    SetMicrophones(1);
    int nHasDevice = -7;
    EXPECT_EQ(0, Send(11009, reinterpret_cast<WPARAM>(&nHasDevice)));
    EXPECT_EQ(-7, nHasDevice);
    EXPECT_EQ(0, Send(11009, 0));

    unsigned char ucStarted = 0x5A;
    EXPECT_EQ(0, Send(11020, reinterpret_cast<WPARAM>(&ucStarted)));
    EXPECT_EQ(0x5A, ucStarted);
    EXPECT_EQ(0, Send(11020, 0));
}

} // namespace
