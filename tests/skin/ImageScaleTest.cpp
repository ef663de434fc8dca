// One image scaled through the cache below the test program's folder, on the
// skin stand-in's images, with the cache files read back through GDI+: what
// a cold and a warm start write and hand out, what a seeded or deleted part
// of the cache does, and every failure leaving the image as it was.
#include "ConfSkinImageCache.h"
#include "ConfSkinManager.h"
#include "PictureFiles.h"
#include "SkinTestEnv.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <functional>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

const char* const LAYOUT = R"(layout Pictures 0 0 100 100
control Static stcPicture - 0 3 0 3  0 0 0 0 10 0 0 0 0 10 1 ""
)";
// The picture ok is 15 x 9, one 1 x 1.
const char* const SKIN = R"(picture ok "ok.png"
picture one "one.png"
image imgOk ok 255 3 10 -3 11 12 13 14 15 500
image imgOne one 255 0 1 2 3 4 5 6 7 8
)";
// The geometry of imgOk at 1.5. The first value, 3, is kept; the other eight are multiplied and
// rounded, so -3 gives -4.5 and then -5, 11 gives 16.5 and then 17, and 500 gives 750.
const int32_t GEOMETRY_AT_1_5[9] = {3, 15, -5, 17, 18, 20, 21, 23, 750}; // halves away from zero

// Ends in a backslash, which callers rely on when they append a scale folder. The fixture deletes
// the whole tree below it, so nothing else may be kept there.
std::wstring CacheFolder()
{
    return support::ExeFolder() + L"image\\";
}

// pwszScale is the factor printed with two decimals: CacheFile(L"1.50", L"ok") is
// image\1.50\ok.png below the program's folder.
std::wstring CacheFile(const wchar_t* pwszScale, const wchar_t* pwszName)
{
    return CacheFolder() + pwszScale + L"\\" + pwszName + L".png";
}

ZorviSimImage ImageState(const void* pImage)
{
    ZorviSimImage state = {};
    EXPECT_EQ(0, zorvi_sim_get_image(pImage, &state));
    return state;
}

// Counts the bitmaps handed out since the last reset and, through pnAlive, those not deleted yet.
// Both are needed: a bitmap that was exported and then deleted still counts as an export.
int ExportedBitmaps(int* pnAlive = nullptr)
{
    return zorvi_sim_exported_bitmaps(pnAlive);
}

// Colours, whatever the alpha at an edge that GDI+ drew with its defaults.
bool SameColour(uint32_t ulExpected, uint32_t ulActual)
{
    // Both alphas are forced to 255, so PixelNear compares the colours alone, within 8 per
    // channel. A fully transparent pixel is refused separately, because its colour would mean
    // nothing.
    return PixelNear(ulExpected | 0xFF000000u, ulActual | 0xFF000000u, 8) && (ulActual >> 24) != 0;
}

// Gives each test an empty cache and an open skin with two images, and checks afterwards that no
// file appeared outside the cache. A test that adds files beside the skin itself must refresh
// m_skinFiles, or TearDown fails.
class CachedImage : public SkinTest {
protected:
    void SetUp() override
    {
        SkinTest::SetUp();
        // A cache left by an interrupted run would turn the cold starts below into warm ones.
        RemoveTree(CacheFolder());
        // The pictures are written before the skin that names them is opened, and the file lists
        // are taken last, so that the pictures belong to the baseline.
        ASSERT_TRUE(WritePatternPicture(m_folder.Path() + L"ok.png", 15, 9));
        ASSERT_TRUE(WritePatternPicture(m_folder.Path() + L"one.png", 1, 1));
        ASSERT_NE(nullptr, OpenSkin(LAYOUT, SKIN));
        m_pOk = static_cast<DUIImage*>(zorvi_sim_find_image("imgOk"));
        m_pOne = static_cast<DUIImage*>(zorvi_sim_find_image("imgOne"));
        ASSERT_TRUE(m_pOk != nullptr && m_pOne != nullptr);
        m_exeFiles = FilesIn(support::ExeFolder());
        m_skinFiles = FilesIn(m_folder.Path());
    }
    void TearDown() override
    {
        // The cache still exists at this point. The comparison holds because FilesIn lists the
        // files of a folder and not its subfolders, so image does not show up.
        EXPECT_EQ(m_exeFiles, FilesIn(support::ExeFolder())) << "nothing written beside the program";
        EXPECT_EQ(m_skinFiles, FilesIn(m_folder.Path())) << "nothing written beside the skin";
        RemoveTree(CacheFolder());
        SkinTest::TearDown();
    }
    // Scales the image; the copy made is released as its caller would.
    bool Scale(DUIImage* pImage, double dScale, ZorviSimImage* pCopy = nullptr)
    {
        DUIImage* pScaled = nullptr;
        bool bScaled = SkinManager::ScaleImage(pImage, &pScaled, dScale);
        // The result and the pointer must agree: success comes with a copy, failure with none.
        EXPECT_EQ(bScaled, pScaled != nullptr);
        if (pScaled != nullptr) {
            // The state has to be read before Release, which may destroy the copy.
            if (pCopy != nullptr)
                *pCopy = ImageState(pScaled);
            pScaled->Release();
        }
        return bScaled;
    }

