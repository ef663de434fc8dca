// Images and their pictures: decoding with the pictures' alpha, exports as
// fresh premultiplied DIB sections, images created from files, references
// counted by their creator and by the controls holding them, geometry.
#include "SkinTestSupport.h"

namespace {

// 3 by 2: opaque corners, a half-transparent red, a transparent pixel.
Picture Sample()
{
    // Pixels are 0xAARRGGBB with straight alpha, row by row from the top. Premultiplied,
    // 0x80FF0000 becomes about 0x80800000 and 0xC0406080 about 0xC0304860. All six differ, so a
    // flipped or shifted row is noticed.
    return Picture{3, 2, {0xFF102030, 0x80FF0000, 0xFF00FF00, 0x00000000, 0xC0406080, 0xFF0000FF}};
}

// The number after the picture's name is the image's alpha, and the nine after it are its
// geometry. Both images use the same picture, which the tests of shared information and of alpha
// rely on.
const char kImages[] = "picture pic \"pic.png\"\n"
                       "image img pic 255 2 1 1 1 1 0 0 0 0\n"
                       "image half pic 128 0 0 0 0 0 0 0 0 0\n";

// The prop line gives btn the image img from the start, so img has a control's reference before a
// test does anything.
const char kLayout[] = "layout L 0 0 200 100\n"
                       "control Button btn - 0 3 0 3 0 0 0 0 80 0 0 0 0 30 1 \"b\"\n"
                       "control Button other - 0 3 0 3 0 0 90 0 80 0 0 0 0 30 1 \"o\"\n"
                       "prop btn 208 0 img\n";

// Compares the four channels one by one and lets each differ by 1, as rounding may go either way
// when multiplying by alpha. The bytes become int before the subtraction, so 0 minus 1 is -1 and
// not a huge unsigned number.
bool Near(uint32_t a, uint32_t b)
{
    for (int nShift = 0; nShift < 32; nShift += 8) {
        int n = static_cast<int>((a >> nShift) & 0xFF) - static_cast<int>((b >> nShift) & 0xFF);
        if (n < -1 || n > 1)
            return false;
    }
    return true;
}

// Also answers for an image that has been released: the reference test reads a count of 0 from
// one.
ZorviSimImage ImageState(const void* pImage)
{
    ZorviSimImage state = {};
    EXPECT_EQ(0, zorvi_sim_get_image(pImage, &state));
    return state;
}

// Builds the small layout above over a fresh simulation for each test. The static helpers start
// their outputs at values a successful call would not leave, so a test can tell a refused call,
// which writes nothing, from one that answered null or zero.
class Images : public LayoutTest {
protected:
    void SetUp() override
    {
        // Comes first, so that the counts of violations and exported bitmaps start at zero for the
        // skin and layout made next.
        zorvi_sim_reset();
        m_skin.reset(new TestSkin(kLayout, kImages, {{L"pic.png", Sample()}}));
        Build(m_skin->Res(), L"L");
        m_pImage = zorvi_sim_find_image("img");
        ASSERT_NE(nullptr, m_pImage);
    }

