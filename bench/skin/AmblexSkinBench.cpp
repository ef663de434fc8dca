// Skinned-window benchmark: how long the skin manager takes to open the audio
// set-up wizard's layout "ConfAudioSettingDui" at the factor 1.5 (144 DPI,
// zoom scheme 1) with an empty image cache (cold: every picture exported,
// resized and encoded) and with the cache the cold run left (warm: every
// picture loaded from its cached copy), beside the bare GDI+ work the cold
// run adds for the same pictures (load, resize, encode), and the same
// opening at the desktop's own scale, where nothing is scaled. Each opening
// runs in a process of its own, as a client start does; its time is that of
// SkinManager::CreateDirectUI alone, and to the end of the window's first
// paint (shown and painted whole at once: the skin library decodes the
// pictures it shows there, the skin's own at 1.00, the scaled copies at
// 1.50). Before it the process has started
// GDI+ and decoded one picture, as the client has long done when it opens
// the wizard (Wine loads its picture codecs on the first decode).
//
// Where a warm opening's time goes is told from the skin stand-in's call
// log, which times every call with its window and GDI+ work, and from the
// common library's own calls into the platform, timed through the program's
// import table (ImportTimes.h); the common library's own code is the rest.
//
//   AmblexSkinBench.exe [rounds]          runs the rounds (default 7), prints the figures
//   AmblexSkinBench.exe --open <file> <launch ticks>   one opening, its figures written to the file
#include "ConfSkinImageCache.h"
#include "ConfSkinManager.h"
#include "LogPixelsSetting.h"
#include "OpeningFigures.h"
#include "SkinDemoSupport.h"
#include "SupportFiles.h"
#include "SupportTiming.h"
#include "zorvi_sim.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

const double BENCH_SCALE = 1.5;
const int DEFAULT_ROUNDS = 7;

// One picture decoded, as the client has decoded many before it opens the
// wizard.
void DecodeFirstPicture()
{
    GpImage* pImage = nullptr;
    if (GdipLoadImageFromFile(L".\\Themes\\button.png", &pImage) == Ok) {
        UINT nWidth = 0;
        GdipGetImageWidth(pImage, &nWidth);
        GdipDisposeImage(pImage);
    }
}

