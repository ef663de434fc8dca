// The skin library (Zorvi32.dll) as the component calls it: its two exported
// functions, the records it hands over, the window messages it sends, and its
// objects, reached through COM-style tables of __stdcall operations called by
// position. Every operation gets the object first, then its arguments (each a
// 32-bit value, a record by value with all its bytes), outs last; its status
// is not read except where a record's getter decides whether the record is
// written back. Positions are counted from 0 and are written once, in the
// tables below; one helper makes every call by position.
#pragma once
#include "ConfScreenScale.h"

// The screen scale factor is first computed while a module that uses the
// skin initialises its global constants, before its entry point runs.
[[maybe_unused]] static const double g_dScreenRateAtLoad = GetScreenResolutionTimes();

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>
#include <type_traits>

struct DUIRes;
struct DirectUI;
struct DUIRect;
struct DUICtrl;
struct DUILayout;
struct DUIImage;
struct DUIImageInfo;
struct DUITextFormat;
struct DUIFont;
struct CtrlBase;

// ---- Operation positions --------------------------------------------------

enum class DUIResPos : int {
    CreateDirectUI = 9,
    CreateImage = 12,
};

enum class DirectUIPos : int {
    GetChild = 37,
    GetChildCount = 40,
    GetCtrlByName = 43,
    SetActive = 50,
    GetFormRect = 56,
    EnableOption = 162,
};

enum class DUIRectPos : int {
    GetLeft = 7,
    GetRight = 9,
    GetTop = 11,
    GetBottom = 13,
};