    // Gives null when the call is refused, as it is for a released image.
    static void* Info(void* pImage)
    {
        void* pInfo = nullptr;
        CallAt(pImage, pos::kGetInfo, &pInfo);
        return pInfo;
    }
    static LONG Export(void* pImage, int nPos)
    {
        LONG n = -1;
        CallAt(pImage, nPos, &n);
        return n;
    }
    static HBITMAP ExportBitmap(void* pInfo, LONG nB, LONG nA)
    {
        // The value 1 is no real handle. It survives when the call is refused for its arguments,
        // while an export that fails is seen as null.
        HBITMAP hBitmap = reinterpret_cast<HBITMAP>(1);
        CallAt(pInfo, pos::kExportBitmap, nB, nA, &hBitmap);
        return hBitmap;
    }
    // The exported bitmap as a caller reads it: rows from the bottom.
    static std::vector<uint32_t> BottomUp(HBITMAP hBitmap, int nWidth, int nHeight)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(nWidth) * nHeight, 0);
        BITMAPINFO bmi = {};
        // A positive height asks GetDIBits for rows from the bottom, so pixel (x, y) of a picture
        // of height h is found at (h - 1 - y) * width + x.
        bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), nWidth, nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC hDC = CreateCompatibleDC(nullptr);
        // GetDIBits returns the number of rows it copied, so anything less than the full height
        // fails.
        EXPECT_EQ(nHeight, GetDIBits(hDC, hBitmap, 0, nHeight, pixels.data(), &bmi, DIB_RGB_COLORS));
        DeleteDC(hDC);
        return pixels;
    }
    void* CreateImage(const std::wstring& wstrPath)
    {
        // Starts at 1, so a null result proves that the call itself wrote null.
        void* pImage = reinterpret_cast<void*>(1);
        CallAt(m_pRes, pos::kCreateImage, static_cast<BSTR>(Bstr(wstrPath)), &pImage);
        return pImage;
    }
    // A null image takes the present one off the control. The call's result is dropped, so a
    // refused image has to be noticed through Violations or the property.
    void SetButtonImage(const wchar_t* pwszCtrl, void* pImage)
    {
        CtrlRecord* pCtrl = Ctrl(pwszCtrl);
        Select(pCtrl);
        CallAt(pCtrl->pDUICtrl, 207, 0, pImage);
    }
    // Returns the references left after the release, or -7 if the call was refused and wrote
    // nothing.
    static int Release(void* pImage)
    {
        int n = -7;
        CallAt(pImage, pos::kRelease, &n);
        return n;
    }

    std::unique_ptr<TestSkin> m_skin;
    void* m_pImage = nullptr;
};

TEST_F(Images, PictureIsDecodedWithItsAlpha)
{
    void* pInfo = Info(m_pImage);
    ASSERT_NE(nullptr, pInfo);
    BSTR bstr = nullptr;
    CallAt(pInfo, pos::kInfoGetName, &bstr);
    EXPECT_EQ(L"pic", TakeText(bstr));
    short nWidth = 0;
    short nHeight = 0;
    CallAt(pInfo, pos::kGetWidth, &nWidth);
    CallAt(pInfo, pos::kGetHeight, &nHeight);
    EXPECT_EQ(3, nWidth);
    EXPECT_EQ(2, nHeight);
    Picture sample = Sample();
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            uint32_t uPixel = 0;
            ASSERT_EQ(0, zorvi_sim_get_pixel(m_pImage, x, y, &uPixel));
            // The decoded pixels are premultiplied, so the sample is converted before comparing.
            EXPECT_TRUE(Near(Premultiplied(sample.At(x, y)), uPixel)) << x << "," << y << " " << std::hex << uPixel;
        }
    }
    uint32_t uPixel = 0;
    // Column 3 is one past the width of 3 and is refused.
    EXPECT_EQ(-1, zorvi_sim_get_pixel(m_pImage, 3, 0, &uPixel));
    // Another image of the same picture shares its information.
    EXPECT_EQ(pInfo, Info(zorvi_sim_find_image("half")));
    EXPECT_EQ(0, Violations());
}

