// What the skinned-window demo and the skin benchmark share: their own
// folder, an owner window for a layout, a message pump, and runs of the
// program itself as a child in the audio skin's folder (the screen factor is
// fixed per process, so each setting gets a process of its own).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace demo {

// The running program's folder, with a trailing backslash.
std::wstring ExeFolder();
std::wstring FullPath(const std::wstring& wstrPath);
// A file of that name in the temporary folder.
std::wstring TempFile(const wchar_t* pwszName);

// A frameless top-level window to put a layout on.
HWND CreateOwnerWindow(const wchar_t* pwszTitle);
// Lets the window and the skin's controls paint.
void PumpUntilIdle();

// The OEM file beside the program with the zoom scheme given.
void SetZoomScheme(const wchar_t* pwszZoomScheme);
// Runs this program with the arguments, in the folder of the audio skin
// (bin\skin, beside the program's folder), and waits for it; true when it
// ended with 0.
bool RunSelf(const std::wstring& wstrArguments);

// The image cache below the program's folder: its PNG files of one scale
// folder (full paths), and the whole cache removed.
std::wstring CacheFolder();
std::vector<std::wstring> PngFilesIn(const std::wstring& wstrFolder);
void RemoveFolder(const std::wstring& wstrFolder);

} // namespace demo