// DUICtrl: the operations common to every control class, then those of each
// class (a class-specific position means something else on another class).
// Where the library's own name of a getter/setter pair is not known, a class's
// pairs of one kind are numbered in the order they are scaled.
namespace DUICtrlPos {
enum class Common : int {
    GetName = 7,
    GetResource = 13,
    GetChild = 37,
    GetChildCount = 40,
    SetLayout = 45,
    GetLayout = 61,
    GetCtrlType = 96,
    SelectCtrl = 177,
};
// Static and Button.
enum class Caption : int {
    SetText = 191,
};
enum class ScrollContainer : int {
    GetScrollStep = 191,
    SetScrollStep = 192,
    GetScrollSize = 193,
    SetScrollSize = 194,
};
enum class ScrollFairy : int {
    GetMetric1 = 203,
    GetMetric2 = 204,
    SetMetric1 = 205,
    SetMetric2 = 206,
    GetMetric3 = 207,
    GetMetric4 = 208,
    SetMetric3 = 209,
    SetMetric4 = 210,
};
enum class ScrollBar : int {
    SetImage1 = 201,
    GetImage1 = 202,
    SetImage2 = 203,
    GetImage2 = 204,
    SetImage3 = 205,
    GetImage3 = 206,
    SetImage4 = 207,
    GetImage4 = 208,
};
enum class ListView : int {
    SetMetric1 = 201,
    GetMetric1 = 202,
    SetMetric2 = 203,
    GetMetric2 = 204,
};
enum class Static : int {
    SetImage = 195,
    GetImage = 196,
    SetTextFormat = 199,
    GetTextFormat = 200,
    GetMargins = 233,
    SetMargins = 234,
};
enum class Button : int {
    SetImage1 = 207,
    GetImage1 = 208,
    SetTextFormat = 209,
    GetTextFormat = 210,
    SetImage2 = 211,
    GetImage2 = 212,
    GetMargins = 224,
    SetMargins = 225,
};
enum class CheckBox : int {
    SetImage1 = 210,
    GetImage1 = 211,
    SetImage2 = 212,
    GetImage2 = 213,
    SetTextFormat = 214,
    GetTextFormat = 215,
    GetMargins = 216,
    SetMargins = 217,
};
enum class RadioBox : int {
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
// The combo box and, through its own interface, its drop list.
enum class ComboBox : int {
    GetText = 196,
    SetEditText = 197,
    AddItem = 199,
    RemoveAll = 206,
    GetDropList = 207,
    SetImage1 = 213,
    GetImage1 = 214,
    SetCurSel = 215,
    GetCurSel = 216,
    SetTextFormat = 224,
    GetTextFormat = 225,
    SetListMetric1 = 226,
    GetListMetric1 = 227,
    SetListMetric2 = 228,
    GetListMetric2 = 229,
    SetListMetric3 = 230,
    GetListMetric3 = 231,
    SetListMargins = 232,
    GetListMargins = 233,
    SetListTextFormat = 234,
    GetListTextFormat = 235,
    SetImage2 = 237,
    GetImage2 = 238,
    SetImage3 = 239,
    GetImage3 = 240,
};
enum class PopupSingleList : int {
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
// One setter takes both values, the second read first.
enum class SplitterBar : int {
    SetMetrics = 192,
    GetMetric2 = 194,
    GetMetric1 = 195,
};
enum class EditCtrl : int {
    SetTextFormat2 = 230,
    SetImage = 235,
    SetTextFormat1 = 237,
    SetMargins = 238,
    GetMargins = 239,
    GetTextFormat2 = 240,
    GetTextFormat1 = 241,
    GetImage = 242,
};
enum class Animate : int {
    SetImage = 198,
    GetImage = 199,
};
enum class SliderBar : int {
    SetImage1 = 193,
    GetImage1 = 194,
    SetRange = 208,
    SetImage4 = 221,
    GetImage4 = 222,
    SetImage2 = 245,
    GetImage2 = 246,
    SetPos = 284,
    SetImage3 = 298,
    GetImage3 = 299,
    SetStatePos = 305,
};
enum class ProgressBar : int {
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
// Its image is that of the current state, chosen by the state index.
enum class LogoObj : int {
    SetImage = 194,
    GetImage = 195,
    GetStateIndex = 197,
    SetStateIndex = 198,
};

// Whether a position table is one of a control class's.
template <typename Table>
constexpr bool IS_CLASS_TABLE =
    std::is_same<Table, Caption>::value || std::is_same<Table, ScrollContainer>::value ||
    std::is_same<Table, ScrollFairy>::value || std::is_same<Table, ScrollBar>::value ||
    std::is_same<Table, ListView>::value || std::is_same<Table, Static>::value ||
    std::is_same<Table, Button>::value || std::is_same<Table, CheckBox>::value ||
    std::is_same<Table, RadioBox>::value || std::is_same<Table, ComboBox>::value ||
    std::is_same<Table, PopupSingleList>::value || std::is_same<Table, SplitterBar>::value ||
    std::is_same<Table, EditCtrl>::value || std::is_same<Table, Animate>::value ||
    std::is_same<Table, SliderBar>::value || std::is_same<Table, ProgressBar>::value ||
    std::is_same<Table, LogoObj>::value;
} // namespace DUICtrlPos

// A class-specific position of DUICtrl, whichever class's table it is from,
// for the scaling steps that are data.
class DUICtrlClassPos {
public:
    template <typename Table, typename = typename std::enable_if<DUICtrlPos::IS_CLASS_TABLE<Table>>::type>
    constexpr DUICtrlClassPos(Table position) : m_nPosition(static_cast<int>(position))
    {
    }
    constexpr int Number() const { return m_nPosition; }

private:
    int m_nPosition;
};

enum class DUILayoutPos : int {
    GetHorzMode = 7,
    GetVertMode = 9,
    GetHorzSizeMode = 11,
    GetVertSizeMode = 13,
    GetPosition = 27,
    SetPosition = 28,
};

enum class DUIImagePos : int {
    GetResource = 13,
    Release = 32,
    GetInfo = 33,
    GetExportParamA = 53,
    GetExportParamB = 55,
    GetGeometry = 65,
    SetGeometry = 66,
};

enum class DUIImageInfoPos : int {
    GetName = 7,
    GetWidth = 38,
    GetHeight = 39,
    ExportBitmap = 40,
};

// The four text margins come in getter/setter pairs.
enum class DUITextFormatPos : int {
    GetFont = 45,
    SetFont = 46,
    GetMargin1 = 61,
    SetMargin1 = 62,
    GetMargin2 = 63,
    SetMargin2 = 64,
    GetMargin3 = 65,
    SetMargin3 = 66,
    GetMargin4 = 67,
    SetMargin4 = 68,
};

enum class DUIFontPos : int {
    GetFontData = 33,
    SetFontData = 35,
};

// ---- Records --------------------------------------------------------------

// A control's placement in its parent: ten values P0 to P9.
struct DUIPosition {
    enum { VALUE_COUNT = 10 };
    int nValue[VALUE_COUNT];
};
static_assert(sizeof(DUIPosition) == 40, "position record is 40 bytes");

// An image's geometry: nine values G0 to G8.
struct DUIGeometry {
    enum { VALUE_COUNT = 9 };
    int nValue[VALUE_COUNT];
};
static_assert(sizeof(DUIGeometry) == 36, "geometry record is 36 bytes");

// A font: the component reads and writes only its first two fields.
struct DUIFontData {
    int nField1;
    int nField2;
    unsigned char byRest[36];
};
static_assert(sizeof(DUIFontData) == 44, "font record is 44 bytes");

// wParam of WM_DUI_HOTKEY: only the virtual-key code is read.
struct DUINotify {
    unsigned long ulReserved1;
    unsigned long ulReserved2;
    unsigned long ulVirtualKey;
};
static_assert(sizeof(DUINotify) == 12, "notify record holds three 32-bit fields");

// Messages the library sends to the window that carries a layout.
enum DUIMessage : UINT {
    WM_DUI_BUTTONUP = 0x0404,         // wParam: CtrlBase* of the button
    WM_DUI_CBN_SELCHANGE = 0x0B01,    // wParam: CtrlBase* of the combo box
    WM_DUI_SLIDER_LBUTTONUP = 0x14E0, // wParam: CtrlBase* of the slider, lParam: its position
    WM_DUI_HOTKEY = 0x0777,           // wParam: DUINotify*
};

// Out values of an index or a mode before the call: 0 is a valid answer.
const int DUI_NO_INDEX = -1;

// ---- Calls by position ----------------------------------------------------

// An argument as it is passed: integers narrower than 32 bits (counts,
// levels, VARIANT_BOOL) widen to a full 32-bit value with their sign.
template <typename Arg>
using DuiArgument = typename std::conditional<std::is_integral<Arg>::value && (sizeof(Arg) < sizeof(int)), int, Arg>::type;

// Calls operation nPosition of the object's table with the object first.
template <typename... Args>
HRESULT CallAtPosition(void* pObject, int nPosition, Args... args)
{
    typedef HRESULT(__stdcall * Operation)(void*, DuiArgument<Args>...);
    Operation* pTable = *static_cast<Operation**>(pObject);
    return pTable[nPosition](pObject, static_cast<DuiArgument<Args>>(args)...);
}

// Arguments put together while the program runs (the scaling steps that are
// data): up to six 32-bit words, each passed as one argument.
class DuiWords {
public:
    enum { MAX_WORDS = 6 };
    DuiWords& Add(uint32_t ulWord);
    template <typename Pointee>
    DuiWords& Add(Pointee* pPointer)
    {
        return Add(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pPointer)));
    }
    int Count() const { return m_nCount; }
    const uint32_t* Words() const { return m_aulWords; }

private:
    uint32_t m_aulWords[MAX_WORDS] = {0};
    int m_nCount = 0;
};
static_assert(sizeof(void*) == sizeof(uint32_t), "every argument is one 32-bit word");

// Calls operation nPosition of the object's table with the object first and
// the words after it.
HRESULT CallAtPositionWithWords(void* pObject, int nPosition, const DuiWords& words);

inline int PositionNumber(DUICtrlClassPos position)
{
    return position.Number();
}
template <typename Position>
int PositionNumber(Position position)
{
    return static_cast<int>(position);
}

// Base of every interface: calls by the positions of the interface's own
// tables only.
template <typename... PositionTables>
struct DuiObject {
    template <typename Position, typename... Args>
    HRESULT Call(Position position, Args... args)
    {
        static_assert((std::is_convertible<Position, PositionTables>::value || ...),
                      "a position of another interface");
        return CallAtPosition(this, PositionNumber(position), args...);
    }
    template <typename Position>
    HRESULT CallWithWords(Position position, const DuiWords& words)
    {
        static_assert((std::is_convertible<Position, PositionTables>::value || ...),
                      "a position of another interface");
        return CallAtPositionWithWords(this, PositionNumber(position), words);
    }
};

// A text handed to one call: an OLE string made from the text and freed
// after the call. An empty text is a valid empty string, never null.
class BstrIn {
public:
    explicit BstrIn(const std::wstring& wstrText); // throws std::bad_alloc
    ~BstrIn();
    BSTR Get() const { return m_bstr; }

private:
    BstrIn(const BstrIn&) = delete;
    BstrIn& operator=(const BstrIn&) = delete;
    BSTR m_bstr;
};

// A text that one call gives: starts null, is read up to its first null
// character (null reads as empty) and is freed once.
class BstrOut {
public:
    BstrOut() : m_bstr(nullptr) {}
    ~BstrOut();
    BSTR* Out() { return &m_bstr; }
    std::wstring Text() const;

private:
    BstrOut(const BstrOut&) = delete;
    BstrOut& operator=(const BstrOut&) = delete;
    BSTR m_bstr;
};

inline VARIANT_BOOL ToVariantBool(bool b)
{
    return b ? VARIANT_TRUE : VARIANT_FALSE;
}

// ---- Objects --------------------------------------------------------------

struct DUIRes : DuiObject<DUIResPos> {
    // The named layout built on the window; null on failure.
    DirectUI* CreateDirectUI(std::wstring wstrLayoutName, HWND hWnd);
    // A new image loaded from a picture file; null on failure.
    DUIImage* CreateImage(std::wstring wstrFilePath);
};

struct DirectUI : DuiObject<DirectUIPos> {
    CtrlBase* GetChild(int nIndex);
    short GetChildCount();
    // The named control; null when the layout has none.
    CtrlBase* GetCtrlByName(std::wstring wstrName, bool bFlag);
    bool SetActive(bool bActive);
    DUIRect* GetFormRect();
    void EnableOption(bool bEnable);
};

struct DUIRect : DuiObject<DUIRectPos> {
    int GetLeft();
    int GetRight();
    int GetTop();
    int GetBottom();
};

// The typed calls of DuiInterface.cpp, which the control interface lets
// make its operations.
struct DuiCall;

// The control interface. Its operations act on the control selected last, so
// all but GetName and GetResource are reached through CtrlBase, which selects
// its control right before each one: its calls by position are private, and
// only CtrlBase (and the typed calls its operations are made of) reach them.
struct DUICtrl : private DuiObject<DUICtrlPos::Common, DUICtrlClassPos> {
    std::wstring GetName();
    DUIRes* GetResource();

private:
    friend struct CtrlBase;
    friend struct DuiCall;

