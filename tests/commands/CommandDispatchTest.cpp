// The host's commands to the audio component, sent through the host's
// component manager to the controller that Amblex.dll created.
#include "LoadedHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace confhost;

const std::string UNKNOWN_LINE = "CAudioCtrl::OnComCmd ==> unknown cmd type : ";

class CommandDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        vako_sim_reset();
        m_pHost.reset(new LoadedHarness());
        ASSERT_TRUE(m_pHost->Exists());
        m_pHost->ClearLogs();
        m_trace.Clear();
    }
    void TearDown() override { m_pHost.reset(); }

    // Sends a command from the conference manager to the audio component.
    int Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0, void* pData = nullptr,
             unsigned int nDataLen = 0)
    {
        return m_pHost->Send(nCmdID, wParam, lParam, pData, nDataLen);
    }

    static void SetMicrophones(int nCount)
    {
        SetSimDevices(0, nCount > 0 ? std::vector<std::string>{"Mic A"} : std::vector<std::string>(), 21);
    }

    TraceCapture m_trace;
    std::unique_ptr<LoadedHarness> m_pHost;
};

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
        {CONFMGR_CMD_ID_RECONNECT_CONF, 0, "CAudioCtrl::OnComCmd ==> CONFMGR_CMD_ID_RECONNECT_CONF"},
        {CMD_ID_MUTE_LOCAL_MIC, 1, "CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :1"},
        {AUDIO_CMD_ID_START_AUDIO, 0, "AUDIO_CMD_ID_START_AUDIO "},
        {AUDIO_CMD_ID_STOP_AUDIO, 0, "CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_STOP_AUDIO "},
        {AUDIO_CMD_ID_REQUEST_ASSISTANT, 0, "CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT "},
        {AUDIO_CMD_ID_RELEASE_ASSISTANT, 0, "CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_RELEASE_ASSISTANT "},
        {AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0, "CAudioCtrl::OnComCmd ==> unknown cmd type : 11010"},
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
    const unsigned int ids[] = {AUDIO_CMD_ID_MIC_STATUS_CHANGED, AUDIO_CMD_ID_SPEAKER_STATUS,
                                AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT, AUDIO_CMD_ID_NEGOTIATE_RESULT,
                                AUDIO_CMD_ID_NO_AUDIO_DEVICE, AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE,
                                ATTENDEE_CMD_ID_GET_ATTENDEE_MGR, ATTENDEE_CMD_ID_MIC_OPENED,
                                CONFMGR_CMD_ID_GET_CONFIG_VALUE, 0, 11023, 99999, 0xFFFFFFFFu};
    for (unsigned int nCmdID : ids) {
        SCOPED_TRACE(nCmdID);
        m_trace.Clear();
        m_pHost->ClearLogs();
        int nData = -7;
        EXPECT_EQ(0, Send(nCmdID, reinterpret_cast<WPARAM>(&nData), reinterpret_cast<LPARAM>(&nData), &nData, 4));
        EXPECT_EQ(-7, nData);
        std::vector<TraceLine> lines = m_trace.Lines();
        ASSERT_EQ(1u, lines.size()) << m_trace.Dump();
        EXPECT_EQ(2, lines[0].nLevel);
        EXPECT_EQ(1u, m_trace.WithMessage(UNKNOWN_LINE + std::to_string(nCmdID)).size()) << m_trace.Dump();
        // Only the test's own command went through the manager.
        EXPECT_EQ(1u, m_pHost->m_ComMgr.Commands().size());
    }
}

// The voice assistant's request reaches it only with a text, a buffer and room for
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
        EXPECT_EQ(0,
                  Send(AUDIO_CMD_ID_REQUEST_ASSISTANT, c.bText ? reinterpret_cast<WPARAM>(wszText) : 0, 0,
                       c.bBuffer ? nResult : nullptr, c.nDataLen));
        EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT ").size());
        EXPECT_EQ(c.bReached ? 1 : 0, vako_sim_call_count("vako_conf_audio_request_voice_assistant"));
        EXPECT_EQ(c.bReached ? 1427 : -7, nResult[0]);
        EXPECT_EQ(-7, nResult[1]);
    }
}

// Its release always releases the voice assistant; the result goes into the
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
        EXPECT_EQ(0, Send(AUDIO_CMD_ID_RELEASE_ASSISTANT, 0, 0, c.bBuffer ? nResult : nullptr, c.nDataLen));
        EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_RELEASE_ASSISTANT ").size());
        EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_release_voice_assistant"));
        EXPECT_EQ(c.bCopied ? 1428 : -7, nResult[0]);
        EXPECT_EQ(-7, nResult[1]);
    }
}

// The host's open command tells the attendee component only when the
// microphone opened; a
// microphone that cannot open yet sends nothing.
TEST_F(CommandDispatch, OpenMicSendsNothingWhenTheMicDidNotOpen)
{
    EXPECT_EQ(0, Send(AUDIO_CMD_ID_OPEN_MIC));
    EXPECT_TRUE(m_pHost->Sent(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_MIC_OPENED).empty());
}

// The microphone's state through the host: a closed microphone that exists,
// and none.
TEST_F(CommandDispatch, MicStateThroughTheHost)
{
    SetMicrophones(1);
    int nHasMic = -7;
    int nUsable = -7;
    unsigned char ucMuted = 0x5A;
    EXPECT_EQ(0,
              Send(AUDIO_CMD_ID_GET_MIC_STATE, reinterpret_cast<WPARAM>(&nHasMic), reinterpret_cast<LPARAM>(&nUsable),
                   &ucMuted, 1));
    EXPECT_EQ(1, nHasMic);
    EXPECT_EQ(1, nUsable);
    EXPECT_EQ(0, ucMuted);

    SetMicrophones(0);
    nHasMic = -7;
    nUsable = -7;
    ucMuted = 0x5A;
    EXPECT_EQ(0,
              Send(AUDIO_CMD_ID_GET_MIC_STATE, reinterpret_cast<WPARAM>(&nHasMic), reinterpret_cast<LPARAM>(&nUsable),
                   &ucMuted, 1));
    EXPECT_EQ(0, nHasMic);
    EXPECT_EQ(-7, nUsable);
    EXPECT_EQ(0, ucMuted);
}

// Before conference audio has started, the device and started questions
// leave the caller's
// preset answers as they were, and a null pointer is safe.
TEST_F(CommandDispatch, QueriesBeforeAudioStartedLeaveTheAnswers)
{
    SetMicrophones(1);
    int nHasDevice = -7;
    EXPECT_EQ(0, Send(AUDIO_CMD_ID_HAS_AUDIO_DEVICE, reinterpret_cast<WPARAM>(&nHasDevice)));
    EXPECT_EQ(-7, nHasDevice);
    EXPECT_EQ(0, Send(AUDIO_CMD_ID_HAS_AUDIO_DEVICE, 0));

    unsigned char ucStarted = 0x5A;
    EXPECT_EQ(0, Send(AUDIO_CMD_ID_IS_AUDIO_STARTED, reinterpret_cast<WPARAM>(&ucStarted)));
    EXPECT_EQ(0x5A, ucStarted);
    EXPECT_EQ(0, Send(AUDIO_CMD_ID_IS_AUDIO_STARTED, 0));
}

} // namespace
