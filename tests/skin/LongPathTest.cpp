// The image cache of a program whose folder's path is too long for it, run
// from copies of this program in such folders (see CMakeLists.txt): without
// an executable folder nothing is looked up or made, and cache folders too
// long for the temporary names of the files written there are refused.
#include "ConfSkinImageCache.h"
#include "ConfSkinManager.h"
#include "PictureFiles.h"
#include "SkinTestEnv.h"

#include <windows.h>

#include <cwchar>

namespace {

const char* const LAYOUT = "layout Pictures 0 0 100 100\n";
const char* const SKIN = "picture ok \"ok.png\"\nimage imgOk ok 255 0 0 0 0 0 0 0 0 0\n";

// Each case runs only in the copy of the program that the CTest test named
// runs.
class LongPathCache : public SkinTest {
protected:
    explicit LongPathCache(const char* pszCopy) : m_pszCopy(pszCopy) {}
    void SetUp() override
    {
        SKIP_UNLESS_TEST_COPY(m_pszCopy);
        SkinTest::SetUp();
        ASSERT_TRUE(WritePatternPicture(m_folder.Path() + L"ok.png", 15, 9));
        ASSERT_NE(nullptr, OpenSkin(LAYOUT, SKIN));
        m_pImage = static_cast<DUIImage*>(zorvi_sim_find_image("imgOk"));
        ASSERT_NE(nullptr, m_pImage);
    }
    // No copy is handed out, nothing is exported, and nothing is loaded.
    void ExpectNotScaled()
    {
        DUIImage* pScaled = nullptr;
        EXPECT_FALSE(SkinManager::ScaleImage(m_pImage, &pScaled, 1.5));
        EXPECT_EQ(nullptr, pScaled);
        EXPECT_EQ(0, zorvi_sim_exported_bitmaps(nullptr));
        EXPECT_TRUE(LoggedCalls("DUIRes", 12).empty()) << LogText();
    }

    const char* m_pszCopy;
    DUIImage* m_pImage = nullptr;
};

class LongExecutablePath : public LongPathCache {
protected:
    LongExecutablePath() : LongPathCache("skin_long_path_tests") {}
};
class DeepExecutablePath : public LongPathCache {
protected:
    DeepExecutablePath() : LongPathCache("skin_deep_path_tests") {}
};

// Nothing relative to the current folder stands in for the executable's.
TEST_F(LongExecutablePath, NoExecutableFolderMeansNoCache)
{
    ASSERT_EQ(L"", GetExeFolder()) << "not started from a long path";
    TempFolder work;
    ScopedCurrentFolder current(work.Path());
    ASSERT_TRUE(current.Entered());
    TraceCapture trace(3);
    ExpectNotScaled();
    EXPECT_EQ(L"", GetScaledImageFolder(1.5));
    EXPECT_TRUE(FilesIn(work.Path()).empty());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((work.Path() + L"image").c_str()));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

// GetTempFileNameW takes a folder of at most MAX_PATH - 14 characters: a
// cache path that fits but whose folder does not is refused with a line,
// before anything is exported, and so is a file written there.
TEST_F(DeepExecutablePath, CacheFoldersTooLongForTemporaryNamesAreRefused)
{
    const std::wstring wstrCache = GetExeFolder() + L"image\\";
    const std::wstring wstrUnscaled = wstrCache + L"1.00\\";
    ASSERT_GT(wstrUnscaled.size(), static_cast<size_t>(MAX_PATH - 14)) << "not started from a deep path";
    ASSERT_LE(wstrUnscaled.size() + wcslen(L"ok.png"), static_cast<size_t>(MAX_PATH - 1)) << "the cache path fits";
    RemoveTree(wstrCache);
    {
        TraceCapture trace(3);
        ExpectNotScaled();
        std::vector<TraceLine> lines = trace.Find("[DPI] folder too long for a temporary file: ");
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(1, lines[0].nLevel);
        EXPECT_NE(std::string::npos, lines[0].strText.find(ToUtf8(wstrUnscaled))) << lines[0].strText;
    }
    HBITMAP hBitmap = MakePatternBitmap(4, 3);
    TraceCapture trace(3);
    EXPECT_FALSE(SkinManager::SaveBitmapToFile(hBitmap, wstrUnscaled + L"x.png"));
    DeleteObject(hBitmap);
    EXPECT_EQ(1u, trace.Find("[DPI] folder too long for a temporary file: ").size()) << trace.Dump();
    EXPECT_TRUE(FilesIn(wstrUnscaled).empty());
    EXPECT_TRUE(FilesIn(wstrCache + L"1.50\\").empty());
    RemoveTree(wstrCache);
}

} // namespace
