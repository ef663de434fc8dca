// The user's actions: the test sound, the sliders' volumes, the keys, the
// user-action lines, and notifications that carry no control of the
// wizard.
#include "WizardFixture.h"

#include "ExeDirectory.h"
#include "vako_sim.h"

namespace {

const std::string PLAY_PREFIX = "vako_conf_audio_play_file(0,\"";

std::string PlayCall()
{
    return PLAY_PREFIX + ToUtf8(support::ExeFolder()) + "test.wav\",1,-1,1)";
}

} // namespace

// Test plays "test.wav" of the executable's folder and stops it; a play or
// stop the SDK refuses keeps the state, and the next click tries again.
// Without an output device the button does nothing.
TEST_F(WizardTest, TestSound)
{
    struct Step {
        int32_t nPlayResult;
        int32_t nStopResult;
        std::vector<std::string> actions;
        bool bPlayingAfter;
    };
    const struct {
        const char* pszName;
        bool bNoOutput;
        std::vector<Step> steps;
    } cases[] = {
        {"play and stop", false,
         {{0, 0, {PlayCall()}, true}, {0, 0, {"vako_conf_audio_stop_play_file(0)"}, false},
          {0, 0, {PlayCall()}, true}}},
        {"failed play retried", false, {{1423, 0, {PlayCall()}, false}, {0, 0, {PlayCall()}, true}}},
        {"failed stop retried", false,
         {{0, 0, {PlayCall()}, true}, {0, 1423, {"vako_conf_audio_stop_play_file(0)"}, true},
          {0, 0, {"vako_conf_audio_stop_play_file(0)"}, false}}},
        {"no output device", true, {{0, 0, {}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        RestartHarness();
        StartConference();
        if (c.bNoOutput)
            SetWizardDevices({"Mic A"}, {});
        ASSERT_NE(nullptr, OpenWizard());
        for (const Step& step : c.steps) {
            vako_sim_set_result("vako_conf_audio_play_file", step.nPlayResult);
            vako_sim_set_result("vako_conf_audio_stop_play_file", step.nStopResult);
            H().ClearLogs();
            TraceCapture trace;
            ASSERT_EQ(0, zorvi_sim_user_click("btnTestAudioOutput"));
            EXPECT_EQ(step.actions, SdkActions(H()));
            EXPECT_EQ(step.bPlayingAfter, Wizard()->m_bTestPlaying);
            std::vector<TraceLine> actions = UserActionLines(trace, "CAudioWiz::OnDUIButtonUp btnTestAudioOutput");
            ASSERT_EQ(1u, actions.size()) << trace.Dump();
            EXPECT_EQ(2, actions[0].nLevel);
        }
    }
    EXPECT_TRUE(FileExists(GetExeDirectory() + L"test.wav"));
}

// Closing while the sound plays stops it before the wizard mode ends.
TEST_F(WizardTest, ClosingStopsTheTestSoundFirst)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    ASSERT_EQ(0, zorvi_sim_user_click("btnTestAudioOutput"));
    ASSERT_TRUE(Wizard()->m_bTestPlaying);
    H().ClearLogs();
    ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
    std::vector<std::string> actions = SdkActions(H());
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ("vako_conf_audio_stop_play_file(0)", actions.front());
    EXPECT_EQ("vako_conf_audio_end_wizard()", actions.back());
    EXPECT_FALSE(Wizard()->m_bTestPlaying);
}

// A released slider sets its side's volume on the wizard's binding, kept
// within 0 to 100 whatever the skin reports, and writes the configuration.
TEST_F(WizardTest, SliderVolumeIsClampedBeforeTheSdkAndTheFile)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    const struct {
        const char* pszSlider;
        LPARAM lPosition;
        const char* pszCall;
        const wchar_t* pwszKey;
        const wchar_t* pwszStored;
    } cases[] = {
        {"slbAudioInput", 35, "vako_conf_audio_set_system_mic_volume(0,35)", L"Mic_Volume", L"35"},
        {"slbAudioInput", 250, "vako_conf_audio_set_system_mic_volume(0,100)", L"Mic_Volume", L"100"},
        {"slbAudioOutput", -20, "vako_conf_audio_set_system_speaker_volume(0,0)", L"Speaker_Volume", L"0"},
        {"slbAudioOutput", 0x7FFFFFFF, "vako_conf_audio_set_system_speaker_volume(0,100)", L"Speaker_Volume", L"100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszSlider) + " " + std::to_string(c.lPosition));
        H().ClearLogs();
        TraceCapture trace;
        SendMessageW(WizardWindow(), 0x14E0, reinterpret_cast<WPARAM>(zorvi_sim_find_ctrl(c.pszSlider)), c.lPosition);
        EXPECT_EQ(std::vector<std::string>{c.pszCall}, SdkActions(H()));
        EXPECT_EQ(c.pwszStored, ControllerHarness::ConfigValue(c.pwszKey));
        EXPECT_EQ(1u, UserActionLines(trace, "CAudioWiz::OnSMSliderLButtonUp " + std::string(c.pszSlider)).size())
            << trace.Dump();
    }
    // The user's own release goes the same way.
    H().ClearLogs();
    ASSERT_EQ(0, zorvi_sim_release_slider("slbAudioInput", 42));
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_system_mic_volume(0,42)"}, SdkActions(H()));
}

// Notifications whose wParam is none of the wizard's controls are not read:
// nothing happens and no user-action line is written.
TEST_F(WizardTest, ForeignNotificationsDoNothing)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    H().ClearLogs();
    TraceCapture trace;
    for (UINT uMsg : {0x0404u, 0x0B01u, 0x14E0u}) {
        for (WPARAM wParam : {static_cast<WPARAM>(0), static_cast<WPARAM>(0x0BADF00D), static_cast<WPARAM>(8)}) {
            SCOPED_TRACE(std::to_string(uMsg) + " " + std::to_string(wParam));
            EXPECT_EQ(0, SendMessageW(WizardWindow(), uMsg, wParam, 50));
        }
    }
    EXPECT_TRUE(SdkActions(H()).empty());
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
    EXPECT_TRUE(WizardShown());
    EXPECT_FALSE(Wizard()->m_bRunClosed);
}

// Enter writes its user-action line and nothing else: the window stays
// open and nothing is applied. Another key does nothing.
TEST_F(WizardTest, EnterOnlyLogs)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    ASSERT_EQ(0, zorvi_sim_user_select("cbxAudioInput", 1));
    H().ClearLogs();
    TraceCapture trace;
    ASSERT_EQ(0, zorvi_sim_post_key(VK_RETURN));
    ASSERT_EQ(0, zorvi_sim_post_key('A'));
    EXPECT_TRUE(PumpUntil([&] { return trace.Contains("HotKey = 13"); }));
    Pump(100);
    EXPECT_EQ(1u, UserActionLines(trace, "CAudioWiz::OnDUIHotKey HotKey = 13").size()) << trace.Dump();
    EXPECT_FALSE(trace.Contains("HotKey = 65"));
    EXPECT_TRUE(SdkActions(H()).empty());
    EXPECT_TRUE(WizardShown());
    EXPECT_FALSE(Wizard()->m_bRunClosed);
    EXPECT_EQ(L"Mic A", H().Ctrl().GetMicrophoneName());
}
