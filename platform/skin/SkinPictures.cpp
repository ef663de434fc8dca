/*
 * Loads picture files, decodes them through GDI+ into premultiplied pixels and copies those into
 * DIB sections for export or painting. A picture starts as a name and a file; the first export or
 * paint goes through DecodePicture, which stores the pixels once, and NewSection then builds the
 * bitmap. Images are counted objects that point to a picture, and several can share one through
 * the resource's table of loaded files. Decoding runs outside this code's own hold on the state
 * lock, and the result is stored under it.
 */
#include "SkinPictures.h"

#include "SkinPngCheck.h"
#include "SkinState.h"
#include "SkinTables.h"

#include <objidl.h>
#include <gdiplus.h>
#include <shlwapi.h>

#include <cstring>

namespace zorvi {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;
using namespace Gdiplus::DllExports;

// The limit is inclusive: 8192 by 8192 takes 4 * 67108864 = 268435456 bytes, exactly
// kMaxPictureBytes, and passes, while one more row is refused. A zero side is refused too, so a
// decoded picture has at least one pixel.
bool SizeAllowed(unsigned long long ullWidth, unsigned long long ullHeight)
{
    return ullWidth > 0 && ullHeight > 0 && 4 * ullWidth * ullHeight <= kMaxPictureBytes;
}

// Premultiplied 32-bit pixels of a bitmap, rows from the top.
bool ReadPixels(Gdiplus::GpBitmap* pBitmap, std::vector<uint32_t>& pixels, LONG& nWidth, LONG& nHeight)
{
    UINT uWidth = 0;
    UINT uHeight = 0;
    bool bDecoded = GdipGetImageWidth(pBitmap, &uWidth) == Gdiplus::Ok &&
                    GdipGetImageHeight(pBitmap, &uHeight) == Gdiplus::Ok && SizeAllowed(uWidth, uHeight);
    Gdiplus::GpRect rect(0, 0, static_cast<INT>(uWidth), static_cast<INT>(uHeight));
    Gdiplus::BitmapData data = {};
    if (bDecoded)
        bDecoded = GdipBitmapLockBits(pBitmap, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) ==
                   Gdiplus::Ok;
    if (bDecoded) {
        pixels.assign(static_cast<size_t>(uWidth) * uHeight, 0);
        const BYTE* pRow = static_cast<const BYTE*>(data.Scan0);
        // Rows are copied one by one because GDI+ may place them further apart than 4 * uWidth
        // bytes, while pixels holds them without gaps. Stride is signed, so the step also works
        // when the rows run backwards in memory.
        for (UINT y = 0; y < uHeight; ++y, pRow += data.Stride)
            memcpy(&pixels[static_cast<size_t>(y) * uWidth], pRow, 4 * static_cast<size_t>(uWidth));
        GdipBitmapUnlockBits(pBitmap, &data);
        nWidth = static_cast<LONG>(uWidth);
        nHeight = static_cast<LONG>(uHeight);
    }
    return bDecoded;
}

// The pixels of the picture's file: the bytes read from it when it has
// them, else the file itself.
bool DecodeFile(const SkinPicture& picture, std::vector<uint32_t>& pixels, LONG& nWidth, LONG& nHeight)
{
    IStream* pStream = nullptr;
    Gdiplus::GpBitmap* pBitmap = nullptr;
    Gdiplus::GpStatus status = Gdiplus::GenericError;
    if (picture.fileBytes.empty()) {
        status = GdipCreateBitmapFromFile(picture.wstrFile.c_str(), &pBitmap);
    } else {
        pStream = SHCreateMemStream(picture.fileBytes.data(), static_cast<UINT>(picture.fileBytes.size()));
        if (pStream != nullptr)
            status = GdipCreateBitmapFromStream(pStream, &pBitmap);
    }
    if (status != Gdiplus::Ok)
        pBitmap = nullptr;
    bool bDecoded = pBitmap != nullptr && ReadPixels(pBitmap, pixels, nWidth, nHeight);
    // GDI+ may read from the stream for as long as the bitmap exists, so the bitmap goes before
    // the stream is released.
    if (pBitmap != nullptr)
        GdipDisposeImage(pBitmap);
    if (pStream != nullptr)
        pStream->Release();
    return bDecoded;
}

// The flag silences repeated reports, not retries: a picture that failed is decoded again at the
// next request. DecodePicture calls this under the state lock, TakeFile while no one else can
// reach the picture.
void ReportUndecodable(SkinPicture& picture)
{
    if (!picture.bReported)
        Diagnose("picture " + Utf8(picture.wstrName) + ": " + Utf8(picture.wstrFile) + " cannot be decoded");
    picture.bReported = true;
}

// The whole file, when it is no larger than the largest picture.
bool ReadWholeFile(const std::wstring& wstrPath, std::vector<BYTE>& bytes)
{
    HANDLE hFile = CreateFileW(wstrPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    // An empty file fails here, and the upper limit keeps the size within the DWORD that ReadFile
    // takes. A short read fails as well, so the bytes count only when the result is true.
    bool bRead = GetFileSizeEx(hFile, &size) && size.QuadPart > 0 &&
                 static_cast<unsigned long long>(size.QuadPart) <= kMaxPictureBytes;
    DWORD dwRead = 0;
    if (bRead) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        bRead = ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &dwRead, nullptr) &&
                dwRead == bytes.size();
    }
    CloseHandle(hFile);
    return bRead;
}

