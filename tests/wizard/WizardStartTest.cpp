// The start of the wizard's window: its dialog, the skin layout and the
// fourteen controls, the texts, the sliders' range and the emptied lists,
// the volumes found at showing, centring and showing; and a start that
// fails, in a conference and in box.
#include "WizardFixture.h"

#include "AudioApp.h"
#include "HostWizardRun.h"
#include "vako_sim.h"

#include <cstring>

extern "C" void __cdecl SetAudioWizardInBox(int nLangID, HWND hParent);

namespace {

std::string Hex(const void* p)
{
    char sz[16];
    snprintf(sz, sizeof(sz), "0x%08lX", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)));
    return sz;
}

const char* const NAMED_CONTROLS[] = {
    "cbxAudioInput", "cbxAudioOutput", "slbAudioInput", "slbAudioOutput", "btnTestAudioOutput",
    "btnEnter", "btnCancel", "btnClose", "stcTitle", "stcAudioInput", "stcAudioOutput",
    "stcSelectInputTips", "stcSelectOutputTips", "stcTips",
};

POINT Centre(const RECT& rc)
{
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

} // namespace

// The dialog of the wizard as the DLL carries it: an extended template in
// Chinese (2052) without controls, caption, system menu or visibility.
TEST(WizardDialog, TemplateIsABarePopupInTheDll)
{
    HMODULE hDll = LoadLibraryExW((support::ExeFolder() + L"Amblex.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, hDll);
    HRSRC hRes = FindResourceExW(hDll, RT_DIALOG, MAKEINTRESOURCEW(100),
                                 MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
    ASSERT_NE(nullptr, hRes);
    const unsigned char* pBytes = static_cast<const unsigned char*>(LockResource(LoadResource(hDll, hRes)));
    ASSERT_NE(nullptr, pBytes);
    std::vector<unsigned char> expected = {
        1,    0,    0xFF, 0xFF,             // version 1, extended
        0,    0,    0,    0,                // help id
        0,    0,    0,    0,                // extended style
        0x48, 0,    0,    0x80,             // WS_POPUP | DS_SETFONT | DS_FIXEDSYS
        0,    0,                            // no controls
        0,    0,    0,    0,                // at 0, 0
        0x3C, 0x01, 0xB4, 0,                // 316 by 180
        0,    0,    0,    0,    0, 0,       // no menu, no class, no caption
        8,    0,    0x90, 0x01, 0, 1,       // 8 point, weight 400, not italic, character set 1
    };
    for (wchar_t wch : std::wstring(L"MS Shell Dlg")) {
        expected.push_back(static_cast<unsigned char>(wch));
        expected.push_back(0);
    }
    expected.push_back(0);
    expected.push_back(0);
    ASSERT_LE(expected.size(), SizeofResource(hDll, hRes));
    EXPECT_EQ(expected, std::vector<unsigned char>(pBytes, pBytes + expected.size()));
    FreeLibrary(hDll);
}

// The layout goes on the dialog and is enabled once; the fourteen controls
// are looked up in order, the nine texts set in order, the ranges set and
// the lists emptied before anything is listed; the window has no system
// menu, is centred over its visible parent and shown.
TEST_F(WizardTest, StartBuildsTheLayoutAndSetsEverythingInOrder)
{
    StartConference();
    zorvi_sim_reset();
    ASSERT_NE(nullptr, OpenWizard());
    HWND hWizard = WizardWindow();
    std::vector<std::string> expected = {"ConfAudioUI.dui CreateDirectUI(\"ConfAudioSettingDui\"," + Hex(hWizard) + ")",
                                         "ConfAudioSettingDui EnableOption(-1)"};
    for (const char* pszName : NAMED_CONTROLS)
        expected.push_back("ConfAudioSettingDui GetCtrlByName(90000,\"" + std::string(pszName) + "\",-1)");
    for (const char* pszText :
         {"stcTitle SetText(\"Audio set-up\")", "stcAudioInput SetText(\"Microphone\")",
          "stcSelectInputTips SetText(\"Speak to see the level move\")", "stcAudioOutput SetText(\"Speaker\")",
          "stcSelectOutputTips SetText(\"Play the test sound\")", "stcTips SetText(\"Changes apply on OK\")",
          "btnEnter SetText(\"OK\")", "btnCancel SetText(\"Cancel\")", "btnTestAudioOutput SetText(\"Test\")",
          "slbAudioInput SetRange(0,100,-1)", "slbAudioOutput SetRange(0,100,-1)", "cbxAudioInput RemoveAll()",
          "cbxAudioOutput RemoveAll()", "cbxAudioInput SetEditText(\"\")", "cbxAudioOutput SetEditText(\"\")",
          "slbAudioInput SetPos(60)", "slbAudioOutput SetPos(70)", "cbxAudioInput AddItem(\"Mic A\",0,0)",
          "cbxAudioInput AddItem(\"Mic B\",1,0)", "cbxAudioInput SetCurSel(0)",
          "cbxAudioOutput AddItem(\"Speaker A\",0,0)", "cbxAudioOutput AddItem(\"Speaker B\",1,0)",
          "cbxAudioOutput SetCurSel(0)"})
        expected.push_back(pszText);
    EXPECT_EQ(expected, SkinCallsOf({"CreateDirectUI", "EnableOption", "GetCtrlByName", "SetText", "SetRange",
                                     "RemoveAll", "SetEditText", "SetPos", "AddItem", "SetCurSel"}));

    EXPECT_TRUE(IsWindowVisible(hWizard));
    EXPECT_EQ(0, GetWindowLongW(hWizard, GWL_STYLE) & WS_SYSMENU);
    EXPECT_EQ(m_pParent->Handle(), GetParent(hWizard));
    RECT rcWizard;
    RECT rcParent;
    GetWindowRect(hWizard, &rcWizard);
    GetWindowRect(m_pParent->Handle(), &rcParent);
    EXPECT_EQ(480, rcWizard.right - rcWizard.left);
    EXPECT_EQ(300, rcWizard.bottom - rcWizard.top);
    EXPECT_NEAR(Centre(rcParent).x, Centre(rcWizard).x, 1);
    EXPECT_NEAR(Centre(rcParent).y, Centre(rcWizard).y, 1);
    // The wizard finds itself through the window's property.
    EXPECT_EQ(Wizard(), GetPropW(hWizard, L"GET_AUDIOWIZ_WND"));
    EXPECT_EQ(0, zorvi_sim_violation_count());
}

// A hidden parent is no place to centre over: the work area is, and the
// window stays inside it.
TEST_F(WizardTest, HiddenParentCentresInTheWorkArea)
{
    StartConference();
    ShowWindow(m_pParent->Handle(), SW_HIDE);
    ASSERT_NE(nullptr, OpenWizard());
    RECT rcWizard;
    GetWindowRect(WizardWindow(), &rcWizard);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(WizardWindow(), MONITOR_DEFAULTTONEAREST), &info);
    EXPECT_NEAR(Centre(info.rcWork).x, Centre(rcWizard).x, 1);
    EXPECT_NEAR(Centre(info.rcWork).y, Centre(rcWizard).y, 1);
    EXPECT_TRUE(WizardShown());
}

// A key the language file lacks shows an empty text; the others are set.
TEST_F(WizardTest, MissingTextKeyShowsEmpty)
{
    IniKeys texts;
    for (const auto& text : WizardTexts()) {
        if (text.first != L"strCancel " && text.first != L"strSettingAudioTitle")
            texts.push_back(text);
    }
    ASSERT_TRUE(WriteLanguageFile(m_Language.LanguagePath(), texts));
    StartConference();
    TraceCapture trace;
    ASSERT_NE(nullptr, OpenWizard());
    EXPECT_STREQ("", SkinState("btnCancel").szText);
    EXPECT_STREQ("", SkinState("stcTitle").szText);
    EXPECT_STREQ("OK", SkinState("btnEnter").szText);
    EXPECT_STREQ("Changes apply on OK", SkinState("stcTips").szText);
    // The close button and the lists keep the skin's own texts.
    EXPECT_STREQ("\xC3\x97", SkinState("btnClose").szText);
    EXPECT_EQ(1u, trace.WithMessage("GetResInfo  failed! section name: ConfAudioDUI_Text, key name: strCancel ").size())
        << trace.Dump();
    EXPECT_TRUE(WizardShown());
}

// A slider that refuses its range and a list that refuses to empty each
// write their line; the start goes on.
TEST_F(WizardTest, RefusedRangesAndListsAreLoggedAndTheStartGoesOn)
{
    StartConference();
    for (const char* pszSlider : {"slbAudioInput", "slbAudioOutput"})
        zorvi_sim_script("DUICtrl", pszSlider, 208, ZORVI_SIM_FAIL, 0);
    for (const char* pszCombo : {"cbxAudioInput", "cbxAudioOutput"})
        zorvi_sim_script("DUICtrl", pszCombo, 206, ZORVI_SIM_FAIL, 0);
    TraceCapture trace;
    ASSERT_NE(nullptr, OpenWizard());
    for (const char* pszLine : {"CAudioWiz::OnInitDialog ==> m_pSlbInput->SetRange error!",
                                "CAudioWiz::OnInitDialog ==> m_pSlbOutput->SetRange error!",
                                "CAudioWiz::OnInitDialog ==> m_pCbxInput->RemoveAll error!",
                                "CAudioWiz::OnInitDialog ==> m_pCbxOutput->RemoveAll error!"})
        EXPECT_EQ(0, trace.SingleLineLevel(pszLine)) << pszLine << "\n" << trace.Dump();
    EXPECT_TRUE(WizardShown());
    EXPECT_TRUE(Wizard()->IsStarted());
    EXPECT_EQ(2, SkinState("cbxAudioOutput").nItemCount);
}

// The volume found at showing: a stored 0 to 100 stands, anything else asks
// the SDK (the speaker first), and a refused query leaves 80, not known.
TEST_F(WizardTest, VolumesAtShowing)
{
    struct Case {
        const char* pszName;
        const wchar_t* pwszConfig;
        bool bQueriesRefused;
        int nMic;
        int nSpeaker;
        std::vector<std::string> queries;
        bool bMicKnown;
        bool bSpeakerKnown;
    };
    const std::string strMicQuery = "vako_conf_audio_get_system_mic_volume(0,";
    const std::string strSpeakerQuery = "vako_conf_audio_get_system_speaker_volume(0,";
    const Case cases[] = {
        {"both absent", L"", false, 60, 70, {strSpeakerQuery, strMicQuery}, true, true},
        {"0 and 101", L"Mic_Volume=0\r\nSpeaker_Volume=101\r\n", false, 0, 70, {strSpeakerQuery}, true, true},
        {"-5 and 100", L"Mic_Volume=-5\r\nSpeaker_Volume=100\r\n", false, 60, 100, {strMicQuery}, true, true},
        {"33 and 77", L"Mic_Volume=33\r\nSpeaker_Volume=77\r\n", false, 33, 77, {}, true, true},
        {"query refused", L"", true, 80, 80, {strSpeakerQuery, strMicQuery}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        RestartHarness();
        StartConference(true, c.pwszConfig);
        if (c.bQueriesRefused) {
            vako_sim_set_result("vako_conf_audio_get_system_mic_volume", 1423);
            vako_sim_set_result("vako_conf_audio_get_system_speaker_volume", 1423);
        }
        ASSERT_NE(nullptr, OpenWizard());
        EXPECT_EQ(c.nMic, SkinState("slbAudioInput").nPos);
        EXPECT_EQ(c.nSpeaker, SkinState("slbAudioOutput").nPos);
        std::vector<std::string> queries;
        for (const std::string& strCall : H().SdkCalls()) {
            for (const std::string& strQuery : {strMicQuery, strSpeakerQuery}) {
                if (strCall.compare(0, strQuery.size(), strQuery) == 0)
                    queries.push_back(strQuery);
            }
        }
        EXPECT_EQ(c.queries, queries);
        EXPECT_EQ(c.bMicKnown, Wizard()->m_bInitMicVolumeKnown);
        EXPECT_EQ(c.bSpeakerKnown, Wizard()->m_bInitSpeakerVolumeKnown);
    }
}

namespace {

enum class StartFault { NoSkin, NoLayout, FirstControlMissing, LastControlMissing };

struct FailedStart {
    const char* pszName;
    StartFault fault;
    const char* pszCauseLine; // null when only the summary line tells
};

const FailedStart FAILED_STARTS[] = {
    {"no skin resource", StartFault::NoSkin, "CAudioWiz::LoadDUIWndControls ==> pDUIRes = NULL"},
    {"no layout", StartFault::NoLayout, "CAudioWiz::LoadDUIWndControls ==> m_pDirectUI = NULL"},
    {"first control missing", StartFault::FirstControlMissing, nullptr},
    {"last control missing", StartFault::LastControlMissing, nullptr},
};

// The fault for the object's life.
class ScopedStartFault {
public:
    explicit ScopedStartFault(StartFault fault) : m_pSavedRes(g_AudioApp.pAppDUIRes)
    {
        switch (fault) {
        case StartFault::NoSkin:
            g_AudioApp.pAppDUIRes = nullptr;
            break;
        case StartFault::NoLayout:
            zorvi_sim_script("DUIRes", "ConfAudioUI.dui", 9, ZORVI_SIM_FAIL, 0);
            break;
        case StartFault::FirstControlMissing:
            zorvi_sim_leave_out("cbxAudioInput");
            break;
        case StartFault::LastControlMissing:
            zorvi_sim_leave_out("stcTips");
            break;
        }
    }
    ~ScopedStartFault()
    {
        g_AudioApp.pAppDUIRes = m_pSavedRes;
        zorvi_sim_reset();
    }

private:
    DUIRes* m_pSavedRes;
};

// What every failed start leaves: its lines, no text set, no volume asked
// or set, the wizard mode begun and ended once.
void ExpectNothingStarted(const FailedStart& start, const TraceCapture& trace)
{
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioWiz::OnInitDialog ==> LoadDUIWndControls failed")) << trace.Dump();
    if (start.pszCauseLine != nullptr) {
        EXPECT_EQ(0, trace.SingleLineLevel(start.pszCauseLine)) << trace.Dump();
    }
    EXPECT_TRUE(SkinCallsOf({"SetText", "SetPos", "AddItem"}).empty());
    for (const char* pszEntry :
         {"vako_conf_audio_get_system_mic_volume", "vako_conf_audio_get_system_speaker_volume",
          "vako_conf_audio_set_system_mic_volume", "vako_conf_audio_set_system_speaker_volume",
          "vako_conf_audio_open_mic", "vako_conf_audio_open_speaker"})
        EXPECT_EQ(0, vako_sim_call_count(pszEntry)) << pszEntry;
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_begin_wizard"));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_end_wizard"));
}

} // namespace

// A conference wizard that did not start is dropped at once: no window, no
// wizard, the mode ended; the next request opens a fresh one.
TEST_F(WizardTest, FailedStartInAConferenceLeavesNothing)
{
    for (const FailedStart& start : FAILED_STARTS) {
        SCOPED_TRACE(start.pszName);
        RestartHarness();
        StartConference();
        vako_sim_reset();
        SetWizardDevices({"Mic A"}, {"Speaker A"});
        {
            ScopedStartFault fault(start.fault);
            TraceCapture trace;
            EXPECT_EQ(nullptr, OpenWizard());
            ExpectNothingStarted(start, trace);
            EXPECT_EQ(1u, trace.Find("CAudioCtrl::SetAudioWizard ==> the wizard did not start").size());
            EXPECT_FALSE(H().Ctrl().m_bAudioWizShown);
            EXPECT_EQ(0u, ThreadDialogs().size());
        }
        ASSERT_NE(nullptr, OpenWizard());
        EXPECT_TRUE(WizardShown());
        EXPECT_TRUE(Wizard()->IsStarted());
    }
}

// In box the dialog of a failed start ends by itself: the call returns and
// the wizard mode is ended; nothing is shown.
TEST_F(WizardTest, FailedStartInBoxReturns)
{
    ASSERT_TRUE(WriteLanguageFile(confhost::InBoxLanguageFolder(L"zh-CN"), WizardTexts()));
    for (const FailedStart& start : FAILED_STARTS) {
        SCOPED_TRACE(start.pszName);
        vako_sim_reset();
        SetWizardDevices({"Mic A"}, {"Speaker A"});
        ScopedStartFault fault(start.fault);
        TraceCapture trace;
        {
            confhost::InBoxWizardRun run(SetAudioWizardInBox, 2052, m_pParent->Handle());
            EXPECT_TRUE(run.WaitReturned(5000));
        }
        ExpectNothingStarted(start, trace);
        EXPECT_FALSE(trace.Contains("CAudioWiz::CloseAudioWizard")) << trace.Dump();
    }
}

// In box a dialog that cannot be made at all (its template is not in the
// resource instance) returns at once with a level-0 line, and the wizard
// mode begun for it is ended.
TEST_F(WizardTest, InBoxDialogThatCannotBeMadeReturnsAndEndsTheMode)
{
    ASSERT_TRUE(WriteLanguageFile(confhost::InBoxLanguageFolder(L"zh-CN"), WizardTexts()));
    vako_sim_reset();
    SetWizardDevices({"Mic A"}, {"Speaker A"});
    const HINSTANCE hResInstance = g_AudioApp.GetResourceInstance();
    g_AudioApp.SetResourceInstance(GetModuleHandleW(L"Zorvi32.dll"));
    TraceCapture trace;
    {
        confhost::InBoxWizardRun run(SetAudioWizardInBox, 2052, m_pParent->Handle());
        EXPECT_TRUE(run.WaitReturned(5000));
    }
    g_AudioApp.SetResourceInstance(hResInstance);
    const std::vector<TraceLine> lines =
        trace.Find("CAudioCtrl::SetAudioWizardEx ==> the wizard's dialog could not be made");
    ASSERT_EQ(1u, lines.size()) << trace.Dump();
    EXPECT_EQ(0, lines[0].nLevel);
    EXPECT_FALSE(trace.Contains("CAudioWiz::OnInitDialog")) << trace.Dump();
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_begin_wizard"));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_end_wizard"));
}
