// Conditions that the command dispatch tests on the controller's state: the
// state reached through the host's commands and the SDK's events where they
// reach it, set by hand where none does, the device counts scripted in the
// simulated SDK.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"
#include "wizard/AudioWiz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using confhost::ReadyText;

const int UNTOUCHED_INT = -7;
const unsigned char UNTOUCHED_BYTE = 0x5A;

void SetDeviceCount(int nType, int nCount)
{
    static const char* const s_ppszNames[] = {"Device A", "Device B"};
    static const uint32_t s_pIds[] = {11, 12};
    vako_sim_set_devices(nType, nCount, s_ppszNames, s_pIds);
}

class CommandConditions : public ::testing::Test {
protected:
    void SetUp() override { m_trace.Clear(); }
    // A fresh controller in place of the one before.
    void Restart()
    {
        m_pH.reset();
        m_pH.reset(new ControllerHarness());
        m_trace.Clear();
    }

    int Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0, void* pData = nullptr,
             unsigned int nDataLen = 0)
    {
        return m_pH->Send(nCmdID, wParam, lParam, pData, nDataLen);
    }
    // A conference started with the ready text, its microphone opened or
    // not; muted when asked.
    void StartConference(const ReadyText& readyText, bool bMicOpen, bool bMuted)
    {
        m_pH->StartConference(CONF_A, readyText, bMicOpen ? 0 : REFUSED);
        if (bMuted)
            Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
        ASSERT_EQ(bMicOpen ? LOCAL_DEVICE_OPENED : LOCAL_DEVICE_CLOSED, m_pH->Ctrl().micCurrentStatus);
        ASSERT_EQ(bMuted, m_pH->Ctrl().m_bMicMuted);
    }

    std::unique_ptr<ControllerHarness> m_pH{new ControllerHarness()};
    TraceCapture m_trace;
};

// The microphone's state: the answer follows the microphone count, the local device state,
// the open-clears-mute setting and the mute flag.
TEST_F(CommandConditions, MicStateAnswers)
{
    struct Case {
        int nMicCount;
        int nMicStatus;
        bool bOpenClearsMute;
        bool bMicMuted;
        int nHasMic;
        int nUsable;
        unsigned char ucMuted;
    };
    const Case cases[] = {
        {1, LOCAL_DEVICE_CLOSED, true, false, 1, 0, 0},
        {1, LOCAL_DEVICE_CLOSED, false, true, 1, 1, 1},
        {2, LOCAL_DEVICE_OPENED, true, false, 1, 1, 0},
        {1, LOCAL_DEVICE_OPENED, false, true, 1, 1, 1},
        {0, LOCAL_DEVICE_CLOSED, false, true, 0, UNTOUCHED_INT, 1},
        {0, LOCAL_DEVICE_OPENED, true, false, 0, UNTOUCHED_INT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mics " + std::to_string(c.nMicCount) + ", status " + std::to_string(c.nMicStatus) +
                     ", openClearsMute " + std::to_string(c.bOpenClearsMute) + ", muted " +
                     std::to_string(c.bMicMuted));
        Restart();
        StartConference(ReadyText().OpenClearsMute(c.bOpenClearsMute ? 1 : 0), c.nMicStatus == LOCAL_DEVICE_OPENED,
                        c.bMicMuted);
        SetDeviceCount(AUDIO_DEVICE_MIC, c.nMicCount);
        int nHasMic = UNTOUCHED_INT;
        int nUsable = UNTOUCHED_INT;
        unsigned char ucMuted = UNTOUCHED_BYTE;
        EXPECT_EQ(0,
                  Send(confhost::AUDIO_CMD_ID_GET_MIC_STATE, reinterpret_cast<WPARAM>(&nHasMic),
                       reinterpret_cast<LPARAM>(&nUsable), &ucMuted, 1));
        EXPECT_EQ(c.nHasMic, nHasMic);
        EXPECT_EQ(c.nUsable, nUsable);
        EXPECT_EQ(c.ucMuted, ucMuted);
    }
}

