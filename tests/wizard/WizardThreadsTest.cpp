// The wizard of the controller that Amblex.dll creates, across threads: it
// lives on the controller's home thread (the host's, which made the view)
// whatever thread asked for it; the SDK's thread only posts the request,
// which is checked again when it runs; console close, the command that
// shows or hides the wizard, and deletions from other threads never wait for
// ever on the home thread.
#include "HostWindow.h"
#include "LoadedHarness.h"
#include "TestSupport.h"
#include "ThreadDialogs.h"
#include "vako_sim.h"
#include "zorvi_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace confhost;

const uint32_t CONF = 5;
// Mixing method 2: the devices are initialised after the first successful
// codec negotiation, on the SDK's thread.
const ReadyText MIX2_READY = ReadyText().MixMethod(2);
const DWORD HOME_WAIT_MS = 3000;

// This process's controller message windows that exist now (test programs
// running side by side share the message windows' parent).
std::vector<HWND> HomeWindows()
{
    std::vector<HWND> vecWindows;
    for (HWND hWnd = nullptr; (hWnd = FindWindowExW(HWND_MESSAGE, hWnd, L"AmblexAudioCtrlHome", nullptr)) != nullptr;) {
        DWORD dwProcessId = 0;
        GetWindowThreadProcessId(hWnd, &dwProcessId);
        if (dwProcessId == GetCurrentProcessId())
            vecWindows.push_back(hWnd);
    }
    return vecWindows;
}

// Level queries so far, and whether all of them came from the thread given.
int LevelQueries(DWORD dwThreadId, bool* pbAllOnThread)
{
    int nCount = 0;
    *pbAllOnThread = true;
    for (int i = 0; i < vako_sim_total_calls(); ++i) {
        char szCall[128] = {0};
        vako_sim_get_call(i, szCall, sizeof(szCall), nullptr);
        if (std::string(szCall).find("vako_conf_audio_get_level(") != 0)
            continue;
        ++nCount;
        *pbAllOnThread = *pbAllOnThread && vako_sim_get_call_thread(i) == dwThreadId;
    }
    return nCount;
}

class WizardThreads : public ::testing::Test {
protected:
    void SetUp() override
    {
        vako_sim_reset();
        zorvi_sim_reset();
        SetSimDevices(0, {"Mic A"}, 21);
        SetSimDevices(1, {"Speaker A"}, 31);
        ASSERT_TRUE(WriteUtf16File(m_Config.Path(), L"[Audio]\r\n"));
        const std::vector<HWND> before = HomeWindows();
        {
            ScopedCurrentFolder skin(AudioSkinFolder());
            m_pComponent.reset(new LoadedHarness(m_Language.LanguagePath(), m_Parent.Handle()));
        }
        ASSERT_TRUE(m_pComponent->Exists());
        m_pComponent->Native().m_nUserID = HARNESS_USER_ID;
        m_hHome = nullptr;
        for (HWND hWnd : HomeWindows()) {
            if (std::find(before.begin(), before.end(), hWnd) == before.end())
                m_hHome = hWnd;
        }
        ASSERT_NE(nullptr, m_hHome);
    }
    void TearDown() override
    {
        Delete();
        support::PumpMessagesFor(100);
        vako_sim_reset();
    }

public:
    void Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0) { m_pComponent->Send(nCmdID, wParam, lParam); }
    // A first conference: no device was ever chosen, the audio starts with
    // the given ready text.
    void Join(const std::string& strReadyText)
    {
        Send(CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF);
        m_pComponent->Fire(CONF, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
        m_pComponent->Ready(strReadyText);
    }
    // The first-time wizard, opened on the home thread when the host starts
    // the conference's audio.
    HWND OpenWizard()
    {
        Join(ReadyText());
        std::vector<HWND> dialogs = ThreadDialogs();
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
    void Delete() { m_pComponent->Delete(); }
    // Runs a host call on a thread of its own, while this thread runs its
    // messages or not; how long it took.
    DWORD OnHostThread(const std::function<void()>& call, bool bPumpMeanwhile)
    {
        const DWORD dwStart = GetTickCount();
        std::atomic<bool> bDone{false};
        std::thread host([&] {
            call();
            bDone = true;
        });
        if (bPumpMeanwhile)
            support::PumpMessagesUntil([&] { return bDone.load(); }, 3 * HOME_WAIT_MS);
        host.join();
        return GetTickCount() - dwStart;
    }

protected:
    // No device named: the set-up is pending.
    ScopedDefaultConfig m_Config;
    ScopedLanguageFolder m_Language{{{L"strOK", L"OK"}}};
    HostParentWindow m_Parent;
    std::unique_ptr<LoadedHarness> m_pComponent;
    // The controller's message window.
    HWND m_hHome = nullptr;
};

} // namespace

