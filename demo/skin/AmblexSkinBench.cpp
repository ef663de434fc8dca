// Skinned-window benchmark: how long the skin manager takes to open the audio
// set-up wizard's layout "ConfAudioSettingDui" at the factor 1.5 (144 DPI,
// zoom scheme 1) with an empty image cache (cold: every picture exported,
// resized and encoded) and with the cache the cold run left (warm: every
// picture loaded from its cached copy), beside the bare GDI+ work the cold
// run adds for the same pictures (load, resize, encode). Each opening runs in
// a process of its own, as a client start does; the time is that of
// SkinManager::CreateDirectUI alone. For reference it also opens the layout
// at the desktop's own scale, where nothing is scaled.
//
//   AmblexSkinBench.exe [rounds]          runs the rounds (default 5), prints the figures
//   AmblexSkinBench.exe --open <file>     one opening, its milliseconds written to the file
#include "ConfSkinImageCache.h"
#include "ConfSkinManager.h"
#include "LogPixelsSetting.h"
#include "SkinDemoSupport.h"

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

const wchar_t* const LAYOUT_NAME = L"ConfAudioSettingDui";
const double BENCH_SCALE = 1.5;

// The child: one opening of the layout, as the wizard opens it.
int OpenOnce(const std::wstring& wstrResultFile)
{
    demo::GdiplusRun gdiplus;
    DUIRes* pRes = _OpenSkinW(L".\\Themes\\ConfAudioUI.dui", L".\\Themes\\ConfAudioUI.skn", 0, 0, 0);
    if (pRes == nullptr)
        return 1;
    ATL::CWindow window(demo::CreateOwnerWindow(L"Audio settings"));
    demo::Stopwatch stopwatch;
    DirectUI* pDirectUI = SkinManager::CreateDirectUI(pRes, &window, 1, LAYOUT_NAME);
    double dMilliseconds = stopwatch.Milliseconds();
    DestroyWindow(window);
    FILE* pFile = _wfopen(wstrResultFile.c_str(), L"w");
    if (pFile == nullptr || pDirectUI == nullptr)
        return 1;
    fprintf(pFile, "%.3f\n", dMilliseconds);
    fclose(pFile);
    return 0;
}