// The microphone's state is not written at all when any answer pointer is
// null or the data length is 0.
TEST_F(CommandConditions, MicStateNeedsAllThreePointersAndALength)
{
    StartConference(ReadyText(), true, true);
    SetDeviceCount(AUDIO_DEVICE_MIC, 1);
    struct Case {
        const char* pszName;
        bool bHasMicPtr;
        bool bUsablePtr;
        bool bDataPtr;
        unsigned int nDataLen;
    };
    const Case cases[] = {
        {"no wParam", false, true, true, 1},
        {"no lParam", true, false, true, 1},
        {"no data", true, true, false, 1},
        {"length 0", true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        int nHasMic = UNTOUCHED_INT;
        int nUsable = UNTOUCHED_INT;
        unsigned char ucMuted = UNTOUCHED_BYTE;
        EXPECT_EQ(0,
                  Send(confhost::AUDIO_CMD_ID_GET_MIC_STATE, c.bHasMicPtr ? reinterpret_cast<WPARAM>(&nHasMic) : 0,
                       c.bUsablePtr ? reinterpret_cast<LPARAM>(&nUsable) : 0, c.bDataPtr ? &ucMuted : nullptr,
                       c.nDataLen));
        EXPECT_EQ(UNTOUCHED_INT, nHasMic);
        EXPECT_EQ(UNTOUCHED_INT, nUsable);
        EXPECT_EQ(UNTOUCHED_BYTE, ucMuted);
    }
}

// The device question is answered only once conference audio has started,
// and only "yes".
TEST_F(CommandConditions, HasAudioDeviceAnswers)
{
    struct Case {
        bool bStarted;
        int nMicCount;
        int nSpeakerCount;
        int nExpected;
    };
    const Case cases[] = {
        {false, 1, 1, UNTOUCHED_INT},
        {true, 1, 0, 1},
        {true, 0, 1, 1},
        {true, 2, 2, 1},
        {true, 0, 0, UNTOUCHED_INT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("started " + std::to_string(c.bStarted) + ", mics " + std::to_string(c.nMicCount) +
                     ", speakers " + std::to_string(c.nSpeakerCount));
        if (c.bStarted)
            Send(confhost::AUDIO_CMD_ID_START_AUDIO);
        SetDeviceCount(AUDIO_DEVICE_MIC, c.nMicCount);
        SetDeviceCount(AUDIO_DEVICE_SPEAKER, c.nSpeakerCount);
        int nHasDevice = UNTOUCHED_INT;
        EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_HAS_AUDIO_DEVICE, reinterpret_cast<WPARAM>(&nHasDevice)));
        EXPECT_EQ(c.nExpected, nHasDevice);
    }
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_HAS_AUDIO_DEVICE, 0));
}

// The started question writes 1 while audio has started and otherwise nothing, and a null
// pointer is never written through.
TEST_F(CommandConditions, IsAudioStartedWritesOnlyTrue)
{
    unsigned char ucStarted = UNTOUCHED_BYTE;
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED, reinterpret_cast<WPARAM>(&ucStarted)));
    EXPECT_EQ(UNTOUCHED_BYTE, ucStarted);
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED, 0));

    Send(confhost::AUDIO_CMD_ID_START_AUDIO);
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED, reinterpret_cast<WPARAM>(&ucStarted)));
    EXPECT_EQ(1, ucStarted);
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED, 0));
}

// The stop stops conference audio only when it was started, and clears the
// start mark before stopping.
TEST_F(CommandConditions, StopAudioOnlyWhenStarted)
{
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_STOP_AUDIO));
    EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_STOP_AUDIO ").size()) << m_trace.Dump();
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_release_mgw_channel"));

    Send(confhost::AUDIO_CMD_ID_START_AUDIO);
    m_trace.Clear();
    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_STOP_AUDIO));
    EXPECT_FALSE(m_pH->Ctrl().m_bConfAudioStarted);
    EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_STOP_AUDIO ").size()) << m_trace.Dump();
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_release_mgw_channel"));

    EXPECT_EQ(0, Send(confhost::AUDIO_CMD_ID_STOP_AUDIO));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_release_mgw_channel"));
}

// Host and presenter changes reach their handlers only in saving mode, with
// the new one in wParam and the previous one in lParam.
TEST_F(CommandConditions, HostAndPresenterChangesOnlyInSavingMode)
{
    struct Case {
        unsigned int nCmdID;
        const char* pszLine;
    };
    const Case cases[] = {
        {confhost::ATTENDEE_CMD_ID_HOST_CHANGE, "CAudioCtrl::OnHostChange - In SuperConf "},
        {confhost::ATTENDEE_CMD_ID_PRESENTER_CHANGE, "CAudioCtrl::OnPresenterChange  - In SuperConf "},
    };
    // The local user 3, ready without the privilege and without audio.
    m_pH->Native().m_nUserID = 3;
    const ReadyText NO_PRIVILEGE = ReadyText().MicStatus(0).ConfType(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCmdID);
        m_pH->Ready(NO_PRIVILEGE);
        m_trace.Clear();
        EXPECT_EQ(0, Send(c.nCmdID, 3, 4));
        EXPECT_TRUE(m_trace.Lines().empty()) << m_trace.Dump();
        EXPECT_EQ(0, m_pH->Ctrl().micprivilege);

        m_pH->Ready(ReadyText(NO_PRIVILEGE).SavingMode(1));
        EXPECT_EQ(0, Send(c.nCmdID, 3, 4));
        EXPECT_EQ(1u, m_trace.WithMessage(c.pszLine).size()) << m_trace.Dump();
        EXPECT_EQ(1, m_pH->Ctrl().micprivilege);

        // The local user as the previous one loses the privilege.
        EXPECT_EQ(0, Send(c.nCmdID, 8, 3));
        EXPECT_EQ(0, m_pH->Ctrl().micprivilege);
    }
}

