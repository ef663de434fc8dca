/*
 * Paints the skin's pictures and texts into the controls' windows with GDI. A paint function picks
 * the image and text format for the control's state, DrawImage blends the picture by its geometry
 * and alpha, and DrawCtrlText then puts the text over it. Fields that may change meanwhile are
 * read under StateMutex, which is recursive because some helpers take it again while it is held.
 * The Repaint functions draw nothing themselves: they mark areas invalid, and the drawing follows
 * with the next paint message. PaintComboBox and PaintSlider decide whether they can paint before
 * they call BeginPaint, so after a false the system can still paint the same area.
 */
#include "SkinPaint.h"

#include "ClassProps.h"
#include "SkinControls.h"
#include "SkinPictures.h"
#include "SkinState.h"

#include <algorithm>

namespace zorvi {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Takes 64-bit values so that a sum of two LONGs, or a ULONG margin, arrives here without having
// wrapped. The upper bound is applied last: Clamp(300, 0, 255) gives 255.
LONG Clamp(long long n, long long nMin, long long nMax)
{
    return static_cast<LONG>(std::min(std::max(n, nMin), nMax));
}

// Margins that do not fit are not corrected: a width of 10 with margins 8 and 8 gives left 8 and
// right 2. Callers recognise such a reversed area with IsEmptyArea.
RECT Inset(const RECT& rc, long long nLeft, long long nTop, long long nRight, long long nBottom)
{
    RECT rcInner = {Clamp(rc.left + nLeft, LONG_MIN, LONG_MAX), Clamp(rc.top + nTop, LONG_MIN, LONG_MAX),
                    Clamp(rc.right - nRight, LONG_MIN, LONG_MAX), Clamp(rc.bottom - nBottom, LONG_MIN, LONG_MAX)};
    return rcInner;
}

// Compares the edges instead of subtracting them, so reversed areas count as empty and extreme
// coordinates cannot overflow.
bool IsEmptyArea(const RECT& rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

// Parts of a picture blended into parts of a device context.
struct Blender {
    // hSrc must have the picture's bitmap selected for as long as the Blender is used. bAlpha
    // applies to the whole picture, on top of the alpha of each pixel.
    HDC hDst;
    HDC hSrc;
    BYTE bAlpha;

    // Stretches the source part to the destination's size. Empty parts are left out here, so
    // BlendNineGrid can pass cells that its borders have reduced to nothing.
    void Blend(const RECT& rcDst, LONG nSrcX, LONG nSrcY, LONG nSrcWidth, LONG nSrcHeight) const
    {
        if (IsEmptyArea(rcDst) || nSrcWidth <= 0 || nSrcHeight <= 0)
            return;
        // AC_SRC_ALPHA needs premultiplied pixels, which is how SkinPicture keeps them.
        BLENDFUNCTION blend = {AC_SRC_OVER, 0, bAlpha, AC_SRC_ALPHA};
        AlphaBlend(hDst, rcDst.left, rcDst.top, rcDst.right - rcDst.left, rcDst.bottom - rcDst.top, hSrc, nSrcX, nSrcY,
                   nSrcWidth, nSrcHeight, blend);
    }
};

// Corners at their own size, edges and middle stretched; the borders are
// kept within the picture and within the area.
void BlendNineGrid(const Blender& blender, const RECT& rc, LONG nWidth, LONG nHeight, const DUIGeometry& geometry)
{
    // The left and top borders are served first, and the right and bottom ones get what remains.
    // Borders 6 and 6 on a picture 10 wide become 6 and 4, which leaves no middle column.
    LONG nLeft = Clamp(geometry.an[1], 0, nWidth);
    LONG nRight = Clamp(geometry.an[3], 0, nWidth - nLeft);
    LONG nTop = Clamp(geometry.an[2], 0, nHeight);
    LONG nBottom = Clamp(geometry.an[4], 0, nHeight - nTop);
    // The same rule for the target: borders 10 and 10 in an area 15 wide become 10 and 5, so the
    // right border is squeezed and the middle vanishes. The area must not be empty, which
    // DrawImage has checked.
    LONG nAreaLeft = std::min(nLeft, rc.right - rc.left);
    LONG nAreaRight = std::min(nRight, rc.right - rc.left - nAreaLeft);
    LONG nAreaTop = std::min(nTop, rc.bottom - rc.top);
    LONG nAreaBottom = std::min(nBottom, rc.bottom - rc.top - nAreaTop);
    // Four cuts on each axis bound three cells. A picture 30 wide with borders of 10 is cut at 0,
    // 10, 20 and 30; in an area from 100 to 200 the target cuts are 100, 110, 190 and 200, so the
    // middle 10 pixels stretch to 80.
    const LONG anSrcX[4] = {0, nLeft, nWidth - nRight, nWidth};
    const LONG anSrcY[4] = {0, nTop, nHeight - nBottom, nHeight};
    const LONG anDstX[4] = {rc.left, rc.left + nAreaLeft, rc.right - nAreaRight, rc.right};
    const LONG anDstY[4] = {rc.top, rc.top + nAreaTop, rc.bottom - nAreaBottom, rc.bottom};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            RECT rcCell = {anDstX[x], anDstY[y], anDstX[x + 1], anDstY[y + 1]};
            blender.Blend(rcCell, anSrcX[x], anSrcY[y], anSrcX[x + 1] - anSrcX[x], anSrcY[y + 1] - anSrcY[y]);
        }
    }
}

