// The scaled-image cache: skin pictures kept as PNG files below the host
// executable's folder, one folder per scale factor. "image\1.00\<name>.png"
// holds a picture as the skin exports it, "image\1.50\<name>.png" its copy
// resized for the factor 1.5. A file is known by its path alone and is never
// refreshed or deleted, so after the first run at a factor no picture is
// exported or resized again. GDI+ is started by the host, never here.
#pragma once
#include <windows.h>

#include <string>

// The number as "%.2lf" writes it, always with a point, whatever the C
// runtime's locale ("1.50", "2.00").
std::string DoubleToString(double dValue);

// True when the path names an existing folder.
bool IsFolderExists(const std::wstring& wstrPath);

// True when the folder exists or was made, with its missing parents; only the
// backslash separates the levels.
bool CreateDir(const std::wstring& wstrPath);

// The host executable's folder with its trailing backslash, read once per
// process; empty when the executable's path cannot be read whole.
std::wstring GetExeFolder();

// <executable folder>image\<scale as DoubleToString writes it>\, made when
// missing; empty (and nothing made) without an executable folder.
std::wstring GetScaledImageFolder(double dScale);

// The index of GDI+'s PNG encoder among its image encoders, with its class id
// written to pClsid; -1 when there is none.
int FindPngEncoderClsid(CLSID* pClsid);

// Whether a picture name can be the base name of a cache file: not empty,
// "." or "..", no path separator, ':', control character or one of <>"|?*,
// and not a reserved device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, CONIN$,
// CONOUT$, whatever the case and whatever follows a dot).
bool IsCacheableImageName(const std::wstring& wstrName);
