/*
 * Prepares a wizard run and reads the result back from the simulated skin. The files are seeded
 * and the SDK scripted before a WizardHost is made, and SeedWizardFiles returns the language
 * folder its constructor takes. Once the wizard is up, ShownWizardDialog finds its window and
 * PrintWizardState looks up the controls by name. The device names in the seeded configuration
 * also appear in the scripted device lists, so the two have to be changed together.
 */
#include "WizardDemoSupport.h"

#include "SkinDemoSupport.h"
#include "SupportFiles.h"
#include "vako_sim.h"
#include "zorvi_sim.h"

#include <cstdio>

namespace demo {

namespace {

const uint32_t CONFERENCE = 1001;

const wchar_t WIZARD_TEXTS[] = L"[ConfAudioDUI_Text]\r\n"
                               L"strSettingAudioTitle=Audio settings\r\n"
                               L"strInputTitle=Microphone\r\n"
                               L"strInputInfo =Choose the microphone you speak into.\r\n"
                               L"strOutputTitle=Speaker\r\n"
                               L"strOutputInfo =Choose the speaker you listen with.\r\n"
                               L"strRemindInfo =The bars move while you speak and while the test sound plays.\r\n"
                               L"strOK=OK\r\n"
                               L"strCancel =Cancel\r\n"
                               L"strTestOutput=Test\r\n";

// A name whose state cannot be fetched prints nothing at all. Otherwise the control's class picks
// the form: a combo box gives its text and items, a slider its volume and level, anything else
// just its text.
void PrintState(const char* pszName)
{
    ZorviSimCtrlState state = {};
    if (zorvi_sim_get_state(pszName, &state) != 0)
        return;
    printf("    %-20s", pszName);
    if (std::string(state.szClass) == "ComboBox") {
        printf(" shows \"%s\", items:", state.szText);
        for (int i = 0; i < state.nItemCount; ++i) {
            char szItem[256] = {0};
            zorvi_sim_get_item(pszName, i, szItem, sizeof(szItem), nullptr);
            printf(" \"%s\"", szItem);
        }
    } else if (std::string(state.szClass) == "SliderBar") {
        printf(" volume %d, level %d", state.nPos, state.nLevel);
    } else {
        printf(" \"%s\"", state.szText);
    }
    printf("\n");
}

} // namespace

std::wstring SeedWizardFiles()
{
    ComponentHarness::WriteConfig(L"[Audio]\r\nMic_Device=USB Headset Microphone\r\nSpeaker_Device=Speakers\r\n");
    support::WriteUtf16File(confhost::InBoxLanguageFolder(L"zh-CN") + L"Audio.elp", WIZARD_TEXTS);
    // The trailing backslash makes this a folder path to which file names can be added directly.
    // If the folder is left from an earlier run, CreateDirectoryW merely fails and the file is
    // written into it.
    const std::wstring wstrFolder = TempFile(L"AmblexWizardDemo_language\\");
    CreateDirectoryW(wstrFolder.c_str(), nullptr);
    support::WriteUtf16File(wstrFolder + L"Audio.elp", WIZARD_TEXTS);
    return wstrFolder;
}

void ScriptWizardSdk()
{
    vako_sim_reset();
    // Names and ids pair up by position, so "Built-in Microphone" goes with 12. The order matters
    // to the demo as well: it selects entry 1 of the microphone list and announces it under that
    // name.
    const char* const pszMics[] = {"USB Headset Microphone", "Built-in Microphone"};
    const uint32_t micIds[] = {11, 12};
    const char* const pszSpeakers[] = {"Speakers", "USB Headset Earphones"};
    const uint32_t speakerIds[] = {21, 22};
    vako_sim_set_devices(0, 2, pszMics, micIds);
    vako_sim_set_devices(1, 2, pszSpeakers, speakerIds);
    vako_sim_set_volume(0, 70);
    vako_sim_set_volume(1, 60);
    // Within the sliders' range, so that the bars show them.
    vako_sim_ramp_level(0, 8, 96, 11);
    vako_sim_ramp_level(1, 5, 70, 13);
}

// Members are built in the order the class declares them, so m_Parent already has its window when
// its handle is passed to m_Component; swapping the declarations would break this. Destruction
// runs in reverse, and the component goes before its parent window.
WizardHost::WizardHost(const std::wstring& wstrLanguageFolder) : m_Component(wstrLanguageFolder, m_Parent.Handle())
{
}

void WizardHost::StartConference()
{
    m_Component.StartConferenceOnListedDevices(CONFERENCE);
}

// Can be polled while the wizard is still being built: a missing control, a null window, an empty
// speaker list or a hidden dialog each give null. The null check comes before GetAncestor, which
// climbs from the combo box to its top-level window.
HWND ShownWizardDialog()
{
    ZorviSimCtrlState state = {};
    if (zorvi_sim_get_state("cbxAudioOutput", &state) != 0 || state.hWnd == nullptr || state.nItemCount == 0)
        return nullptr;
    HWND hDialog = GetAncestor(state.hWnd, GA_ROOT);
    return IsWindowVisible(hDialog) ? hDialog : nullptr;
}

void PrintWizardState()
{
    for (const char* pszName : {"stcTitle", "stcAudioInput", "cbxAudioInput", "slbAudioInput", "stcAudioOutput",
                                "cbxAudioOutput", "slbAudioOutput", "btnTestAudioOutput", "btnEnter", "btnCancel"})
        PrintState(pszName);
}

} // namespace demo
