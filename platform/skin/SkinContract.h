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

enum class LayoutPos : int {
    GetHorzMode = 7,
    GetVertMode = 9,
    GetHorzSizeMode = 11,
    GetVertSizeMode = 13,
    GetPosition = 27,
    SetPosition = 28,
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

// Messages sent to the window a layout was created on.
constexpr UINT WM_DUI_BUTTONUP = 0x0404;
constexpr UINT WM_DUI_CBN_SELCHANGE = 0x0B01;
constexpr UINT WM_DUI_SLIDER_LBUTTONUP = 0x14E0;
constexpr UINT WM_DUI_HOTKEY = 0x0777;

} // namespace zorvi
