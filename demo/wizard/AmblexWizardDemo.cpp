// Wizard demo: the real set-up wizard of Amblex.dll, first in a conference
// (the host's AUDIO_CMD_ID_IS_SET_AUDIO, with a visible parent window and the levels
// ramping): "Built-in Microphone" chosen, the microphone's volume released
// at 35, Test pressed and OK; then the stand-alone wizard through
// SetAudioWizardInBox. Each run saves PNG screenshots of the shown wizard
// and prints their paths, once at the desktop's own scale and once on a
// 144-DPI setting with the OEM zoom scheme 1 (the factor 1.5), each in a
// process of its own standing in the skin folder. The demo seeds
// "config.ini" itself.
//
//   AmblexWizardDemo.exe                  runs both and restores the settings
//   AmblexWizardDemo.exe --run <prefix>   one run, screenshots <prefix>_*.png
#include "DemoScreenshot.h"
#include "HostWizardRun.h"
#include "LogPixelsSetting.h"
#include "SkinDemoSupport.h"
#include "SupportFiles.h"
#include "vako_sim.h"
#include "WizardDemoSupport.h"
#include "zorvi_sim.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// SDK calls since the mark that act; levels and counts are left out.
void PrintSdkCalls(int& nMark)
{
    const int nCalls = vako_sim_total_calls();
    for (; nMark < nCalls; ++nMark) {
        char szLine[512] = {0};
        vako_sim_get_call(nMark, szLine, sizeof(szLine), nullptr);
        const std::string strLine = szLine;
        if (strLine.find("get_level") != std::string::npos || strLine.find("devicecount") != std::string::npos ||
            strLine.find("enum_") != std::string::npos)
            continue;
        printf("    SDK: %s\n", szLine);
    }
}

void PrintConfig()
{
    wchar_t wszValue[256];
    printf("    config.ini:");
    for (const wchar_t* pwszKey : {L"Mic_Device", L"Speaker_Device", L"Mic_Volume", L"Speaker_Volume"}) {
        GetPrivateProfileStringW(L"Audio", pwszKey, L"", wszValue, 256, (support::ExeFolder() + L"config.ini").c_str());
        printf(" %ls=%ls", pwszKey, wszValue);
    }
    printf("\n");
}

void Shoot(HWND hWizard, const std::wstring& wstrPath)
{
    RECT rc = {};
    GetWindowRect(hWizard, &rc);
    const bool bSaved = demo::SaveWindowScreenshot(hWizard, wstrPath);
    printf("  screenshot: %ls (%ld x %ld)%s\n", wstrPath.c_str(), rc.right - rc.left, rc.bottom - rc.top,
           bSaved ? "" : " (not written)");
}

bool Act(const char* pszWhat, int nResult)
{
    printf("  user: %s%s\n", pszWhat, nResult == 0 ? "" : " (refused)");
    return nResult == 0;
}

bool RunConferenceWizard(demo::WizardHost& host, const std::wstring& wstrPrefix, int& nMark)
{
    printf("  host: conference 1001 named, its audio started\n");
    host.StartConference();
    PrintSdkCalls(nMark);
    printf("  host: AUDIO_CMD_ID_IS_SET_AUDIO, the audio settings\n");
    host.Send(confhost::AUDIO_CMD_ID_IS_SET_AUDIO);
    HWND hWizard = demo::ShownWizardDialog();
    if (hWizard == nullptr) {
        printf("  the wizard did not show\n");
        return false;
    }
    PrintSdkCalls(nMark);
    // The levels move while the host's thread runs its messages.
    support::PumpMessagesFor(1200);
    demo::PrintWizardState();
    Shoot(hWizard, wstrPrefix + L"_conference.png");
    bool bDone = Act("chooses \"Built-in Microphone\"", zorvi_sim_user_select("cbxAudioInput", 1));
    bDone = Act("releases the microphone's volume at 35", zorvi_sim_release_slider("slbAudioInput", 35)) && bDone;
    bDone = Act("presses Test", zorvi_sim_user_click("btnTestAudioOutput")) && bDone;
    support::PumpMessagesFor(300);
    PrintSdkCalls(nMark);
    bDone = Act("presses OK", zorvi_sim_user_click("btnEnter")) && bDone;
    PrintSdkCalls(nMark);
    PrintConfig();
    return bDone;
}

bool RunInBoxWizard(demo::WizardHost& host, const std::wstring& wstrPrefix, int& nMark)
{
    printf("  host: SetAudioWizardInBox(2052) for its window\n");
    confhost::InBoxWizardRun run(host.Library().SetAudioWizardInBox, 2052, host.Parent());
    HWND hWizard = nullptr;
    if (!support::PumpMessagesUntil([&] { return (hWizard = demo::ShownWizardDialog()) != nullptr; }, 5000)) {
        printf("  the stand-alone wizard did not show\n");
        return false;
    }
    support::PumpMessagesFor(800);
    demo::PrintWizardState();
    Shoot(hWizard, wstrPrefix + L"_inbox.png");
    bool bDone = Act("presses OK", zorvi_sim_user_click("btnEnter"));
    bDone = run.WaitReturned(5000) && bDone;
    printf("  SetAudioWizardInBox returned%s\n", bDone ? "" : " not");
    PrintSdkCalls(nMark);
    PrintConfig();
    return bDone;
}

int RunOnce(const std::wstring& wstrPrefix)
{
    demo::GdiplusRun gdiplus;
    demo::ScriptWizardSdk();
    demo::WizardHost host(demo::SeedWizardFiles());
    if (!host.Ready()) {
        printf("  Amblex.dll could not be loaded or made no controller\n");
        return 1;
    }
    int nMark = 0;
    return RunConferenceWizard(host, wstrPrefix, nMark) && RunInBoxWizard(host, wstrPrefix, nMark) ? 0 : 1;
}

// The wizard's own lines of a run's trace.
void PrintWizardLines(const std::wstring& wstrTrace)
{
    demo::PrintTraceLines(wstrTrace, "the wizard's trace lines", {"AudioWiz", "UserActionEvent"});
}

bool RunChild(const wchar_t* pwszZoomScheme, const std::wstring& wstrPrefix)
{
    return demo::RunSelfTraced(pwszZoomScheme, L"--run \"" + wstrPrefix + L"\"", L"AmblexWizardDemo_trace.txt",
                               PrintWizardLines);
}

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3 && std::string(argv[1]) == "--run")
        return RunOnce(demo::FullPath(std::wstring(argv[2], argv[2] + strlen(argv[2]))));

    // The build folder holds bin\wizard_demo\ with this program.
    const std::wstring wstrBuild = demo::FullPath(support::ExeFolder() + L"..\\..\\");
    support::RemoveTree(demo::CacheFolder());
    printf("The audio set-up wizard at the desktop's own scale (zoom scheme 0):\n");
    const bool bFirst = RunChild(L"0", wstrBuild + L"wizard_1.00");
    printf("The audio set-up wizard at 144 DPI with zoom scheme 1:\n");
    bool bSecond = false;
    {
        support::LogPixelsSetting dpi(144);
        bSecond = RunChild(L"1", wstrBuild + L"wizard_1.50");
    }
    return bFirst && bSecond ? 0 : 1;
}