// The picture is decoded first, because its width and height are not known before that.
SIZE PictureSize(SkinImage& image)
{
    DecodePicture(*image.pPicture);
    Lock lock(StateMutex());
    return SIZE{image.pPicture->nWidth, image.pPicture->nHeight};
}

// An area of that size centred on a point.
RECT AreaAround(LONG nCentreX, LONG nCentreY, LONG nWidth, LONG nHeight)
{
    // The far edges are computed from the near ones, so an odd size is kept exactly: width 15
    // around 50 runs from 43 to 58.
    RECT rc = {nCentreX - nWidth / 2, nCentreY - nHeight / 2, 0, 0};
    rc.right = rc.left + nWidth;
    rc.bottom = rc.top + nHeight;
    return rc;
}

// The cast is unchecked: nGetter must name a property that holds an image, not a text format or a
// drop list.
SkinImage* ImageOf(const Control& ctrl, int nGetter, int nArg0 = 0, int nArg1 = 0)
{
    return static_cast<SkinImage*>(PropObject(ctrl, nGetter, nArg0, nArg1));
}

// The property of that state, or of state 0 when the state has none.
void* ForState(const Control& ctrl, int nGetter, int nState)
{
    // A skin that gives only state 0 therefore looks the same in every state. The result is null
    // when neither state is set, and callers must allow for that.
    void* pObject = PropObject(ctrl, nGetter, nState);
    return pObject ? pObject : PropObject(ctrl, nGetter, 0);
}

// The font is made on first use and kept in the record for later paints. The lock spans the test
// and the creation, so two threads cannot both make one. The handle stays the SkinFont's: callers
// select it but do not delete it.
HFONT FontHandle(SkinFont& font)
{
    Lock lock(StateMutex());
    if (font.hFont == nullptr) {
        // Zeroed, so the fields not set below ask for the defaults and a face name shorter than
        // its field stays terminated.
        LOGFONTW lf = {};
        lf.lfHeight = font.data.nHeight;
        lf.lfWidth = font.data.nWidth;
        lf.lfWeight = font.data.nWeight;
        lf.lfItalic = font.data.bItalic;
        lf.lfUnderline = font.data.bUnderline;
        lf.lfStrikeOut = font.data.bStrikeOut;
        lf.lfCharSet = font.data.bCharSet;
        // The record's face name need not end with a zero.
        const WCHAR* pEnd = std::find(font.data.szFaceName, std::end(font.data.szFaceName), L'\0');
        std::copy(static_cast<const WCHAR*>(font.data.szFaceName), pEnd, lf.lfFaceName);
        font.hFont = CreateFontIndirectW(&lf);
    }
    return font.hFont;
}

