/*
 * Runs the program again as a child under chosen settings and gathers what that child leaves
 * behind. RunSelfTraced writes the zoom scheme and sets the trace variable, lets RunSelf start the
 * child and wait, hands the trace file to the caller's report and then puts the settings back. The
 * settings travel through a file beside the program and through the environment, so both must be
 * in place before the child starts.
 */
#include "SkinDemoSupport.h"

#include "SupportFiles.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstdio>
#include <cstring>

namespace demo {

// A relative path is resolved against the current folder. The child stands in the skin folder, so
// a path meant for it has to be made full before it is passed on.
std::wstring FullPath(const std::wstring& wstrPath)
{
    wchar_t wszFull[MAX_PATH] = {0};
    GetFullPathNameW(wstrPath.c_str(), MAX_PATH, wszFull, nullptr);
    return wszFull;
}

std::wstring TempFile(const wchar_t* pwszName)
{
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    return std::wstring(wszTemp) + pwszName;
}

DUIRes* OpenAudioSkin()
{
    return _OpenSkinW(L".\\Themes\\ConfAudioUI.dui", L".\\Themes\\ConfAudioUI.skn", 0, 0, 0);
}

// The extern declaration in the header gives this constant external linkage; without it a
// namespace-level const would stay private to this file and its other users would not link.
const wchar_t* const AUDIO_SETTINGS_LAYOUT = L"ConfAudioSettingDui";

support::WindowShape OwnerShape()
{
    return support::WindowShape(40, 40, 200, 100, L"Audio settings", WS_POPUP, COLOR_BTNFACE);
}

// Runs messages for a fixed span, whether or not the queue empties sooner. GdiFlush then carries
// out this thread's batched drawing, so a screen copy taken next does not miss it.
void PumpUntilIdle()
{
    support::PumpMessagesFor(200);
    GdiFlush();
}

void SetZoomScheme(const wchar_t* pwszZoomScheme)
{
    std::wstring wstrOemFile = support::ExeFolder() + L"oemc.ini";
    WritePrivateProfileStringW(L"conf", L"conf_ui_zoom_scheme", pwszZoomScheme, wstrOemFile.c_str());
}

bool RunSelf(const std::wstring& wstrArguments)
{
    std::wstring wstrCommand = L"\"" + support::ExePath() + L"\" " + wstrArguments;
    std::wstring wstrSkinFolder = support::ExeFolder() + L"..\\skin\\";
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    // CreateProcessW may write into the command line, hence the pointer to a modifiable string.
    // The null environment argument makes the child inherit this process's variables,
    // MC_TRACE_FILE among them.
    if (!CreateProcessW(nullptr, &wstrCommand[0], nullptr, nullptr, FALSE, 0, nullptr, wstrSkinFolder.c_str(), &si,
                        &pi))
        return false;
    WaitForSingleObject(pi.hProcess, INFINITE);
    // Starts as a failure, so an exit code that cannot be read does not count as success.
    DWORD dwExitCode = 1;
    GetExitCodeProcess(pi.hProcess, &dwExitCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return dwExitCode == 0;
}

bool RunSelfTraced(const wchar_t* pwszZoomScheme, const std::wstring& wstrArguments, const wchar_t* pwszTraceName,
                   const std::function<void(const std::wstring& wstrTraceFile)>& report)
{
    SetZoomScheme(pwszZoomScheme);
    const std::wstring wstrTrace = TempFile(pwszTraceName);
    DeleteFileW(wstrTrace.c_str());
    SetEnvironmentVariableW(L"MC_TRACE_FILE", wstrTrace.c_str());
    const bool bDone = RunSelf(wstrArguments);
    SetEnvironmentVariableW(L"MC_TRACE_FILE", nullptr);
    // Called even when the child failed or wrote no trace, so a report has to cope with an absent
    // file, as PrintTraceLines does by returning before its heading.
    report(wstrTrace);
    DeleteFileW(wstrTrace.c_str());
    SetZoomScheme(L"0");
    return bDone;
}

void PrintTraceLines(const std::wstring& wstrPath, const char* pszHeading, const std::vector<const char*>& fragments)
{
    FILE* pFile = _wfopen(wstrPath.c_str(), L"rb");
    if (pFile == nullptr)
        return;
    printf("  %s:\n", pszHeading);
    char szLine[1200];
    while (fgets(szLine, sizeof(szLine), pFile) != nullptr) {
        bool bKept = fragments.empty();
        for (const char* pszFragment : fragments)
            bKept = bKept || strstr(szLine, pszFragment) != nullptr;
        if (bKept)
            printf("    %s", szLine);
    }
    fclose(pFile);
}

GdiplusRun::GdiplusRun()
{
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&m_ulToken, &input, nullptr);
}

// GDI+ objects have to be disposed of before this runs, so the object belongs in a scope enclosing
// all their uses.
GdiplusRun::~GdiplusRun()
{
    Gdiplus::GdiplusShutdown(m_ulToken);
}

std::wstring CacheFolder()
{
    return support::ExeFolder() + L"image\\";
}

std::vector<std::wstring> PngFilesIn(const std::wstring& wstrFolder)
{
    std::vector<std::wstring> files;
    // The names are appended directly, so the folder must end in a backslash, as in CacheFolder()
    // + L"1.00\\".
    for (const std::wstring& wstrName : support::FilesIn(wstrFolder, L"*.png"))
        files.push_back(wstrFolder + wstrName);
    return files;
}

} // namespace demo
