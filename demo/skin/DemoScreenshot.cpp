/*
 * Copies the window's rectangle out of the screen's device context into a bitmap and encodes that,
 * so anything covering the window at that moment ends up in the picture too.
 */
#include "DemoScreenshot.h"

#include "ConfSkinImageCache.h"

#include <objidl.h>
#include <gdiplus.h>

#include <memory>

namespace demo {

bool SaveWindowScreenshot(HWND hWnd, const std::wstring& wstrPngPath)
{
    RECT rc = {};
    if (!GetWindowRect(hWnd, &rc) || rc.right <= rc.left || rc.bottom <= rc.top)
        return false;
    int nWidth = rc.right - rc.left;
    int nHeight = rc.bottom - rc.top;

    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateCompatibleBitmap(hScreen, nWidth, nHeight);
    HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
    BOOL bCopied = BitBlt(hMemory, 0, 0, nWidth, nHeight, hScreen, rc.left, rc.top, SRCCOPY);
    // GDI+ must not be given a bitmap that is still selected into a device context, so it is taken
    // out before FromHBITMAP below.
    SelectObject(hMemory, hOld);
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);

    bool bSaved = false;
    CLSID clsidPng;
    if (bCopied && FindPngEncoderClsid(&clsidPng) >= 0) {
        // Lives only inside this block, so the GDI+ object is gone before DeleteObject frees the
        // bitmap it was made from.
        std::unique_ptr<Gdiplus::Bitmap> pImage(Gdiplus::Bitmap::FromHBITMAP(hBitmap, nullptr));
        bSaved = pImage != nullptr && pImage->Save(wstrPngPath.c_str(), &clsidPng, nullptr) == Gdiplus::Ok;
    }
    DeleteObject(hBitmap);
    return bSaved;
}

} // namespace demo