TEST_F(Images, ExportGivesAFreshPremultipliedDibSectionEachTime)
{
    void* pInfo = Info(m_pImage);
    // The two values belong to the image, while the export is a call on its picture's information.
    // They are handed back as B, then A; A is the image's alpha.
    LONG nB = Export(m_pImage, pos::kGetExportParamB);
    LONG nA = Export(m_pImage, pos::kGetExportParamA);
    EXPECT_EQ(255, nA);
    // The same arguments twice have to give two bitmaps, each the caller's to delete.
    HBITMAP hFirst = ExportBitmap(pInfo, nB, nA);
    HBITMAP hSecond = ExportBitmap(pInfo, nB, nA);
    ASSERT_NE(nullptr, hFirst);
    ASSERT_NE(nullptr, hSecond);
    EXPECT_NE(hFirst, hSecond);
    DIBSECTION dib = {};
    // GetObjectW fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
    // smaller size of a BITMAP.
    ASSERT_EQ(static_cast<int>(sizeof(dib)), GetObjectW(hFirst, sizeof(dib), &dib));
    EXPECT_EQ(3, dib.dsBm.bmWidth);
    EXPECT_EQ(2, dib.dsBm.bmHeight);
    EXPECT_EQ(32, dib.dsBm.bmBitsPixel);
    std::vector<uint32_t> rows = BottomUp(hFirst, 3, 2);
    Picture sample = Sample();
    for (int y = 0; y < 2; ++y) {
        // The sample counts rows from the top and the export from the bottom: pixel (2, 0) is at
        // (1 - 0) * 3 + 2 = 5.
        for (int x = 0; x < 3; ++x)
            EXPECT_TRUE(Near(Premultiplied(sample.At(x, y)), rows[(1 - y) * 3 + x])) << x << "," << y;
    }
    // The return value counts the exports ever made and stays at 2, while nAlive falls from 2 to 0
    // once both are deleted.
    int nAlive = 0;
    EXPECT_EQ(2, zorvi_sim_exported_bitmaps(&nAlive));
    EXPECT_EQ(2, nAlive);
    DeleteObject(hFirst);
    DeleteObject(hSecond);
    EXPECT_EQ(2, zorvi_sim_exported_bitmaps(&nAlive));
    EXPECT_EQ(0, nAlive);

    // An image's alpha weighs every channel of the exported pixels.
    void* pHalf = zorvi_sim_find_image("half");
    // The information is the one shared with img; only the two values come from half.
    HBITMAP hHalf = ExportBitmap(pInfo, Export(pHalf, pos::kGetExportParamB), Export(pHalf, pos::kGetExportParamA));
    ASSERT_NE(nullptr, hHalf);
    std::vector<uint32_t> halfRows = BottomUp(hHalf, 3, 2);
    DeleteObject(hHalf);
    // Index 3 is the top left pixel in rows from the bottom. Alpha 128 of 255 turns 0xFF into
    // 0x80, 0x10 into 0x08, 0x20 into 0x10 and 0x30 into 0x18.
    EXPECT_TRUE(Near(0x80081018, halfRows[3])) << std::hex << halfRows[3]; // 0xFF102030 at half
    EXPECT_EQ(0, Violations());
}

TEST_F(Images, ExportTakesBackTheImagesTwoValuesInTheirOrder)
{
    void* pInfo = Info(m_pImage);
    LONG nB = Export(m_pImage, pos::kGetExportParamB);
    LONG nA = Export(m_pImage, pos::kGetExportParamA);
    // Were the two equal, the swapped call below would be a correct one and prove nothing.
    ASSERT_NE(nB, nA);
    // Swapped values are refused: the handle keeps its 1 and a violation is counted.
    EXPECT_EQ(reinterpret_cast<HBITMAP>(1), ExportBitmap(pInfo, nA, nB));
    EXPECT_EQ(1, Violations());
    // Alpha ends at 255, so 256 is refused as well.
    EXPECT_EQ(reinterpret_cast<HBITMAP>(1), ExportBitmap(pInfo, nB, 256));
    EXPECT_EQ(2, Violations());
    // Refused calls do not count as exports.
    EXPECT_EQ(0, zorvi_sim_exported_bitmaps(nullptr));
    // Scripted: a failed export gives no bitmap.
    zorvi_sim_script("DUIImageInfo", "pic", pos::kExportBitmap, ZORVI_SIM_FAIL, 0);
    // The arguments are right this time, so only the script makes it fail, and the handle is
    // overwritten with null.
    EXPECT_EQ(nullptr, ExportBitmap(pInfo, nB, nA));
}

TEST_F(Images, APictureWithoutItsFileHasNoPixels)
{
    TestSkin skin(kLayout, "picture gone \"gone.png\"\nimage imgGone gone 255 0 0 0 0 0 0 0 0 0\n");
    EXPECT_NE(std::string::npos, Diagnostics().find("t.skn:1: the picture file")) << Diagnostics();
    void* pGone = zorvi_sim_find_image("imgGone");
    void* pInfo = Info(pGone);
    short nWidth = -1;
    // Starts at -1 to show that the width of 0 was really written.
    CallAt(pInfo, pos::kGetWidth, &nWidth);
    EXPECT_EQ(0, nWidth);
    // Exporting a picture without pixels gives null but is no misuse, so no violation is counted.
    EXPECT_EQ(nullptr, ExportBitmap(pInfo, Export(pGone, pos::kGetExportParamB), 255));
    EXPECT_EQ(0, Violations());
}

