// The level timer: both levels drawn every 150 ms while the thread runs its
// messages, the low 16 bits as a signed number, a refusing slider logged at
// each tick, nothing once the run is closed, and a tick for a window that
// names no wizard.
#include "WizardFixture.h"

#include "vako_sim.h"

namespace {

int LevelQueries(const ControllerHarness& h, int nType)
{
    const std::string strTail = "," + std::to_string(nType) + ")";
    int nCount = 0;
    for (const std::string& strCall : h.SdkCallsOf("vako_conf_audio_get_level")) {
        if (strCall.size() >= strTail.size() && strCall.compare(strCall.size() - strTail.size(), strTail.size(), strTail) == 0)
            ++nCount;
    }
    return nCount;
}

} // namespace

TEST_F(WizardTest, TimerDrawsTheLowSixteenBitsAsASignedLevel)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    const struct {
        uint32_t nLevel;
        int nDrawn;
    } cases[] = {{0x12345, 0x2345}, {0x1FFFF, -1}, {0x8000, -32768}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLevel);
        vako_sim_set_level(0, c.nLevel);
        vako_sim_set_level(1, c.nLevel);
        EXPECT_TRUE(PumpUntil([&] {
            return SkinState("slbAudioInput").nLevel == c.nDrawn && SkinState("slbAudioOutput").nLevel == c.nDrawn;
        }));
    }
}

// Ticks come about every 150 ms on the home thread, two queries each; a tick writes no line unless a slider refuses its
// level, and then one per tick.
TEST_F(WizardTest, TimerTicksAboutEvery150msAndLogsOnlyARefusal)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    H().ClearLogs();
    TraceCapture trace;
    const DWORD dwStart = GetTickCount();
    Pump(1500);
    const DWORD dwElapsed = GetTickCount() - dwStart;
    const int nTicks = LevelQueries(H(), 0);
    EXPECT_EQ(nTicks, LevelQueries(H(), 1));
    // Loose bounds: the machine is shared.
    EXPECT_GE(nTicks, static_cast<int>(dwElapsed / 150) - 4);
    EXPECT_LE(nTicks, static_cast<int>(dwElapsed / 150) + 1);
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
    for (int i = 0; i < vako_sim_total_calls(); ++i) {
        char szCall[128] = {0};
        vako_sim_get_call(i, szCall, sizeof(szCall), nullptr);
        if (std::string(szCall).find("vako_conf_audio_get_level(") == 0) {
            EXPECT_EQ(GetCurrentThreadId(), vako_sim_get_call_thread(i)) << szCall;
        }
    }

    zorvi_sim_script("DUICtrl", "slbAudioInput", 305, ZORVI_SIM_FAIL, 0);
    H().ClearLogs();
    trace.Clear();
    Pump(800);
    const int nRefusedTicks = LevelQueries(H(), 0);
    EXPECT_GE(nRefusedTicks, 2);
    EXPECT_EQ(static_cast<size_t>(nRefusedTicks),
              trace.WithMessage("CAudioWiz::ShowVoiceLevel ==> m_pSlbInput->SetStatePos error!").size());
    EXPECT_TRUE(trace.WithMessage("CAudioWiz::ShowVoiceLevel ==> m_pSlbOutput->SetStatePos error!").empty());
}

TEST_F(WizardTest, NoTickAfterTheRunIsClosed)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    Pump(400);
    ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
    H().ClearLogs();
    zorvi_sim_reset();
    Pump(700);
    EXPECT_EQ(0, LevelQueries(H(), 0));
    EXPECT_TRUE(SkinCallsOf({"SetStatePos"}).empty());
}

// The procedure acts only on its own timer, and only for a window that
// names its wizard.
TEST_F(WizardTest, TickForAWindowWithoutItsWizard)
{
    StartConference();
    HWND hBare = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hBare);
    TraceCapture trace;
    TimeProc(hBare, WM_TIMER, 3, 0);
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
    TimeProc(hBare, WM_TIMER, 2, 0);
    EXPECT_EQ(0, trace.SingleLineLevel("TimeProc ==> GetProp failed!")) << trace.Dump();
    EXPECT_EQ(0, LevelQueries(H(), 0));
    DestroyWindow(hBare);
}