// The window shown and painted whole at once, as its first paint after the
// opening paints it.
void ShowAndPaint(HWND hWnd)
{
    ShowWindow(hWnd, SW_SHOW);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The child: one opening of the layout, as the wizard opens it, with its
// figures; the launch ticks are the parent's clock when it started the
// process.
int OpenOnce(const std::wstring& wstrResultFile, long long llLaunch)
{
    demo::OpeningFigures figures;
    figures.Set("start.process", support::Stopwatch(llLaunch).Milliseconds());
    support::Stopwatch gdiplusWatch;
    demo::GdiplusRun gdiplus;
    DecodeFirstPicture();
    figures.Set("start.gdiplus", gdiplusWatch.Milliseconds());
    support::Stopwatch skinWatch;
    DUIRes* pRes = demo::OpenAudioSkin();
    if (pRes == nullptr)
        return 1;
    support::OwnerWindow owner(demo::OwnerShape());
    ATL::CWindow window(owner.Handle());
    figures.Set("start.skin", skinWatch.Milliseconds());
    zorvi_sim_reset();
    DirectUI* pDirectUI = nullptr;
    {
        demo::ImportTimes imports;
        if (!imports.Complete())
            return 1;
        support::Stopwatch openingWatch;
        pDirectUI = SkinManager::CreateDirectUI(pRes, &window, 1, demo::AUDIO_SETTINGS_LAYOUT);
        figures.Set("opening", openingWatch.Milliseconds());
        figures.AddImportTimes(imports);
        if (pDirectUI != nullptr)
            ShowAndPaint(window);
        figures.Set("painted", openingWatch.Milliseconds());
    }
    figures.AddSkinCalls();
    figures.SetOwnFromRest();
    DestroyWindow(window);
    return pDirectUI != nullptr && figures.Write(wstrResultFile) ? 0 : 1;
}

// One opening in a process of its own; false when it failed.
bool RunOpening(std::vector<demo::OpeningFigures>& openings)
{
    std::wstring wstrResult = demo::TempFile(L"AmblexSkinBench_result.txt");
    DeleteFileW(wstrResult.c_str());
    demo::OpeningFigures figures;
    bool bDone = demo::RunSelf(L"--open \"" + wstrResult + L"\" " + std::to_wstring(support::Stopwatch::Now())) &&
        demo::OpeningFigures::Read(wstrResult, figures);
    DeleteFileW(wstrResult.c_str());
    if (bDone)
        openings.push_back(figures);
    return bDone;
}

std::vector<double> Times(const std::vector<demo::OpeningFigures>& openings, const char* pszFigure = "opening")
{
    std::vector<double> times;
    for (const demo::OpeningFigures& opening : openings)
        times.push_back(opening.Get(pszFigure));
    return times;
}

// The bare GDI+ work of a cold opening for the pictures, in milliseconds:
// each loaded and encoded as it is (the export's share), then loaded, drawn
// at the scaled size and encoded (the resize's share); and the same with one
// load for both, as the cache resizes a picture it has just exported.
struct BareWork {
    double dExport = 0.0;
    double dResize = 0.0;
    double dOneLoad = 0.0;
};

// The picture resized for the factor and encoded; the milliseconds taken.
double ResizeAndEncode(GpImage* pSource, const CLSID& clsidPng, const std::wstring& wstrScratch)
{
    support::Stopwatch watch;
    UINT nWidth = 0;
    UINT nHeight = 0;
    GdipGetImageWidth(pSource, &nWidth);
    GdipGetImageHeight(pSource, &nHeight);
    GpBitmap* pScaled = SkinManager::ResizeImage(pSource, SkinManager::RoundToNearest(BENCH_SCALE * nWidth),
                                                 SkinManager::RoundToNearest(BENCH_SCALE * nHeight));
    if (pScaled != nullptr) {
        GdipSaveImageToFile(pScaled, wstrScratch.c_str(), &clsidPng, nullptr);
        GdipDisposeImage(pScaled);
    }
    return watch.Milliseconds();
}

BareWork MeasureBareWork(const std::vector<std::wstring>& pictures, const std::wstring& wstrScratch)
{
    BareWork work;
    CLSID clsidPng;
    if (FindPngEncoderClsid(&clsidPng) < 0)
        return work;
    for (const std::wstring& wstrPicture : pictures) {
        for (bool bOneLoad : {false, true}) {
            support::Stopwatch exportWatch;
            GpImage* pImage = nullptr;
            if (GdipLoadImageFromFile(wstrPicture.c_str(), &pImage) != Ok)
                continue;
            GdipSaveImageToFile(pImage, wstrScratch.c_str(), &clsidPng, nullptr);
            double dExport = exportWatch.Milliseconds();
            if (bOneLoad) {
                work.dOneLoad += dExport + ResizeAndEncode(pImage, clsidPng, wstrScratch);
            } else {
                support::Stopwatch loadWatch;
                GpImage* pSource = nullptr;
                if (GdipLoadImageFromFile(wstrPicture.c_str(), &pSource) == Ok) {
                    double dLoad = loadWatch.Milliseconds();
                    work.dExport += dExport;
                    work.dResize += dLoad + ResizeAndEncode(pSource, clsidPng, wstrScratch);
                    GdipDisposeImage(pSource);
                }
            }
            GdipDisposeImage(pImage);
        }
    }
    DeleteFileW(wstrScratch.c_str());
    return work;
}

// Operations of the skin library below this median time are summed up.
const double OWN_LINE_MS = 0.5;

void PrintSkinCalls(const demo::OpeningFigures& median)
{
    struct Operation {
        std::string strName;
        double dTime;
    };
    std::vector<Operation> operations;
    for (const auto& value : median.All())
        if (value.first.compare(0, 3, "op:") == 0)
            operations.push_back(Operation{value.first.substr(3), value.second});
    std::sort(operations.begin(), operations.end(),
              [](const Operation& a, const Operation& b) { return a.dTime > b.dTime; });
    double dOthers = 0.0;
    int nOthers = 0;
    double dOtherCalls = 0.0;
    for (const Operation& operation : operations) {
        double dCalls = median.Get("op.calls:" + operation.strName);
        if (operation.dTime < OWN_LINE_MS) {
            dOthers += operation.dTime;
            dOtherCalls += dCalls;
            ++nOthers;
            continue;
        }
        printf("    %-34s %5.0f calls %8.2f   (windows %.2f, GDI+ %.2f)\n", operation.strName.c_str(), dCalls,
               operation.dTime, median.Get("op.windows:" + operation.strName),
               median.Get("op.gdiplus:" + operation.strName));
    }
    printf("    %d other operations %14.0f calls %8.2f\n", nOthers, dOtherCalls, dOthers);
    printf("    together %26.0f calls %8.2f   (windows %.2f, GDI+ %.2f)\n", median.Get("skin.calls"),
           median.Get("skin"), median.Get("skin.windows"), median.Get("skin.gdiplus"));
}

// Where the time of the openings went: medians of each figure.
void PrintBreakdown(const char* pszWhat, const std::vector<demo::OpeningFigures>& openings)
{
    demo::OpeningFigures median = demo::MedianFigures(openings);
    printf("Where %s goes (median of each figure over %zu openings, ms):\n", pszWhat, openings.size());
    printf("  the opening as timed:                           %8.2f\n", median.Get("opening"));
    printf("  to the end of the first paint:                  %8.2f\n", median.Get("painted"));
    printf("  the skin library's calls (the stand-in), with its own window and GDI+ work:\n");
    PrintSkinCalls(median);
    printf("  the common library's own calls into the platform:\n");
    for (int i = 0; i < static_cast<int>(demo::ImportKind::COUNT); ++i) {
        std::string strKind = demo::ImportKindName(static_cast<demo::ImportKind>(i));
        printf("    %-34s %5.0f calls %8.2f\n", strKind.c_str(), median.Get("import.calls:" + strKind),
               median.Get("import:" + strKind));
        std::string strPrefix = "fn:" + strKind + ":";
        for (const auto& value : median.All())
            if (value.first.compare(0, strPrefix.size(), strPrefix) == 0 && value.second >= OWN_LINE_MS)
                printf("      of which %-25s %5.0f calls %8.2f\n", value.first.substr(strPrefix.size()).c_str(),
                       median.Get("fn.calls:" + value.first.substr(3)), value.second);
    }
    printf("  the common library's own code (the rest):       %8.2f\n", median.Get("own"));
    printf("  before the opening, not in its time:\n");
    printf("    process made, DLLs loaded and started         %8.2f\n", median.Get("start.process"));
    printf("    GDI+ started, first picture decoded           %8.2f\n", median.Get("start.gdiplus"));
    printf("    skin opened, owner window made                %8.2f\n", median.Get("start.skin"));
}

void PrintGoal(const char* pszGoal, double dValue, const char* pszLimit, bool bMet)
{
    printf("  %-62s %8.2f (goal %s): %s\n", pszGoal, dValue, pszLimit, bMet ? "met" : "missed");
}

std::vector<double> MinMax(const std::vector<double>& values)
{
    return {*std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end())};
}