// A created image's file is read whole at once: it may go away afterwards.
// As a real library does, a whole PNG file is decoded when first needed,
// like the skin's own pictures; a file of another kind is decoded now.
// False, reported, when the file is no picture it can decode.
bool TakeFile(SkinPicture& picture)
{
    std::vector<BYTE> bytes;
    ULONG nWidth = 0;
    ULONG nHeight = 0;
    if (!ReadWholeFile(picture.wstrFile, bytes) ||
        (HasPngSignature(bytes) && !(IsWholePng(bytes, nWidth, nHeight) && SizeAllowed(nWidth, nHeight)))) {
        ReportUndecodable(picture);
        return false;
    }
    // The bytes must be in place before DecodePicture runs, because DecodeFile turns to the path
    // when they are empty. A PNG accepted here has passed the chunk and size checks only; GDI+ can
    // still refuse it at the first decode.
    picture.fileBytes.swap(bytes);
    return HasPngSignature(picture.fileBytes) || DecodePicture(picture);
}

// Scales all four channels alike, alpha included, so the pixel stays premultiplied. Adding 127
// rounds to the nearest value: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
uint32_t Weighed(uint32_t uPixel, LONG nAlpha)
{
    if (nAlpha >= 255)
        return uPixel;
    uint32_t uResult = 0;
    for (int nShift = 0; nShift < 32; nShift += 8) {
        uint32_t uChannel = (uPixel >> nShift) & 0xFF;
        uResult |= ((uChannel * static_cast<uint32_t>(nAlpha) + 127) / 255) << nShift;
    }
    return uResult;
}

// A bottom-up DIB section, as GDI's own bitmaps are laid out.
HBITMAP NewSection(const SkinPicture& picture, LONG nAlpha)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = picture.nWidth;
    bmi.bmiHeader.biHeight = picture.nHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hBitmap == nullptr || pBits == nullptr)
        return nullptr;
    uint32_t* pOut = static_cast<uint32_t*>(pBits);
    size_t nWidth = static_cast<size_t>(picture.nWidth);
    for (LONG y = 0; y < picture.nHeight; ++y) {
        const uint32_t* pIn = &picture.pixels[static_cast<size_t>(y) * nWidth];
        // A positive biHeight puts the bottom row first in memory, so the rows are turned over:
        // with a height of 3, row 0 goes to row 2. Rows of 32-bit pixels need no padding, hence
        // the plain step of nWidth.
        uint32_t* pRow = pOut + static_cast<size_t>(picture.nHeight - 1 - y) * nWidth;
        for (size_t x = 0; x < nWidth; ++x)
            pRow[x] = Weighed(pIn[x], nAlpha);
    }
    return hBitmap;
}

// Cuts the folder and the last extension: "a\logo.new.png" gives "logo.new". A name whose only dot
// comes first, such as ".png", is kept whole rather than becoming empty.
std::wstring BaseName(const std::wstring& wstrPath)
{
    size_t nSlash = wstrPath.find_last_of(L"\\/");
    std::wstring wstrName = nSlash == std::wstring::npos ? wstrPath : wstrPath.substr(nSlash + 1);
    size_t nDot = wstrName.rfind(L'.');
    return nDot == std::wstring::npos || nDot == 0 ? wstrName : wstrName.substr(0, nDot);
}

} // namespace

SkinPicture* NewPicture(const std::wstring& wstrName, const std::wstring& wstrFile)
{
    SkinPicture* pPicture = new SkinPicture();
    pPicture->info = ImageInfo{ImageInfoTable(), pPicture};
    pPicture->wstrName = wstrName;
    pPicture->wstrFile = wstrFile;
    pPicture->bDecoded = false;
    pPicture->bReported = false;
    pPicture->nWidth = 0;
    pPicture->nHeight = 0;
    pPicture->hPaint = nullptr;
    return pPicture;
}

