// The skin library's side of its contract with the component, written down
// here on its own: the records, the window messages, and the position of
// every operation of each interface, counted from 0. The component keeps its
// own copy; a position numbered differently on either side fails a test.
#pragma once
#include <windows.h>

#include <cstddef>

namespace zorvi {

// Every interface table has this many slots; a slot the contract does not
// name ends the process when called.
constexpr int kSlotCount = 320;

enum class ResPos : int {
    CreateDirectUI = 9,
    CreateImage = 12,
};

enum class FormPos : int {
    GetChild = 37,
    GetChildCount = 40,
    GetCtrlByName = 43,
    SetActive = 50,
    GetFormRect = 56,
    EnableOption = 162,
};

enum class RectPos : int {
    GetLeft = 7,
    GetRight = 9,
    GetTop = 11,
    GetBottom = 13,
};

// Operations of every control class, then those of one class each.
enum class CtrlPos : int {
    GetName = 7,
    GetResource = 13,
    GetChild = 37,
    GetChildCount = 40,
    SetLayout = 45,
    GetLayout = 61,
    GetCtrlType = 96,
    SelectCtrl = 177,
    SetText = 191,     // Static, Button
    GetText = 196,     // ComboBox
    SetEditText = 197, // ComboBox
    AddItem = 199,     // ComboBox
    RemoveAll = 206,   // ComboBox
    SetRange = 208,    // SliderBar
    SetCurSel = 215,   // ComboBox
    GetCurSel = 216,   // ComboBox
    SetPos = 284,      // SliderBar
    SetStatePos = 305, // SliderBar
};

// The operations of each class used only to fit a control to the screen:
// its images, text formats, margins and single values. Positions mean
// something else on every class; a family's members are numbered in the
// order the stand-in lists them, the index arguments being part of each.
enum class ScrollContainerPos : int {
    GetScrollStep = 191,
    SetScrollStep = 192,
    GetScrollSize = 193,
    SetScrollSize = 194,
};

enum class ScrollFairyPos : int {
    GetMetric1 = 203,
    SetMetric1 = 205,
    GetMetric2 = 204,
    SetMetric2 = 206,
    GetMetric3 = 207,
    SetMetric3 = 209,
    GetMetric4 = 208,
    SetMetric4 = 210,
};

enum class ScrollBarPos : int {
    SetImage1 = 201,
    GetImage1 = 202,
    SetImage2 = 203,
    GetImage2 = 204,
    SetImage3 = 205,
    GetImage3 = 206,
    SetImage4 = 207,
    GetImage4 = 208,
};

enum class ListViewPos : int {
    SetMetric1 = 201,
    GetMetric1 = 202,
    SetMetric2 = 203,
    GetMetric2 = 204,
};

enum class StaticPos : int {
    SetImage = 195,      // background (index 0) and disabled background (1)
    GetImage = 196,
    SetTextFormat = 199, // normal (index 0) and disabled (1)
    GetTextFormat = 200,
    GetMargins = 233,
    SetMargins = 234,
};

enum class ButtonPos : int {
    SetImage1 = 207, // background of state i: normal, hover, pressed, disabled, focused
    GetImage1 = 208,
    SetTextFormat = 209,
    GetTextFormat = 210,
    SetImage2 = 211, // icon of state i
    GetImage2 = 212,
    GetMargins = 224,
    SetMargins = 225,
};

enum class CheckBoxPos : int {
    SetImage1 = 210,
    GetImage1 = 211,
    SetImage2 = 212,
    GetImage2 = 213,
    SetTextFormat = 214,
    GetTextFormat = 215,
    GetMargins = 216,
    SetMargins = 217,
};

enum class RadioBoxPos : int {
    SetImage1 = 211,
    GetImage1 = 212,
    SetImage3 = 215,
    GetImage3 = 216,
    SetImage2 = 217,
    GetImage2 = 218,
    SetTextFormat = 221,
    GetTextFormat = 222,
    GetMargins = 232,
    SetMargins = 233,
};

// The List operations act on the combo box's drop list, which several
// combo boxes may share.
enum class ComboBoxPos : int {
    GetDropList = 207,
    SetImage1 = 213, // box of state i: normal, hover, pressed, disabled
    GetImage1 = 214,
    SetTextFormat = 224,
    GetTextFormat = 225,
    SetListMetric1 = 226, // height of an item
    GetListMetric1 = 227,
    SetListMetric2 = 228,
    GetListMetric2 = 229,
    SetListMetric3 = 230,
    GetListMetric3 = 231,
    SetListMargins = 232,
    GetListMargins = 233,
    SetListTextFormat = 234,
    GetListTextFormat = 235,
    SetImage2 = 237, // arrow of state i
    GetImage2 = 238,
    SetImage3 = 239,
    GetImage3 = 240,
};

enum class PopupSingleListPos : int {
    SetMetric2 = 207,
    GetMetric2 = 208,
    SetMetric3 = 211,
    GetMetric3 = 212,
    SetTextFormat = 226,
    GetTextFormat = 227,
    SetMetric1 = 234,
    GetMetric1 = 235,
    SetMargins = 238,
    GetMargins = 239,
};

// SetMetrics takes metric 1 first, then metric 2.
enum class SplitterBarPos : int {
    SetMetrics = 192,
    GetMetric1 = 194,
    GetMetric2 = 195,
};

enum class EditCtrlPos : int {
    SetStateTextFormat = 230, // the text format first, then the state
    SetImage = 235,
    SetTextFormat = 237,
    SetMargins = 238,
    GetMargins = 239,
    GetStateTextFormat = 240,
    GetTextFormat = 241,
    GetImage = 242,
};

enum class AnimatePos : int {
    SetImage = 198,
    GetImage = 199,
};

enum class SliderBarPos : int {
    SetImage1 = 193, // channel
    GetImage1 = 194,
    SetImage4 = 221, // thumb of state i
    GetImage4 = 222,
    SetImage2 = 245, // level bar
    GetImage2 = 246,
    SetImage3 = 298, // thumb
    GetImage3 = 299,
};

enum class ProgressBarPos : int {
    GetImage1 = 209,
    SetImage1 = 210,
    GetImage2 = 213,
    SetImage2 = 214,
    GetImage3 = 217,
    SetImage3 = 218,
    GetMetric3 = 221,
    SetMetric3 = 222,
    GetImage4 = 229,
    SetImage4 = 230,
    GetMetric1 = 233,
    SetMetric1 = 234,
    SetMetric2 = 235,
    GetMetric2 = 236,
};

// The image operations act on the current state's image.
enum class LogoObjPos : int {
    SetImage = 194,
    GetImage = 195,
    GetStateIndex = 197,
    SetStateIndex = 198,
};

enum class LayoutPos : int {
    GetHorzMode = 7,
    GetVertMode = 9,
    GetHorzSizeMode = 11,
    GetVertSizeMode = 13,
    GetPosition = 27,
    SetPosition = 28,
};

enum class ImagePos : int {
    GetResource = 13,
    Release = 32,
    GetInfo = 33,
    GetExportParamA = 53,
    GetExportParamB = 55,
    GetGeometry = 65,
    SetGeometry = 66,
};

enum class ImageInfoPos : int {
    GetName = 7,
    GetWidth = 38,
    GetHeight = 39,
    ExportBitmap = 40,
};

// The margins are paired getter and setter: left, top, right, bottom.
enum class TextFormatPos : int {
    GetFont = 45,
    SetFont = 46,
    GetMarginLeft = 61,
    SetMarginLeft = 62,
    GetMarginTop = 63,
    SetMarginTop = 64,
    GetMarginRight = 65,
    SetMarginRight = 66,
    GetMarginBottom = 67,
    SetMarginBottom = 68,
};

enum class FontPos : int {
    GetFontData = 33,
    SetFontData = 35,
};

// The record the library keeps for each control.
struct CtrlBase {
    DWORD dwReserved;
    DWORD hCtrl;
    void* pDUICtrl;
};
static_assert(sizeof(CtrlBase) == 12, "CtrlBase is three 32-bit fields");
static_assert(offsetof(CtrlBase, hCtrl) == 4 && offsetof(CtrlBase, pDUICtrl) == 8, "CtrlBase field order");

// Placement of a control in its parent: ten values, P0 to P9.
struct DUIPosition {
    LONG an[10];
};
static_assert(sizeof(DUIPosition) == 40, "the position record is ten 32-bit values");

// The record a key notification points to; the third field is the key.
struct DUINotify {
    DWORD hCtrl;
    DWORD dwMessage;
    DWORD dwVirtualKey;
};
static_assert(sizeof(DUINotify) == 12 && offsetof(DUINotify, dwVirtualKey) == 8, "DUINotify key is its third field");

// How an image is drawn in its control: G0 the mode, G1 to G4 the borders
// of a nine-grid picture (left, top, right, bottom, in picture pixels), G5
// to G8 the insets of the drawing rectangle from the control's edges.
struct DUIGeometry {
    LONG an[9];
};
static_assert(sizeof(DUIGeometry) == 36, "the geometry record is nine 32-bit values");

// Modes of G0; any other draws nothing.
constexpr LONG kDrawStretched = 0;
constexpr LONG kDrawCentred = 1; // at the picture's own size
constexpr LONG kDrawNineGrid = 2;
constexpr LONG kDrawAtCorner = 3; // at its own size, at the top left

// A font: its two sizes first (as a LOGFONT's height and width); the rest
// is the stand-in's own.
struct DUIFontData {
    LONG nHeight;
    LONG nWidth;
    LONG nWeight;
    BYTE bItalic;
    BYTE bUnderline;
    BYTE bStrikeOut;
    BYTE bCharSet;
    WCHAR szFaceName[14];
};
static_assert(sizeof(DUIFontData) == 44, "the font record is 44 bytes");
static_assert(offsetof(DUIFontData, nHeight) == 0 && offsetof(DUIFontData, nWidth) == 4,
              "the font's two sizes are its first two fields");

// Four margins passed by one pointer: left, top, right, bottom.
struct DUIMarginRecord {
    LONG an[4];
};
static_assert(sizeof(DUIMarginRecord) == 16, "the margin record is four 32-bit values");

// Messages sent to the window a layout was created on.
constexpr UINT WM_DUI_BUTTONUP = 0x0404;
constexpr UINT WM_DUI_CBN_SELCHANGE = 0x0B01;
constexpr UINT WM_DUI_SLIDER_LBUTTONUP = 0x14E0;
constexpr UINT WM_DUI_HOTKEY = 0x0777;

} // namespace zorvi
