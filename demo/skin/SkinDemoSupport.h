// What the skinned-window demo and the skin benchmark share: the audio skin
// and its settings layout, the owner window of a layout, and runs of the program itself as a child in the audio
// skin's folder (the screen factor is fixed per process, so each setting
// gets a process of its own).
#pragma once
#include "DuiInterface.h"
#include "SupportWindow.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace demo {

std::wstring FullPath(const std::wstring& wstrPath);
// A file of that name in the temporary folder.
std::wstring TempFile(const wchar_t* pwszName);

// The audio skin of the current folder, opened as the component opens it
// (.\Themes\ConfAudioUI.dui and .skn); null when it did not open.
DUIRes* OpenAudioSkin();
// The audio set-up wizard's layout in that skin.
extern const wchar_t* const AUDIO_SETTINGS_LAYOUT;

// A frameless top-level window to put a layout on.
support::WindowShape OwnerShape();
// Lets the window and the skin's controls paint.
void PumpUntilIdle();

// The OEM file beside the program with the zoom scheme given.
void SetZoomScheme(const wchar_t* pwszZoomScheme);
// Runs this program with the arguments, in the folder of the audio skin
// (bin\skin, beside the program's folder), and waits for it; true when it
// ended with 0.
bool RunSelf(const std::wstring& wstrArguments);
// The same with the OEM zoom scheme given and the child's trace lines in a
// fresh file of that name in the temporary folder, which report reads once
// the child ended; the file is removed and the OEM file left with the zoom
// scheme 0 afterwards.
bool RunSelfTraced(const wchar_t* pwszZoomScheme, const std::wstring& wstrArguments, const wchar_t* pwszTraceName,
                   const std::function<void(const std::wstring& wstrTraceFile)>& report);

// The heading, then the trace file's lines that hold one of the fragments
// (every line without fragments), each indented.
void PrintTraceLines(const std::wstring& wstrPath, const char* pszHeading,
                     const std::vector<const char*>& fragments = {});

// GDI+ started for the object's life, as a host starts it before it makes
// any skinned window.
class GdiplusRun {
public:
    GdiplusRun();
    ~GdiplusRun();
    GdiplusRun(const GdiplusRun&) = delete;
    GdiplusRun& operator=(const GdiplusRun&) = delete;

private:
    ULONG_PTR m_ulToken = 0;
};

// The image cache below the program's folder, and its PNG files of one
// scale folder (full paths).
std::wstring CacheFolder();
std::vector<std::wstring> PngFilesIn(const std::wstring& wstrFolder);

} // namespace demo
