// The host's commands to the audio component, sent through the host's
// component manager to the controller that Amblex.dll created.
#include "AmblexLoader.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const unsigned int AUDIO_COM_ID = 4;
const unsigned int CONFMGR_COM_ID = 0x10000;
const unsigned int ATTENDEE_COM_ID = 0x20000;
const std::string UNKNOWN_LINE = "CAudioCtrl::OnComCmd ==> unknown cmd type : ";

std::string Hex(const void* p)
{
    char szHex[16];
    snprintf(szHex, sizeof(szHex), "%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)));
    return szHex;
}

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

struct DispatchCase {
    unsigned int nCmdID;
    WPARAM wParam;
    LPARAM lParam;
    void* pData;
    unsigned int nDataLen;
    std::vector<std::string> vecFragments;
};

// Every command of the protocol reaches its handler with the arguments taken
// from the right parameters, and every one returns 0.
TEST_F(CommandDispatch, EveryCommandReachesItsHandler)
{
    char szReady[] = "1,1,4,0,20,16,6,0,0";
    wchar_t wszText[] = L"hello";
    int nVolume = 0;
    int nResult = 0;
    const std::vector<DispatchCase> cases = {
        {1031, reinterpret_cast<WPARAM>(szReady), 0, nullptr, 0,
         {"CAudioCtrl::OnComReadyCMD ==> pAudioParam:1,1,4,0,20,16,6,0,0"}},
        {6051, 77, 1, nullptr, 0, {"CAudioCtrl::OnNoticeConfHandle ==> confHandle:77, bSubConf:0"}},
        {6052, 78, 1, nullptr, 0, {"CAudioCtrl::OnNoticeConfHandle ==> confHandle:78, bSubConf:1"}},
        {6052, 79, 0, nullptr, 0, {"CAudioCtrl::OnNoticeConfHandle ==> confHandle:79, bSubConf:0"}},
        {6053, 80, 0, nullptr, 0, {"CAudioCtrl::OnNoticeConfSwitchOff ==> confHandle:80"}},
        {6056, 0, 0, nullptr, 0, {"CAudioCtrl::OnBeforeConsoleClose"}},
        {6057, 0, 0, nullptr, 0,
         {"CAudioCtrl::OnComCmd ==> CONFMGR_CMD_ID_RECONNECT_CONF", "CAudioCtrl::OnReconnectConf"}},
        {6058, 0, 0, nullptr, 0, {"CAudioCtrl::OnBeforeConsoleClose"}},
        {6093, 1, 0, nullptr, 0, {"CAudioCtrl::HandleMsgMuteAllInd ==> bMute:1"}},
        {6093, 0, 0, nullptr, 0, {"CAudioCtrl::HandleMsgMuteAllInd ==> bMute:0"}},
        {6093, 5, 42, nullptr, 0, {"CAudioCtrl::SetConfMute ==> bMute:1, confHandle:42"}},
        {6093, 0, 42, nullptr, 0, {"CAudioCtrl::SetConfMute ==> bMute:0, confHandle:42"}},
        {11001, 1, 0, nullptr, 0, {"CAudioCtrl::OnActionSpeakerCmd ==> bClose:1"}},
        {11001, 0, 1, nullptr, 0, {"CAudioCtrl::OnActionSpeakerCmd ==> bClose:0"}},
        {11002, 5, 1, nullptr, 0, {"CAudioCtrl::OnActionMicCmd ==> bOpen:1, userID:5"}},
        {11002, 6, 0, nullptr, 0, {"CAudioCtrl::OnActionMicCmd ==> bOpen:0, userID:6"}},
        {11003, 9, 0, nullptr, 0, {"CAudioCtrl::EnterPrivateVoiceChat ==> peerUserID:9"}},
        {11004, 9, 0, nullptr, 0, {"CAudioCtrl::LeavePrivateVoiceChat ==> bTellPeer:1"}},
        {11005, 55, 1, nullptr, 0, {"CAudioCtrl::OnAudioCmdSetVolume ==> volume:55, deviceType:1"}},
        {11006, reinterpret_cast<WPARAM>(&nVolume), 0, nullptr, 0,
         {"CAudioCtrl::OnAudioCmdGetVolume ==> pVolume:" + Hex(&nVolume) + ", deviceType:0"}},
        {11007, 1, 0, nullptr, 0,
         {"CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :1", "CAudioCtrl::OnMuteLocalMicCmd ==> bMute:1"}},
        {11007, 3, 0, nullptr, 0,
         {"CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :3", "CAudioCtrl::OnMuteLocalMicCmd ==> bMute:1"}},
        {11007, 0, 0, nullptr, 0,
         {"CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :0", "CAudioCtrl::OnMuteLocalMicCmd ==> bMute:0"}},
        {11012, 0, 0, nullptr, 0, {"CAudioCtrl::OnAudioCmdIsSetAudio"}},
        {11013, 0, 0, nullptr, 0, {"AUDIO_CMD_ID_START_AUDIO ", "CAudioCtrl::OnAudioCmdStartAudio"}},
        {11014, 0, 0, nullptr, 0, {"CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_STOP_AUDIO "}},
        {11015, reinterpret_cast<WPARAM>(wszText), 0, &nResult, 4,
         {"CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT ",
          "CAudioCtrl::OnAudioCmdRequestAssistant ==> text:hello, pResult:" + Hex(&nResult) + ", len:4"}},
        {11016, 0, 0, &nResult, 4,
         {"CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_RELEASE_ASSISTANT ",
          "CAudioCtrl::OnAudioCmdReleaseAssistant ==> pResult:" + Hex(&nResult) + ", len:4"}},
        {11019, 0, 0, nullptr, 0, {"CAudioCtrl::BroadcastMicState"}},
        {11021, 0, 0, nullptr, 0, {"CAudioCtrl::OnAudioCmdRefreshMicStatus"}},
        {11024, 0, 0, nullptr, 0, {"CAudioCtrl::OpenMic"}},
        {11027, 12, 0, nullptr, 0, {"CAudioCtrl::SendMicStateToUser ==> userID:12"}},
        {17005, 0, 0, nullptr, 0, {"CAudioCtrl::OnAudioCmdSetAudioParam"}},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE("command " + std::to_string(c.nCmdID) + ", wParam " + std::to_string(c.wParam) + ", lParam " +
                     std::to_string(c.lParam));
        m_trace.Clear();
        EXPECT_EQ(0, Send(c.nCmdID, c.wParam, c.lParam, c.pData, c.nDataLen));
        for (const std::string& strFragment : c.vecFragments)
            EXPECT_EQ(1u, m_trace.Find(strFragment).size()) << strFragment << "\n" << m_trace.Dump();
        EXPECT_FALSE(m_trace.Contains(UNKNOWN_LINE)) << m_trace.Dump();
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
// the 32-bit result; the dispatch line is written in every case.
TEST_F(CommandDispatch, RequestAssistantNeedsTextAndResultBuffer)
{
    wchar_t wszText[] = L"hi";
    int nResult[2] = {0, 0};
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
        EXPECT_EQ(0, Send(11015, c.bText ? reinterpret_cast<WPARAM>(wszText) : 0, 0, c.bBuffer ? nResult : nullptr,
                          c.nDataLen));
        EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT ").size());
        EXPECT_EQ(c.bReached, m_trace.Contains("CAudioCtrl::OnAudioCmdRequestAssistant")) << m_trace.Dump();
    }
}

// 11016 always releases the voice assistant; the result buffer goes along
// only when it is there and holds 32 bits.
TEST_F(CommandDispatch, ReleaseAssistantPassesOnlyAUsableBuffer)
{
    int nResult[2] = {0, 0};
    struct Case {
        bool bBuffer;
        unsigned int nDataLen;
        std::string strFragment;
    };
    const Case cases[] = {
        {true, 4, "pResult:" + Hex(nResult) + ", len:4"},
        {true, 8, "pResult:" + Hex(nResult) + ", len:8"},
        {true, 3, "pResult:00000000, len:0"},
        {false, 4, "pResult:00000000, len:0"},
        {false, 0, "pResult:00000000, len:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strFragment);
        m_trace.Clear();
        EXPECT_EQ(0, Send(11016, 0, 0, c.bBuffer ? nResult : nullptr, c.nDataLen));
        EXPECT_EQ(1u, m_trace.Find("CAudioCtrl::OnAudioCmdReleaseAssistant ==> " + c.strFragment).size())
            << m_trace.Dump();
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
