// A picture of a window as the screen shows it, saved as a PNG file.
#pragma once
#include <windows.h>

#include <string>

namespace demo {

// Copies the window's screen area and writes it with GDI+'s PNG encoder;
// GDI+ must be started. False when nothing was written.
bool SaveWindowScreenshot(HWND hWnd, const std::wstring& wstrPngPath);

} // namespace demo
