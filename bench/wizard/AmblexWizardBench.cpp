// Wizard benchmark: how long the set-up wizard of Amblex.dll takes to open
// in a conference, from the host's AUDIO_CMD_ID_IS_SET_AUDIO to the shown window on the home
// thread, at the desktop's own scale (1.0) and at 1.5 (144 DPI, zoom scheme
// 1), with an empty image cache (cold) and with the cache a cold run left
// (warm), and a second opening in the same process; each beside the bare
// SkinManager::CreateDirectUI of the same layout on a plain window, measured
// the same way, and with that window shown as the wizard's is (the skin
// library places a layout built on a hidden window when it is shown). The
// wizard's own share of an opening is the opening minus the bare layout;
// beside it stands the platform work that the share holds
// whatever the wizard does: making a dialog of its template, showing the
// window and reading its nine texts from the language file. Then the CPU the
// open wizard costs while its level timer runs: the process's CPU time over
// ten seconds of wall time with the wizard open, beside the same process
// with the wizard closed, the median of the rounds (the process's times
// advance in steps of 10 ms). Every figure comes from a process of its own
// standing in the skin folder, at trace level 0 (the trace stand-in opens
// its file for every line), as the controller's figures are taken.
//
//   AmblexWizardBench.exe [rounds]                     runs the rounds (default 5), prints the figures
//   AmblexWizardBench.exe --open|--bare|--platform|--cpu <file>   one child run, its figures written to the file
#include "ConfSkinManager.h"
#include "LogPixelsSetting.h"
#include "SkinDemoSupport.h"
#include "SupportFiles.h"
#include "SupportTiming.h"
#include "WizardDemoSupport.h"
#include "zorvi_sim.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const DWORD CPU_WALL_MS = 10000;

bool WriteFigures(const std::wstring& wstrFile, const std::vector<double>& figures)
{
    FILE* pFile = _wfopen(wstrFile.c_str(), L"w");
    if (pFile == nullptr)
        return false;
    for (double dFigure : figures)
        fprintf(pFile, "%.3f\n", dFigure);
    fclose(pFile);
    return true;
}

INT_PTR CALLBACK NoDialogProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The milliseconds of one AUDIO_CMD_ID_IS_SET_AUDIO that opened the wizard;
// -1 when it did not show.
double TimeOpening(demo::WizardHost& host)
{
    support::Stopwatch stopwatch;
    host.Send(confhost::AUDIO_CMD_ID_IS_SET_AUDIO);
    const double dMilliseconds = stopwatch.Milliseconds();
    return demo::ShownWizardDialog() != nullptr ? dMilliseconds : -1.0;
}

// A child's host: the conference's wizard opened once, the milliseconds of
// that opening handed on to the child's own measure; 1 when it did not open.
int WithOpenedWizard(const std::function<int(demo::WizardHost& host, double dOpening)>& measure)
{
    demo::GdiplusRun gdiplus;
    demo::ScriptWizardSdk();
    demo::WizardHost host(demo::SeedWizardFiles());
    if (!host.Ready())
        return 1;
    host.StartConference();
    const double dOpening = TimeOpening(host);
    return dOpening < 0 ? 1 : measure(host, dOpening);
}

// Child: the wizard opened in a conference, closed with OK, opened again.
int OpenTwice(const std::wstring& wstrFile)
{
    return WithOpenedWizard([&wstrFile](demo::WizardHost& host, double dFirst) {
        support::PumpMessagesFor(50);
        if (zorvi_sim_user_click("btnEnter") != 0)
            return 1;
        const double dSecond = TimeOpening(host);
        return dSecond >= 0 && WriteFigures(wstrFile, {dFirst, dSecond}) ? 0 : 1;
    });
}

// Child: the same layout put on two plain windows in turn; each time the
// layout alone, then with its window shown.
int BareTwice(const std::wstring& wstrFile)
{
    demo::GdiplusRun gdiplus;
    DUIRes* pRes = demo::OpenAudioSkin();
    if (pRes == nullptr)
        return 1;
    double adLayout[2] = {0, 0};
    double adShown[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        support::OwnerWindow owner(demo::OwnerShape());
        ATL::CWindow window(owner.Handle());
        support::Stopwatch stopwatch;
        DirectUI* pDirectUI = SkinManager::CreateDirectUI(pRes, &window, 1, demo::AUDIO_SETTINGS_LAYOUT);
        adLayout[i] = stopwatch.Milliseconds();
        if (pDirectUI == nullptr)
            return 1;
        ShowWindow(window, SW_SHOW);
        adShown[i] = stopwatch.Milliseconds();
        support::PumpMessagesFor(50);
        DestroyWindow(window);
    }
    return WriteFigures(wstrFile, {adLayout[0], adLayout[1], adShown[0], adShown[1]}) ? 0 : 1;
}