// The text inside the text format's margins, with its font; the system's
// font without a text format.
void DrawCtrlText(HDC hDC, RECT rc, const std::wstring& wstrText, void* pTextFormat, UINT uFormat, int nColour)
{
    // A stock object, so nobody has to delete it. It also serves a text format that has no font.
    HFONT hFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (pTextFormat != nullptr) {
        SkinTextFormat& format = *static_cast<SkinTextFormat*>(pTextFormat);
        // Held while the margins and the font are read; FontHandle takes it a second time.
        Lock lock(StateMutex());
        rc = Inset(rc, format.anMargins[0], format.anMargins[1], format.anMargins[2], format.anMargins[3]);
        if (format.pFont != nullptr)
            hFont = FontHandle(*format.pFont);
    }
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, GetSysColor(nColour));
    // DT_NOPREFIX shows an ampersand in the text as it is, instead of underlining the next
    // character.
    DrawTextW(hDC, wstrText.c_str(), static_cast<int>(wstrText.size()), &rc, uFormat | DT_NOPREFIX);
    SelectObject(hDC, hOld);
}

// Returns a copy made under the lock, so the drawing can go on without the lock even if the text
// is changed meanwhile.
std::wstring TextOf(const Control& ctrl)
{
    Lock lock(StateMutex());
    return ctrl.wstrText;
}

// Inside the control's flagged margins, when their flag is T.
RECT ContentRect(const Control& ctrl, int nMarginsGetter, const RECT& rc)
{
    PropValue margins = PropOf(ctrl, nMarginsGetter);
    if (margins.bFlag != VARIANT_TRUE)
        return rc;
    // The values are unsigned but stored by their bits in LONGs. Bits that read as -1 count as
    // 4294967295 here, which Inset clamps, leaving an empty area instead of a larger one.
    const ULONG* a = reinterpret_cast<const ULONG*>(margins.an);
    return Inset(rc, a[0], a[1], a[2], a[3]);
}

void DrawIfAny(HDC hDC, const RECT& rc, void* pImage)
{
    if (pImage != nullptr)
        DrawImage(hDC, rc, *static_cast<SkinImage*>(pImage));
}

// The part of the channel that a level fills: inside its edge, from the left.
RECT LevelArea(const Control& ctrl, const RECT& rcChannel, short nLevel)
{
    // DrawLevel and RepaintLevel both use this, so the strip marked for repainting matches the bar
    // drawn. A channel from 10 to 114 becomes 12 to 112, and an extent of 25 then ends the bar at
    // 37.
    RECT rc = rcChannel;
    InflateRect(&rc, -2, -2);
    rc.right = rc.left + LevelExtent(ctrl, nLevel, rc.right - rc.left);
    return rc;
}

short LevelOf(const Control& ctrl)
{
    Lock lock(StateMutex());
    return ctrl.nLevel;
}

void DrawLevel(const Control& ctrl, HDC hDC, const RECT& rcChannel)
{
    RECT rc = LevelArea(ctrl, rcChannel, LevelOf(ctrl));
    if (IsEmptyArea(rc))
        return;
    if (SkinImage* pLevel = ImageOf(ctrl, static_cast<int>(SliderBarPos::GetImage2)))
        DrawImage(hDC, rc, *pLevel);
    else
        FillRect(hDC, &rc, GetSysColorBrush(COLOR_HIGHLIGHT));
}

