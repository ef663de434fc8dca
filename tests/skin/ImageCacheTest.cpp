// The image cache's own steps on GDI+ and the file system: the folder text
// of a factor, the folders, the PNG encoder, the export of a bitmap to a PNG
// file and the resize, with real files read back through GDI+.
#include "ConfSkinImageCache.h"
#include "ConfSkinManager.h"
#include "PictureFiles.h"
#include "TestSupport.h"

#include <gmock/gmock.h>

#include <objidl.h>
#include <gdiplus.h>

#include <clocale>
#include <cstdio>

using namespace Gdiplus::DllExports;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(DoubleToStringTest, TwoDecimalsWithAPoint)
{
    const struct {
        double dValue;
        const char* pszText;
    } cases[] = {
        {1.5, "1.50"},   {2.0, "2.00"},   {1.0, "1.00"},   {1.25, "1.25"}, {1.004, "1.00"},
        {1.246, "1.25"}, {1.254, "1.25"}, {1.6666, "1.67"}, {0.5, "0.50"}, {12.345678, "12.35"},
        // Exact binary halves go to the even digit, as printf rounds them.
        {1.125, "1.12"}, {1.375, "1.38"}, {1.625, "1.62"}, {2.875, "2.88"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pszText, DoubleToString(c.dValue)) << c.dValue;
}

TEST(DoubleToStringTest, TheLocaleDoesNotChangeThePoint)
{
    const char* pszSaved = setlocale(LC_NUMERIC, nullptr);
    std::string strSaved = pszSaved != nullptr ? pszSaved : "C";
    const char* pszLocale = setlocale(LC_NUMERIC, "German_Germany.1252");
    if (pszLocale == nullptr)
        pszLocale = setlocale(LC_NUMERIC, "de-DE");
    char szPrinted[32] = {0};
    snprintf(szPrinted, sizeof(szPrinted), "%.2f", 1.5);
    std::string strText = DoubleToString(1.5);
    setlocale(LC_NUMERIC, strSaved.c_str());
    if (pszLocale != nullptr) {
        EXPECT_STREQ("1,50", szPrinted) << "the locale writes a comma";
    }
    EXPECT_EQ("1.50", strText) << "locale " << (pszLocale != nullptr ? pszLocale : "(none)") << ", printf wrote "
                               << szPrinted;
}

// ---- Folders -----------------------------------------------------------------

class Folders : public ::testing::Test {
protected:
    std::wstring Base() const { return m_folder.Path(); }
    TempFolder m_folder;
};

TEST_F(Folders, IsFolderExistsAnswersOnlyForAFolder)
{
    ASSERT_TRUE(WriteTextFile(Base() + L"file.txt", "x"));
    TraceCapture trace(3);
    EXPECT_TRUE(IsFolderExists(Base()));
    EXPECT_TRUE(IsFolderExists(Base().substr(0, Base().size() - 1)));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();

    EXPECT_FALSE(IsFolderExists(Base() + L"file.txt"));
    EXPECT_EQ(0, trace.SingleLineLevel("is not dir")) << trace.Dump();
    trace.Clear();
    EXPECT_FALSE(IsFolderExists(Base() + L"missing"));
    EXPECT_EQ(0, trace.SingleLineLevel("is not dir")) << trace.Dump();
    trace.Clear();
    EXPECT_FALSE(IsFolderExists(L""));
    EXPECT_EQ(0, trace.SingleLineLevel("parameter is empty")) << trace.Dump();
}

TEST_F(Folders, CreateDirMakesTheMissingParents)
{
    TraceCapture trace(3);
    EXPECT_TRUE(CreateDir(Base() + L"a\\b\\"));
    EXPECT_TRUE(IsFolderExists(Base() + L"a\\b"));
    // One line for each missing level, and one for the first that exists.
    EXPECT_EQ(2u, trace.WithMessage("is not dir").size()) << trace.Dump();
    EXPECT_EQ(2, trace.SingleLineLevel("IsFolderExists return ture")) << trace.Dump();
    EXPECT_EQ(3u, trace.Lines().size()) << trace.Dump();

    trace.Clear();
    EXPECT_TRUE(CreateDir(Base() + L"a\\b"));
    EXPECT_EQ(2, trace.SingleLineLevel("IsFolderExists return ture")) << trace.Dump();
    EXPECT_EQ(1u, trace.Lines().size()) << trace.Dump();
}

TEST_F(Folders, ADriveAnswersForItself)
{
    wchar_t wszSystem[MAX_PATH] = {0};
    GetSystemDirectoryW(wszSystem, MAX_PATH);
    std::wstring wstrDrive(wszSystem, 2); // "C:"
    TraceCapture trace(3);
    EXPECT_TRUE(CreateDir(wstrDrive + L"\\"));
    EXPECT_TRUE(CreateDir(wstrDrive));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();

    DWORD dwDrives = GetLogicalDrives();
    wchar_t chMissing = 0;
    for (wchar_t ch = L'Y'; ch > L'D' && chMissing == 0; --ch)
        if ((dwDrives & (1u << (ch - L'A'))) == 0)
            chMissing = ch;
    ASSERT_NE(0, chMissing);
    std::wstring wstrMissing = std::wstring(1, chMissing) + L":\\cache";
    EXPECT_FALSE(CreateDir(wstrMissing));
    EXPECT_EQ(0, trace.SingleLineLevel("root dir is not exist")) << trace.Dump();
    EXPECT_EQ(0, trace.SingleLineLevel("CreateDir error")) << trace.Dump();
}

// A folder that appears between the test and its creation (made by another
// process; here the making of its parent makes it too, since "d\." names
// "d") counts as made.
TEST_F(Folders, AFolderMadeMeanwhileCountsAsMade)
{
    EXPECT_TRUE(CreateDir(Base() + L"d\\.\\"));
    EXPECT_TRUE(IsFolderExists(Base() + L"d"));
    // A file of that name is no folder.
    ASSERT_TRUE(WriteTextFile(Base() + L"f", "x"));
    EXPECT_FALSE(CreateDir(Base() + L"f\\."));
}

TEST_F(Folders, CreateDirRefusals)
{
    ASSERT_TRUE(WriteTextFile(Base() + L"file", "x"));
    const struct {
        std::wstring wstrPath;
        const char* pszLine; // the last line written
    } cases[] = {
        {L"a", "invalide file path"},
        {L"", "invalide file path"},
        {L"zq\\", "root dir is not exist"},  // "zq" taken as a drive root
        {L"abcd", "dir error"},              // no parent
        {L"\\abcd", "dir error"},            // an empty parent
        {Base() + L"file\\sub", "CreateDir error"}, // a file in the way
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.wstrPath));
        TraceCapture trace(3);
        EXPECT_FALSE(CreateDir(c.wstrPath));
        std::vector<TraceLine> lines = trace.Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.back().strText, ::testing::EndsWith(c.pszLine)) << trace.Dump();
        EXPECT_EQ(0, lines.back().nLevel);
    }
    EXPECT_FALSE(IsFolderExists(Base() + L"file\\sub"));
}