// The first-time wizard after a negotiation on the SDK's own thread: the
// event returns at once, the window is the home thread's and ticks while
// that thread runs its messages; console close from another thread is
// answered while it does; the deletion leaves no window.
TEST_F(WizardThreads, FirstTimeWizardAfterANegotiationOpensOnTheHomeThread)
{
    Join(MIX2_READY);
    ASSERT_TRUE(ThreadDialogs().empty());
    TraceCapture trace;
    const DWORD dwStart = GetTickCount();
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF, COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0, nullptr, 0));
    EXPECT_LT(GetTickCount() - dwStart, 1000u);
    EXPECT_TRUE(ThreadDialogs().empty());
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::SetAudioWizard ==> the home thread is asked to open the wizard").size())
        << trace.Dump();

    ASSERT_TRUE(support::PumpMessagesUntil([] { return ThreadDialogs().size() == 1; }, HOME_WAIT_MS));
    HWND hWizard = ThreadDialogs()[0];
    EXPECT_TRUE(IsWindowVisible(hWizard));
    EXPECT_EQ(m_Parent.Handle(), GetParent(hWizard));
    bool bAllOnHome = false;
    const int nBefore = LevelQueries(GetCurrentThreadId(), &bAllOnHome);
    support::PumpMessagesFor(700);
    const int nPumped = LevelQueries(GetCurrentThreadId(), &bAllOnHome);
    EXPECT_GE(nPumped - nBefore, 6);
    EXPECT_TRUE(bAllOnHome);
    // Without the home thread's loop the timer does not run.
    Sleep(500);
    EXPECT_EQ(nPumped, LevelQueries(GetCurrentThreadId(), &bAllOnHome));

    const DWORD dwClose = OnHostThread([this] { Send(CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE); }, true);
    EXPECT_LT(dwClose, HOME_WAIT_MS);
    EXPECT_FALSE(IsWindow(hWizard));
    EXPECT_FALSE(trace.Contains("did not answer the close request"));

    Delete();
    EXPECT_TRUE(ThreadDialogs().empty());
    EXPECT_FALSE(IsWindow(m_hHome));
}

// A posted request checks, when it runs, what held when it was posted.
TEST_F(WizardThreads, PostedRequestIsCheckedWhenItRuns)
{
    const struct {
        const char* pszName;
        std::function<void(WizardThreads&)> meanwhile;
        size_t nDialogs;
        const char* pszLine;
    } cases[] = {
        {"audio stopped meanwhile", [](WizardThreads& t) { t.Send(AUDIO_CMD_ID_STOP_AUDIO); }, 0,
         "CAudioCtrl::OpenRequestedWizard ==> conference audio is not started any more"},
        {"controller deleted meanwhile", [](WizardThreads& t) { t.OnHostThread([&t] { t.Delete(); }, false); }, 0,
         "CAudioCtrl::HomeWindowProc ==> the controller that asked for the wizard is gone"},
        {"a wizard opened meanwhile", [](WizardThreads& t) { t.Send(AUDIO_CMD_ID_IS_SET_AUDIO); }, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Join(MIX2_READY);
        ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF, COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0, nullptr, 0));
        c.meanwhile(*this);
        std::vector<HWND> before = ThreadDialogs();
        TraceCapture trace;
        support::PumpMessagesFor(300);
        EXPECT_EQ(c.nDialogs, ThreadDialogs().size());
        EXPECT_EQ(before, ThreadDialogs());
        if (c.pszLine != nullptr) {
            EXPECT_EQ(2, trace.SingleLineLevel(c.pszLine)) << trace.Dump();
        }
        EXPECT_FALSE(trace.Contains("CAudioCtrl::SetAudioWizard ==> begin")) << trace.Dump();
    }
}

// Console close from a thread whose call the home thread does not answer
// returns after its bound with a level-0 line.
TEST_F(WizardThreads, ConsoleCloseFromAnotherThreadIsBounded)
{
    HWND hWizard = OpenWizard();
    ASSERT_NE(nullptr, hWizard);
    TraceCapture trace;
    const DWORD dwClose = OnHostThread([this] { Send(CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE); }, false);
    EXPECT_GE(dwClose, HOME_WAIT_MS - 100);
    EXPECT_LT(dwClose, 2 * HOME_WAIT_MS);
    ASSERT_EQ(1u, trace.Find("CAudioCtrl::OnBeforeConsoleClose ==> the wizard did not answer the close request within "
                             "3000 ms")
                      .size())
        << trace.Dump();
    EXPECT_EQ(0, trace.Find("did not answer the close request")[0].nLevel);
    support::PumpMessagesFor(200);
}

// The host's command shows or hides the wizard in use; from another thread without
// waiting for the home thread, which carries it out when it runs.
TEST_F(WizardThreads, ShowCommandFollowsTheWizardInUse)
{
    HWND hWizard = OpenWizard();
    ASSERT_NE(nullptr, hWizard);
    Send(CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 0);
    EXPECT_FALSE(IsWindowVisible(hWizard));
    Send(CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 7);
    EXPECT_TRUE(IsWindowVisible(hWizard));

    const DWORD dwHide = OnHostThread([this] { Send(CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 0); }, false);
    EXPECT_LT(dwHide, 1000u);
    EXPECT_TRUE(support::PumpMessagesUntil([&] { return !IsWindowVisible(hWizard); }, HOME_WAIT_MS));
    OnHostThread([this] { Send(CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 1); }, false);
    EXPECT_TRUE(support::PumpMessagesUntil([&] { return IsWindowVisible(hWizard) != FALSE; }, HOME_WAIT_MS));

    // Closed: no wizard in use, nothing to show.
    ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
    EXPECT_FALSE(IsWindowVisible(hWizard));
    Send(CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 1);
    OnHostThread([this] { Send(CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, 1); }, true);
    support::PumpMessagesFor(100);
    EXPECT_FALSE(IsWindowVisible(hWizard));
}

