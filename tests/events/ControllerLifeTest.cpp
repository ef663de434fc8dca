// The life of the controller that Amblex.dll creates while SDK events run
// on the simulated SDK's own thread: deleted through the host while an
// event is in flight, from inside a handler, and after the host freed the
// DLL.
#include "LoadedHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace confhost;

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

// The controller created by Amblex.dll through the host, deleted through it.
class ControllerLife : public ::testing::Test {
protected:
    void SetUp() override
    {
        vako_sim_reset();
        ComponentHarness::PrepareProgramFolder();
        ComponentHarness::UseConferenceDevices();
        m_pHost.reset(new LoadedHarness());
        ASSERT_TRUE(m_pHost->Loaded());
        ASSERT_TRUE(m_pHost->Exists());
    }
    void TearDown() override
    {
        m_pHost.reset();
        vako_sim_reset();
    }

    // In a conference with audio started and the microphone allowed, so
    // that the pool's report opens the microphone.
    void StartConference() { m_pHost->Join(CONF_A, ReadyText()); }
    void Delete() { m_pHost->Delete(); }
    bool Create() { return m_pHost->Create(); }

    std::unique_ptr<LoadedHarness> m_pHost;
};

} // namespace

// A deletion while an event is being handled on the SDK's thread waits for
// the handler; an event after it finds no controller.
TEST_F(ControllerLife, DeletionWaitsForTheEventInFlight)
{
    StartConference();
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    TraceCapture trace;
    int nTicket = vako_sim_post_event(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4, 0, nullptr, 0);
    ASSERT_GT(nTicket, 0);
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));

    std::thread deleter([this] { Delete(); });
    EXPECT_TRUE(WaitForLine(trace, "CAudioCtrlEventGuard::Withdraw ==> waiting for SDK events in flight: 1"))
        << trace.Dump();
    EXPECT_FALSE(trace.Contains("CAudioCtrl::~CAudioCtrl()"));
    vako_sim_release_entry("vako_conf_audio_open_mic");
    deleter.join();
    EXPECT_EQ(0, vako_sim_wait_event(nTicket, VAKO_SIM_WAIT_DEFAULT));

    std::vector<std::string> vecMessages = trace.Messages();
    const int nEventEnd = IndexOf(vecMessages, "===meeting=== DSCtrl = 2708");
    const int nDestroyed = IndexOf(vecMessages, "CAudioCtrl::~CAudioCtrl()");
    ASSERT_NE(-1, nEventEnd) << trace.Dump();
    ASSERT_NE(-1, nDestroyed) << trace.Dump();
    EXPECT_LT(nEventEnd, nDestroyed);
    EXPECT_NE(-1, IndexOf(vecMessages, "CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll successfully"));

    trace.Clear();
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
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
    int nTicket = vako_sim_post_event(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4, 0, nullptr, 0);
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));
    Delete();
    EXPECT_EQ(0,
              trace.SingleLineLevel("CAudioCtrlEventGuard::Withdraw ==> SDK events still in flight: 1, the "
                                    "controller stays allocated"))
        << trace.Dump();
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
    m_pHost->m_ComMgr.SetAnswer(CONF_COM_IID_PHONE, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT,
                                [this, &bDeleted](const HostCommand&) {
                                    Delete();
                                    bDeleted = true;
                                    return 0;
                                });
    TraceCapture trace;
    ASSERT_EQ(0,
              vako_sim_fire_event_on_thread(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, 0, 0, nullptr, 0));
    EXPECT_TRUE(bDeleted);
    std::vector<std::string> vecMessages = trace.Messages();
    const int nDeleteLine = IndexOf(vecMessages, "DeleteComponentInstance  Audio pAuCtrlBase = 00000000");
    const int nEventEnd = IndexOf(vecMessages, "===meeting=== DSCtrl = 2711");
    const int nDestroyed = IndexOf(vecMessages, "CAudioCtrl::~CAudioCtrl()");
    ASSERT_NE(-1, nDeleteLine) << trace.Dump();
    ASSERT_NE(-1, nDestroyed) << trace.Dump();
    EXPECT_LT(nDeleteLine, nEventEnd);
    EXPECT_LT(nEventEnd, nDestroyed);
    EXPECT_EQ(1,
              trace.SingleLineLevel("CAudioCtrl::~CAudioCtrl() ==> deleted inside an SDK event, "
                                    "vako_conf_sdk.dll stays loaded"))
        << trace.Dump();
    EXPECT_FALSE(trace.Contains("free vako_conf_sdk.dll"));

    trace.Clear();
    ASSERT_EQ(0,
              vako_sim_fire_event_on_thread(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, 0, 0, nullptr, 0));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();

    // The next controller finds the SDK loaded and frees it when deleted.
    ASSERT_TRUE(Create());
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
    m_pHost->m_ComMgr.SetAnswer(CONF_COM_IID_PHONE, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT,
                                [this, &bReplaced](const HostCommand&) {
                                    Delete();
                                    bReplaced = Create();
                                    return 0;
                                });
    ASSERT_EQ(0,
              vako_sim_fire_event_on_thread(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, 0, 0, nullptr, 0));
    ASSERT_TRUE(bReplaced);
    m_pHost->m_ComMgr.ClearAnswers();
    m_pHost->m_ComMgr.ClearCommands();

    TraceCapture trace;
    // The new controller names no conference yet: an event of none is its.
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(0, COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, 0, 0, nullptr, 0));
    EXPECT_FALSE(trace.Contains("g_AudioCtrl = NULL")) << trace.Dump();
    EXPECT_EQ(1u, m_pHost->Sent(CONF_COM_IID_PHONE, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT).size()) << trace.Dump();
}