    void SelectCtrl(unsigned long hCtrl);
    unsigned long GetChild(int nIndex);
    short GetChildCount();
    void SetLayout(DUILayout* pLayout);
    DUILayout* GetLayout();
    std::wstring GetCtrlType();
    void SetText(std::wstring wstrText);
    std::wstring GetText();
    void SetEditText(std::wstring wstrText);
    int AddItem(std::wstring wstrText, int nItemData, int nThird);
    bool RemoveAll();
    bool SetRange(int nMin, int nMax, bool bRedraw);
    void SetCurSel(int nIndex);
    int GetCurSel();
    bool SetPos(int nPos);
    bool SetStatePos(short nLevel);
    void SetScrollSize(bool bFlag, unsigned int nWidth, unsigned int nHeight);
};

// The library's record of one control; the same pointer for the same control
// wherever the library hands it out.
struct CtrlBase {
    unsigned long m_ulReserved; // not read
    unsigned long m_hCtrl;      // the control handle
    DUICtrl* m_pDUICtrl;        // the control interface

    std::wstring GetName() const;  // without selection
    DUIRes* GetResource() const;   // without selection
    std::wstring GetCtrlType() const;
    std::wstring GetText() const;
    void SetText(std::wstring wstrText) const;
    void SetEditText(std::wstring wstrText) const;
    int AddItem(std::wstring wstrText, int nItemData, int nThird) const; // the index, negative on failure
    bool RemoveAll() const;
    bool SetRange(int nMin, int nMax, bool bRedraw) const;
    void SetCurSel(int nIndex) const;
    int GetCurSel() const; // negative when none
    bool SetPos(int nPos) const;
    bool SetStatePos(short nLevel) const;
    void SetScrollSize(bool bFlag, unsigned int nWidth, unsigned int nHeight) const;
    DUILayout* GetLayout() const;
    void SetLayout(DUILayout* pLayout) const;
    short GetChildCount() const;
    unsigned long GetChild(int nIndex) const; // a handle, 0 for none

