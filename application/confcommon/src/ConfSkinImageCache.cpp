#include "ConfSkinImageCache.h"

#include "ConfGlobalUtil.h"
#include "ConfSkinManager.h"
#include "ConfTrace.h"
#include "ExeDirectory.h"

#include <objidl.h>
#include <gdiplus.h>

#include <charconv>
#include <cstring>
#include <cwchar>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace {

// The executable's path and folder, filled on first use.
std::wstring g_wstrExePath;
std::wstring g_wstrExeFolder;

const wchar_t IMAGE_FOLDER[] = L"image\\";
const wchar_t PNG_EXTENSION[] = L".png";
const wchar_t PNG_MIME_TYPE[] = L"image/png";
const double UNSCALED = 1.0;
const int BYTES_PER_PIXEL = 4;
// The largest picture the cache handles: 4 x width x height bytes.
const unsigned long long MAX_PICTURE_BYTES = 64ull * 1024 * 1024;
// The largest number of characters of a cache path and of its
// executable's path.
const size_t MAX_PATH_CHARS = MAX_PATH - 1;
// The longest folder GetTempFileNameW takes.
const size_t MAX_TEMPORARY_FOLDER_CHARS = MAX_PATH - 14;

// Whether the path names a folder (bFolder) or a file.
bool NamesA(const std::wstring& wstrPath, bool bFolder)
{
    DWORD dwAttributes = GetFileAttributesW(wstrPath.c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && ((dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == bFolder;
}

bool IsDirectory(const std::wstring& wstrPath)
{
    return NamesA(wstrPath, true);
}

bool IsFile(const std::wstring& wstrPath)
{
    return NamesA(wstrPath, false);
}

bool PathExists(const std::wstring& wstrPath)
{
    return _waccess(wstrPath.c_str(), 0) == 0;
}

// A picture's pixels are at least 1 x 1 and at most MAX_PICTURE_BYTES.
bool IsPictureSizeAllowed(long long llWidth, long long llHeight)
{
    return llWidth >= 1 && llHeight >= 1 &&
           static_cast<unsigned long long>(llWidth) * static_cast<unsigned long long>(llHeight) * BYTES_PER_PIXEL <=
               MAX_PICTURE_BYTES;
}

// The text as a trace line can carry it: control characters become '?'.
std::string PrintableName(const std::wstring& wstrName)
{
    std::string strName = wstring_2_utf8(wstrName);
    for (char& ch : strName)
        if (static_cast<unsigned char>(ch) < 0x20)
            ch = '?';
    return strName;
}

bool IsReservedDeviceName(const std::wstring& wstrName)
{
    std::wstring wstrBase = wstrName.substr(0, wstrName.find(L'.'));
    wstrBase.erase(wstrBase.find_last_not_of(L' ') + 1);
    for (wchar_t& ch : wstrBase)
        if (ch >= L'a' && ch <= L'z')
            ch = static_cast<wchar_t>(ch - L'a' + L'A');
    for (const wchar_t* pwszDevice : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"})
        if (wstrBase == pwszDevice)
            return true;
    bool bNumbered = wstrBase.size() == 4 && (wstrBase.compare(0, 3, L"COM") == 0 || wstrBase.compare(0, 3, L"LPT") == 0);
    return bNumbered && wstrBase[3] >= L'0' && wstrBase[3] <= L'9';
}

std::wstring FolderOf(const std::wstring& wstrPath)
{
    return wstrPath.substr(0, wstrPath.rfind(L'\\') + 1);
}

// Whether GetTempFileNameW can name a file in the folder; a refusal says so.
bool FitsTemporaryName(const std::wstring& wstrFolder)
{
    if (wstrFolder.size() <= MAX_TEMPORARY_FOLDER_CHARS)
        return true;
    TRACE_WARN("[DPI] folder too long for a temporary file: " << PrintableName(wstrFolder).c_str());
    return false;
}

// Writes the image as a PNG file under a temporary name of the same folder
// and moves it into place only when GDI+ wrote it whole, so a cache file is
// never seen half-written. A file that another process published meanwhile
// stays, and ours goes. True when the path holds a file afterwards.
bool WritePngFile(GpImage* pImage, const CLSID& clsidPng, const std::wstring& wstrPath)
{
    std::wstring wstrFolder = FolderOf(wstrPath);
    wchar_t wszTemporary[MAX_PATH] = {0};
    if (!FitsTemporaryName(wstrFolder) || GetTempFileNameW(wstrFolder.c_str(), L"png", 0, wszTemporary) == 0)
        return false;
    bool bWritten = GdipSaveImageToFile(pImage, wszTemporary, &clsidPng, nullptr) == Ok;
    bool bPublished = bWritten && MoveFileExW(wszTemporary, wstrPath.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!bPublished)
        DeleteFileW(wszTemporary);
    return bPublished || (bWritten && IsFile(wstrPath));
}

// The picture's pixels bottom-up, 32 bits each, as GDI reads them; empty when
// its size is refused or a row could not be read.
std::vector<BYTE> ReadBitmapPixels(HBITMAP hBitmap, const BITMAP& bitmap)
{
    std::vector<BYTE> pixels(static_cast<size_t>(bitmap.bmWidth) * bitmap.bmHeight * BYTES_PER_PIXEL, 0);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmap.bmWidth;
    info.bmiHeader.biHeight = bitmap.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC hDC = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    int nRows = 0;
    if (hDC != nullptr) {
        nRows = GetDIBits(hDC, hBitmap, 0, bitmap.bmHeight, pixels.data(), &info, DIB_RGB_COLORS);
        DeleteDC(hDC);
    }
    if (nRows != bitmap.bmHeight)
        pixels.clear();
    return pixels;
}

// Copies bottom-up rows into the locked bitmap top-down, by its stride.
bool CopyRowsUpright(GpBitmap* pBitmap, const std::vector<BYTE>& pixels, int nWidth, int nHeight)
{
    GpRect rect(0, 0, nWidth, nHeight);
    BitmapData data = {};
    if (GdipBitmapLockBits(pBitmap, &rect, ImageLockModeWrite, PixelFormat32bppPARGB, &data) != Ok)
        return false;
    const size_t nRowBytes = static_cast<size_t>(nWidth) * BYTES_PER_PIXEL;
    bool bFits = data.Scan0 != nullptr && data.Width == static_cast<UINT>(nWidth) &&
                 data.Height == static_cast<UINT>(nHeight) &&
                 static_cast<size_t>(data.Stride < 0 ? -data.Stride : data.Stride) >= nRowBytes;
    for (int i = 0; bFits && i < nHeight; ++i)
        memcpy(static_cast<BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(i) * data.Stride,
               pixels.data() + (nHeight - 1 - i) * nRowBytes, nRowBytes);
    return GdipBitmapUnlockBits(pBitmap, &data) == Ok && bFits;
}

// A new premultiplied GDI+ bitmap of the bitmap's pixels, upright; null
// when its size is refused or its pixels cannot be read.
GpBitmap* BitmapFromHandle(HBITMAP hBitmap)
{
    BITMAP bitmap = {};
    if (GetObjectW(hBitmap, sizeof(bitmap), &bitmap) != sizeof(bitmap) ||
        !IsPictureSizeAllowed(bitmap.bmWidth, bitmap.bmHeight))
        return nullptr;
    std::vector<BYTE> pixels = ReadBitmapPixels(hBitmap, bitmap);
    if (pixels.empty())
        return nullptr;
    GpBitmap* pBitmap = nullptr;
    if (GdipCreateBitmapFromScan0(bitmap.bmWidth, bitmap.bmHeight, 0, PixelFormat32bppPARGB, nullptr, &pBitmap) !=
        Ok) {
        TRACE_ERR("pBitmap is null.");
        return nullptr;
    }
    if (!CopyRowsUpright(pBitmap, pixels, bitmap.bmWidth, bitmap.bmHeight)) {
        GdipDisposeImage(pBitmap);
        return nullptr;
    }
    return pBitmap;
}

enum class PngWrite { WRITTEN, NOT_WRITTEN, NO_ENCODER };

// The image written with GDI+'s PNG encoder (WritePngFile).
PngWrite WritePng(GpImage* pImage, const std::wstring& wstrPath)
{
    CLSID clsidPng;
    if (FindPngEncoderClsid(&clsidPng) < 0)
        return PngWrite::NO_ENCODER;
    return WritePngFile(pImage, clsidPng, wstrPath) ? PngWrite::WRITTEN : PngWrite::NOT_WRITTEN;
}

// The two cache files of one picture.
struct CachePaths {
    std::wstring wstrUnscaled;
    std::wstring wstrScaled;
};

void ReportDamaged(const std::wstring& wstrPath)
{
    TRACE_WARN("[DPI] cached picture cannot be decoded, made again: " << PrintableName(wstrPath).c_str());
}

// The unscaled picture of one scaling. Its file is exported when missing;
// the pixels a resize needs are those exported in this call, or else the
// file's, and a file that GDI+ cannot decode is exported again.
class UnscaledPicture {
public:
    UnscaledPicture(DUIImage* pImage, DUIImageInfo* pInfo, const std::wstring& wstrPath)
        : m_pImage(pImage), m_pInfo(pInfo), m_wstrPath(wstrPath)
    {
    }
    ~UnscaledPicture()
    {
        if (m_pPixels != nullptr)
            GdipDisposeImage(m_pPixels);
    }
    UnscaledPicture(const UnscaledPicture&) = delete;
    UnscaledPicture& operator=(const UnscaledPicture&) = delete;

    // True when its file is there, exported now if it was missing.
    bool MakeFile()
    {
        if (PathExists(m_wstrPath))
            return true;
        Export();
        return m_pPixels != nullptr;
    }
    // The pixels to resize; null when there are none.
    GpImage* Pixels()
    {
        if (m_pPixels != nullptr || m_bExported)
            return m_pPixels;
        if (GdipLoadImageFromFile(m_wstrPath.c_str(), &m_pPixels) != Ok) {
            m_pPixels = nullptr;
            ReportDamaged(m_wstrPath);
            DeleteFileW(m_wstrPath.c_str());
            Export();
        }
        return m_pPixels;
    }

private:
    // Once per call. The pixels are kept only when their file was written:
    // without the unscaled file no resized copy is made.
    void Export()
    {
        m_bExported = true;
        unsigned long ulParamA = m_pImage->GetExportParamA();
        unsigned long ulParamB = m_pImage->GetExportParamB();
        HBITMAP hBitmap = m_pInfo->ExportBitmap(ulParamB, ulParamA);
        GpBitmap* pBitmap = BitmapFromHandle(hBitmap);
        if (hBitmap != nullptr)
            DeleteObject(hBitmap);
        if (pBitmap != nullptr && WritePng(pBitmap, m_wstrPath) == PngWrite::WRITTEN) {
            m_pPixels = pBitmap;
            return;
        }
        if (pBitmap != nullptr)
            GdipDisposeImage(pBitmap);
    }

    DUIImage* m_pImage;
    DUIImageInfo* m_pInfo;
    std::wstring m_wstrPath;
    GpImage* m_pPixels = nullptr;
    bool m_bExported = false;
};

// The unscaled pixels resized for the factor and written to the scaled path.
PngWrite WriteScaledCopy(DUIImageInfo* pInfo, UnscaledPicture& unscaled, const std::wstring& wstrScaled, double dScale)
{
    int nWidth = SkinManager::RoundToNearest(dScale * pInfo->GetWidth());
    int nHeight = SkinManager::RoundToNearest(dScale * pInfo->GetHeight());
    GpBitmap* pScaled = SkinManager::ResizeImage(unscaled.Pixels(), nWidth, nHeight);
    if (pScaled == nullptr)
        return PngWrite::NOT_WRITTEN;
    PngWrite result = WritePng(pScaled, wstrScaled);
    GdipDisposeImage(pScaled);
    return result;
}

// The cache paths of the picture, its two folders made first, when its name
// can name a file and its folders can take the temporary files that files
// are written under; a refusal says so.
bool FindCachePaths(DUIImageInfo* pInfo, double dScale, CachePaths& paths)
{
    std::wstring wstrUnscaledFolder = GetScaledImageFolder(UNSCALED);
    std::wstring wstrScaledFolder = GetScaledImageFolder(dScale);
    if (wstrUnscaledFolder.empty() || wstrScaledFolder.empty())
        return false;
    std::wstring wstrName = pInfo->GetName();
    paths.wstrUnscaled = wstrUnscaledFolder + wstrName + PNG_EXTENSION;
    paths.wstrScaled = wstrScaledFolder + wstrName + PNG_EXTENSION;
    if (!IsCacheableImageName(wstrName) || paths.wstrUnscaled.size() > MAX_PATH_CHARS ||
        paths.wstrScaled.size() > MAX_PATH_CHARS) {
        TRACE_WARN("[DPI] image name is no file name: " << PrintableName(wstrName).c_str());
        return false;
    }
    return FitsTemporaryName(wstrUnscaledFolder) && FitsTemporaryName(wstrScaledFolder);
}

// The scaled copy as a new image of the skin library. A scaled file that
// the library cannot load and that this call did not write is made again
// once; a file that stays so is named.
DUIImage* LoadScaledCopy(DUIRes* pRes, DUIImageInfo* pInfo, UnscaledPicture& unscaled, const std::wstring& wstrScaled,
                         bool bWrittenNow, double dScale)
{
    DUIImage* pScaled = pRes->CreateImage(wstrScaled);
    if (pScaled == nullptr && !bWrittenNow) {
        ReportDamaged(wstrScaled);
        DeleteFileW(wstrScaled.c_str());
        if (WriteScaledCopy(pInfo, unscaled, wstrScaled, dScale) == PngWrite::WRITTEN)
            pScaled = pRes->CreateImage(wstrScaled);
    }
    if (pScaled == nullptr)
        TRACE_WARN("[DPI] cached picture not loaded: " << PrintableName(wstrScaled).c_str());
    return pScaled;
}

// G0 kept, G1 to G8 scaled; a record the library failed to give is not
// written to the copy.
void CopyScaledGeometry(DUIImage* pFrom, DUIImage* pTo, double dScale)
{
    DUIGeometry geometry;
    if (!pFrom->GetGeometry(&geometry))
        return;
    for (int i = 1; i < DUIGeometry::VALUE_COUNT; ++i)
        geometry.nValue[i] = SkinManager::RoundToNearest(dScale * geometry.nValue[i]);
    pTo->SetGeometry(&geometry);
}

} // namespace

std::string DoubleToString(double dValue)
{
    char szText[384] = {0};
    std::to_chars_result result = std::to_chars(szText, szText + sizeof(szText) - 1, dValue, std::chars_format::fixed, 2);
    return std::string(szText, result.ec == std::errc() ? result.ptr : szText);
}

bool IsFolderExists(const std::wstring& wstrPath)
{
    if (wstrPath.empty()) {
        TRACE_ERR("parameter is empty");
        return false;
    }
    if (IsDirectory(wstrPath))
        return true;
    TRACE_ERR("is not dir");
    return false;
}

bool CreateDir(const std::wstring& wstrPath)
{
    if (wstrPath.size() < 2) {
        TRACE_ERR("invalide file path");
        return false;
    }
    std::wstring wstrFolder = wstrPath;
    if (wstrFolder.back() == L'\\')
        wstrFolder.pop_back();
    if (wstrFolder.size() <= 3) {
        if (IsFolderExists(wstrFolder))
            return true;
        TRACE_ERR("root dir is not exist");
        return false;
    }
    if (IsFolderExists(wstrFolder)) {
        TRACE_INF("IsFolderExists return ture");
        return true;
    }
    std::wstring::size_type nSlash = wstrFolder.rfind(L'\\');
    if (nSlash == std::wstring::npos || nSlash == 0) {
        TRACE_ERR("dir error");
        return false;
    }
    if (!CreateDir(wstrFolder.substr(0, nSlash))) {
        TRACE_ERR("CreateDir error");
        return false;
    }
    SECURITY_ATTRIBUTES attributes = {sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (CreateDirectoryW(wstrFolder.c_str(), &attributes))
        return true;
    // Another process may have made it meanwhile.
    return GetLastError() == ERROR_ALREADY_EXISTS && IsDirectory(wstrFolder);
}

std::wstring GetExeFolder()
{
    if (g_wstrExeFolder.empty()) {
        if (g_wstrExePath.empty())
            g_wstrExePath = GetExeFilePath(MAX_PATH);
        g_wstrExeFolder = g_wstrExePath.substr(0, g_wstrExePath.rfind(L'\\') + 1);
    }
    return g_wstrExeFolder;
}

std::wstring GetScaledImageFolder(double dScale)
{
    std::wstring wstrExeFolder = GetExeFolder();
    if (wstrExeFolder.empty())
        return std::wstring();
    std::wstring wstrFolder = wstrExeFolder + IMAGE_FOLDER + utf8_2_wstring(DoubleToString(dScale)) + L"\\";
    if (!IsFolderExists(wstrFolder))
        CreateDir(wstrFolder);
    return wstrFolder;
}

int FindPngEncoderClsid(CLSID* pClsid)
{
    UINT nCount = 0;
    UINT nBytes = 0;
    if (pClsid == nullptr || GdipGetImageEncodersSize(&nCount, &nBytes) != Ok || nCount == 0 ||
        static_cast<unsigned long long>(nBytes) < static_cast<unsigned long long>(nCount) * sizeof(ImageCodecInfo))
        return -1;
    std::vector<ImageCodecInfo> codecs((nBytes + sizeof(ImageCodecInfo) - 1) / sizeof(ImageCodecInfo));
    if (GdipGetImageEncoders(nCount, nBytes, codecs.data()) != Ok)
        return -1;
    for (UINT i = 0; i < nCount; ++i) {
        if (codecs[i].MimeType != nullptr && wcscmp(codecs[i].MimeType, PNG_MIME_TYPE) == 0) {
            *pClsid = codecs[i].Clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool IsCacheableImageName(const std::wstring& wstrName)
{
    if (wstrName.empty() || wstrName == L"." || wstrName == L"..")
        return false;
    for (wchar_t ch : wstrName)
        if (ch < 0x20 || wcschr(L"\\/:<>\"|?*", ch) != nullptr)
            return false;
    return !IsReservedDeviceName(wstrName);
}

// ---- SkinManager's image steps ---------------------------------------------

GpBitmap* SkinManager::ResizeImage(GpImage* pSource, int nWidth, int nHeight)
{
    if (pSource == nullptr || !IsPictureSizeAllowed(nWidth, nHeight))
        return nullptr;
    GpBitmap* pBitmap = nullptr;
    if (GdipCreateBitmapFromScan0(nWidth, nHeight, 0, PixelFormat32bppARGB, nullptr, &pBitmap) != Ok)
        return nullptr;
    GpGraphics* pGraphics = nullptr;
    GpStatus status = GdipGetImageGraphicsContext(pBitmap, &pGraphics);
    if (status == Ok) {
        status = GdipDrawImageRectI(pGraphics, pSource, 0, 0, nWidth, nHeight);
        GdipDeleteGraphics(pGraphics);
    }
    if (status != Ok) {
        GdipDisposeImage(pBitmap);
        return nullptr;
    }
    return pBitmap;
}

bool SkinManager::SaveBitmapToFile(HBITMAP hBitmap, const std::wstring& wstrPath)
{
    GpBitmap* pBitmap = BitmapFromHandle(hBitmap);
    if (pBitmap == nullptr)
        return false;
    bool bSaved = WritePng(pBitmap, wstrPath) == PngWrite::WRITTEN;
    GdipDisposeImage(pBitmap);
    return bSaved;
}

// A picture exported in this call is resized from its pixels, not read
// back from the file just written.
bool SkinManager::ScaleImage(DUIImage* pImage, DUIImage** ppScaled, double dScale)
{
    if (pImage == nullptr || ppScaled == nullptr)
        return false;
    DUIRes* pRes = pImage->GetResource();
    if (pRes == nullptr)
        return false;
    DUIImageInfo* pInfo = pImage->GetInfo();
    if (pInfo == nullptr)
        return false;
    CachePaths paths;
    if (!FindCachePaths(pInfo, dScale, paths))
        return false;

    UnscaledPicture unscaled(pImage, pInfo, paths.wstrUnscaled);
    bool bUnscaled = unscaled.MakeFile();
    bool bWrittenNow = false;
    if (!PathExists(paths.wstrScaled)) {
        PngWrite write =
            bUnscaled ? WriteScaledCopy(pInfo, unscaled, paths.wstrScaled, dScale) : PngWrite::NOT_WRITTEN;
        // Another process may have published it meanwhile.
        if (write == PngWrite::NO_ENCODER || (write == PngWrite::NOT_WRITTEN && !PathExists(paths.wstrScaled)))
            return false;
        bWrittenNow = write == PngWrite::WRITTEN;
    }
    DUIImage* pScaled = LoadScaledCopy(pRes, pInfo, unscaled, paths.wstrScaled, bWrittenNow, dScale);
    *ppScaled = pScaled;
    if (pScaled == nullptr)
        return false;
    CopyScaledGeometry(pImage, pScaled, dScale);
    return true;
}