// Deleting the controller while its wizard is open, from the SDK's thread
// (inside an event) and from another host thread: the home thread deletes
// the wizard and its message window while it runs its messages.
TEST_F(WizardThreads, DeletionOffTheHomeThreadWhileTheWizardIsOpen)
{
    for (bool bFromSdkThread : {true, false}) {
        SCOPED_TRACE(bFromSdkThread ? "from the SDK's thread" : "from a host thread");
        TearDown();
        SetUp();
        ASSERT_NE(nullptr, OpenWizard());
        TraceCapture trace;
        if (bFromSdkThread) {
            m_pComponent->m_ComMgr.SetAnswer(CONF_COM_IID_PHONE, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT,
                                             [this](const HostCommand&) {
                                                 Delete();
                                                 return 0;
                                             });
            int nTicket = vako_sim_post_event(CONF, COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, 0, 0, nullptr, 0);
            ASSERT_GT(nTicket, 0);
            EXPECT_TRUE(
                support::PumpMessagesUntil([nTicket] { return vako_sim_wait_event(nTicket, 0) == 0; }, HOME_WAIT_MS));
            EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::~CAudioCtrl() ==> deleted inside an SDK event, "
                                               "vako_conf_sdk.dll stays loaded"))
                << trace.Dump();
        } else {
            EXPECT_LT(OnHostThread([this] { Delete(); }, true), HOME_WAIT_MS);
            EXPECT_TRUE(trace.Contains("free vako_conf_sdk.dll successfully")) << trace.Dump();
        }
        EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::~CAudioCtrl()").size());
        EXPECT_TRUE(ThreadDialogs().empty());
        EXPECT_FALSE(IsWindow(m_hHome));
        EXPECT_FALSE(trace.Contains("did not delete the wizard"));
    }
}

// A deletion whose request the home thread does not answer in time leaves
// the wizard, its window and the SDK's DLL as they are, with a level-0
// line; without a wizard a deletion off the home thread returns at once and
// the home thread destroys its window later.
TEST_F(WizardThreads, DeletionOffTheHomeThreadNeverWaitsForEver)
{
    ASSERT_NE(nullptr, OpenWizard());
    TraceCapture trace;
    const DWORD dwDelete = OnHostThread([this] { Delete(); }, false);
    EXPECT_GE(dwDelete, HOME_WAIT_MS - 100);
    EXPECT_LT(dwDelete, 2 * HOME_WAIT_MS);
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::ReleaseWizardAndHome ==> the home thread did not delete the wizard "
                                       "within 3000 ms, error=1460: the wizard and the message window stay allocated"))
        << trace.Dump();
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::~CAudioCtrl() ==> the wizard was not deleted, vako_conf_sdk.dll "
                                       "stays loaded"))
        << trace.Dump();
    support::PumpMessagesFor(300);

    TearDown();
    SetUp();
    ASSERT_TRUE(IsWindow(m_hHome));
    EXPECT_LT(OnHostThread([this] { Delete(); }, false), 1000u);
    EXPECT_TRUE(IsWindow(m_hHome));
    EXPECT_TRUE(support::PumpMessagesUntil([this] { return !IsWindow(m_hHome); }, HOME_WAIT_MS));
}

// Once a controller made its message window, the DLL stays loaded: a
// message queued for that window never reaches unmapped code.
TEST_F(WizardThreads, DllStaysLoadedOnceAControllerMadeItsWindow)
{
    Delete();
    m_pComponent->Library().Unload();
    EXPECT_NE(nullptr, GetModuleHandleW(L"Amblex.dll"));
}

// A view made on a thread that has ended leaves no home window to ask: a
// wizard request from another thread writes a level-0 line and opens
// nothing, on no thread.
TEST_F(WizardThreads, RequestWithoutAHomeWindowOpensNothing)
{
    Delete();
    std::thread maker([this] {
        ScopedCurrentFolder skin(AudioSkinFolder());
        m_pComponent.reset(new LoadedHarness(m_Language.LanguagePath(), m_Parent.Handle()));
    });
    maker.join();
    ASSERT_TRUE(m_pComponent->Exists());
    m_pComponent->Native().m_nUserID = HARNESS_USER_ID;
    TraceCapture trace;
    Join(ReadyText());
    support::PumpMessagesFor(300);
    EXPECT_TRUE(ThreadDialogs().empty());
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_begin_wizard"));
    const std::vector<TraceLine> lines =
        trace.Find("CAudioCtrl::SetAudioWizard ==> the home thread cannot be asked to open the wizard");
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(0, lines[0].nLevel);
}