    // Both pointers are borrowed from the open skin, so the fixture does not release them.
    DUIImage* m_pOk = nullptr;
    DUIImage* m_pOne = nullptr;
    std::vector<std::wstring> m_exeFiles;
    std::vector<std::wstring> m_skinFiles;
};

TEST_F(CachedImage, AColdStartExportsResizesAndHandsOutTheScaledFile)
{
    ZorviSimImage before = ImageState(m_pOk);
    ZorviSimImage copy = {};
    ASSERT_TRUE(Scale(m_pOk, 1.5, &copy));

    // The picture unscaled, upright, with its alpha.
    Picture unscaled = ReadPicture(CacheFile(L"1.00", L"ok"));
    ASSERT_EQ(15, unscaled.nWidth);
    ASSERT_EQ(9, unscaled.nHeight);
    // The corners differ in colour, so an export that is upside down or mirrored is caught here.
    // They are compared exactly, while the half transparent pixel at (1, 1) gets a tolerance,
    // since converting it from premultiplied to straight alpha can round.
    EXPECT_EQ(PixelText(PATTERN_TOP_LEFT), PixelText(unscaled.At(0, 0)));
    EXPECT_EQ(PixelText(PATTERN_TOP_RIGHT), PixelText(unscaled.At(14, 0)));
    EXPECT_EQ(PixelText(PATTERN_BOTTOM_LEFT), PixelText(unscaled.At(0, 8)));
    EXPECT_EQ(PixelText(PATTERN_BOTTOM_RIGHT), PixelText(unscaled.At(14, 8)));
    EXPECT_TRUE(PixelNear(PATTERN_HALF_RED, unscaled.At(1, 1))) << PixelText(unscaled.At(1, 1));
    // Resized: 22.5 and 13.5 round up.
    Picture scaled = ReadPicture(CacheFile(L"1.50", L"ok"));
    ASSERT_EQ(23, scaled.nWidth);
    ASSERT_EQ(14, scaled.nHeight);
    EXPECT_TRUE(SameColour(PATTERN_TOP_LEFT, scaled.At(0, 0))) << PixelText(scaled.At(0, 0));
    EXPECT_TRUE(SameColour(PATTERN_BOTTOM_RIGHT, scaled.At(22, 13))) << PixelText(scaled.At(22, 13));
    // The middle of 23 x 14 lies far from the coloured corners and from the half red pixel, so
    // resampling finds nothing but grey around it.
    EXPECT_TRUE(PixelNear(0xFF808080u, scaled.At(11, 7))) << PixelText(scaled.At(11, 7));

    // The copy is a new image of the scaled file, with its geometry scaled
    // and G0 kept; the image given is left as it was.
    EXPECT_TRUE(copy.bCreated);
    EXPECT_EQ(ToUtf8(CacheFile(L"1.50", L"ok")), copy.szFile);
    EXPECT_THAT(copy.anGeometry, ElementsAreArray(GEOMETRY_AT_1_5));
    ZorviSimImage after = ImageState(m_pOk);
    EXPECT_THAT(after.anGeometry, ElementsAreArray(before.anGeometry));
    EXPECT_EQ(before.nRefs, after.nRefs) << "neither released nor kept";

    // Starting at -1 keeps a count that was never written from passing as the expected 0.
    int nAlive = -1;
    EXPECT_EQ(1, ExportedBitmaps(&nAlive));
    EXPECT_EQ(0, nAlive) << "the exported bitmap is deleted";
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.00\\"), ElementsAre(L"ok.png")) << "no temporary file left";
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.50\\"), ElementsAre(L"ok.png"));
}