TEST(ExeFolderTest, TheHostExecutablesFolderAndItsScaleFolders)
{
    EXPECT_EQ(support::ExeFolder(), GetExeFolder());
    const std::wstring wstrImage = support::ExeFolder() + L"image\\";
    RemoveTree(wstrImage);
    EXPECT_EQ(wstrImage + L"1.50\\", GetScaledImageFolder(1.5));
    EXPECT_EQ(wstrImage + L"1.00\\", GetScaledImageFolder(1.0));
    EXPECT_EQ(wstrImage + L"1.00\\", GetScaledImageFolder(1.004)) << "a factor that prints alike";
    EXPECT_TRUE(IsFolderExists(wstrImage + L"1.50"));
    EXPECT_TRUE(IsFolderExists(wstrImage + L"1.00"));
    RemoveTree(wstrImage);
}

// ---- The PNG encoder ----------------------------------------------------------

// Class id of GDI+'s PNG encoder.
const CLSID PNG_ENCODER = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

TEST(PngEncoderTest, FoundAmongGdiplusEncoders)
{
    CLSID clsid = {};
    int nIndex = FindPngEncoderClsid(&clsid);
    EXPECT_GE(nIndex, 0);
    EXPECT_TRUE(IsEqualCLSID(PNG_ENCODER, clsid));
    EXPECT_EQ(-1, FindPngEncoderClsid(nullptr));
}

