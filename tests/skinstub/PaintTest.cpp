// How controls look on the screen: the pictures set on them blended by their
// alpha, and their texts at their fonts' sizes.
#include "SkinTestSupport.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

Rgb At(const Picture& shot, LONG x, LONG y)
{
    uint32_t u = shot.At(x, y);
    return Rgb{static_cast<int>((u >> 16) & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>(u & 0xFF)};
}

Rgb Blend(Rgb over, Rgb under, double dAlpha)
{
    auto Mix = [&](int a, int b) { return static_cast<int>(a * dAlpha + b * (1 - dAlpha) + 0.5); };
    return Rgb{Mix(over.r, under.r), Mix(over.g, under.g), Mix(over.b, under.b)};
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int nTolerance)
{
    if (std::abs(actual.r - expected.r) <= nTolerance && std::abs(actual.g - expected.g) <= nTolerance &&
        std::abs(actual.b - expected.b) <= nTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.r << "," << actual.g << "," << actual.b << ") is not near ("
                                         << expected.r << "," << expected.g << "," << expected.b << ")";
}

std::string Text(const RECT& rc)
{
    return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
           std::to_string(rc.bottom);
}

Rgb SystemColour(int nIndex)
{
    COLORREF colour = GetSysColor(nIndex);
    return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

class Paint : public ShippedLayout {
protected:
    Picture Shot() { return Capture(m_owner->Handle()); }
};

// The title's band fades from opaque at its left to transparent at its right
// over the background; a button's nine-grid border, the combo box's box and
// the slider's thumb show their pictures.
TEST_F(Paint, PicturesShowBlendedByTheirAlpha)
{
    Picture shot = Shot();
    const Rgb kBand = {58, 110, 190};
    const Rgb kFace = SystemColour(COLOR_BTNFACE);
    RECT rcTitle = State("stcTitle").rcPlaced;
    LONG nBandY = rcTitle.bottom - 2;
    LONG nWidth = rcTitle.right - rcTitle.left;
    for (double dAt : {0.4, 0.6, 0.97}) {
        SCOPED_TRACE(dAt);
        Rgb expected = Blend(kBand, kFace, 1 - dAt);
        EXPECT_TRUE(Near(At(shot, rcTitle.left + static_cast<LONG>(nWidth * dAt), nBandY), expected, 16));
    }

    RECT rcOk = State("btnEnter").rcPlaced;
    EXPECT_TRUE(Near(At(shot, rcOk.left + 2, (rcOk.top + rcOk.bottom) / 2), Rgb{110, 135, 170}, 8));

    RECT rcCombo = State("cbxAudioInput").rcPlaced;
    LONG nBoxHeight = rcCombo.bottom - rcCombo.top;
    Rgb box = At(shot, rcCombo.right - nBoxHeight / 2, rcCombo.top + 3);
    EXPECT_TRUE(box.r > 235 && box.g > 235 && box.b > 235) << box.r << "," << box.g << "," << box.b;

    HWND hSlider = zorvi_sim_find_window("slbAudioInput");
    RECT rcThumb = {};
    SendMessageW(hSlider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
    RECT rcSlider = State("slbAudioInput").rcPlaced;
    EXPECT_TRUE(Near(At(shot, rcSlider.left + (rcThumb.left + rcThumb.right) / 2,
                        rcSlider.top + (rcThumb.top + rcThumb.bottom) / 2),
                     Rgb{95, 142, 215}, 20));
}

// A picture set on a control is shown the next time it paints.
TEST_F(Paint, APictureSetOnAControlShows)
{
    CtrlRecord* pOk = Ctrl(L"btnEnter");
    Select(pOk);
    CallAt(pOk->pDUICtrl, pos::kSetText, static_cast<BSTR>(Bstr(L"")));
    Select(pOk);
    CallAt(pOk->pDUICtrl, 207, 0, zorvi_sim_find_image("imgClose"));
    RECT rcOk = State("btnEnter").rcPlaced;
    EXPECT_TRUE(Near(At(Shot(), (rcOk.left + rcOk.right) / 2, (rcOk.top + rcOk.bottom) / 2), Rgb{214, 72, 64}, 8));
    EXPECT_EQ(0, Violations());
}

class SliderPaint : public Paint {
protected:
    void SetLevel(short nLevel)
    {
        VARIANT_BOOL b = 7;
        CtrlRecord* pSlider = Ctrl(L"slbAudioInput");
        Select(pSlider);
        CallAt(pSlider->pDUICtrl, pos::kSetStatePos, nLevel, &b);
    }
    void SetPos(int nPos)
    {
        VARIANT_BOOL b = 7;
        CtrlRecord* pSlider = Ctrl(L"slbAudioInput");
        Select(pSlider);
        CallAt(pSlider->pDUICtrl, pos::kSetPos, nPos, &b);
    }
};

// A slider with pictures of its channel and thumb is painted by the library
// itself, and looks as the trackbar paints it through its custom draw, with
// the focus and without.
TEST_F(SliderPaint, APicturedSliderPaintsAsItsCustomDrawPrints)
{
    Shot();
    HWND hSlider = zorvi_sim_find_window("slbAudioInput");
    for (bool bFocus : {false, true}) {
        if (bFocus)
            SetFocus(hSlider);
        for (int nPos : {0, 40, 100}) {
            SCOPED_TRACE(std::to_string(nPos) + (bFocus ? " focused" : ""));
            SetPos(nPos);
            SetLevel(static_cast<short>(100 - nPos));
            Picture printed = Printed(hSlider);
            InvalidateRect(hSlider, nullptr, TRUE);
            EXPECT_TRUE(AsShown(hSlider).argb == printed.argb);
        }
    }
    EXPECT_EQ(0, Violations());
}

// A new level marks only the strip between the old and the new end of the
// level bar for painting, and a level that ends where the last one did marks
// nothing; the screen follows it up and down.
TEST_F(SliderPaint, ALevelRepaintsOnlyTheStripThatChanged)
{
    Shot();
    HWND hSlider = zorvi_sim_find_window("slbAudioInput");
    RECT rcBar = {};
    SendMessageW(hSlider, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&rcBar));
    InflateRect(&rcBar, -2, -2);
    auto EndAt = [&](int nLevel) { return rcBar.left + (rcBar.right - rcBar.left) * nLevel / 100; };
    auto Marked = [&] {
        RECT rc = {};
        GetUpdateRect(hSlider, &rc, FALSE);
        return Text(rc);
    };
    auto Strip = [&](int nFrom, int nTo) { return Text(RECT{EndAt(nFrom), rcBar.top, EndAt(nTo), rcBar.bottom}); };
    SetLevel(60);
    EXPECT_EQ(Strip(0, 60), Marked());
    UpdateWindow(hSlider);
    SetLevel(60);
    EXPECT_EQ(Text(RECT{0, 0, 0, 0}), Marked());
    SetLevel(20);
    EXPECT_EQ(Strip(20, 60), Marked());
    Picture screen = AsShown(hSlider);
    const LONG nMiddle = (rcBar.top + rcBar.bottom) / 2;
    const uint32_t uHighlight = PictureColour(GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(uHighlight, screen.At((EndAt(0) + EndAt(20)) / 2, nMiddle));
    EXPECT_NE(uHighlight, screen.At((EndAt(20) + EndAt(60)) / 2, nMiddle));
    EXPECT_EQ(0, Violations());
}

// The rows of a control that its text darkens.
int TextRows(const Picture& shot, const RECT& rc)
{
    int nRows = 0;
    for (LONG y = rc.top; y < rc.bottom; ++y) {
        for (LONG x = rc.left; x < rc.right; ++x) {
            Rgb rgb = At(shot, x, y);
            if (rgb.r + rgb.g + rgb.b < 200) {
                ++nRows;
                break;
            }
        }
    }
    return nRows;
}

class TextPaint : public LayoutTest {};

// A static's text is as tall as its font says, and follows a new record.
TEST_F(TextPaint, TextIsPaintedAtItsFontsSize)
{
    zorvi_sim_reset();
    TestSkin skin("layout L 0 0 300 120\n"
                  "control Static s - 0 3 0 3 0 0 10 0 280 0 0 10 0 100 1 \"Hg\"\n"
                  "prop s 200 0 tf\n",
                  "font f -12 0 400 0 0 \"Tahoma\"\ntextformat tf f 0 0 0 0\n");
    Build(skin.Res(), L"L");
    RECT rc = State("s").rcPlaced;
    int nSmall = TextRows(Capture(m_owner->Handle()), rc);
    FontRecord record = {};
    void* pFont = zorvi_sim_find_font("f");
    CallAt(pFont, pos::kGetFontData, &record);
    record.nHeight = -36;
    CallAt(pFont, pos::kSetFontData, record);
    int nLarge = TextRows(Capture(m_owner->Handle()), rc);
    EXPECT_GE(nSmall, 8);
    EXPECT_LE(nSmall, 16);
    EXPECT_GE(nLarge, 2 * nSmall);
    EXPECT_EQ(0, Violations());
}

} // namespace
