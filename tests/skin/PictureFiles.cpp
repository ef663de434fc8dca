/*
 * Draws a small test pattern, writes it as a PNG through GDI+ and reads pictures back as arrays of
 * pixels, so that tests can check size, orientation and alpha. The bitmap maker and the file
 * writer take their pixels from one function, so both carry the same pattern. Pixels go in
 * premultiplied and come back with straight alpha. GDI+ is started once for the whole run, and
 * reading and writing pictures depends on it. Two further helpers give a file a fixed old write
 * time and ask later whether it still has it, which shows whether it was rewritten.
 */
#include "PictureFiles.h"

#include "ConfSkinImageCache.h"
#include "TestSupport.h"

#include <objidl.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// GDI+ for the whole test program.
class GdiplusEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        GdiplusStartupInput input;
        GdiplusStartup(&m_ulToken, &input, nullptr);
    }
    // Runs after the last test. GDI+ objects must be gone by then, which is why the functions
    // below dispose of their bitmaps before they return.
    void TearDown() override { GdiplusShutdown(m_ulToken); }

private:
    ULONG_PTR m_ulToken = 0;
};

// Registered during static initialisation, before the tests run. The variable exists to make that
// call happen; gtest owns the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const GDIPLUS_ENVIRONMENT =
    ::testing::AddGlobalTestEnvironment(new GdiplusEnvironment);

} // namespace

// The order of the tests decides small pictures: a 1 x 1 picture is just the top left corner, and
// in a 2 x 2 one (1, 1) is the bottom right corner and not the half red pixel.
uint32_t PatternPixelPremultiplied(int x, int y, int nWidth, int nHeight)
{
    bool bLeft = x == 0;
    bool bRight = x == nWidth - 1;
    bool bTop = y == 0;
    bool bBottom = y == nHeight - 1;
    if (bTop && bLeft)
        return PATTERN_TOP_LEFT;
    if (bTop && bRight)
        return PATTERN_TOP_RIGHT;
    if (bBottom && bLeft)
        return PATTERN_BOTTOM_LEFT;
    if (bBottom && bRight)
        return PATTERN_BOTTOM_RIGHT;
    if (x == 1 && y == 1)
        return 0x80800000u; // PATTERN_HALF_RED premultiplied
    return 0xFF808080u;
}

// The caller owns the bitmap and frees it with DeleteObject; null means it could not be created.
HBITMAP MakePatternBitmap(int nWidth, int nHeight, bool bTopDown)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = bTopDown ? -nHeight : nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBitmap == nullptr)
        return nullptr;
    uint32_t* pPixels = static_cast<uint32_t*>(pBits);
    for (int y = 0; y < nHeight; ++y) {
        // A positive biHeight stores the bottom row first: at height 3, y = 0 goes to row 2. Rows
        // of 32-bit pixels need no padding, so the width serves as the stride.
        int nRow = bTopDown ? y : nHeight - 1 - y;
        for (int x = 0; x < nWidth; ++x)
            pPixels[static_cast<size_t>(nRow) * nWidth + x] = PatternPixelPremultiplied(x, y, nWidth, nHeight);
    }
    return hBitmap;
}

// A file that cannot be decoded gives a default Picture without failing the test, so callers check
// the size before they use At.
Picture ReadPicture(const std::wstring& wstrPath)
{
    Picture picture;
    GpBitmap* pBitmap = nullptr;
    if (GdipCreateBitmapFromFile(wstrPath.c_str(), &pBitmap) != Ok)
        return picture;
    UINT nWidth = 0;
    UINT nHeight = 0;
    GdipGetImageWidth(pBitmap, &nWidth);
    GdipGetImageHeight(pBitmap, &nHeight);
    picture.argb.resize(static_cast<size_t>(nWidth) * nHeight);
    for (UINT y = 0; y < nHeight; ++y)
        for (UINT x = 0; x < nWidth; ++x) {
            ARGB argb = 0;
            GdipBitmapGetPixel(pBitmap, x, y, &argb);
            picture.argb[static_cast<size_t>(y) * nWidth + x] = argb;
        }
    picture.nWidth = static_cast<int>(nWidth);
    picture.nHeight = static_cast<int>(nHeight);
    // GDI+ keeps the file open until the bitmap is disposed of; without this, tests could not
    // delete or replace it.
    GdipDisposeImage(pBitmap);
    return picture;
}

// The target folder must exist, as GDI+ does not create it.
bool WritePatternPicture(const std::wstring& wstrPath, int nWidth, int nHeight)
{
    GpBitmap* pBitmap = nullptr;
    if (GdipCreateBitmapFromScan0(nWidth, nHeight, 0, PixelFormat32bppPARGB, nullptr, &pBitmap) != Ok)
        return false;
    GpRect rect(0, 0, nWidth, nHeight);
    BitmapData data = {};
    bool bOk = GdipBitmapLockBits(pBitmap, &rect, ImageLockModeWrite, PixelFormat32bppPARGB, &data) == Ok;
    if (bOk) {
        for (int y = 0; y < nHeight; ++y) {
            // Stride counts bytes, so the row is found on a BYTE pointer before the cast to
            // pixels.
            uint32_t* pRow = reinterpret_cast<uint32_t*>(static_cast<BYTE*>(data.Scan0) + y * data.Stride);
            for (int x = 0; x < nWidth; ++x)
                pRow[x] = PatternPixelPremultiplied(x, y, nWidth, nHeight);
        }
        GdipBitmapUnlockBits(pBitmap, &data);
    }
    CLSID clsidPng;
    bOk = bOk && FindPngEncoderClsid(&clsidPng) >= 0 && GdipSaveImageToFile(pBitmap, wstrPath.c_str(), &clsidPng, nullptr) == Ok;
    GdipDisposeImage(pBitmap);
    return bOk;
}

bool PixelNear(uint32_t ulExpected, uint32_t ulActual, int nTolerance)
{
    for (int nShift = 0; nShift < 32; nShift += 8) {
        // Each channel is cast to int before subtracting, since an unsigned difference would wrap.
        // With a tolerance of 8, 0x80 matches 0x88 but not 0x89.
        int nDifference = static_cast<int>((ulExpected >> nShift) & 0xFF) - static_cast<int>((ulActual >> nShift) & 0xFF);
        if (nDifference > nTolerance || nDifference < -nTolerance)
            return false;
    }
    return true;
}

std::string PixelText(uint32_t ulPixel)
{
    char szText[16];
    snprintf(szText, sizeof(szText), "0x%08X", static_cast<unsigned>(ulPixel));
    return szText;
}

// Gives 0 for a missing file, so IsOld is false for it.
unsigned long long FileWriteTime(const std::wstring& wstrPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(wstrPath.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}

namespace {
const FILETIME OLD_TIME = {0x2AC18000u, 0x01C0F5D5u}; // 2001
} // namespace

// Opens an existing file and never creates one. Creation and access times stay as they are.
void MakeOld(const std::wstring& wstrPath)
{
    HANDLE hFile = CreateFileW(wstrPath.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                               nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, hFile) << ToUtf8(wstrPath);
    if (hFile == INVALID_HANDLE_VALUE)
        return;
    SetFileTime(hFile, nullptr, nullptr, &OLD_TIME);
    CloseHandle(hFile);
}

bool IsOld(const std::wstring& wstrPath)
{
    return FileWriteTime(wstrPath) ==
           ((static_cast<unsigned long long>(OLD_TIME.dwHighDateTime) << 32) | OLD_TIME.dwLowDateTime);
}
