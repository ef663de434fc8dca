// How a run ends, one table: OK, Cancel, Close, Esc, WM_CLOSE and console
// close, in a conference, in a conference whose device set-up is pending
// (the first-time wizard) and in box. For each: the SDK calls in order with
// their handles, the configuration, the window, the in-box call, the
// pending mark, the controller's devices afterwards and a later host volume
// command.
#include "WizardFixture.h"

#include "HostWizardRun.h"
#include "vako_sim.h"

extern "C" void __cdecl SetAudioWizardInBox(int nLangID, HWND hParent);

namespace {

enum class Closing { Ok, Cancel, Close, Esc, WmClose, ConsoleClose };
enum class Run { Conference, Pending, InBox };
enum class WindowAfter { Hidden, Shown, Gone };

struct ClosingCase {
    Closing closing;
    Run run;
    bool bApplies;
    WindowAfter window;
};

const ClosingCase CLOSING_CASES[] = {
    {Closing::Ok, Run::Conference, true, WindowAfter::Hidden},
    {Closing::Cancel, Run::Conference, false, WindowAfter::Hidden},
    {Closing::Close, Run::Conference, false, WindowAfter::Hidden},
    {Closing::Esc, Run::Conference, false, WindowAfter::Shown},
    {Closing::WmClose, Run::Conference, false, WindowAfter::Gone},
    {Closing::ConsoleClose, Run::Conference, false, WindowAfter::Gone},
    // Cancel, Close and Esc of a first run apply; WM_CLOSE always cancels.
    {Closing::Ok, Run::Pending, true, WindowAfter::Hidden},
    {Closing::Cancel, Run::Pending, true, WindowAfter::Hidden},
    {Closing::Close, Run::Pending, true, WindowAfter::Hidden},
    {Closing::Esc, Run::Pending, true, WindowAfter::Shown},
    {Closing::WmClose, Run::Pending, false, WindowAfter::Gone},
    {Closing::ConsoleClose, Run::Pending, false, WindowAfter::Gone},
    // In box the dialog ends; Esc leaves it.
    {Closing::Ok, Run::InBox, true, WindowAfter::Gone},
    {Closing::Cancel, Run::InBox, false, WindowAfter::Gone},
    {Closing::Close, Run::InBox, false, WindowAfter::Gone},
    {Closing::Esc, Run::InBox, false, WindowAfter::Shown},
    {Closing::WmClose, Run::InBox, false, WindowAfter::Gone},
};

const char* Name(Closing closing)
{
    switch (closing) {
    case Closing::Ok:
        return "OK";
    case Closing::Cancel:
        return "Cancel";
    case Closing::Close:
        return "Close";
    case Closing::Esc:
        return "Esc";
    case Closing::WmClose:
        return "WM_CLOSE";
    case Closing::ConsoleClose:
        return "console close";
    }
    return "";
}

const char* Name(Run run)
{
    return run == Run::Conference ? "conference" : run == Run::Pending ? "set-up pending" : "in box";
}

const std::string CLOSE_TEST_DEVICES[] = {"vako_conf_audio_close_mic(0)", "vako_conf_audio_close_speaker(0)"};

// The SDK's calls from the closing on. The test devices close first on
// handle 0; applied in a conference, the chosen devices ("Mic B" 22,
// "Speaker B" 32) are switched to on the conference (5); cancelled, the
// controller's devices and the volumes found at showing (60, 70) are set
// on handle 0, the test devices closed again and the controller's devices
// opened once more on the conference.
std::vector<std::string> ExpectedSdkCalls(const ClosingCase& c)
{
    std::vector<std::string> calls(std::begin(CLOSE_TEST_DEVICES), std::end(CLOSE_TEST_DEVICES));
    auto add = [&calls](std::initializer_list<const char*> more) { calls.insert(calls.end(), more.begin(), more.end()); };
    if (c.run == Run::Conference && c.bApplies)
        add({"vako_conf_audio_close_mic(5)", "vako_conf_audio_open_mic(5,22)", "vako_conf_audio_close_speaker(5)",
             "vako_conf_audio_open_speaker(5,32)"});
    if (c.run == Run::Pending && c.bApplies)
        add({"vako_conf_audio_open_mic(5,22)", "vako_conf_audio_close_speaker(5)", "vako_conf_audio_open_speaker(5,32)"});
    if (c.run != Run::InBox && !c.bApplies) {
        // A first run's microphone has no id yet: it is looked up when opened.
        add({c.run == Run::Pending ? "vako_conf_audio_open_mic(0,10000)" : "vako_conf_audio_open_mic(0,21)",
             "vako_conf_audio_set_system_mic_volume(0,60)", "vako_conf_audio_open_speaker(0,31)",
             "vako_conf_audio_set_system_speaker_volume(0,70)", "vako_conf_audio_close_mic(0)",
             "vako_conf_audio_close_speaker(0)", "vako_conf_audio_open_mic(5,21)",
             "vako_conf_audio_open_speaker(5,31)"});
    }
    calls.push_back("vako_conf_audio_end_wizard()");
    return calls;
}

class WizardClosing : public WizardTest {
protected:
    // The dialog of the newest layout, once it shows its lists.
    static HWND ShownWizardDialog()
    {
        ZorviSimCtrlState state = {};
        if (zorvi_sim_get_state("cbxAudioOutput", &state) != 0 || state.hWnd == nullptr || state.nItemCount != 2)
            return nullptr;
        HWND hDialog = GetAncestor(state.hWnd, GA_ROOT);
        return IsWindowVisible(hDialog) ? hDialog : nullptr;
    }