// The SDK keeps the callback it accepted for good; once it has, the DLL
// stays loaded, so that an event after the host deleted the component and
// freed the DLL finds no controller instead of unmapped code.
TEST_F(ControllerLife, EventAfterTheHostFreedTheDllFindsNoController)
{
    StartConference();
    Delete();
    m_pHost->Library().Unload();
    ASSERT_NE(nullptr, GetModuleHandleW(L"Amblex.dll"));
    TraceCapture trace;
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();
}

namespace {

// Refuses the creation of the controller's message window on this thread.
LRESULT CALLBACK RefuseMessageWindow(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        const CBT_CREATEWNDW* pCreate = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
        const wchar_t* pwszClass = pCreate->lpcs->lpszClass;
        if (!IS_INTRESOURCE(pwszClass) && std::wstring(pwszClass) == L"AmblexAudioCtrlHome")
            return 1;
    }
    return CallNextHookEx(nullptr, nCode, wParam, lParam);
}

} // namespace

// A controller that could not make its message window: the SDK's accepted
// callback alone keeps the DLL loaded after the host freed it, and a late
// event finds no controller. Runs in a process of its own, which nothing
// kept the DLL loaded in before.
TEST(ControllerLifeWithoutMessageWindow, EventAfterTheHostFreedTheDllFindsNoController)
{
    SKIP_UNLESS_TEST_COPY("events_dll_unpinned_tests");
    ASSERT_EQ(nullptr, GetModuleHandleW(L"Amblex.dll"));
    vako_sim_reset();
    ComponentHarness::PrepareProgramFolder();
    ComponentHarness::UseConferenceDevices();
    HHOOK hHook = SetWindowsHookExW(WH_CBT, RefuseMessageWindow, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, hHook);
    TraceCapture trace;
    LoadedHarness host;
    UnhookWindowsHookEx(hHook);
    ASSERT_TRUE(host.Exists());
    ASSERT_TRUE(trace.Contains("CAudioCtrl::CreateHomeWindow ==> no message window on the home thread"))
        << trace.Dump();

    host.Join(CONF_A, ReadyText());
    host.Delete();
    host.Library().Unload();
    ASSERT_NE(nullptr, GetModuleHandleW(L"Amblex.dll"));
    ASSERT_EQ(0, vako_sim_fire_event_on_thread(CONF_A, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL")) << trace.Dump();
    vako_sim_reset();
}