// A participant's leaving ends the private voice chat, without telling the peer, only when
// the participant who left is the peer of a chat in progress.
TEST_F(CommandConditions, UserLeaveEndsOnlyTheChatWithThatPeer)
{
    struct Case {
        bool bInChat;
        unsigned int nPeer;
        unsigned int nLeaving;
        bool bLeaves;
    };
    const Case cases[] = {
        {false, 0, 0, false},
        {false, 9, 9, false},
        {true, 9, 8, false},
        {true, 9, 0, false},
        {true, 9, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("in chat " + std::to_string(c.bInChat) + ", peer " + std::to_string(c.nPeer) + ", leaving " +
                     std::to_string(c.nLeaving));
        if (c.bInChat) {
            Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, c.nPeer);
            ASSERT_TRUE(m_pH->Ctrl().m_bInPrivateChat);
        } else {
            // No command leaves a peer without a chat.
            m_pH->Ctrl().m_nPrivateChatUserID = c.nPeer;
        }
        m_trace.Clear();
        vako_sim_reset();
        EXPECT_EQ(0, Send(confhost::ATTENDEE_CMD_ID_USER_LEAVE, 9, c.nLeaving));
        if (c.bLeaves) {
            EXPECT_EQ(1u, m_trace.WithMessage("CAudioCtrl::LeavePrivateVoiceChat ==> userid:9").size())
                << m_trace.Dump();
            EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_leave_private_chat"));
            // The peer left the conference: it is not told.
            EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_notify_cmd"));
            EXPECT_FALSE(m_pH->Ctrl().m_bInPrivateChat);
        } else {
            EXPECT_TRUE(m_trace.Lines().empty()) << m_trace.Dump();
            EXPECT_EQ(0, vako_sim_total_calls());
        }
    }
}

// A wizard whose window is a child of a hidden frame: showing and hiding it
// then only changes its own visible style, which keeps the X server's map
// and unmap round trips out of the test.
class WindowedWizard : public CAudioWiz {
public:
    explicit WindowedWizard(CAudioCtrl* pCtrl) : CAudioWiz(pCtrl, false)
    {
        m_hFrame = CreateWindowExW(0, L"STATIC", L"frame", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
        m_hWnd = CreateWindowExW(0, L"STATIC", L"wizard", WS_CHILD, 0, 0, 40, 30, m_hFrame, nullptr, nullptr, nullptr);
    }
    ~WindowedWizard() override { ::DestroyWindow(m_hFrame); }

    bool IsShown() const { return (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }

private:
    HWND m_hFrame;
};

// The host's command shows (any non-zero wParam) or hides the wizard's window, only while
// the wizard is shown and exists.
TEST_F(CommandConditions, ShowAudioWizardFollowsTheWizardInUse)
{
    WindowedWizard wizard(&m_pH->Ctrl());
    ASSERT_NE(nullptr, wizard.GetWindowHandle());
    struct Case {
        bool bWizShown;
        bool bVisibleBefore;
        WPARAM wParam;
        bool bVisibleAfter;
    };
    const Case cases[] = {
        {true, false, 7, true},
        {true, false, 1, true},
        {true, true, 0, false},
        {true, true, 5, true},
        {false, false, 7, false},
        {false, true, 0, true},
    };
    m_pH->Ctrl().m_pAudioWiz = &wizard;
    for (const Case& c : cases) {
        SCOPED_TRACE("shown " + std::to_string(c.bWizShown) + ", visible " + std::to_string(c.bVisibleBefore) +
                     ", wParam " + std::to_string(c.wParam));
        ShowWindow(wizard.GetWindowHandle(), c.bVisibleBefore ? SW_SHOW : SW_HIDE);
        m_pH->Ctrl().m_bAudioWizShown = c.bWizShown;
        EXPECT_EQ(0, Send(confhost::CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, c.wParam));
        EXPECT_EQ(c.bVisibleAfter, wizard.IsShown());
    }
    m_pH->Ctrl().m_pAudioWiz = nullptr;

    // Shown mark without a wizard object: nothing to show.
    m_pH->Ctrl().m_bAudioWizShown = true;
    EXPECT_EQ(0, Send(confhost::CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 1));
    m_pH->Ctrl().m_bAudioWizShown = false;
}

} // namespace