    // The user chooses "Mic B" and "Speaker B" and moves the microphone's
    // volume to 35.
    void ChooseAndMove()
    {
        ASSERT_EQ(0, zorvi_sim_user_select("cbxAudioInput", 1));
        ASSERT_EQ(0, zorvi_sim_user_select("cbxAudioOutput", 1));
        ASSERT_EQ(0, zorvi_sim_release_slider("slbAudioInput", 35));
    }

    void Close(Closing closing, HWND hDialog)
    {
        switch (closing) {
        case Closing::Ok:
            ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
            break;
        case Closing::Cancel:
            ASSERT_EQ(0, zorvi_sim_user_click("btnCancel"));
            break;
        case Closing::Close:
            ASSERT_EQ(0, zorvi_sim_user_click("btnClose"));
            break;
        case Closing::Esc:
            ASSERT_EQ(0, zorvi_sim_post_key(VK_ESCAPE));
            break;
        case Closing::WmClose:
            SendMessageW(hDialog, WM_CLOSE, 0, 0);
            break;
        case Closing::ConsoleClose:
            H().Send(confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE);
            break;
        }
    }

    void CheckConfiguration(const ClosingCase& c)
    {
        EXPECT_EQ(c.bApplies ? L"Mic B" : L"Mic A", ControllerHarness::ConfigValue(L"Mic_Device"));
        EXPECT_EQ(c.bApplies ? L"Speaker B" : L"Speaker A", ControllerHarness::ConfigValue(L"Speaker_Device"));
        const bool bRestored = c.run != Run::InBox && !c.bApplies;
        EXPECT_EQ(bRestored ? L"60" : L"35", ControllerHarness::ConfigValue(L"Mic_Volume"));
    }

    void RunInConference(const ClosingCase& c);
    void RunInBox(const ClosingCase& c);
};

void WizardClosing::RunInConference(const ClosingCase& c)
{
    RestartHarness();
    StartConference(c.run == Run::Conference);
    if (c.run == Run::Conference) {
        ASSERT_NE(nullptr, OpenWizard());
    }
    ASSERT_TRUE(WizardShown());
    ASSERT_EQ(c.run == Run::Pending, H().Ctrl().m_bNeedSetDevice);
    ChooseAndMove();
    HWND hWizard = WizardWindow();
    H().ClearLogs();
    TraceCapture trace;
    Close(c.closing, hWizard);
    EXPECT_TRUE(PumpUntil([&] { return Wizard()->m_bRunClosed; }));

    EXPECT_EQ(ExpectedSdkCalls(c), SdkActions(H()));
    CheckConfiguration(c);
    EXPECT_EQ(c.window == WindowAfter::Gone, !IsWindow(hWizard));
    EXPECT_EQ(c.window == WindowAfter::Shown, IsWindow(hWizard) && IsWindowVisible(hWizard));
    const bool bFirstTimeLine = c.run == Run::Pending && c.bApplies && c.closing != Closing::Ok;
    EXPECT_EQ(bFirstTimeLine ? 1u : 0u, trace.Find("this is your first time joining a meemting but not set device!").size());
    EXPECT_FALSE(H().Ctrl().m_bNeedSetDevice);
    EXPECT_FALSE(H().Ctrl().m_bAudioWizShown);

    // The microphone's opening is answered: both devices are open again.
    H().Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    EXPECT_EQ(LOCAL_DEVICE_OPENED, H().Ctrl().micCurrentStatus);
    EXPECT_EQ(LOCAL_DEVICE_OPENED, H().Ctrl().speakerCurrentStatus);
    // The host's next volume for the microphone is not taken for the one it
    // had: the wizard's last volume is the controller's.
    const int nHostVolume = c.bApplies ? 80 : 35;
    H().ClearLogs();
    H().Send(confhost::AUDIO_CMD_ID_SET_VOLUME, nHostVolume, 0);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_system_mic_volume(5," + std::to_string(nHostVolume) + ")"},
              H().SdkCallsOf("vako_conf_audio_set_system_mic_volume"));

