// Skinned-window demo: the audio set-up wizard's layout "ConfAudioSettingDui"
// put on a window of the demo's own through the skin manager, once at the
// desktop's own scale and once on a 144-DPI setting with the OEM zoom scheme
// 1 (the factor 1.5), each in a process of its own since the factor is fixed
// per process. Each run saves a PNG screenshot of the window beside the
// build's bin folder and prints its path and the window's size.
//
//   AmblexSkinDemo.exe                 runs both and restores the settings
//   AmblexSkinDemo.exe --shot <file>   one run with the current settings
#include "ConfSkinManager.h"
#include "DemoScreenshot.h"
#include "LogPixelsSetting.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const wchar_t* const WINDOW_CLASS = L"AmblexSkinDemoWindow";
const wchar_t* const LAYOUT_NAME = L"ConfAudioSettingDui";

std::wstring ExeFolder()
{
    wchar_t wszPath[MAX_PATH] = {0};
    GetModuleFileNameW(nullptr, wszPath, MAX_PATH);
    std::wstring wstrPath = wszPath;
    return wstrPath.substr(0, wstrPath.rfind(L'\\') + 1);
}

std::wstring FullPath(const std::wstring& wstrPath)
{
    wchar_t wszFull[MAX_PATH] = {0};
    GetFullPathNameW(wstrPath.c_str(), MAX_PATH, wszFull, nullptr);
    return wszFull;
}

// Lets the window and the skin's controls paint before the picture is taken.
void PumpUntilIdle()
{
    MSG msg;
    for (int i = 0; i < 20; ++i) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        GdiFlush();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

HWND CreateOwnerWindow()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = WINDOW_CLASS;
    RegisterClassW(&wc);
    return CreateWindowExW(0, WINDOW_CLASS, L"Audio settings", WS_POPUP, 40, 40, 200, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// One run: the skin opened from the current folder, as the component opens
// it, and the layout built, scaled and sized by the skin manager.
int TakeShot(const std::wstring& wstrPngPath)
{
    DUIRes* pRes = _OpenSkinW(L".\\Themes\\ConfAudioUI.dui", L".\\Themes\\ConfAudioUI.skn", 0, 0, 0);
    if (pRes == nullptr) {
        printf("  the skin did not open from .\\Themes\n");
        return 1;
    }
    ATL::CWindow window(CreateOwnerWindow());
    DirectUI* pDirectUI = SkinManager::CreateDirectUI(pRes, &window, 1, LAYOUT_NAME);
    if (pDirectUI == nullptr) {
        printf("  layout %ls was not built\n", LAYOUT_NAME);
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    PumpUntilIdle();

    RECT rc = {};
    GetWindowRect(window, &rc);
    double dScale = std::max(1.0, GetScreenResolutionTimes());
    Gdiplus::GdiplusStartupInput gdiplusInput;
    ULONG_PTR gdiplusToken = 0;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
    bool bSaved = demo::SaveWindowScreenshot(window, wstrPngPath);
    Gdiplus::GdiplusShutdown(gdiplusToken);
    printf("  scale %.2f (g_nScreenRate %d): window %ld x %ld\n", dScale, g_nScreenRate, rc.right - rc.left,
           rc.bottom - rc.top);
    printf("  screenshot: %ls%s\n", wstrPngPath.c_str(), bSaved ? "" : " (not written)");
    DestroyWindow(window);
    return bSaved ? 0 : 1;
}

std::wstring TempFile(const wchar_t* pwszName)
{
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    return std::wstring(wszTemp) + pwszName;
}

void PrintTraceFile(const std::wstring& wstrPath)
{
    FILE* pFile = _wfopen(wstrPath.c_str(), L"rb");
    if (pFile == nullptr)
        return;
    printf("  trace lines:\n");
    char szLine[1200];
    while (fgets(szLine, sizeof(szLine), pFile) != nullptr)
        printf("    %s", szLine);
    fclose(pFile);
}

// Runs this program for one shot with the OEM zoom scheme given, in the
// folder of the audio skin, and waits for it; its trace lines are printed
// after it. The OEM file is left with the zoom scheme 0.
bool RunShot(const wchar_t* pwszZoomScheme, const std::wstring& wstrPngPath)
{
    std::wstring wstrOemFile = ExeFolder() + L"oemc.ini";
    WritePrivateProfileStringW(L"conf", L"conf_ui_zoom_scheme", pwszZoomScheme, wstrOemFile.c_str());
    std::wstring wstrTrace = TempFile(L"AmblexSkinDemo_trace.txt");
    DeleteFileW(wstrTrace.c_str());
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrTrace.c_str());

    std::wstring wstrCommand = L"\"" + ExeFolder() + L"AmblexSkinDemo.exe\" --shot \"" + wstrPngPath + L"\"";
    std::wstring wstrSkinFolder = ExeFolder() + L"..\\skin\\";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    bool bDone = false;
    if (CreateProcessW(nullptr, &wstrCommand[0], nullptr, nullptr, FALSE, 0, nullptr, wstrSkinFolder.c_str(), &si,
                       &pi)) {
        WaitForSingleObject(pi.hProcess, INFINITE);
        DWORD dwExitCode = 1;
        GetExitCodeProcess(pi.hProcess, &dwExitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
        bDone = dwExitCode == 0;
    }
    SetEnvironmentVariableW(L"MC_TRACE_FILE", nullptr);
    PrintTraceFile(wstrTrace);
    DeleteFileW(wstrTrace.c_str());
    WritePrivateProfileStringW(L"conf", L"conf_ui_zoom_scheme", L"0", wstrOemFile.c_str());
    return bDone;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--shot")
        return TakeShot(FullPath(std::wstring(argv[2], argv[2] + strlen(argv[2]))));

    // The build folder holds bin\skin_demo\ with this program.
    std::wstring wstrBuild = FullPath(ExeFolder() + L"..\\..\\");
    setvbuf(stdout, nullptr, _IONBF, 0);
    printf("Skinned window \"%ls\" at the desktop's own scale (zoom scheme 0):\n", LAYOUT_NAME);
    bool bFirst = RunShot(L"0", wstrBuild + L"skin_demo_1.00.png");
    printf("Skinned window \"%ls\" at 144 DPI with zoom scheme 1:\n", LAYOUT_NAME);
    bool bSecond = false;
    {
        LogPixelsSetting dpi(144);
        bSecond = RunShot(L"1", wstrBuild + L"skin_demo_1.50.png");
    }
    return bFirst && bSecond ? 0 : 1;
}