// Child: the platform work inside an opening. A dialog of the wizard's own
// template, shown as the wizard shows its window, and made and shown again
// (the second figure); then the nine reads of the language file.
int PlatformWork(const std::wstring& wstrFile)
{
    HMODULE hTemplates =
        LoadLibraryExW((support::ExeFolder() + L"Amblex.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const std::wstring wstrTexts = demo::SeedWizardFiles() + L"Audio.elp";
    if (hTemplates == nullptr)
        return 1;
    // A window made first, as the host's window is in an opening.
    const support::OwnerWindow first(demo::OwnerShape());
    support::Stopwatch dialogWatch;
    HWND hDialog = CreateDialogParamW(hTemplates, MAKEINTRESOURCEW(100), nullptr, NoDialogProcedure, 0);
    if (hDialog == nullptr)
        return 1;
    SetWindowPos(hDialog, nullptr, 0, 0, 480, 300, SWP_NOMOVE | SWP_NOZORDER);
    ShowWindow(hDialog, SW_SHOW);
    const double dDialog = dialogWatch.Milliseconds();
    DestroyWindow(hDialog);
    support::Stopwatch readWatch;
    for (const wchar_t* pwszKey : {L"strSettingAudioTitle", L"strInputTitle", L"strInputInfo ", L"strOutputTitle",
                                   L"strOutputInfo ", L"strRemindInfo ", L"strOK", L"strCancel ", L"strTestOutput"}) {
        wchar_t wszText[260] = {0};
        GetPrivateProfileStringW(L"ConfAudioDUI_Text", pwszKey, nullptr, wszText, 260, wstrTexts.c_str());
    }
    const double dReads = readWatch.Milliseconds();
    FreeLibrary(hTemplates);
    return WriteFigures(wstrFile, {dDialog, dReads}) ? 0 : 1;
}

double ProcessCpuMilliseconds()
{
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0;
}

// The CPU the process spends in CPU_WALL_MS while its thread runs its
// messages.
double CpuWhilePumping()
{
    const double dBefore = ProcessCpuMilliseconds();
    support::PumpMessagesFor(CPU_WALL_MS);
    return ProcessCpuMilliseconds() - dBefore;
}

typedef int32_t(__cdecl* PFN_get_level)(uint32_t* pLevel, int32_t nDeviceType);

// What one of the wizard's ticks does without the wizard: both levels
// queried from the SDK and drawn in the two sliders of a bare layout.
struct BareTicks {
    PFN_get_level pfnGetLevel = nullptr;
    CtrlBase* apSliders[2] = {nullptr, nullptr};
};
BareTicks g_bareTicks;

void CALLBACK BareTick(HWND, UINT, UINT_PTR, DWORD)
{
    for (int nType = 0; nType < 2; ++nType) {
        uint32_t nLevel = 0;
        g_bareTicks.pfnGetLevel(&nLevel, nType);
        g_bareTicks.apSliders[nType]->SetStatePos(static_cast<short>(nLevel & 0xFFFF));
    }
}

// The CPU of the bare ticks every 150 ms while the thread runs its
// messages; -1 when the layout could not be made.
double CpuOfBareTicks()
{
    DUIRes* pRes = demo::OpenAudioSkin();
    if (pRes == nullptr)
        return -1.0;
    support::OwnerWindow owner(demo::OwnerShape());
    ATL::CWindow window(owner.Handle());
    DirectUI* pDirectUI = SkinManager::CreateDirectUI(pRes, &window, 1, demo::AUDIO_SETTINGS_LAYOUT);
    g_bareTicks.pfnGetLevel = reinterpret_cast<PFN_get_level>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"vako_conf_sdk.dll"), "vako_conf_audio_get_level")));
    if (pDirectUI == nullptr || g_bareTicks.pfnGetLevel == nullptr)
        return -1.0;
    g_bareTicks.apSliders[0] = pDirectUI->GetCtrlByName(L"slbAudioInput", true);
    g_bareTicks.apSliders[1] = pDirectUI->GetCtrlByName(L"slbAudioOutput", true);
    if (g_bareTicks.apSliders[0] == nullptr || g_bareTicks.apSliders[1] == nullptr)
        return -1.0;
    ShowWindow(window, SW_SHOW);
    SetTimer(window, 1, 150, BareTick);
    support::PumpMessagesFor(500);
    const double dCpu = CpuWhilePumping();
    DestroyWindow(window);
    return dCpu;
}