// Ageing both files after the first scaling makes a rewrite visible: a file written again would
// carry the current time and no longer pass IsOld.
TEST_F(CachedImage, AWarmStartExportsAndWritesNothing)
{
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    MakeOld(CacheFile(L"1.00", L"ok"));
    MakeOld(CacheFile(L"1.50", L"ok"));
    // Clears the call log, the export count and the scripts, so that the checks below see the
    // second scaling alone. The skin stays open and m_pOk stays valid.
    zorvi_sim_reset();

    ZorviSimImage copy = {};
    ASSERT_TRUE(Scale(m_pOk, 1.5, &copy));
    EXPECT_EQ(0, ExportedBitmaps());
    EXPECT_TRUE(LoggedCalls("DUIImageInfo", 38).empty()) << "no resize: its size is not asked";
    EXPECT_TRUE(IsOld(CacheFile(L"1.00", L"ok")));
    EXPECT_TRUE(IsOld(CacheFile(L"1.50", L"ok")));
    EXPECT_EQ(ToUtf8(CacheFile(L"1.50", L"ok")), copy.szFile);
    EXPECT_THAT(copy.anGeometry, ElementsAreArray(GEOMETRY_AT_1_5));
}

// The seeded file is 5 x 5 where a resize would give 23 x 14, so its width tells which of the two
// is in use. It also shows that an existing scaled file is not checked against the expected size,
// and that the unscaled file is still exported when it is missing.
TEST_F(CachedImage, ASeededScaledFileIsUsedAsItIs)
{
    ASSERT_TRUE(CreateDir(CacheFolder() + L"1.50\\"));
    ASSERT_TRUE(WritePatternPicture(CacheFile(L"1.50", L"ok"), 5, 5));
    MakeOld(CacheFile(L"1.50", L"ok"));

    ZorviSimImage copy = {};
    ASSERT_TRUE(Scale(m_pOk, 1.5, &copy));
    EXPECT_EQ(1, ExportedBitmaps()) << "the unscaled picture was missing";
    EXPECT_EQ(15, ReadPicture(CacheFile(L"1.00", L"ok")).nWidth);
    EXPECT_TRUE(IsOld(CacheFile(L"1.50", L"ok")));
    EXPECT_EQ(5, ReadPicture(CacheFile(L"1.50", L"ok")).nWidth);
    EXPECT_EQ(ToUtf8(CacheFile(L"1.50", L"ok")), copy.szFile);
}

// The two folders are restored independently. Losing 1.50 costs a resize from the unscaled file
// but no export; losing 1.00 costs an export but leaves the scaled file untouched.
TEST_F(CachedImage, ADeletedFolderIsMadeAgainFromWhatIsLeft)
{
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    MakeOld(CacheFile(L"1.00", L"ok"));
    RemoveTree(CacheFolder() + L"1.50\\");
    zorvi_sim_reset();
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    EXPECT_EQ(0, ExportedBitmaps()) << "resized from the unscaled file";
    EXPECT_TRUE(IsOld(CacheFile(L"1.00", L"ok")));
    EXPECT_EQ(23, ReadPicture(CacheFile(L"1.50", L"ok")).nWidth);

    MakeOld(CacheFile(L"1.50", L"ok"));
    RemoveTree(CacheFolder() + L"1.00\\");
    zorvi_sim_reset();
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    EXPECT_EQ(1, ExportedBitmaps());
    EXPECT_EQ(15, ReadPicture(CacheFile(L"1.00", L"ok")).nWidth);
    EXPECT_TRUE(IsOld(CacheFile(L"1.50", L"ok"))) << "the scaled file stays";
}