// Locks twice, to check and to store, so that other threads are not held up by a slow decode. Two
// threads may therefore decode the same picture at once; the first to store wins and the other
// drops its pixels.
bool DecodePicture(SkinPicture& picture)
{
    {
        Lock lock(StateMutex());
        if (picture.bDecoded)
            return true;
    }
    std::vector<uint32_t> pixels;
    LONG nWidth = 0;
    LONG nHeight = 0;
    bool bDecoded = false;
    {
        // The timer's scope ends before the lock is taken, so waiting for the lock is not counted
        // as GDI+ work.
        PlatformTimer timer(PlatformWork::Gdiplus);
        bDecoded = DecodeFile(picture, pixels, nWidth, nHeight);
    }
    Lock lock(StateMutex());
    if (!bDecoded) {
        ReportUndecodable(picture);
        return false;
    }
    if (!picture.bDecoded) {
        picture.pixels.swap(pixels);
        picture.nWidth = nWidth;
        picture.nHeight = nHeight;
        picture.bDecoded = true;
    }
    return true;
}

HBITMAP ExportPicture(SkinPicture& picture, LONG nAlpha)
{
    if (!DecodePicture(picture))
        return nullptr;
    Lock lock(StateMutex());
    return NewSection(picture, nAlpha);
}

// Each call returns the same handle, so a caller must not delete it. If the section cannot be
// created, hPaint stays null and the next call tries again.
HBITMAP PaintBitmap(SkinPicture& picture)
{
    if (!DecodePicture(picture))
        return nullptr;
    Lock lock(StateMutex());
    if (picture.hPaint == nullptr)
        picture.hPaint = NewSection(picture, 255);
    return picture.hPaint;
}

// Starts with one reference. For a skin image that reference is also a hold, the resource's; for a
// created one it belongs to the creator and nHolds is 0. Registering makes the pointer pass
// IsObject.
SkinImage* NewImage(SkinResource& res, SkinPicture* pPicture, const std::wstring& wstrName, bool bCreated)
{
    SkinImage* pImage = new SkinImage();
    pImage->pVtbl = ImageTable();
    pImage->pRes = &res;
    pImage->wstrName = wstrName;
    pImage->pPicture = pPicture;
    pImage->geometry = DUIGeometry{};
    pImage->nAlpha = 255;
    pImage->nRefs = 1;
    pImage->nHolds = bCreated ? 0 : 1;
    pImage->bCreated = bCreated;
    RegisterObject(pImage, ObjectKind::Image);
    return pImage;
}

SkinImage* CreateImageFromFile(SkinResource& res, const std::wstring& wstrPath)
{
    std::wstring wstrName = BaseName(wstrPath);
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // The stamp is taken before the file is read: if the file changes in between, the stored stamp
    // is the older one and the next call loads the file again.
    bool bStamped = GetFileAttributesExW(wstrPath.c_str(), GetFileExInfoStandard, &data) != FALSE;
    SkinResource::LoadedPicture loaded = {nullptr, (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                                          data.ftLastWriteTime};
    {
        Lock lock(StateMutex());
        auto it = res.loadedPictures.find(wstrPath);
        // A picture is reused only if path text, size and write time all match. NewImage locks
        // again inside this scope, which works because the mutex is recursive.
        if (bStamped && it != res.loadedPictures.end() && it->second.ullSize == loaded.ullSize &&
            CompareFileTime(&it->second.ftWritten, &loaded.ftWritten) == 0)
            return NewImage(res, it->second.pPicture, wstrName, true);
    }
    SkinPicture* pPicture = NewPicture(wstrName, wstrPath);
    if (!TakeFile(*pPicture)) {
        delete pPicture; // never handed out
        return nullptr;
    }
    if (bStamped) {
        Lock lock(StateMutex());
        loaded.pPicture = pPicture;
        // Replaces the entry of a changed file. The earlier picture is not deleted, since images
        // made from it still point to it.
        res.loadedPictures[wstrPath] = loaded;
    }
    return NewImage(res, pPicture, wstrName, true);
}

// Both counts move together, so nRefs - nHolds stays the number of references held outside: a
// created image goes from 1 and 0 to 2 and 1.
void HoldImage(SkinImage* pImage)
{
    Lock lock(StateMutex());
    ++pImage->nRefs;
    ++pImage->nHolds;
}

// Undoes one HoldImage. Reaching zero frees nothing here.
void DropImage(SkinImage* pImage)
{
    Lock lock(StateMutex());
    --pImage->nRefs;
    --pImage->nHolds;
}

} // namespace zorvi
