// Skinned-window demo: the audio set-up wizard's layout "ConfAudioSettingDui"
// put on a window of the demo's own through the skin manager, once at the
// desktop's own scale and once on a 144-DPI setting with the OEM zoom scheme
// 1 (the factor 1.5), each in a process of its own since the factor is fixed
// per process. Each run saves a PNG screenshot of the window beside the
// build's bin folder and prints its path and the window's size; the scaled
// run also lists the image cache it filled below the demo's folder.
//
//   AmblexSkinDemo.exe                 runs both and restores the settings
//   AmblexSkinDemo.exe --shot <file>   one run with the current settings
#include "ConfGlobalUtil.h"
#include "ConfSkinImageCache.h"
#include "ConfSkinManager.h"
#include "DemoScreenshot.h"
#include "LogPixelsSetting.h"
#include "SkinDemoSupport.h"
#include "SupportFiles.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {


// The cache files of a scale folder with their pixel sizes.
void PrintCacheFolder(const std::wstring& wstrScale)
{
    std::vector<std::wstring> files = demo::PngFilesIn(demo::CacheFolder() + wstrScale + L"\\");
    printf("  image cache %ls: %zu pictures\n", wstrScale.c_str(), files.size());
    for (const std::wstring& wstrFile : files) {
        Gdiplus::GpImage* pImage = nullptr;
        UINT nWidth = 0;
        UINT nHeight = 0;
        if (Gdiplus::DllExports::GdipLoadImageFromFile(wstrFile.c_str(), &pImage) == Gdiplus::Ok) {
            Gdiplus::DllExports::GdipGetImageWidth(pImage, &nWidth);
            Gdiplus::DllExports::GdipGetImageHeight(pImage, &nHeight);
            Gdiplus::DllExports::GdipDisposeImage(pImage);
        }
        printf("    %ls  %u x %u\n", wstrFile.substr(wstrFile.rfind(L'\\') + 1).c_str(), nWidth, nHeight);
    }
}

// One run: the skin opened from the current folder, as the component opens
// it, and the layout built, scaled and sized by the skin manager.
int ShowAndShoot(const std::wstring& wstrPngPath)
{
    DUIRes* pRes = demo::OpenAudioSkin();
    if (pRes == nullptr) {
        printf("  the skin did not open from .\\Themes\n");
        return 1;
    }
    support::OwnerWindow owner(demo::OwnerShape());
    ATL::CWindow window(owner.Handle());
    DirectUI* pDirectUI = SkinManager::CreateDirectUI(pRes, &window, 1, demo::AUDIO_SETTINGS_LAYOUT);
    if (pDirectUI == nullptr) {
        printf("  layout %ls was not built\n", demo::AUDIO_SETTINGS_LAYOUT);
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    demo::PumpUntilIdle();

    RECT rc = {};
    GetWindowRect(window, &rc);
    bool bSaved = demo::SaveWindowScreenshot(window, wstrPngPath);
    printf("  scale %.2f (g_nScreenRate %d): window %ld x %ld\n", SkinScaleFactor(), g_nScreenRate,
           rc.right - rc.left, rc.bottom - rc.top);
    printf("  screenshot: %ls%s\n", wstrPngPath.c_str(), bSaved ? "" : " (not written)");
    if (SkinScaleFactor() > 1.0) {
        PrintCacheFolder(L"1.00");
        PrintCacheFolder(utf8_2_wstring(DoubleToString(SkinScaleFactor())));
    }
    DestroyWindow(window);
    return bSaved ? 0 : 1;
}

int TakeShot(const std::wstring& wstrPngPath)
{
    demo::GdiplusRun gdiplus;
    return ShowAndShoot(wstrPngPath);
}

void PrintTraceFile(const std::wstring& wstrPath)
{
    demo::PrintTraceLines(wstrPath, "trace lines");
}

// Runs this program for one shot with the OEM zoom scheme given, in the
// folder of the audio skin, and waits for it; its trace lines are printed
// after it. The OEM file is left with the zoom scheme 0.
bool RunShot(const wchar_t* pwszZoomScheme, const std::wstring& wstrPngPath)
{
    return demo::RunSelfTraced(pwszZoomScheme, L"--shot \"" + wstrPngPath + L"\"", L"AmblexSkinDemo_trace.txt",
                               PrintTraceFile);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--shot")
        return TakeShot(demo::FullPath(std::wstring(argv[2], argv[2] + strlen(argv[2]))));

    // The build folder holds bin\skin_demo\ with this program.
    std::wstring wstrBuild = demo::FullPath(support::ExeFolder() + L"..\\..\\");
    setvbuf(stdout, nullptr, _IONBF, 0);
    // Every run of the demo starts with an empty image cache.
    support::RemoveTree(demo::CacheFolder());
    printf("Skinned window \"%ls\" at the desktop's own scale (zoom scheme 0):\n", demo::AUDIO_SETTINGS_LAYOUT);
    bool bFirst = RunShot(L"0", wstrBuild + L"skin_demo_1.00.png");
    printf("Skinned window \"%ls\" at 144 DPI with zoom scheme 1:\n", demo::AUDIO_SETTINGS_LAYOUT);
    bool bSecond = false;
    {
        support::LogPixelsSetting dpi(144);
        bSecond = RunShot(L"1", wstrBuild + L"skin_demo_1.50.png");
    }
    return bFirst && bSecond ? 0 : 1;
}