// Values 38 and 39 are the picture's width and height. Scripting them as 20 x 10 sets them apart
// from the real 15 x 9 bitmap: 30 x 15 can come from the scripted size alone, as the bitmap's own
// would give 23 x 14.
TEST_F(CachedImage, TheScaledSizeFollowsThePicturesSizeNotTheBitmaps)
{
    zorvi_sim_script("DUIImageInfo", "ok", 38, ZORVI_SIM_VALUE, 20);
    zorvi_sim_script("DUIImageInfo", "ok", 39, ZORVI_SIM_VALUE, 10);
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    EXPECT_EQ(15, ReadPicture(CacheFile(L"1.00", L"ok")).nWidth);
    Picture scaled = ReadPicture(CacheFile(L"1.50", L"ok"));
    EXPECT_EQ(30, scaled.nWidth);
    EXPECT_EQ(15, scaled.nHeight);
}

TEST_F(CachedImage, AOnePixelPictureAndAFactorThatPrintsAsOne)
{
    ASSERT_TRUE(Scale(m_pOne, 1.5));
    Picture scaled = ReadPicture(CacheFile(L"1.50", L"one"));
    EXPECT_EQ(2, scaled.nWidth) << "1.5 rounds up";
    EXPECT_EQ(2, scaled.nHeight);
    EXPECT_EQ(1, ReadPicture(CacheFile(L"1.00", L"one")).nWidth);

    // 1.004 prints as 1.00: the unscaled file is the scaled one, while the
    // geometry follows the factor itself.
    RemoveTree(CacheFolder());
    zorvi_sim_reset();
    ZorviSimImage copy = {};
    // At 1.004 the value 500 becomes 502, while 15 becomes 15.06 and rounds back to 15. The last
    // geometry value is therefore the one that shows the factor was not cut to 1.00.
    ASSERT_TRUE(Scale(m_pOk, 1.004, &copy));
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.00\\"), ElementsAre(L"ok.png"));
    EXPECT_EQ(15, ReadPicture(CacheFile(L"1.00", L"ok")).nWidth);
    EXPECT_TRUE(LoggedCalls("DUIImageInfo", 38).empty()) << "nothing resized";
    EXPECT_EQ(ToUtf8(CacheFile(L"1.00", L"ok")), copy.szFile);
    EXPECT_THAT(copy.anGeometry, ElementsAre(3, 10, -3, 11, 12, 13, 14, 15, 502));
}

// Call 65 reads the geometry and 66 writes it. The failed read does not fail the scaling, but
// writing afterwards would give the copy values that were never read.
TEST_F(CachedImage, AGeometryTheLibraryFailedToGiveIsNotWrittenToTheCopy)
{
    zorvi_sim_script("DUIImage", "imgOk", 65, ZORVI_SIM_FAIL, 0);
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    EXPECT_TRUE(LoggedCalls("DUIImage", 66).empty()) << LogText();
}

// What makes the scaling fail, each on a fresh cache: the image keeps its
// picture, no copy is handed out, and nothing but the cache files named is
// left in the cache.
struct FailureCase {
    const char* pszCase;
    std::function<void()> prepare;
    std::vector<std::wstring> unscaledFiles; // left in image\1.00\ (null: no folder)
    std::vector<std::wstring> scaledFiles;   // left in image\1.50\ (null: no folder)
    bool bFolders;                           // the two folders were made
};

// The length is passed on its own, so an empty name can be scripted too. The name holds until the
// next call or reset.
void ScriptName(const std::string& strName)
{
    zorvi_sim_script_text("DUIImageInfo", "ok", 7, strName.data(), static_cast<int>(strName.size()));
}

// Makes the parent folder first, since the file may be the first one in it. The + 1 keeps the
// trailing backslash, so a path ending in 1.50\ok.png gives the folder ending in 1.50\.
void Damage(const std::wstring& wstrPath)
{
    CreateDir(wstrPath.substr(0, wstrPath.rfind(L'\\') + 1));
    WriteTextFile(wstrPath, "not a picture");
}