// Child: the CPU with the wizard open, then with it closed, then with the
// bare ticks.
int MeasureCpu(const std::wstring& wstrFile)
{
    return WithOpenedWizard([&wstrFile](demo::WizardHost&, double) {
        support::PumpMessagesFor(500);
        const double dOpen = CpuWhilePumping();
        if (zorvi_sim_user_click("btnEnter") != 0)
            return 1;
        support::PumpMessagesFor(500);
        const double dClosed = CpuWhilePumping();
        const double dBare = CpuOfBareTicks();
        return dBare >= 0 && WriteFigures(wstrFile, {dOpen, dClosed, dBare}) ? 0 : 1;
    });
}

// A child's figures; -1 each when it failed.
struct Figures {
    double dFirst = -1.0;
    double dSecond = -1.0;
    double dThird = -1.0;
    double dFourth = -1.0;
};

Figures RunChild(const wchar_t* pwszMode)
{
    const std::wstring wstrResult = demo::TempFile(L"AmblexWizardBench_result.txt");
    DeleteFileW(wstrResult.c_str());
    Figures figures;
    if (!demo::RunSelf(std::wstring(pwszMode) + L" \"" + wstrResult + L"\""))
        return figures;
    FILE* pFile = _wfopen(wstrResult.c_str(), L"r");
    if (pFile != nullptr) {
        if (fscanf(pFile, "%lf %lf %lf %lf", &figures.dFirst, &figures.dSecond, &figures.dThird, &figures.dFourth) <
            2)
            figures = Figures();
        fclose(pFile);
    }
    DeleteFileW(wstrResult.c_str());
    return figures;
}

// The figures of one factor, medians of the rounds.
struct FactorFigures {
    std::vector<double> openCold, openWarm, openSecond, bareCold, bareWarm, bareSecond, bareShown, dialog, reads;
    bool bFailed = false;

    void Add(std::vector<double>& first, std::vector<double>* pSecond, const Figures& pair)
    {
        bFailed = bFailed || pair.dFirst < 0 || pair.dSecond < 0;
        first.push_back(pair.dFirst);
        if (pSecond != nullptr)
            pSecond->push_back(pair.dSecond);
    }
};

FactorFigures MeasureFactor(int nRounds)
{
    FactorFigures figures;
    for (int i = 0; i < nRounds; ++i) {
        support::RemoveTree(demo::CacheFolder());
        figures.Add(figures.openCold, nullptr, RunChild(L"--open"));
        figures.Add(figures.openWarm, &figures.openSecond, RunChild(L"--open"));
        support::RemoveTree(demo::CacheFolder());
        figures.Add(figures.bareCold, nullptr, RunChild(L"--bare"));
        const Figures bare = RunChild(L"--bare");
        figures.Add(figures.bareWarm, &figures.bareSecond, bare);
        figures.bareShown.push_back(bare.dThird);
        figures.Add(figures.dialog, &figures.reads, RunChild(L"--platform"));
    }
    return figures;
}

// The CPU children of the rounds: each figure, and each round's shares over
// the closed wizard.
struct CpuFigures {
    std::vector<double> open, closed, bare, openShare, bareShare;
    bool bFailed = false;
};

CpuFigures MeasureCpuRounds(int nRounds)
{
    CpuFigures figures;
    for (int i = 0; i < nRounds && !figures.bFailed; ++i) {
        const Figures cpu = RunChild(L"--cpu");
        figures.bFailed = cpu.dThird < 0;
        figures.open.push_back(cpu.dFirst);
        figures.closed.push_back(cpu.dSecond);
        figures.bare.push_back(cpu.dThird);
        figures.openShare.push_back(cpu.dFirst - cpu.dSecond);
        figures.bareShare.push_back(cpu.dThird - cpu.dSecond);
    }
    return figures;
}

