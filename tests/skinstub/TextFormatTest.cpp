// Fonts and text formats: objects of the resource, shared by the controls
// naming them, with their four margins in pairs and the 44-byte font record.
#include "SkinTestSupport.h"

#include <cstring>

namespace {

const char kImages[] = "font f1 -12 0 400 0 0 \"Tahoma\"\n"
                       "font f2 20 3 700 1 1 \"Arial\"\n"
                       "textformat tfA f1 1 2 3 4\n"
                       "textformat tfB f1 0 0 0 0\n"
                       "textformat tfC f2 -1 -2 -3 -4\n";

const char kLayout[] = "layout L 0 0 300 100\n"
                       "control Static s1 - 0 3 0 3 0 0 0 0 80 0 0 0 0 20 1 \"a\"\n"
                       "control Static s2 - 0 3 0 3 0 0 0 0 80 0 0 30 0 20 1 \"b\"\n"
                       "control Static s3 - 0 3 0 3 0 0 0 0 80 0 0 60 0 20 1 \"c\"\n"
                       "control Button b1 - 0 3 0 3 0 0 100 0 80 0 0 0 0 20 1 \"d\"\n"
                       "prop s1 200 0 tfA\n"
                       "prop s2 200 0 tfA\n"
                       "prop s3 200 0 tfB\n"
                       "prop b1 210 0 tfC\n";

class TextFormats : public LayoutTest {
protected:
    void SetUp() override
    {
        zorvi_sim_reset();
        m_skin.reset(new TestSkin(kLayout, kImages));
        Build(m_skin->Res(), L"L");
        ASSERT_EQ("", Diagnostics());
    }
    void* FormatOf(const wchar_t* pwszCtrl, int nGetter)
    {
        CtrlRecord* pCtrl = Ctrl(pwszCtrl);
        void* pFormat = nullptr;
        Select(pCtrl);
        CallAt(pCtrl->pDUICtrl, nGetter, 0, &pFormat);
        return pFormat;
    }
    static void* FontOf(void* pFormat)
    {
        void* pFont = nullptr;
        CallAt(pFormat, pos::kGetFont, &pFont);
        return pFont;
    }
    static ZorviSimFont FontState(void* pFont)
    {
        ZorviSimFont state = {};
        EXPECT_EQ(0, zorvi_sim_get_font(pFont, &state));
        return state;
    }

    std::unique_ptr<TestSkin> m_skin;
};

// Controls naming one text format share it; text formats naming one font
// share that; a second layout of the resource gets the same objects.
TEST_F(TextFormats, SharedObjectsAreOneAndStay)
{
    void* pA = FormatOf(L"s1", 200);
    ASSERT_NE(nullptr, pA);
    EXPECT_EQ(zorvi_sim_find_text_format("tfA"), pA);
    EXPECT_EQ(pA, FormatOf(L"s2", 200));
    void* pB = FormatOf(L"s3", 200);
    EXPECT_NE(pA, pB);
    EXPECT_EQ(FontOf(pA), FontOf(pB));
    EXPECT_EQ(zorvi_sim_find_font("f1"), FontOf(pA));
    EXPECT_NE(FontOf(pA), FontOf(FormatOf(L"b1", 210)));

    OwnerWindow second;
    void* pSecondForm = CreateForm(m_pRes, L"L", second.Handle());
    ASSERT_NE(nullptr, pSecondForm);
    // Names now find the second layout's controls.
    EXPECT_EQ(pA, FormatOf(L"s1", 200));
    EXPECT_EQ(0, Violations());
}

// The margins in their getter/setter pairs: left, top, right, bottom.
TEST_F(TextFormats, MarginsInTheirPairs)
{
    void* pA = FormatOf(L"s1", 200);
    for (int k = 0; k < 4; ++k) {
        short nMargin = -99;
        CallAt(pA, pos::kGetMargin[k], &nMargin);
        EXPECT_EQ(k + 1, nMargin);
        CallAt(pA, pos::kSetMargin[k], static_cast<short>(-300 - k));
    }
    ZorviSimTextFormat state = {};
    ASSERT_EQ(0, zorvi_sim_get_text_format(pA, &state));
    EXPECT_STREQ("tfA", state.szName);
    for (int k = 0; k < 4; ++k) {
        short nMargin = 0;
        CallAt(pA, pos::kGetMargin[k], &nMargin);
        EXPECT_EQ(-300 - k, nMargin);
        EXPECT_EQ(-300 - k, state.anMargins[k]);
    }
    EXPECT_EQ(4, state.nMarginWrites);
    EXPECT_EQ(0, state.nFontWrites);
    EXPECT_EQ(0, Violations());
}

// The whole record comes and goes by value; its first two fields are the
// sizes and the rest passes through.
TEST_F(TextFormats, FontRecordRoundTrip)
{
    void* pFont = FontOf(FormatOf(L"b1", 210));
    FontRecord record = {};
    CallAt(pFont, pos::kGetFontData, &record);
    EXPECT_EQ(20, record.nHeight);
    EXPECT_EQ(3, record.nWidth);
    ZorviSimFont state = FontState(pFont);
    EXPECT_EQ(0, memcmp(&record, state.abRecord, sizeof(record)));
    FontRecord scaled = record;
    scaled.nHeight = 30;
    scaled.nWidth = 5;
    CallAt(pFont, pos::kSetFontData, scaled);
    state = FontState(pFont);
    EXPECT_EQ(30, state.nHeight);
    EXPECT_EQ(5, state.nWidth);
    EXPECT_EQ(0, memcmp(record.abRest, state.abRecord + 8, sizeof(record.abRest)));
    EXPECT_EQ(1, state.nWrites);
    // The other font is its own.
    EXPECT_EQ(-12, FontState(zorvi_sim_find_font("f1")).nHeight);

    zorvi_sim_script("DUIFont", "f2", pos::kGetFontData, ZORVI_SIM_FAIL, 0);
    FontRecord untouched = {};
    EXPECT_EQ(E_FAIL, CallAt(pFont, pos::kGetFontData, &untouched));
    EXPECT_EQ(0, untouched.nHeight);
    EXPECT_EQ(0, Violations());
}

TEST_F(TextFormats, SetFontTakesOnlyFonts)
{
    void* pB = FormatOf(L"s3", 200);
    void* pF2 = zorvi_sim_find_font("f2");
    CallAt(pB, pos::kSetFont, pF2);
    EXPECT_EQ(pF2, FontOf(pB));
    CallAt(pB, pos::kSetFont, pB);
    EXPECT_EQ(1, Violations());
    EXPECT_EQ(pF2, FontOf(pB));
    CallAt(pB, pos::kSetFont, static_cast<void*>(nullptr));
    EXPECT_EQ(nullptr, FontOf(pB));
    ZorviSimTextFormat state = {};
    ASSERT_EQ(0, zorvi_sim_get_text_format(pB, &state));
    EXPECT_EQ(2, state.nFontWrites);
    // A text format set on a control must be one of the library's.
    CtrlRecord* pCtrl = Ctrl(L"s3");
    Select(pCtrl);
    CallAt(pCtrl->pDUICtrl, 199, 0, pF2);
    EXPECT_EQ(2, Violations());
    EXPECT_EQ(pB, FormatOf(L"s3", 200));
}

} // namespace
