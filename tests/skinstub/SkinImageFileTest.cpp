// The skin image file's objects and the layout file's property lines: what
// a line in error loses, and where pictures are found.
#include "SkinTestSupport.h"

namespace {

const char kObjects[] = "picture pic \"p.png\"\n"
                        "image img pic 255 0 0 0 0 0 0 0 0 0\n"
                        "font f -12 0 400 0 0 \"Tahoma\"\n"
                        "textformat tf f 0 0 0 0\n"
                        "droplist lst\n";

const char kGoodLayout[] = "layout Good 0 0 100 100\n"
                           "control Static s - 0 3 0 3 0 0 0 0 10 0 0 0 0 10 1 \"\"\n"
                           "prop s 196 0 img\n";

// A quoted text of the skin files takes \\ for a backslash.
std::string Escaped(const std::string& str)
{
    std::string strEscaped;
    for (char c : str)
        strEscaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return strEscaped;
}

struct BadLine {
    const char* pszLine;
    const char* pszDiagnostic;
};

class SkinImageFile : public ::testing::Test {
protected:
    void SetUp() override { zorvi_sim_reset(); }
    static std::vector<std::pair<std::wstring, Picture>> Pictures() { return {{L"p.png", Plain(2, 2, 0xFF000000)}}; }
    OwnerWindow m_owner;
};

// A line in error defines nothing and is reported; the lines around it stay.
TEST_F(SkinImageFile, AnObjectLineInErrorIsIgnoredAlone)
{
    const BadLine kCases[] = {
        {"picture bad", "a picture line has 2 fields"},
        {"picture bad bare.png", "the text must be quoted: bare.png"},
        {"picture pic \"q.png\"", "a second picture named pic"},
        {"image bad nopic 255 0 0 0 0 0 0 0 0 0", "no picture named nopic"},
        {"image bad pic 256 0 0 0 0 0 0 0 0 0", "the alpha is not a number from 0 to 255: 256"},
        {"image bad pic 255 0 0 0 0 0 0 0 0", "an image line has 12 fields"},
        {"image bad pic 255 0 0 0 0 0 0 0 0 x", "a geometry value is not a 32-bit number: x"},
        {"font bad -12 0 400 0 0 \"Fourteen chars\"", "the face name is longer than 13 characters"},
        {"font bad -12 0 400 2 0 \"Tahoma\"", "italic is not a number from 0 to 1: 2"},
        {"textformat bad nofont 0 0 0 0", "no font named nofont"},
        {"textformat bad - 0 0 40000 0", "a margin is not a number from -32768 to 32767: 40000"},
        {"listprop nolist 227 1", "no drop list named nolist"},
        {"listprop lst 214 0 img", "a ComboBox's drop list has no property of getter 214"},
        {"listprop lst 227 70000", "a 16-bit value is not a number from -32768 to 32767: 70000"},
        {"listprop lst 235 4 0 tf", "the index arguments pick no property of getter 235"},
        {"listprop lst 235 0 1 tf", "the index arguments pick no property of getter 235"},
        {"widget bad", "unknown line"},
    };
    for (const BadLine& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        zorvi_sim_reset();
        std::string strImages = std::string(kObjects) + c.pszLine + "\nimage after pic 255 0 0 0 0 0 0 0 0 0\n";
        TestSkin skin(kGoodLayout, strImages, Pictures());
        ASSERT_NE(nullptr, skin.Res());
        EXPECT_EQ("t.skn:6: line ignored: " + std::string(c.pszLine) + " (" + c.pszDiagnostic + ")\n", Diagnostics());
        EXPECT_NE(nullptr, zorvi_sim_find_image("after"));
        EXPECT_NE(nullptr, CreateForm(skin.Res(), L"Good", m_owner.Handle()));
        EXPECT_TRUE(zorvi_sim_find_image("bad") == nullptr && zorvi_sim_find_font("bad") == nullptr &&
                    zorvi_sim_find_text_format("bad") == nullptr);
    }
}

// A property line in error drops its layout, as any line of it does.
TEST_F(SkinImageFile, APropertyLineInErrorDropsItsLayout)
{
    const BadLine kCases[] = {
        {"prop", "a prop line names its control"},
        {"prop nobody 196 0 img", "the control nobody is not listed before its property"},
        {"prop s 208 0 img", "a Static has no property of getter 208"},
        {"prop s x 0 img", "the getter is not a 32-bit number: x"},
        {"prop s 196 2 img", "the index arguments pick no property of getter 196"},
        {"prop s 196 0", "the property of getter 196 takes 1 index arguments and 1 values"},
        {"prop s 196 0 noimg", "no image named noimg"},
        {"prop s 200 0 img", "no text format named img"},
        {"prop s 233 -1 1 2 3", "the property of getter 233 takes 0 index arguments and 5 values"},
        {"prop s 233 -1 1 2 3 -4", "an unsigned value is not a number from 0 to 4294967295: -4"},
        {"prop c 227 5", "a ComboBox has no property of getter 227"},
        {"prop c 207 nolist", "no drop list named nolist"},
    };
    for (const BadLine& c : kCases) {
        SCOPED_TRACE(c.pszLine);
        zorvi_sim_reset();
        std::string strLayouts = std::string(kGoodLayout) +
                                 "layout Bad 0 0 100 100\n"
                                 "control Static s - 0 3 0 3 0 0 0 0 10 0 0 0 0 10 1 \"\"\n"
                                 "control ComboBox c - 0 3 0 3 0 0 0 0 10 0 0 0 0 10 1 \"\"\n" +
                                 c.pszLine + "\n";
        TestSkin skin(strLayouts, kObjects, Pictures());
        ASSERT_NE(nullptr, skin.Res());
        EXPECT_EQ("t.dui:7: " + std::string(c.pszDiagnostic) + "; layout Bad dropped\n", Diagnostics());
        EXPECT_EQ(nullptr, CreateForm(skin.Res(), L"Bad", m_owner.Handle()));
        EXPECT_NE(nullptr, CreateForm(skin.Res(), L"Good", m_owner.Handle()));
    }
    zorvi_sim_reset();
    TestSkin skin("prop s 196 0 img\n", kObjects, Pictures());
    EXPECT_NE(std::string::npos, Diagnostics().find("t.dui:1: a prop line outside a layout")) << Diagnostics();
}

// Picture files lie beside the skin image file unless given whole; a file
// that is missing is reported and its picture has no pixels.
TEST_F(SkinImageFile, PicturesAreFoundBesideTheSkinImageFile)
{
    TempFolder other;
    ASSERT_TRUE(WritePng(other.Path() + L"whole.png", Plain(3, 1, 0xFF00FF00)));
    TestSkin probe("", "");
    CreateDirectoryW((probe.Folder() + L"sub").c_str(), nullptr);
    ASSERT_TRUE(WritePng(probe.Folder() + L"sub\\near.png", Plain(2, 1, 0xFF0000FF)));
    std::string strImages = "picture near \"sub\\\\near.png\"\n"
                            "picture whole \"" + Escaped(ToUtf8(other.Path())) + "whole.png\"\n"
                            "picture missing \"none.png\"\n"
                            "image iNear near 255 0 0 0 0 0 0 0 0 0\n"
                            "image iWhole whole 255 0 0 0 0 0 0 0 0 0\n"
                            "image iMissing missing 255 0 0 0 0 0 0 0 0 0\n";
    zorvi_sim_reset();
    WriteTextFile(probe.Folder() + L"t.skn", strImages);
    void* pRes = _OpenSkinW((probe.Folder() + L"t.dui").c_str(), (probe.Folder() + L"t.skn").c_str(), 0, 0, 0);
    ASSERT_NE(nullptr, pRes);
    EXPECT_EQ("t.skn:3: the picture file " + ToUtf8(probe.Folder()) + "none.png is missing; the picture has no pixels\n",
              Diagnostics());
    ZorviSimImage state = {};
    uint32_t uPixel = 0;
    EXPECT_EQ(0, zorvi_sim_get_pixel(zorvi_sim_find_image("iNear"), 1, 0, &uPixel));
    EXPECT_EQ(0xFF0000FFu, uPixel);
    EXPECT_EQ(0, zorvi_sim_get_pixel(zorvi_sim_find_image("iWhole"), 2, 0, &uPixel));
    EXPECT_EQ(0xFF00FF00u, uPixel);
    EXPECT_EQ(-1, zorvi_sim_get_pixel(zorvi_sim_find_image("iMissing"), 0, 0, &uPixel));
    ASSERT_EQ(0, zorvi_sim_get_image(zorvi_sim_find_image("iMissing"), &state));
    EXPECT_EQ(0, state.nWidth);
}

} // namespace