// ---- Bitmap to PNG file, and resize ------------------------------------------

class PictureSteps : public ::testing::Test {
protected:
    std::wstring Path(const wchar_t* pwszName) const { return m_folder.Path() + pwszName; }
    static void ExpectPattern(const Picture& picture, int nWidth, int nHeight)
    {
        ASSERT_EQ(nWidth, picture.nWidth);
        ASSERT_EQ(nHeight, picture.nHeight);
        EXPECT_EQ(PixelText(PATTERN_TOP_LEFT), PixelText(picture.At(0, 0)));
        EXPECT_EQ(PixelText(PATTERN_TOP_RIGHT), PixelText(picture.At(nWidth - 1, 0)));
        EXPECT_EQ(PixelText(PATTERN_BOTTOM_LEFT), PixelText(picture.At(0, nHeight - 1)));
        EXPECT_EQ(PixelText(PATTERN_BOTTOM_RIGHT), PixelText(picture.At(nWidth - 1, nHeight - 1)));
        EXPECT_TRUE(PixelNear(PATTERN_HALF_RED, picture.At(1, 1))) << PixelText(picture.At(1, 1));
    }

    TempFolder m_folder;
};

TEST_F(PictureSteps, ABitmapIsWrittenUprightWithItsAlpha)
{
    for (bool bTopDown : {false, true}) {
        SCOPED_TRACE(bTopDown ? "top-down rows" : "bottom-up rows");
        HBITMAP hBitmap = MakePatternBitmap(15, 9, bTopDown);
        ASSERT_NE(nullptr, hBitmap);
        std::wstring wstrPath = Path(bTopDown ? L"down.png" : L"up.png");
        EXPECT_TRUE(SkinManager::SaveBitmapToFile(hBitmap, wstrPath));
        DeleteObject(hBitmap);
        ExpectPattern(ReadPicture(wstrPath), 15, 9);
    }
    EXPECT_THAT(FilesIn(m_folder.Path()), ElementsAre(L"down.png", L"up.png")) << "no temporary file left";
}

TEST_F(PictureSteps, AOnePixelBitmap)
{
    HBITMAP hBitmap = MakePatternBitmap(1, 1);
    EXPECT_TRUE(SkinManager::SaveBitmapToFile(hBitmap, Path(L"one.png")));
    DeleteObject(hBitmap);
    Picture picture = ReadPicture(Path(L"one.png"));
    ASSERT_EQ(1, picture.nWidth);
    ASSERT_EQ(1, picture.nHeight);
    EXPECT_EQ(PixelText(PATTERN_TOP_LEFT), PixelText(picture.At(0, 0)));
}