// The leftovers show how far each attempt got. Without a resource or a picture it ends before the
// folders are made; without a bitmap the folders exist but are empty; when the resize fails the
// unscaled file stays; when the load fails both files stay.
TEST_F(CachedImage, AFailureLeavesTheImageAsItWas)
{
    const std::vector<std::wstring> NONE;
    const std::vector<std::wstring> OK = {L"ok.png"};
    std::vector<FailureCase> cases = {
        {"no bitmap", [] { zorvi_sim_script("DUIImageInfo", "ok", 40, ZORVI_SIM_FAIL, 0); }, NONE, NONE, true},
        {"a folder in place of the scaled file", [] { CreateDir(CacheFile(L"1.50", L"ok")); }, OK, NONE, true},
        {"a folder in place of the unscaled file", [] { CreateDir(CacheFile(L"1.00", L"ok")); }, NONE, NONE, true},
        {"no resource", [] { zorvi_sim_script("DUIImage", "imgOk", 13, ZORVI_SIM_FAIL, 0); }, NONE, NONE, false},
        {"no picture", [] { zorvi_sim_script("DUIImage", "imgOk", 33, ZORVI_SIM_FAIL, 0); }, NONE, NONE, false},
        {"a scaled size above the cap",
         [] {
             // At 1.5 this asks for 48000 x 48000 pixels, or 9,216,000,000 bytes at four bytes
             // each, which is more than a 32-bit size can hold.
             zorvi_sim_script("DUIImageInfo", "ok", 38, ZORVI_SIM_VALUE, 32000);
             zorvi_sim_script("DUIImageInfo", "ok", 39, ZORVI_SIM_VALUE, 32000);
         },
         OK, NONE, true},
        {"no scaled size", [] { zorvi_sim_script("DUIImageInfo", "ok", 38, ZORVI_SIM_VALUE, 0); }, OK, NONE, true},
        {"the library does not load the copy", [] { zorvi_sim_script("DUIRes", "*", 12, ZORVI_SIM_FAIL, 0); }, OK, OK,
         true},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.pszCase);
        RemoveTree(CacheFolder());
        // The reset drops the script of the previous case, so it has to come before prepare; the
        // other way round it would undo the failure just set up.
        zorvi_sim_reset();
        c.prepare();
        ZorviSimImage before = ImageState(m_pOk);
        // A marker that is compared but never dereferenced. On failure the out pointer may be left
        // alone or set to null; any other value would be a copy handed out despite the failure.
        DUIImage* pScaled = reinterpret_cast<DUIImage*>(0x1234);
        EXPECT_FALSE(SkinManager::ScaleImage(m_pOk, &pScaled, 1.5));
        EXPECT_TRUE(pScaled == reinterpret_cast<DUIImage*>(0x1234) || pScaled == nullptr);
        ZorviSimImage after = ImageState(m_pOk);
        EXPECT_EQ(before.nRefs, after.nRefs);
        EXPECT_THAT(after.anGeometry, ElementsAreArray(before.anGeometry));
        int nAlive = -1;
        ExportedBitmaps(&nAlive);
        EXPECT_EQ(0, nAlive);
        // For a false bFolders this says that at least one of the two folders is absent; the file
        // lists below then show that neither holds a file.
        EXPECT_EQ(c.bFolders, IsFolderExists(CacheFolder() + L"1.50\\") && IsFolderExists(CacheFolder() + L"1.00\\"));
        EXPECT_EQ(c.unscaledFiles, FilesIn(CacheFolder() + L"1.00\\"));
        EXPECT_EQ(c.scaledFiles, FilesIn(CacheFolder() + L"1.50\\"));
    }
}