int RunBenchmark(int nRounds)
{
    const std::wstring wstrCache = demo::CacheFolder();
    std::vector<demo::OpeningFigures> cold;
    std::vector<demo::OpeningFigures> warm;
    std::vector<demo::OpeningFigures> unscaled;
    bool bDone = true;
    // The openings log to a file, as a client does. Each round opens the
    // layout with an empty cache, with the cache that opening left, and,
    // for reference, at the desktop's own scale (zoom scheme 0: by the
    // 1280 x 1024 display's resolution, 1.0), where nothing is scaled.
    std::wstring wstrTrace = demo::TempFile(L"AmblexSkinBench_trace.txt");
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrTrace.c_str());
    {
        support::LogPixelsSetting dpi(144);
        for (int i = 0; i < nRounds && bDone; ++i) {
            demo::SetZoomScheme(L"1");
            support::RemoveTree(wstrCache);
            bDone = RunOpening(cold) && RunOpening(warm);
            demo::SetZoomScheme(L"0");
            bDone = bDone && RunOpening(unscaled);
        }
    }
    SetEnvironmentVariableW(L"MC_TRACE_FILE", nullptr);
    DeleteFileW(wstrTrace.c_str());
    if (!bDone) {
        printf("an opening failed\n");
        return 1;
    }

    std::vector<std::wstring> pictures = demo::PngFilesIn(wstrCache + L"1.00\\");
    size_t nScaled = demo::PngFilesIn(wstrCache + L"1.50\\").size();
    std::vector<double> bareExport;
    std::vector<double> bareResize;
    std::vector<double> bareOneLoad;
    {
        demo::GdiplusRun gdiplus;
        for (int i = 0; i < nRounds; ++i) {
            BareWork work = MeasureBareWork(pictures, demo::TempFile(L"AmblexSkinBench_scratch.png"));
            bareExport.push_back(work.dExport);
            bareResize.push_back(work.dResize);
            bareOneLoad.push_back(work.dOneLoad);
        }
    }

    std::vector<double> coldTimes = Times(cold);
    std::vector<double> warmTimes = Times(warm);
    std::vector<double> unscaledTimes = Times(unscaled);
    double dCold = support::Median(coldTimes);
    double dWarm = support::Median(warmTimes);
    double dUnscaled = support::Median(unscaledTimes);
    double dBare = support::Median(bareExport) + support::Median(bareResize);
    double dBareOneLoad = support::Median(bareOneLoad);
    printf("Opening \"%ls\" at %.2f, %d rounds, each opening in a process of its own (median, ms):\n",
           demo::AUDIO_SETTINGS_LAYOUT, BENCH_SCALE, nRounds);
    printf("  cold (empty cache):            %8.2f   (min %.2f, max %.2f)\n", dCold, MinMax(coldTimes)[0],
           MinMax(coldTimes)[1]);
    printf("  warm (cache of the cold run):  %8.2f   (min %.2f, max %.2f)\n", dWarm, MinMax(warmTimes)[0],
           MinMax(warmTimes)[1]);
    printf("  cold / warm:                   %8.2f\n", dWarm > 0 ? dCold / dWarm : 0.0);
    printf("  cold - warm:                   %8.2f\n", dCold - dWarm);
    printf("  for reference, at 1.00 (nothing scaled): %.2f   (min %.2f, max %.2f)\n", dUnscaled,
           MinMax(unscaledTimes)[0], MinMax(unscaledTimes)[1]);
    double dWarmPainted = support::Median(Times(warm, "painted"));
    double dUnscaledPainted = support::Median(Times(unscaled, "painted"));
    printf("  to the end of the first paint: cold %.2f, warm %.2f, at 1.00 %.2f\n",
           support::Median(Times(cold, "painted")), dWarmPainted, dUnscaledPainted);
    printf("Bare GDI+ work of a cold opening for the same %zu pictures (%zu scaled copies), median, ms:\n",
           pictures.size(), nScaled);
    printf("  load + encode (export share):  %8.2f\n", support::Median(bareExport));
    printf("  load + resize + encode:        %8.2f\n", support::Median(bareResize));
    printf("  together:                      %8.2f\n", dBare);
    printf("  with one load for both:        %8.2f\n", dBareOneLoad);
    PrintBreakdown("a warm opening at 1.50", warm);
    PrintBreakdown("a cold opening at 1.50", cold);
    PrintBreakdown("an opening at 1.00", unscaled);

    demo::OpeningFigures warmMedian = demo::MedianFigures(warm);
    double dRatio = dUnscaledPainted > 0 ? dWarmPainted / dUnscaledPainted : 0.0;
    double dColdRatio = dBare > 0 ? (dCold - dWarm) / dBare : 0.0;
    double dOwn = warmMedian.Get("own");
    printf("Goals:\n");
    PrintGoal("warm opening at 1.50 / opening at 1.00, to the first paint", dRatio, "<= 1.30", dRatio <= 1.3);
    printf("    (SkinManager::CreateDirectUI alone: %.2f)\n", dUnscaled > 0 ? dWarm / dUnscaled : 0.0);
    PrintGoal("(cold - warm) / bare GDI+ work", dColdRatio, "<= 1.10", dColdRatio <= 1.1);
    printf("    (against the bare work with one load for both: %.2f)\n",
           dBareOneLoad > 0 ? (dCold - dWarm) / dBareOneLoad : 0.0);
    PrintGoal("common library's own code in a warm opening, ms", dOwn, "< 10", dOwn < 10.0);
    printf("    (with its own calls into the platform: %.2f ms)\n", warmMedian.Get("opening") - warmMedian.Get("skin"));
    support::RemoveTree(wstrCache);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 4 && std::string(argv[1]) == "--open")
        return OpenOnce(std::wstring(argv[2], argv[2] + strlen(argv[2])), _atoi64(argv[3]));
    int nRounds = argc == 2 ? atoi(argv[1]) : DEFAULT_ROUNDS;
    return RunBenchmark(nRounds > 0 ? nRounds : DEFAULT_ROUNDS);
}