// The channel's picture at its own height along the channel, the level bar
// over it.
void DrawChannel(const Control& ctrl, HDC hDC, const RECT& rc, SkinImage& channel)
{
    // The picture may be higher than the channel: 20 high on a channel from 0 to 8, it runs from
    // -6 to 14. The level bar still keeps to the channel's own rectangle.
    SIZE size = PictureSize(channel);
    DrawImage(hDC, AreaAround((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, rc.right - rc.left, size.cy),
              channel);
    DrawLevel(ctrl, hDC, rc);
}

// The thumb's picture centred on the thumb.
void DrawThumb(HDC hDC, const RECT& rc, SkinImage& thumb)
{
    SIZE size = PictureSize(thumb);
    DrawImage(hDC, AreaAround((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, size.cx, size.cy), thumb);
}

SkinImage* ChannelImage(const Control& ctrl)
{
    return ImageOf(ctrl, static_cast<int>(SliderBarPos::GetImage1));
}

SkinImage* ThumbImage(const Control& ctrl)
{
    return ImageOf(ctrl, static_cast<int>(SliderBarPos::GetImage3));
}

// The picture panels of the classes without a window of their own show.
struct PanelPicture {
    // The class is compared with the control's wstrClass; the getter and the two arguments
    // together name the property to draw.
    const wchar_t* pwszClass;
    int nGetter;
    int nArg0;
    int nArg1;
};

// Only a negative nArg0 means the current state. VARIANT_TRUE is also -1, but for RadioBox it
// stands in nArg1, which is passed on unchanged.
const PanelPicture kPanelPictures[] = {
    {L"ScrollBar", static_cast<int>(ScrollBarPos::GetImage1), VARIANT_FALSE, 0},
    {L"CheckBox", static_cast<int>(CheckBoxPos::GetImage1), 0, 0},
    {L"RadioBox", static_cast<int>(RadioBoxPos::GetImage1), 0, VARIANT_TRUE},
    {L"EditCtrl", static_cast<int>(EditCtrlPos::GetImage), 0, 0},
    {L"Animate", static_cast<int>(AnimatePos::GetImage), 0, 0},
    {L"ProgressBar", static_cast<int>(ProgressBarPos::GetImage1), 0, 0},
    {L"LogoObj", static_cast<int>(LogoObjPos::GetImage), -1, 0}, // -1: the current state
};

} // namespace

// A window that is not shown paints whole when it is shown: nothing to mark.
void RepaintControl(const Control& ctrl)
{
    // IsWindowVisible is also false while a parent window is hidden, so those controls are left
    // alone too.
    PlatformTimer timer(PlatformWork::Windows);
    if (ctrl.hWnd != nullptr && IsWindowVisible(ctrl.hWnd))
        InvalidateRect(ctrl.hWnd, nullptr, TRUE);
}

// Only the strip between the old and the new end of the level bar changes:
// the rest of the slider is not painted again, and an equal extent paints
// nothing.
void RepaintLevel(const Control& ctrl, short nOldLevel)
{
    // The control must already hold its new level, since the new end of the bar is read from it.
    PlatformTimer timer(PlatformWork::Windows);
    if (ctrl.hWnd == nullptr || !IsWindowVisible(ctrl.hWnd))
        return;
    RECT rcChannel = {};
    SendMessageW(ctrl.hWnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&rcChannel));
    RECT rcOld = LevelArea(ctrl, rcChannel, nOldLevel);
    RECT rcNew = LevelArea(ctrl, rcChannel, LevelOf(ctrl));
    if (rcOld.right == rcNew.right)
        return;
    // Taking the smaller and the larger end covers rising and falling levels alike: ends 62 and 87
    // mark the columns from 62 to 87 in either direction.
    RECT rcStrip = {std::min(rcOld.right, rcNew.right), rcNew.top, std::max(rcOld.right, rcNew.right), rcNew.bottom};
    InvalidateRect(ctrl.hWnd, &rcStrip, FALSE);
}