// The cache is derived data: a file that GDI+ or the library cannot decode
// is made again, once, from what it derives from, with a level-1 line that
// names it; one that stays so is left and named.
TEST_F(CachedImage, ADamagedCacheFileIsMadeAgainOnce)
{
    const std::string MADE_AGAIN = "[DPI] cached picture cannot be decoded, made again: ";
    const std::string NOT_LOADED = "[DPI] cached picture not loaded: ";
    const std::string UNSCALED = ToUtf8(CacheFile(L"1.00", L"ok"));
    const std::string SCALED = ToUtf8(CacheFile(L"1.50", L"ok"));
    // The counts follow from the order of work. A damaged scaled file fails its first load, is
    // resized again and loaded once more: two loads, no export. A damaged unscaled file is found
    // by the resize, before any load: one export, one load. With both damaged, the failed load
    // comes first, then the failed resize, which is also the order of the lines. If the library
    // keeps refusing, the second load ends the attempt.
    const struct {
        const char* pszCase;
        bool bDamageUnscaled;
        bool bDamageScaled;
        bool bLibraryRefuses;
        std::vector<std::string> lines; // in order
        int nExports;
        size_t nLoads; // DUIRes::CreateImage
        bool bScaled;
    } cases[] = {
        {"the scaled file", false, true, false, {MADE_AGAIN + SCALED}, 0, 2, true},
        {"the unscaled file, when a resize needs it", true, false, false, {MADE_AGAIN + UNSCALED}, 1, 1, true},
        {"both", true, true, false, {MADE_AGAIN + SCALED, MADE_AGAIN + UNSCALED}, 1, 2, true},
        {"a scaled file the library never loads", false, false, true, {MADE_AGAIN + SCALED, NOT_LOADED + SCALED}, 0, 2,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        RemoveTree(CacheFolder());
        // Fills the cache before the reset below, so a script left by the previous case would
        // still apply here. The case that makes the library refuse therefore has to stay last.
        ASSERT_TRUE(Scale(m_pOk, 1.5));
        if (c.bDamageUnscaled)
            Damage(CacheFile(L"1.00", L"ok"));
        // Without the scaled file a resize must read the unscaled one, which is how its damage
        // gets noticed. In the refusing case both files are good and stay in place.
        if (c.bDamageScaled)
            Damage(CacheFile(L"1.50", L"ok"));
        else if (!c.bLibraryRefuses)
            DeleteFileW(CacheFile(L"1.50", L"ok").c_str());
        // Forgets the export and the load that filling the cache took, so the counts below belong
        // to the second scaling.
        zorvi_sim_reset();
        if (c.bLibraryRefuses)
            zorvi_sim_script("DUIRes", "*", 12, ZORVI_SIM_FAIL, 0);
        TraceCapture trace(3);
        ZorviSimImage copy = {};
        EXPECT_EQ(c.bScaled, Scale(m_pOk, 1.5, &copy));
        std::vector<TraceLine> lines = trace.Find("[DPI] cached picture");
        // Has to stop the test on a mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(c.lines.size(), lines.size()) << trace.Dump();
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(1, lines[i].nLevel);
            EXPECT_NE(std::string::npos, lines[i].strText.find(c.lines[i])) << lines[i].strText;
        }
        EXPECT_EQ(c.nExports, ExportedBitmaps());
        EXPECT_EQ(c.nLoads, LoggedCalls("DUIRes", 12).size());
        EXPECT_EQ(15, ReadPicture(CacheFile(L"1.00", L"ok")).nWidth);
        EXPECT_EQ(23, ReadPicture(CacheFile(L"1.50", L"ok")).nWidth);
        if (c.bScaled) {
            EXPECT_EQ(SCALED, copy.szFile);
        }
        EXPECT_THAT(FilesIn(CacheFolder() + L"1.00\\"), ElementsAre(L"ok.png"));
        EXPECT_THAT(FilesIn(CacheFolder() + L"1.50\\"), ElementsAre(L"ok.png"));
    }
}