TEST_F(PictureSteps, WhatIsNoBitmapIsNotWritten)
{
    HBITMAP hHuge = CreateBitmap(4100, 4100, 1, 32, nullptr); // 4 x 4100 x 4100 bytes: above the cap
    HBRUSH hBrush = CreateSolidBrush(RGB(1, 2, 3));
    HBITMAP hGood = MakePatternBitmap(4, 4);
    const struct {
        const char* pszCase;
        HBITMAP hBitmap;
        std::wstring wstrPath;
    } cases[] = {
        {"null handle", nullptr, Path(L"null.png")},
        {"a brush", reinterpret_cast<HBITMAP>(hBrush), Path(L"brush.png")},
        {"above the cap", hHuge, Path(L"huge.png")},
        {"a missing folder", hGood, Path(L"missing\\good.png")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        EXPECT_FALSE(SkinManager::SaveBitmapToFile(c.hBitmap, c.wstrPath));
    }
    EXPECT_THAT(FilesIn(m_folder.Path()), IsEmpty());
    DeleteObject(hHuge);
    DeleteObject(hBrush);
    DeleteObject(hGood);
}

TEST_F(PictureSteps, AFilePublishedMeanwhileStays)
{
    ASSERT_TRUE(WriteTextFile(Path(L"taken.png"), "theirs"));
    HBITMAP hBitmap = MakePatternBitmap(4, 4);
    EXPECT_TRUE(SkinManager::SaveBitmapToFile(hBitmap, Path(L"taken.png")));
    DeleteObject(hBitmap);
    EXPECT_EQ("theirs", ReadTextFile(Path(L"taken.png")));
    EXPECT_THAT(FilesIn(m_folder.Path()), ElementsAre(L"taken.png")) << "ours was deleted";
}

// The names that appear in a folder while a file is written there, with
// how they appear (FILE_ACTION_*), in order.
class FolderWatch {
public:
    explicit FolderWatch(const std::wstring& wstrFolder)
        : m_hFolder(CreateFileW(wstrFolder.c_str(), FILE_LIST_DIRECTORY,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr)),
          m_hEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        Ask();
    }
    ~FolderWatch()
    {
        CancelIo(m_hFolder);
        CloseHandle(m_hFolder);
        CloseHandle(m_hEvent);
    }
    // Everything seen until nothing more comes for a while.
    std::vector<std::pair<DWORD, std::wstring>> Seen()
    {
        std::vector<std::pair<DWORD, std::wstring>> seen;
        DWORD dwBytes = 0;
        while (WaitForSingleObject(m_hEvent, 500) == WAIT_OBJECT_0 &&
               GetOverlappedResult(m_hFolder, &m_overlapped, &dwBytes, FALSE) && dwBytes > 0) {
            for (const BYTE* p = m_buffer;; ) {
                const FILE_NOTIFY_INFORMATION* pInfo = reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(p);
                seen.emplace_back(pInfo->Action, std::wstring(pInfo->FileName, pInfo->FileNameLength / sizeof(WCHAR)));
                if (pInfo->NextEntryOffset == 0)
                    break;
                p += pInfo->NextEntryOffset;
            }
            Ask();
        }
        return seen;
    }

private:
    void Ask()
    {
        ResetEvent(m_hEvent);
        m_overlapped = OVERLAPPED();
        m_overlapped.hEvent = m_hEvent;
        ReadDirectoryChangesW(m_hFolder, m_buffer, sizeof(m_buffer), FALSE, FILE_NOTIFY_CHANGE_FILE_NAME, nullptr,
                              &m_overlapped, nullptr);
    }
    HANDLE m_hFolder;
    HANDLE m_hEvent;
    OVERLAPPED m_overlapped = {};
    alignas(DWORD) BYTE m_buffer[8192] = {};
};

// A cache file is written under a temporary name of its folder and moved
// into place whole: its own name appears only by that move.
TEST_F(PictureSteps, AFileIsWrittenUnderATemporaryNameAndMovedIntoPlace)
{
    HBITMAP hBitmap = MakePatternBitmap(4, 4);
    FolderWatch watch(m_folder.Path());
    EXPECT_TRUE(SkinManager::SaveBitmapToFile(hBitmap, Path(L"moved.png")));
    DeleteObject(hBitmap);
    std::vector<std::pair<DWORD, std::wstring>> seen = watch.Seen();
    std::wstring wstrTemporary;
    for (const auto& change : seen)
        if (change.first == FILE_ACTION_ADDED)
            wstrTemporary = change.second;
    EXPECT_THAT(wstrTemporary, ::testing::EndsWith(L".tmp"));
    EXPECT_THAT(seen, ::testing::Contains(std::make_pair(static_cast<DWORD>(FILE_ACTION_RENAMED_OLD_NAME), wstrTemporary)));
    std::vector<DWORD> finalActions;
    for (const auto& change : seen)
        if (change.second == L"moved.png")
            finalActions.push_back(change.first);
    EXPECT_THAT(finalActions, ElementsAre(static_cast<DWORD>(FILE_ACTION_RENAMED_NEW_NAME)));
    ExpectPattern(ReadPicture(Path(L"moved.png")), 4, 4);
}

