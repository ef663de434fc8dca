#include "DemoScreenshot.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cwchar>
#include <memory>
#include <vector>

namespace demo {

namespace {

bool FindPngEncoder(CLSID* pClsid)
{
    UINT nCount = 0;
    UINT nBytes = 0;
    if (Gdiplus::GetImageEncodersSize(&nCount, &nBytes) != Gdiplus::Ok || nBytes == 0)
        return false;
    std::vector<BYTE> buffer(nBytes);
    Gdiplus::ImageCodecInfo* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(nCount, nBytes, pCodecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < nCount; ++i) {
        if (pCodecs[i].MimeType != nullptr && wcscmp(pCodecs[i].MimeType, L"image/png") == 0) {
            *pClsid = pCodecs[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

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
    SelectObject(hMemory, hOld);
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);

    bool bSaved = false;
    CLSID clsidPng;
    if (bCopied && FindPngEncoder(&clsidPng)) {
        std::unique_ptr<Gdiplus::Bitmap> pImage(Gdiplus::Bitmap::FromHBITMAP(hBitmap, nullptr));
        bSaved = pImage != nullptr && pImage->Save(wstrPngPath.c_str(), &clsidPng, nullptr) == Gdiplus::Ok;
    }
    DeleteObject(hBitmap);
    return bSaved;
}

} // namespace demo