    if (c.closing == Closing::Esc) {
        // After Esc, OK only hides the window: nothing is applied again.
        H().ClearLogs();
        ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
        EXPECT_FALSE(IsWindowVisible(hWizard));
        EXPECT_TRUE(SdkActions(H()).empty());
    }
}

void WizardClosing::RunInBox(const ClosingCase& c)
{
    zorvi_sim_reset();
    SetWizardDevices({"Mic A", "Mic B"}, {"Speaker A", "Speaker B"});
    vako_sim_set_volume(0, 60);
    vako_sim_set_volume(1, 70);
    ControllerHarness::WriteConfig(ControllerHarness::CONFERENCE_DEVICES_CONFIG);
    confhost::InBoxWizardRun run(SetAudioWizardInBox, 2052, m_pParent->Handle());
    HWND hDialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (hDialog = ShownWizardDialog()) != nullptr; }));
    EXPECT_EQ(run.ThreadId(), GetWindowThreadProcessId(hDialog, nullptr));
    // The host's window is the dialog's owner and waits for it.
    EXPECT_EQ(m_pParent->Handle(), GetParent(hDialog));
    EXPECT_FALSE(IsWindowEnabled(m_pParent->Handle()));
    ChooseAndMove();
    H().ClearLogs();
    TraceCapture trace;
    Close(c.closing, hDialog);
    const bool bReturns = c.window == WindowAfter::Gone;
    EXPECT_EQ(bReturns, run.WaitReturned(bReturns ? 5000 : 300));
    if (!bReturns) {
        EXPECT_TRUE(PumpUntil([&] { return trace.Contains("close the wizard in box"); }));
    }

    EXPECT_EQ(ExpectedSdkCalls(c), SdkActions(H()));
    CheckConfiguration(c);
    EXPECT_EQ(c.window == WindowAfter::Shown, IsWindow(hDialog) && IsWindowVisible(hDialog));
    EXPECT_EQ(1u, trace.WithMessage("CAudioWiz::CloseAudioWizard ==> close the wizard in box ").size()) << trace.Dump();
    EXPECT_FALSE(trace.Contains("first time joining"));
    if (!bReturns) {
        // After Esc, Cancel ends the dialog without a second close.
        H().ClearLogs();
        ASSERT_EQ(0, zorvi_sim_user_click("btnCancel"));
        EXPECT_TRUE(run.WaitReturned(5000));
        EXPECT_TRUE(SdkActions(H()).empty());
    }
    // Its owner works again.
    EXPECT_TRUE(IsWindowEnabled(m_pParent->Handle()));
}

} // namespace

TEST_F(WizardClosing, EveryWayARunEnds)
{
    ASSERT_TRUE(WriteLanguageFile(confhost::InBoxLanguageFolder(L"zh-CN"), WizardTexts()));
    for (const ClosingCase& c : CLOSING_CASES) {
        SCOPED_TRACE(std::string(Name(c.closing)) + ", " + Name(c.run));
        if (c.run == Run::InBox)
            RunInBox(c);
        else
            RunInConference(c);
    }
}

// A test device that the SDK refused to close is still open: the
// controller's device on that side counts as it did and is not opened
// again; the side the SDK closed is reopened.
TEST_F(WizardClosing, RefusedTestCloseKeepsTheControllersDevice)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    vako_sim_set_result("vako_conf_audio_close_mic", 1423);
    H().ClearLogs();
    ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
    EXPECT_EQ((std::vector<std::string>{"vako_conf_audio_close_mic(0)", "vako_conf_audio_close_speaker(0)",
                                        "vako_conf_audio_open_speaker(5,31)", "vako_conf_audio_end_wizard()"}),
              SdkActions(H()));
    EXPECT_EQ(LOCAL_DEVICE_OPENED, H().Ctrl().micCurrentStatus);
    EXPECT_EQ(LOCAL_DEVICE_OPENED, H().Ctrl().speakerCurrentStatus);
}