TEST_F(PictureSteps, ResizeDrawsTheWholeSourceAtTheNewSize)
{
    ASSERT_TRUE(WritePatternPicture(Path(L"ok.png"), 15, 9));
    Gdiplus::GpImage* pSource = nullptr;
    ASSERT_EQ(Gdiplus::Ok, GdipLoadImageFromFile(Path(L"ok.png").c_str(), &pSource));

    Gdiplus::GpBitmap* pScaled = SkinManager::ResizeImage(pSource, 30, 18);
    ASSERT_NE(nullptr, pScaled);
    UINT nWidth = 0;
    UINT nHeight = 0;
    GdipGetImageWidth(pScaled, &nWidth);
    GdipGetImageHeight(pScaled, &nHeight);
    EXPECT_EQ(30u, nWidth);
    EXPECT_EQ(18u, nHeight);
    Gdiplus::PixelFormat format = 0;
    GdipGetImagePixelFormat(pScaled, &format);
    EXPECT_EQ(PixelFormat32bppARGB, format);
    // Each source pixel covers two by two: the grey ones stay grey, the
    // half-transparent one stays half-transparent red.
    Gdiplus::ARGB argb = 0;
    GdipBitmapGetPixel(pScaled, 15, 9, &argb);
    EXPECT_TRUE(PixelNear(0xFF808080u, argb)) << PixelText(argb);
    GdipBitmapGetPixel(pScaled, 2, 2, &argb);
    EXPECT_EQ(0xFFu, (argb >> 16) & 0xFF) << PixelText(argb);
    EXPECT_NEAR(0x80, static_cast<int>(argb >> 24), 0x20) << PixelText(argb);
    GdipDisposeImage(pScaled);

    for (auto size : {std::make_pair(0, 9), std::make_pair(15, 0), std::make_pair(-3, 9), std::make_pair(4200, 4200)})
        EXPECT_EQ(nullptr, SkinManager::ResizeImage(pSource, size.first, size.second))
            << size.first << " x " << size.second;
    EXPECT_EQ(nullptr, SkinManager::ResizeImage(nullptr, 30, 18));
    GdipDisposeImage(pSource);
}

// A source that GDI+ refuses to draw (one whose pixels are locked) gives no
// bitmap, rather than an empty one that would be saved as the picture.
TEST_F(PictureSteps, AFailedResizeGivesNoBitmap)
{
    Gdiplus::GpBitmap* pSource = nullptr;
    ASSERT_EQ(Gdiplus::Ok, GdipCreateBitmapFromScan0(15, 9, 0, PixelFormat32bppARGB, nullptr, &pSource));
    Gdiplus::GpRect rect(0, 0, 15, 9);
    Gdiplus::BitmapData data = {};
    ASSERT_EQ(Gdiplus::Ok, GdipBitmapLockBits(pSource, &rect, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data));
    EXPECT_EQ(nullptr, SkinManager::ResizeImage(pSource, 30, 18));
    GdipBitmapUnlockBits(pSource, &data);
    Gdiplus::GpBitmap* pScaled = SkinManager::ResizeImage(pSource, 30, 18);
    EXPECT_NE(nullptr, pScaled) << "drawn once unlocked";
    if (pScaled != nullptr)
        GdipDisposeImage(pScaled);
    GdipDisposeImage(pSource);
}

// ---- Picture names -------------------------------------------------------------

TEST(ImageNameTest, OnlyAPlainFileNameIsCached)
{
    for (const wchar_t* pwszName : {L"ok", L"btn_close.normal", L"a b", L"CONSOLE", L"COM10", L"LPT", L"con_x",
                                    L"\u00e9t\u00e9", L"..x", L"NULL"})
        EXPECT_TRUE(IsCacheableImageName(pwszName)) << ToUtf8(pwszName);
    for (const wchar_t* pwszName :
         {L"", L".", L"..", L"a\\b", L"a/b", L"..\\up", L"C:x", L"a<b", L"a>b", L"a\"b", L"a|b", L"a?b", L"a*b",
          L"tab\there", L"\x1f", L"CON", L"con", L"Prn", L"AUX", L"nul.txt", L"COM0", L"com9", L"LPT1", L"lpt9.x.y",
          L"CON  ", L"NUL .png", L"CONIN$", L"conout$"})
        EXPECT_FALSE(IsCacheableImageName(pwszName)) << ToUtf8(pwszName);
}

} // namespace