// The file is read when the image is made and decoded when first needed,
// as the skin's own pictures are.
TEST_F(Images, CreateImageTakesTheFileItIsGiven)
{
    TempFolder folder;
    Picture picture = Plain(5, 4, 0xFF204060);
    // One translucent white pixel among opaque ones, to check the alpha of a created image too.
    picture.argb[0] = 0x40FFFFFF;
    std::wstring wstrPath = folder.Path() + L"ok.png";
    ASSERT_TRUE(WritePng(wstrPath, picture));
    void* pCreated = CreateImage(wstrPath);
    ASSERT_NE(nullptr, pCreated);
    // Taken before any call that needs the pixels. The GetWidth call below makes the decoding
    // happen, and the size goes from 0 to 5 by 4.
    ZorviSimImage state = ImageState(pCreated);
    EXPECT_TRUE(state.bCreated);
    EXPECT_STREQ("ok", state.szName);
    EXPECT_STREQ("ok", state.szPicture);
    EXPECT_EQ(ToUtf8(wstrPath), state.szFile);
    EXPECT_EQ(0, state.nWidth) << "not decoded yet";
    short nWidth = 0;
    CallAt(Info(pCreated), pos::kGetWidth, &nWidth);
    EXPECT_EQ(5, nWidth);
    state = ImageState(pCreated);
    EXPECT_EQ(5, state.nWidth);
    EXPECT_EQ(4, state.nHeight);
    // The one reference is the creator's; no control holds the image yet.
    EXPECT_EQ(1, state.nRefs);
    EXPECT_EQ(0, state.nHolds);
    uint32_t uPixel = 0;
    ASSERT_EQ(0, zorvi_sim_get_pixel(pCreated, 0, 0, &uPixel));
    // White at alpha 0x40 has 0x40 in every channel once premultiplied.
    EXPECT_TRUE(Near(0x40404040, uPixel)) << std::hex << uPixel;
    void* pRes = nullptr;
    CallAt(pCreated, pos::kImageGetResource, &pRes);
    EXPECT_EQ(m_pRes, pRes);

    // The file is read at once: it may go away afterwards.
    DeleteFileW(wstrPath.c_str());
    HBITMAP hBitmap = ExportBitmap(Info(pCreated), Export(pCreated, pos::kGetExportParamB), 255);
    EXPECT_NE(nullptr, hBitmap);
    DeleteObject(hBitmap);

    // A file that is no whole picture fails at once, as a decoding would:
    // text, a PNG file cut short, one with a damaged byte.
    WriteTextFile(folder.Path() + L"bad.png", "not a picture");
    std::wstring wstrWhole = folder.Path() + L"whole.png";
    ASSERT_TRUE(WritePng(wstrWhole, Plain(6, 6, 0xFF336699)));
    std::string strPng = ReadTextFile(wstrWhole);
    // Guards the cut below: with fewer than 12 bytes, size() - 12 would wrap round.
    ASSERT_GT(strPng.size(), 60u);
    // The last 12 bytes of a PNG file are its IEND chunk: length, type and checksum, without data.
    WriteTextFile(folder.Path() + L"cut.png", strPng.substr(0, strPng.size() - 12));
    std::string strDamaged = strPng;
    // Flips a single bit in the middle and keeps the length. PNG chunks carry a CRC, which no
    // longer fits.
    strDamaged[strDamaged.size() / 2] ^= 0x10;
    WriteTextFile(folder.Path() + L"damaged.png", strDamaged);
    // The list also holds the path deleted above, an empty path and the folder itself.
    for (const std::wstring& wstrBad : {wstrPath, folder.Path() + L"bad.png", folder.Path() + L"cut.png",
                                        folder.Path() + L"damaged.png", std::wstring(), folder.Path()})
        EXPECT_EQ(nullptr, CreateImage(wstrBad)) << ToUtf8(wstrBad);
    // The undamaged source of both bad copies still loads, so the refusals came from the damage.
    EXPECT_NE(nullptr, CreateImage(wstrWhole));
    EXPECT_EQ(0, Violations());
}