    // Any control operation by position, right after the selection of this
    // control; E_POINTER without a control interface.
    template <typename Position, typename... Args>
    HRESULT CallSelected(Position position, Args... args) const
    {
        DUICtrl* pCtrl = Selected();
        return pCtrl != nullptr ? pCtrl->Call(position, args...) : E_POINTER;
    }
    // The same with arguments put together while the program runs.
    HRESULT CallSelectedWithWords(DUICtrlClassPos position, const DuiWords& words) const;

private:
    // The control interface; null (and a line) when the record has none.
    DUICtrl* Interface() const;
    // The control interface with this control selected, or null.
    DUICtrl* Selected() const;
    // Operation of the interface, right after the selection; the failure
    // value without an interface.
    template <typename Result, typename... Params, typename... Args>
    Result OnSelected(Result (DUICtrl::*pfnOperation)(Params...), Result failure, Args... args) const
    {
        DUICtrl* pCtrl = Selected();
        return pCtrl != nullptr ? (pCtrl->*pfnOperation)(args...) : failure;
    }
    template <typename... Params, typename... Args>
    void OnSelected(void (DUICtrl::*pfnOperation)(Params...), Args... args) const
    {
        if (DUICtrl* pCtrl = Selected())
            (pCtrl->*pfnOperation)(args...);
    }
};
static_assert(sizeof(CtrlBase) == 12, "CtrlBase holds three 32-bit fields");

struct DUILayout : DuiObject<DUILayoutPos> {
    int GetHorzMode();
    int GetVertMode();
    int GetHorzSizeMode();
    int GetVertSizeMode();
    // The record zero-filled, then read; false when the library reports a
    // failure.
    bool GetPosition(DUIPosition* pPosition);
    void SetPosition(DUIPosition position);
};

struct DUIImage : DuiObject<DUIImagePos> {
    DUIRes* GetResource();
    int Release();
    DUIImageInfo* GetInfo();
    unsigned long GetExportParamA();
    unsigned long GetExportParamB();
    // The record zero-filled, then read; false when the library reports a
    // failure.
    bool GetGeometry(DUIGeometry* pGeometry);
    void SetGeometry(DUIGeometry* pGeometry);
};

struct DUIImageInfo : DuiObject<DUIImageInfoPos> {
    std::wstring GetName();
    short GetWidth();
    short GetHeight();
    HBITMAP ExportBitmap(unsigned long ulParamB, unsigned long ulParamA);
};

struct DUITextFormat : DuiObject<DUITextFormatPos> {
    DUIFont* GetFont();
    void SetFont(DUIFont* pFont);
    // Getter or setter of one margin pair.
    short GetMargin(DUITextFormatPos getter);
    void SetMargin(DUITextFormatPos setter, short nMargin);
};

struct DUIFont : DuiObject<DUIFontPos> {
    // The record zero-filled, then read; false when the library reports a
    // failure.
    bool GetFontData(DUIFontData* pFontData);
    void SetFontData(DUIFontData fontData);
};

// ---- Exported functions ---------------------------------------------------

extern "C" {
// The skin resource of a layout file and its skin image file; null when the
// skin cannot be opened.
DUIRes* __stdcall _OpenSkinW(const wchar_t* pwszLayoutFile, const wchar_t* pwszSkinFile, int nReserved1,
                             int nReserved2, int nReserved3);
// The control of a handle; null when the handle names none.
CtrlBase* __stdcall _GetCtrlBase(unsigned long hCtrl);
}