TEST_F(CachedImage, ANameThatIsNoFileNameIsNotScaled)
{
    // A cache path has at most 259 characters: "1.50\" and ".png" follow
    // the cache folder.
    const std::string strLongest(259 - (CacheFolder().size() + 9), 'n');
    // Covers the empty name, the dot names, path separators, characters Windows forbids in file
    // names, and device names in any case, with an extension or a trailing space. The last two are
    // too long: with a cache folder of 40 characters the longest name has 259 - 49 = 210, so 211
    // and 240 are refused.
    const std::string names[] = {
        "",   ".",    "..",        "a\\b",  "../up",     "C:x", "x*", "a?b", "a<b>", "a|b", "\"q\"",
        "CON", "lpt1.txt", "Nul ", "conout$", std::string("tab\tx"), strLongest + "n", std::string(240, 'n'),
    };
    for (const std::string& strName : names) {
        SCOPED_TRACE("name \"" + strName + "\"");
        RemoveTree(CacheFolder());
        zorvi_sim_reset();
        ScriptName(strName);
        TraceCapture trace(3);
        DUIImage* pScaled = nullptr;
        EXPECT_FALSE(SkinManager::ScaleImage(m_pOk, &pScaled, 1.5));
        EXPECT_EQ(nullptr, pScaled);
        // The name is refused before the picture is exported or anything is loaded, so a bad name
        // costs no work in the library.
        EXPECT_EQ(0, ExportedBitmaps());
        EXPECT_TRUE(LoggedCalls("DUIRes", 12).empty());
        // The folders are made all the same, and stay empty.
        EXPECT_TRUE(IsFolderExists(CacheFolder() + L"1.50\\"));
        EXPECT_THAT(FilesIn(CacheFolder() + L"1.00\\"), IsEmpty());
        EXPECT_THAT(FilesIn(CacheFolder() + L"1.50\\"), IsEmpty());
        std::vector<TraceLine> lines = trace.Find("[DPI] image name is no file name: ");
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(1, lines[0].nLevel);
    }
    // The longest name that fits is cached.
    RemoveTree(CacheFolder());
    // Replaces the last name scripted in the loop. With this one the path has exactly 259
    // characters, the limit itself, and must pass.
    ScriptName(strLongest);
    EXPECT_TRUE(Scale(m_pOk, 1.5));
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.50\\"), ElementsAre(FromUtf8(strLongest) + L".png"));
}

// Windows compares file names without regard to case, so SHARED finds the file written for Shared.
// No export, the old time and the single file under its first spelling show that it was reused and
// not replaced.
TEST_F(CachedImage, NamesThatDifferInCaseShareAFile)
{
    ScriptName("Shared");
    ASSERT_TRUE(Scale(m_pOk, 1.5));
    MakeOld(CacheFile(L"1.50", L"Shared"));
    zorvi_sim_reset();
    ScriptName("SHARED");
    ZorviSimImage copy = {};
    ASSERT_TRUE(Scale(m_pOk, 1.5, &copy));
    EXPECT_EQ(0, ExportedBitmaps());
    EXPECT_TRUE(IsOld(CacheFile(L"1.50", L"Shared")));
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.50\\"), ElementsAre(L"Shared.png"));
}

// A picture whose bitmap is above the cache's cap (4 x 4100 x 4100 bytes) is
// neither exported nor scaled.
TEST_F(CachedImage, APictureAboveTheCapIsNotCached)
{
    // 4100 x 4100 pixels at four bytes each are 67,240,000 bytes.
    ASSERT_TRUE(WritePatternPicture(m_folder.Path() + L"huge.png", 4100, 4100));
    ASSERT_NE(nullptr, OpenSkin(LAYOUT, "picture huge \"huge.png\"\nimage imgHuge huge 255 0 0 0 0 0 0 0 0 0\n"));
    // The new picture lies beside the skin, so the baseline is taken again; TearDown would
    // otherwise report huge.png as a stray file.
    m_skinFiles = FilesIn(m_folder.Path());
    DUIImage* pScaled = nullptr;
    EXPECT_FALSE(SkinManager::ScaleImage(static_cast<DUIImage*>(zorvi_sim_find_image("imgHuge")), &pScaled, 1.5));
    EXPECT_EQ(nullptr, pScaled);
    int nAlive = -1;
    // The library did hand out one bitmap, and the refusal comes after that. The bitmap must still
    // be deleted, and no file may be written from it.
    EXPECT_EQ(1, ExportedBitmaps(&nAlive));
    EXPECT_EQ(0, nAlive);
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.00\\"), IsEmpty());
    EXPECT_THAT(FilesIn(CacheFolder() + L"1.50\\"), IsEmpty());
}

TEST_F(CachedImage, NothingWithoutImageOrOut)
{
    DUIImage* pScaled = nullptr;
    // Both arguments are checked before any work: neither call reaches the library or makes the
    // cache folder.
    EXPECT_FALSE(SkinManager::ScaleImage(nullptr, &pScaled, 1.5));
    EXPECT_FALSE(SkinManager::ScaleImage(m_pOk, nullptr, 1.5));
    EXPECT_EQ(nullptr, pScaled);
    EXPECT_TRUE(LoggedCalls().empty()) << LogText();
    EXPECT_FALSE(IsFolderExists(CacheFolder()));
}

} // namespace