// RDW_ALLCHILDREN extends the marking to the control windows inside each container.
void RepaintForms()
{
    PlatformTimer timer(PlatformWork::Windows);
    for (SkinForm* pForm : Forms()) {
        if (pForm->hContainer != nullptr && IsWindowVisible(pForm->hContainer))
            RedrawWindow(pForm->hContainer, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

// The record changes and the cached font is cleared under one lock, so a later FontHandle makes
// the font from the new data. No window is marked here: text already on screen keeps its look
// until it is painted again.
void SetFontRecord(SkinFont& font, const DUIFontData& data)
{
    HFONT hOld = nullptr;
    {
        Lock lock(StateMutex());
        font.data = data;
        ++font.nWrites;
        hOld = font.hFont;
        font.hFont = nullptr;
    }
    if (hOld != nullptr)
        DeleteObject(hOld);
}

void DrawImage(HDC hDC, const RECT& rcCtrl, SkinImage& image)
{
    // Asked for before the size is read below, since a picture is decoded only when first needed.
    // Without a bitmap nothing is drawn.
    HBITMAP hBitmap = PaintBitmap(*image.pPicture);
    if (hBitmap == nullptr)
        return;
    DUIGeometry geometry = {};
    LONG nAlpha = 0;
    SIZE size = {};
    {
        // Copied out together, so the GDI calls below run without the lock and with values that
        // belong together.
        Lock lock(StateMutex());
        geometry = image.geometry;
        nAlpha = image.nAlpha;
        size = SIZE{image.pPicture->nWidth, image.pPicture->nHeight};
    }
    // Element 0 is the drawing mode, 1 to 4 are the nine-grid borders and 5 to 8 the distances
    // from the control's edges, each group in the order left, top, right, bottom.
    const LONG* g = geometry.an;
    RECT rc = Inset(rcCtrl, g[5], g[6], g[7], g[8]);
    if (IsEmptyArea(rc))
        return;
    HDC hSrc = CreateCompatibleDC(hDC);
    HGDIOBJ hOld = SelectObject(hSrc, hBitmap);
    // The clip keeps a centred or corner picture larger than the area from spilling over. It is
    // saved first because the caller goes on drawing in the same device context.
    int nSaved = SaveDC(hDC);
    IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    // Clamped before narrowing: a plain cast to BYTE would turn 256 into 0 and make the picture
    // invisible.
    Blender blender{hDC, hSrc, static_cast<BYTE>(Clamp(nAlpha, 0, 255))};
    switch (g[0]) {
    case kDrawStretched:
        blender.Blend(rc, 0, 0, size.cx, size.cy);
        break;
    case kDrawCentred:
        blender.Blend(AreaAround((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, size.cx, size.cy), 0, 0, size.cx,
                      size.cy);
        break;
    case kDrawNineGrid:
        BlendNineGrid(blender, rc, size.cx, size.cy, geometry);
        break;
    case kDrawAtCorner:
        blender.Blend(RECT{rc.left, rc.top, rc.left + size.cx, rc.top + size.cy}, 0, 0, size.cx, size.cy);
        break;
    // An unknown mode draws nothing, but the clean-up below still runs.
    default:
        break;
    }
    RestoreDC(hDC, nSaved);
    // The bitmap is taken out before its device context is deleted. It is not deleted itself,
    // since it is the picture's and serves later paints.
    SelectObject(hSrc, hOld);
    DeleteDC(hSrc);
}

void PaintStatic(const Control& ctrl, const DRAWITEMSTRUCT& dis)
{
    FillRect(dis.hDC, &dis.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    bool bDisabled = (dis.itemState & ODS_DISABLED) != 0;
    // Statics use only two states: 0 normal and 1 disabled.
    int nState = bDisabled ? 1 : 0;
    RECT rc = ContentRect(ctrl, static_cast<int>(StaticPos::GetMargins), dis.rcItem);
    DrawIfAny(dis.hDC, rc, ForState(ctrl, static_cast<int>(StaticPos::GetImage), nState));
    DrawCtrlText(dis.hDC, rc, TextOf(ctrl), ForState(ctrl, static_cast<int>(StaticPos::GetTextFormat), nState),
                 DT_LEFT | DT_WORDBREAK, bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
}

// States: 0 normal, 2 pressed, 3 disabled, 4 focused.
void PaintButton(const Control& ctrl, const DRAWITEMSTRUCT& dis)
{
    bool bPressed = (dis.itemState & ODS_SELECTED) != 0;
    bool bDisabled = (dis.itemState & ODS_DISABLED) != 0;
    bool bFocused = (dis.itemState & ODS_FOCUS) != 0;
    // Disabled wins over pressed, and pressed over focused: a focused button held down takes state
    // 2, not 4.
    int nState = bDisabled ? 3 : bPressed ? 2 : bFocused ? 4 : 0;
    FillRect(dis.hDC, &dis.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    RECT rc = ContentRect(ctrl, static_cast<int>(ButtonPos::GetMargins), dis.rcItem);
    void* pBackground = ForState(ctrl, static_cast<int>(ButtonPos::GetImage1), nState);
    if (pBackground != nullptr) {
        DrawImage(dis.hDC, rc, *static_cast<SkinImage*>(pBackground));
    } else {
        // The system frame covers the whole item, while a picture keeps to the margins.
        RECT rcFrame = dis.rcItem;
        DrawFrameControl(dis.hDC, &rcFrame, DFC_BUTTON, DFCS_BUTTONPUSH | (bPressed ? DFCS_PUSHED : 0));
    }
    DrawIfAny(dis.hDC, rc, ForState(ctrl, static_cast<int>(ButtonPos::GetImage2), nState));
    // Moved only after the pictures are drawn, so a press shifts the text alone by one pixel.
    if (bPressed)
        OffsetRect(&rc, 1, 1);
    DrawCtrlText(dis.hDC, rc, TextOf(ctrl), ForState(ctrl, static_cast<int>(ButtonPos::GetTextFormat), nState),
                 DT_CENTER | DT_VCENTER | DT_SINGLELINE, bDisabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    // With a background picture no focus rectangle is drawn; the picture of state 4 can show the
    // focus instead.
    if (bFocused && pBackground == nullptr) {
        RECT rcFocus = dis.rcItem;
        InflateRect(&rcFocus, -4, -4);
        DrawFocusRect(dis.hDC, &rcFocus);
    }
}

void PaintComboItem(const Control& ctrl, const DRAWITEMSTRUCT& dis)
{
    // An itemID of -1 comes when there is no item to draw, as in an empty combo box, and is
    // treated as the closed box.
    bool bBox = (dis.itemState & ODS_COMBOBOXEDIT) || dis.itemID == static_cast<UINT>(-1);
    if (bBox && PropObject(ctrl, static_cast<int>(ComboBoxPos::GetImage1)) != nullptr) {
        // The pictured box is painted whole, text included.
        InvalidateRect(dis.hwndItem, nullptr, FALSE);
        return;
    }
    std::wstring wstrText;
    {
        Lock lock(StateMutex());
        // The closed box shows the control's own text, not that of a list entry. An itemID beyond
        // the items leaves the text empty, and the background is still painted.
        if (bBox)
            wstrText = ctrl.wstrText;
        else if (dis.itemID < ctrl.items.size())
            wstrText = ctrl.items[dis.itemID].wstrText;
    }
    bool bSelected = (dis.itemState & ODS_SELECTED) != 0;
    FillRect(dis.hDC, &dis.rcItem, GetSysColorBrush(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT rc = dis.rcItem;
    rc.left += 3;
    DrawCtrlText(dis.hDC, rc, wstrText, PropObject(ctrl, static_cast<int>(ComboBoxPos::GetTextFormat)),
                 DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    if (dis.itemState & ODS_FOCUS)
        DrawFocusRect(dis.hDC, &dis.rcItem);
}

// The box's picture over the whole box, the arrow's in a square at its
// right, the text between.
bool PaintComboBox(const Control& ctrl)
{
    // Only states 0 and 3 occur here: enabled and disabled.
    int nState = IsWindowEnabled(ctrl.hWnd) ? 0 : 3;
    void* pBox = ForState(ctrl, static_cast<int>(ComboBoxPos::GetImage1), nState);
    if (pBox == nullptr)
        return false;
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(ctrl.hWnd, &ps);
    RECT rc = {};
    GetClientRect(ctrl.hWnd, &rc);
    FillRect(hDC, &rc, GetSysColorBrush(COLOR_BTNFACE));
    DrawImage(hDC, rc, *static_cast<SkinImage*>(pBox));
    // The square is as wide as the box is high: a box of 120 by 24 has its arrow from 96 to 120
    // and its text from 4 to 96. The maximum keeps the arrow inside a box narrower than it is
    // high.
    RECT rcArrow = {std::max(rc.left, rc.right - (rc.bottom - rc.top)), rc.top, rc.right, rc.bottom};
    DrawIfAny(hDC, rcArrow, ForState(ctrl, static_cast<int>(ComboBoxPos::GetImage2), nState));
    RECT rcText = {rc.left + 4, rc.top, rcArrow.left, rc.bottom};
    DrawCtrlText(hDC, rcText, TextOf(ctrl), PropObject(ctrl, static_cast<int>(ComboBoxPos::GetTextFormat), nState),
                 DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS, nState ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    EndPaint(ctrl.hWnd, &ps);
    return true;
}

// Answers the trackbar's custom draw notifications. The first stage must ask for item
// notifications, or the channel and thumb stages would not arrive.
LRESULT PaintSliderStage(const Control& ctrl, const NMCUSTOMDRAW& draw)
{
    if (draw.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    bool bChannel = draw.dwItemSpec == TBCD_CHANNEL;
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT && bChannel) {
        SkinImage* pChannel = ChannelImage(ctrl);
        // The system draws the channel, and the requested post-paint stage then puts the level bar
        // over it. With a picture, DrawChannel draws the bar itself and no post-paint is asked
        // for, so it is not drawn twice.
        if (pChannel == nullptr)
            return CDRF_NOTIFYPOSTPAINT;
        DrawChannel(ctrl, draw.hdc, draw.rc, *pChannel);
        return CDRF_SKIPDEFAULT;
    }
    if (draw.dwDrawStage == CDDS_ITEMPOSTPAINT && bChannel)
        DrawLevel(ctrl, draw.hdc, draw.rc);
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT && draw.dwItemSpec == TBCD_THUMB) {
        SkinImage* pThumb = ThumbImage(ctrl);
        if (pThumb == nullptr)
            return CDRF_DODEFAULT;
        DrawThumb(draw.hdc, draw.rc, *pThumb);
        return CDRF_SKIPDEFAULT;
    }
    return CDRF_DODEFAULT;
}

bool PaintSlider(const Control& ctrl)
{
    // Both pictures are needed, because after BeginPaint the trackbar would no longer draw a part
    // left to it.
    SkinImage* pChannel = ChannelImage(ctrl);
    SkinImage* pThumb = ThumbImage(ctrl);
    if (pChannel == nullptr || pThumb == nullptr)
        return false;
    RECT rcChannel = {};
    RECT rcThumb = {};
    SendMessageW(ctrl.hWnd, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&rcChannel));
    SendMessageW(ctrl.hWnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rcThumb));
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(ctrl.hWnd, &ps);
    // The background the trackbar itself asks its parent for.
    HBRUSH hBackground = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(ctrl.hWnd), WM_CTLCOLORSTATIC,
                                                               reinterpret_cast<WPARAM>(hDC),
                                                               reinterpret_cast<LPARAM>(ctrl.hWnd)));
    // The background is refilled first because the pictures are blended: without it, repeated
    // paints would add up in their translucent pixels.
    FillRect(hDC, &ps.rcPaint, hBackground != nullptr ? hBackground : GetSysColorBrush(COLOR_BTNFACE));
    DrawChannel(ctrl, hDC, rcChannel, *pChannel);
    RECT rcShown = {};
    if (IntersectRect(&rcShown, &rcThumb, &ps.rcPaint))
        DrawThumb(hDC, rcThumb, *pThumb);
    // DrawFocusRect inverts pixels, so drawing it twice would remove it. BeginPaint clips it to
    // the part being repainted, where the background is fresh, and the rest of the frame stays.
    if (GetFocus() == ctrl.hWnd) {
        RECT rcClient = {};
        GetClientRect(ctrl.hWnd, &rcClient);
        DrawFocusRect(hDC, &rcClient);
    }
    EndPaint(ctrl.hWnd, &ps);
    return true;
}

// The panel's picture fills its client area, subject to the image's own geometry. A class missing
// from the table, or a property not set, draws nothing.
void PaintPanel(const Control& ctrl, HDC hDC)
{
    for (const PanelPicture& picture : kPanelPictures) {
        if (ctrl.wstrClass != picture.pwszClass)
            continue;
        int nArg0 = picture.nArg0;
        // The control's state index picks the image: at index 2, a LogoObj draws its GetImage
        // property with the arguments 2 and 0.
        if (nArg0 < 0)
            nArg0 = PropOf(ctrl, static_cast<int>(LogoObjPos::GetStateIndex)).an[0];
        RECT rc = {};
        GetClientRect(ctrl.hWnd, &rc);
        DrawIfAny(hDC, rc, PropObject(ctrl, picture.nGetter, nArg0, picture.nArg1));
    }
}

} // namespace zorvi
