// Pictures for the image cache's tests, made and read back through GDI+,
// which the test program starts for all its cases, as the host does.
#pragma once
#include "SupportFiles.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A picture as GDI+ reads a file: rows from the top, each pixel 0xAARRGGBB
// with its colour not premultiplied.
struct Picture {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> argb;
    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * nWidth + x]; }
};

// The test pattern of a w x h picture: red, green, blue and white opaque
// corners (top-left, top-right, bottom-left, bottom-right), a
// half-transparent red pixel at (1, 1) when the picture has one, grey
// elsewhere; premultiplied, as the skin library exports pictures.
uint32_t PatternPixelPremultiplied(int x, int y, int nWidth, int nHeight);
const uint32_t PATTERN_TOP_LEFT = 0xFFFF0000u;
const uint32_t PATTERN_TOP_RIGHT = 0xFF00FF00u;
const uint32_t PATTERN_BOTTOM_LEFT = 0xFF0000FFu;
const uint32_t PATTERN_BOTTOM_RIGHT = 0xFFFFFFFFu;
const uint32_t PATTERN_HALF_RED = 0x80FF0000u; // as read back, not premultiplied

// A 32-bit DIB section holding the pattern; top-down rows when bTopDown.
HBITMAP MakePatternBitmap(int nWidth, int nHeight, bool bTopDown = false);

// The file read through GDI+; a width of 0 when it cannot be read.
Picture ReadPicture(const std::wstring& wstrPath);
// The pattern written as a PNG file through GDI+.
bool WritePatternPicture(const std::wstring& wstrPath, int nWidth, int nHeight);

// Whether two pixels differ by at most nTolerance in each channel.
bool PixelNear(uint32_t ulExpected, uint32_t ulActual, int nTolerance = 2);
std::string PixelText(uint32_t ulPixel);

// Names of the files of a folder (not of its subfolders), sorted.
using support::FilesIn;
// The file's last-write time; 0 when it has none.
unsigned long long FileWriteTime(const std::wstring& wstrPath);

// A file's last-write time set to a time long past, so that a file written
// again would show; and whether it still has it.
void MakeOld(const std::wstring& wstrPath);
bool IsOld(const std::wstring& wstrPath);