double RunOpening()
{
    std::wstring wstrResult = demo::TempFile(L"AmblexSkinBench_result.txt");
    DeleteFileW(wstrResult.c_str());
    if (!demo::RunSelf(L"--open \"" + wstrResult + L"\""))
        return -1.0;
    double dMilliseconds = -1.0;
    FILE* pFile = _wfopen(wstrResult.c_str(), L"r");
    if (pFile != nullptr) {
        if (fscanf(pFile, "%lf", &dMilliseconds) != 1)
            dMilliseconds = -1.0;
        fclose(pFile);
    }
    DeleteFileW(wstrResult.c_str());
    return dMilliseconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

// The bare GDI+ work of a cold opening for the pictures: each loaded and
// encoded as it is (the export's share), then loaded, drawn at the scaled
// size and encoded (the resize's share); both in milliseconds.
struct BareWork {
    double dExport = 0.0;
    double dResize = 0.0;
};

BareWork MeasureBareWork(const std::vector<std::wstring>& pictures, const std::wstring& wstrScratch)
{
    BareWork work;
    CLSID clsidPng;
    if (FindPngEncoderClsid(&clsidPng) < 0)
        return work;
    for (const std::wstring& wstrPicture : pictures) {
        demo::Stopwatch exportWatch;
        GpImage* pImage = nullptr;
        if (GdipLoadImageFromFile(wstrPicture.c_str(), &pImage) != Ok)
            continue;
        GdipSaveImageToFile(pImage, wstrScratch.c_str(), &clsidPng, nullptr);
        work.dExport += exportWatch.Milliseconds();

        demo::Stopwatch resizeWatch;
        GpImage* pSource = nullptr;
        GdipLoadImageFromFile(wstrPicture.c_str(), &pSource);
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
        if (pSource != nullptr)
            GdipDisposeImage(pSource);
        work.dResize += resizeWatch.Milliseconds();
        GdipDisposeImage(pImage);
    }
    DeleteFileW(wstrScratch.c_str());
    return work;
}

int RunBenchmark(int nRounds)
{
    const std::wstring wstrCache = demo::CacheFolder();
    std::vector<double> cold;
    std::vector<double> warm;
    std::vector<double> unscaled;
    // The openings log to a file, as a client does.
    std::wstring wstrTrace = demo::TempFile(L"AmblexSkinBench_trace.txt");
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrTrace.c_str());
    demo::SetZoomScheme(L"1");
    {
        LogPixelsSetting dpi(144);
        for (int i = 0; i < nRounds; ++i) {
            demo::RemoveFolder(wstrCache);
            cold.push_back(RunOpening());
            warm.push_back(RunOpening());
        }
    }
    // For reference: the same opening at the desktop's own scale (1.0 on the
    // 1280 x 1024 display), where nothing is scaled.
    demo::SetZoomScheme(L"0");
    for (int i = 0; i < nRounds; ++i)
        unscaled.push_back(RunOpening());
    SetEnvironmentVariableW(L"MC_TRACE_FILE", nullptr);
    DeleteFileW(wstrTrace.c_str());
    auto failed = [](const std::vector<double>& times) {
        return std::any_of(times.begin(), times.end(), [](double d) { return d < 0; });
    };
    if (failed(cold) || failed(warm) || failed(unscaled)) {
        printf("an opening failed\n");
        return 1;
    }

    std::vector<std::wstring> pictures = demo::PngFilesIn(wstrCache + L"1.00\\");
    size_t nScaled = demo::PngFilesIn(wstrCache + L"1.50\\").size();
    std::vector<double> bareExport;
    std::vector<double> bareResize;
    {
        demo::GdiplusRun gdiplus;
        for (int i = 0; i < nRounds; ++i) {
            BareWork work = MeasureBareWork(pictures, demo::TempFile(L"AmblexSkinBench_scratch.png"));
            bareExport.push_back(work.dExport);
            bareResize.push_back(work.dResize);
        }
    }

    double dCold = Median(cold);
    double dWarm = Median(warm);
    printf("Opening \"%ls\" at %.2f, %d rounds, each opening in a process of its own (median, ms):\n", LAYOUT_NAME,
           BENCH_SCALE, nRounds);
    printf("  cold (empty cache):            %8.2f   (min %.2f, max %.2f)\n", dCold,
           *std::min_element(cold.begin(), cold.end()), *std::max_element(cold.begin(), cold.end()));
    printf("  warm (cache of the cold run):  %8.2f   (min %.2f, max %.2f)\n", dWarm,
           *std::min_element(warm.begin(), warm.end()), *std::max_element(warm.begin(), warm.end()));
    printf("  cold / warm:                   %8.2f\n", dWarm > 0 ? dCold / dWarm : 0.0);
    printf("  cold - warm:                   %8.2f\n", dCold - dWarm);
    printf("  for reference, at 1.00 (nothing scaled): %.2f\n", Median(unscaled));
    printf("Bare GDI+ work of a cold opening for the same %zu pictures (%zu scaled copies), median, ms:\n",
           pictures.size(), nScaled);
    printf("  load + encode (export share):  %8.2f\n", Median(bareExport));
    printf("  load + resize + encode:        %8.2f\n", Median(bareResize));
    printf("  together:                      %8.2f\n", Median(bareExport) + Median(bareResize));
    demo::RemoveFolder(wstrCache);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3 && std::string(argv[1]) == "--open")
        return OpenOnce(std::wstring(argv[2], argv[2] + strlen(argv[2])));
    int nRounds = argc == 2 ? atoi(argv[1]) : 5;
    return RunBenchmark(nRounds > 0 ? nRounds : 5);
}