namespace {

// The local microphone states the conference manager was told, in order.
std::vector<uint32_t> ReportedMicStates(const ControllerHarness& h)
{
    std::vector<uint32_t> vecStates;
    for (const confhost::HostCommand& cmd :
         h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS))
        vecStates.push_back(cmd.UserAudioStatus().nStatus);
    return vecStates;
}

} // namespace

// The test close on handle 0 closed the open microphone: the conference
// manager hears at once that it is closed (1), and that it is open (2) only
// once the SDK's result for its reopening came.
TEST_F(WizardClosing, HostHearsOfTheTestCloseBeforeTheMicrophoneReopens)
{
    StartConference();
    ASSERT_EQ(LOCAL_DEVICE_OPENED, H().Ctrl().micCurrentStatus);
    ASSERT_NE(nullptr, OpenWizard());
    H().ClearLogs();
    ASSERT_EQ(0, zorvi_sim_user_click("btnEnter"));
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, H().Ctrl().micCurrentStatus);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"}, H().SdkCallsOf("vako_conf_audio_open_mic"));
    EXPECT_EQ(std::vector<uint32_t>{1u}, ReportedMicStates(H()));

    H().Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    EXPECT_EQ(LOCAL_DEVICE_OPENED, H().Ctrl().micCurrentStatus);
    EXPECT_EQ((std::vector<uint32_t>{1u, 2u}), ReportedMicStates(H()));
}

// Cancel sets again only the volumes found at showing that are known: one
// the SDK did not give is left as the run left it.
TEST_F(WizardClosing, CancelRestoresOnlyKnownVolumes)
{
    StartConference();
    vako_sim_set_result("vako_conf_audio_get_system_mic_volume", 1423);
    ASSERT_NE(nullptr, OpenWizard());
    ASSERT_FALSE(Wizard()->m_bInitMicVolumeKnown);
    ASSERT_EQ(0, zorvi_sim_release_slider("slbAudioInput", 35));
    H().ClearLogs();
    ASSERT_EQ(0, zorvi_sim_user_click("btnCancel"));
    EXPECT_TRUE(H().SdkCallsOf("vako_conf_audio_set_system_mic_volume").empty());
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_system_speaker_volume(0,70)"},
              H().SdkCallsOf("vako_conf_audio_set_system_speaker_volume"));
    EXPECT_EQ(L"35", ControllerHarness::ConfigValue(L"Mic_Volume"));
}

// Once Esc ended the run, the lists, the sliders and Test do nothing: they
// would open test devices outside the wizard mode that nothing closes.
TEST_F(WizardClosing, AfterEscOnlyTheWindowCloses)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    ASSERT_EQ(0, zorvi_sim_post_key(VK_ESCAPE));
    ASSERT_TRUE(PumpUntil([&] { return Wizard()->m_bRunClosed; }));
    ASSERT_TRUE(WizardShown());
    H().ClearLogs();
    ASSERT_EQ(0, zorvi_sim_user_select("cbxAudioInput", 1));
    ASSERT_EQ(0, zorvi_sim_user_select("cbxAudioOutput", 1));
    ASSERT_EQ(0, zorvi_sim_release_slider("slbAudioOutput", 20));
    ASSERT_EQ(0, zorvi_sim_user_click("btnTestAudioOutput"));
    EXPECT_TRUE(SdkActions(H()).empty());
    EXPECT_EQ(0, Wizard()->m_nInputIndex);
    EXPECT_FALSE(Wizard()->m_bTestPlaying);
    ASSERT_EQ(0, zorvi_sim_user_click("btnClose"));
    EXPECT_FALSE(WizardShown());
    EXPECT_TRUE(SdkActions(H()).empty());
}

// Deleting the controller while its wizard is open destroys the wizard's
// window without closing the run: no test device is closed, the wizard
// mode is left as it is.
TEST_F(WizardClosing, DeletingTheControllerDestroysAnOpenWizardWithoutClosingIt)
{
    StartConference();
    ASSERT_NE(nullptr, OpenWizard());
    HWND hWizard = WizardWindow();
    H().ClearLogs();
    TraceCapture trace;
    m_pHarness.reset();
    EXPECT_FALSE(IsWindow(hWizard));
    EXPECT_FALSE(trace.Contains("CAudioWiz::CloseAudioWizard")) << trace.Dump();
    EXPECT_FALSE(trace.Contains("CAudioWiz::CloseTestMic")) << trace.Dump();
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_end_wizard"));
    EXPECT_EQ(0u, ThreadDialogs().size());
}