double PercentOfCore(double dMilliseconds)
{
    return dMilliseconds / CPU_WALL_MS * 100.0;
}

void PrintCpu(const CpuFigures& cpu, int nRounds)
{
    printf("CPU of the process over %.0f s of its thread's message loop, at 1.00, %d rounds (median):\n",
           CPU_WALL_MS / 1000.0, nRounds);
    printf("  wizard open, level timer running: %8.1f ms  (%.2f %% of a core)\n", support::Median(cpu.open),
           PercentOfCore(support::Median(cpu.open)));
    printf("  wizard closed:                    %8.1f ms  (%.2f %% of a core)\n", support::Median(cpu.closed),
           PercentOfCore(support::Median(cpu.closed)));
    printf("  the open wizard's share:                     %.2f %% of a core (goal: under 1 %%)\n",
           PercentOfCore(support::Median(cpu.openShare)));
    printf("  the same ticks on a bare layout:  %8.1f ms  (%.2f %% of a core; two level queries and two SetStatePos "
           "every 150 ms, their share %.2f %%)\n",
           support::Median(cpu.bare), PercentOfCore(support::Median(cpu.bare)),
           PercentOfCore(support::Median(cpu.bareShare)));
}

void PrintFactor(const char* pszFactor, const FactorFigures& f, int nRounds)
{
    printf("Opening the wizard at %s, %d rounds (median, ms): command to the shown window | bare layout | wizard's "
           "own share\n",
           pszFactor, nRounds);
    const struct {
        const char* pszName;
        const std::vector<double>& opening;
        const std::vector<double>& bare;
    } rows[] = {
        {"cold (empty image cache)", f.openCold, f.bareCold},
        {"warm (cache of a cold run)", f.openWarm, f.bareWarm},
        {"second in the same process", f.openSecond, f.bareSecond},
    };
    for (const auto& row : rows)
        printf("  %-28s %8.2f | %8.2f | %8.2f\n", row.pszName, support::Median(row.opening), support::Median(row.bare),
               support::Median(row.opening) - support::Median(row.bare));
    printf("  warm, against the bare layout with its window shown (%.2f): the wizard's share %.2f\n",
           support::Median(f.bareShown), support::Median(f.openWarm) - support::Median(f.bareShown));
    printf("  the platform work in the share: the template's dialog made and shown %.2f, nine text reads %.2f, "
           "together %.2f\n",
           support::Median(f.dialog), support::Median(f.reads), support::Median(f.dialog) + support::Median(f.reads));
}

int RunBenchmark(int nRounds)
{
    // Only errors are traced, to a file.
    const std::wstring wstrTrace = demo::TempFile(L"AmblexWizardBench_trace.txt");
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrTrace.c_str());
    SetEnvironmentVariableW(L"MC_TRACE_LEVEL", L"0");
    demo::SetZoomScheme(L"0");
    const FactorFigures unscaled = MeasureFactor(nRounds);
    const CpuFigures cpu = MeasureCpuRounds(nRounds);
    FactorFigures scaled;
    demo::SetZoomScheme(L"1");
    {
        support::LogPixelsSetting dpi(144);
        scaled = MeasureFactor(nRounds);
    }
    demo::SetZoomScheme(L"0");
    support::RemoveTree(demo::CacheFolder());
    SetEnvironmentVariableW(L"MC_TRACE_FILE", nullptr);
    DeleteFileW(wstrTrace.c_str());
    if (unscaled.bFailed || scaled.bFailed || cpu.bFailed) {
        printf("a run failed\n");
        return 1;
    }
    PrintFactor("1.00", unscaled, nRounds);
    PrintFactor("1.50", scaled, nRounds);
    printf("  goal: the wizard's own share under 15 ms warm\n");
    PrintCpu(cpu, nRounds);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3) {
        const std::string strMode = argv[1];
        const std::wstring wstrFile(argv[2], argv[2] + strlen(argv[2]));
        if (strMode == "--open")
            return OpenTwice(wstrFile);
        if (strMode == "--bare")
            return BareTwice(wstrFile);
        if (strMode == "--platform")
            return PlatformWork(wstrFile);
        if (strMode == "--cpu")
            return MeasureCpu(wstrFile);
    }
    const int nRounds = argc == 2 ? atoi(argv[1]) : 5;
    return RunBenchmark(nRounds > 0 ? nRounds : 5);
}