// As a real library keeps the pictures it loaded, images created from a file
// that did not change since share one picture, decoded once; a file
// written again, or damaged, is read again.
TEST_F(Images, CreateImageDecodesAFileOnceWhileItIsUnchanged)
{
    TempFolder folder;
    std::wstring wstrPath = folder.Path() + L"ok.png";
    ASSERT_TRUE(WritePng(wstrPath, Plain(5, 4, 0xFF204060)));
    void* pFirst = CreateImage(wstrPath);
    void* pSecond = CreateImage(wstrPath);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    EXPECT_NE(pFirst, pSecond) << "an image of its own for each caller";
    EXPECT_EQ(Info(pFirst), Info(pSecond)) << "one picture";
    // The picture is shared but the references are not: each image counts its own creator only.
    EXPECT_EQ(1, ImageState(pSecond).nRefs);

    // The same size, other pixels, a later time: read again.
    ASSERT_TRUE(WritePng(wstrPath, Plain(5, 4, 0xFF0000FF)));
    // The rewritten file has the same dimensions and may carry nearly the same time, so a clearly
    // different write time is set by hand. FILE_WRITE_ATTRIBUTES is enough access for SetFileTime.
    HANDLE hFile = CreateFileW(wstrPath.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    FILETIME ftLater = {0, 0x02000000};
    SetFileTime(hFile, nullptr, nullptr, &ftLater);
    CloseHandle(hFile);
    void* pThird = CreateImage(wstrPath);
    ASSERT_NE(nullptr, pThird);
    EXPECT_NE(Info(pFirst), Info(pThird));
    uint32_t uPixel = 0;
    ASSERT_EQ(0, zorvi_sim_get_pixel(pThird, 0, 0, &uPixel));
    EXPECT_TRUE(Near(0xFF0000FF, uPixel)) << std::hex << uPixel;
    // The first image is asked after the third was decoded, to show that the new picture did not
    // replace the old one.
    ASSERT_EQ(0, zorvi_sim_get_pixel(pFirst, 0, 0, &uPixel));
    EXPECT_TRUE(Near(0xFF204060, uPixel)) << "the older images keep their picture " << std::hex << uPixel;

    WriteTextFile(wstrPath, "not a picture");
    // A good picture was loaded from this path before, but it must not stand in for the broken
    // file.
    EXPECT_EQ(nullptr, CreateImage(wstrPath));
    ASSERT_TRUE(WritePng(wstrPath, Plain(6, 2, 0xFF204060)));
    void* pFourth = CreateImage(wstrPath);
    ASSERT_NE(nullptr, pFourth);
    // Reading a pixel decodes the picture; before that the width checked next would still be 0.
    ASSERT_EQ(0, zorvi_sim_get_pixel(pFourth, 0, 0, &uPixel));
    EXPECT_EQ(6, ImageState(pFourth).nWidth);
    EXPECT_EQ(0, Violations());
}

// A created image is its creator's until a control holds it; only the
// creator's reference can be released, and a released image is gone.
TEST_F(Images, ReferencesOfTheCreatorAndOfTheControls)
{
    EXPECT_EQ(2, ImageState(m_pImage).nRefs); // the resource's and btn's
    TempFolder folder;
    ASSERT_TRUE(WritePng(folder.Path() + L"new.png", Plain(2, 2, 0xFF00FF00)));
    void* pCreated = CreateImage(folder.Path() + L"new.png");
    ASSERT_NE(nullptr, pCreated);

    // btn swaps one image for the other, so the new one goes from 1 reference to 2 and img from 2
    // to 1.
    SetButtonImage(L"btn", pCreated);
    EXPECT_EQ(2, ImageState(pCreated).nRefs);
    EXPECT_EQ(1, ImageState(pCreated).nHolds);
    EXPECT_EQ(1, ImageState(m_pImage).nRefs); // btn let go of it
    // The creator's reference goes, and the 1 left is btn's.
    EXPECT_EQ(1, Release(pCreated));
    EXPECT_EQ(0, Violations());
    EXPECT_EQ(-7, Release(pCreated)); // btn's reference is not the caller's
    EXPECT_EQ(1, Violations());
    EXPECT_EQ(1, ImageState(pCreated).nRefs);

    SetButtonImage(L"other", pCreated);
    EXPECT_EQ(2, ImageState(pCreated).nRefs);
    // Trace of the new image: 2 while btn and other hold it, 1 when btn goes back to img, 0 when
    // other lets go.
    SetButtonImage(L"btn", m_pImage);
    SetButtonImage(L"other", nullptr);
    EXPECT_EQ(0, ImageState(pCreated).nRefs);
    EXPECT_EQ(1, Violations());
    // Gone: every call and every setter refuses it.
    EXPECT_EQ(nullptr, Info(pCreated));
    EXPECT_EQ(2, Violations());
    SetButtonImage(L"btn", pCreated);
    EXPECT_EQ(3, Violations());
    ZorviSimProperty prop = {};
    // The refused setter changed nothing: btn still has img, set a few lines above.
    ASSERT_EQ(0, zorvi_sim_get_property("btn", 208, 0, 0, &prop));
    EXPECT_EQ(m_pImage, prop.pObject);

    // Not set on any control: the creator's release is the last.
    void* pUnused = CreateImage(folder.Path() + L"new.png");
    // Here the count goes from 1 straight to 0.
    EXPECT_EQ(0, Release(pUnused));
    EXPECT_EQ(0, ImageState(pUnused).nRefs);
    // A valid object that is not an image is refused too.
    SetButtonImage(L"btn", reinterpret_cast<void*>(m_pForm));
    EXPECT_EQ(4, Violations());
}

TEST_F(Images, GeometryIsKeptPerImage)
{
    GeometryRecord record = {};
    CallAt(m_pImage, pos::kGetGeometry, &record);
    // The record holds the nine numbers after the alpha in kImages: 2 1 1 1 1 0 0 0 0.
    EXPECT_EQ(2, record.an[0]);
    EXPECT_EQ(1, record.an[4]);
    // All values differ, so exchanged fields would show, and the last is negative to check that
    // the sign survives.
    GeometryRecord set = {{0, 1, 2, 3, 4, 5, 6, 7, -8}};
    CallAt(m_pImage, pos::kSetGeometry, &set);
    CallAt(m_pImage, pos::kGetGeometry, &record);
    EXPECT_EQ(-8, record.an[8]);
    EXPECT_EQ(7, ImageState(m_pImage).anGeometry[7]);
    EXPECT_EQ(0, ImageState(zorvi_sim_find_image("half")).anGeometry[8]); // the other image keeps its own
    // A null record is refused as a violation and does not crash.
    CallAt(m_pImage, pos::kSetGeometry, static_cast<GeometryRecord*>(nullptr));
    EXPECT_EQ(1, Violations());
    zorvi_sim_script("DUIImage", "img", pos::kGetGeometry, ZORVI_SIM_FAIL, 0);
    // The nines show that a failed call leaves the caller's record alone.
    GeometryRecord untouched = {{9, 9, 9, 9, 9, 9, 9, 9, 9}};
    EXPECT_EQ(E_FAIL, CallAt(m_pImage, pos::kGetGeometry, &untouched));
    EXPECT_EQ(9, untouched.an[0]);
}

// The picture's name and size can be scripted, so that a caller meets any.
TEST_F(Images, ScriptedNamesAndSizes)
{
    void* pInfo = Info(m_pImage);
    zorvi_sim_script_text("DUIImageInfo", "pic", pos::kInfoGetName, "..\\up", -1);
    // The real width is 3; 30000 still fits the short that the call returns.
    zorvi_sim_script("DUIImageInfo", "pic", pos::kGetWidth, ZORVI_SIM_VALUE, 30000);
    BSTR bstr = nullptr;
    CallAt(pInfo, pos::kInfoGetName, &bstr);
    EXPECT_EQ(L"..\\up", TakeText(bstr));
    short nWidth = 0;
    CallAt(pInfo, pos::kGetWidth, &nWidth);
    EXPECT_EQ(30000, nWidth);
    ZorviSimCall call = {};
    // The log is indexed from 0, so count - 1 is the latest call, the GetWidth just made.
    ASSERT_EQ(0, zorvi_sim_get_call(zorvi_sim_call_count() - 1, &call));
    EXPECT_STREQ("DUIImageInfo", call.szInterface);
    EXPECT_STREQ("pic", call.szObject);
    EXPECT_STREQ("GetWidth", call.szOperation);
}

} // namespace
