// The tests' own view of the skin library: the positions of the operations
// as the component calls them, and a call by position. Kept apart from the
// library's table on purpose: a position numbered differently there fails.
#pragma once
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pos {
// DUIRes
constexpr int kCreateDirectUI = 9;
constexpr int kCreateImage = 12;
// DirectUI
constexpr int kFormGetChild = 37;
constexpr int kFormGetChildCount = 40;
constexpr int kGetCtrlByName = 43;
constexpr int kSetActive = 50;
constexpr int kGetFormRect = 56;
constexpr int kEnableOption = 162;
// DUIRect
constexpr int kGetLeft = 7;
constexpr int kGetRight = 9;
constexpr int kGetTop = 11;
constexpr int kGetBottom = 13;
// DUICtrl
constexpr int kGetName = 7;
constexpr int kGetResource = 13;
constexpr int kCtrlGetChild = 37;
constexpr int kCtrlGetChildCount = 40;
constexpr int kSetLayout = 45;
constexpr int kGetLayout = 61;
constexpr int kGetCtrlType = 96;
constexpr int kSelectCtrl = 177;
constexpr int kSetText = 191;
constexpr int kGetText = 196;
constexpr int kSetEditText = 197;
constexpr int kAddItem = 199;
constexpr int kRemoveAll = 206;
constexpr int kSetRange = 208;
constexpr int kSetCurSel = 215;
constexpr int kGetCurSel = 216;
constexpr int kSetPos = 284;
constexpr int kSetStatePos = 305;
// DUILayout
constexpr int kGetHorzMode = 7;
constexpr int kGetVertMode = 9;
constexpr int kGetHorzSizeMode = 11;
constexpr int kGetVertSizeMode = 13;
constexpr int kGetPosition = 27;
constexpr int kSetPosition = 28;
// DUIImage
constexpr int kImageGetResource = 13;
constexpr int kRelease = 32;
constexpr int kGetInfo = 33;
constexpr int kGetExportParamA = 53;
constexpr int kGetExportParamB = 55;
constexpr int kGetGeometry = 65;
constexpr int kSetGeometry = 66;
// DUIImageInfo
constexpr int kInfoGetName = 7;
constexpr int kGetWidth = 38;
constexpr int kGetHeight = 39;
constexpr int kExportBitmap = 40;
// DUITextFormat: margins in getter/setter pairs
constexpr int kGetFont = 45;
constexpr int kSetFont = 46;
constexpr int kGetMargin[4] = {61, 63, 65, 67};
constexpr int kSetMargin[4] = {62, 64, 66, 68};
// DUIFont
constexpr int kGetFontData = 33;
constexpr int kSetFontData = 35;
} // namespace pos

struct CtrlRecord {
    DWORD dwReserved;
    DWORD hCtrl;
    void* pDUICtrl;
};
static_assert(sizeof(CtrlRecord) == 12, "three 32-bit fields");

struct PositionRecord {
    LONG an[10];
};
static_assert(sizeof(PositionRecord) == 40, "ten 32-bit values");

struct GeometryRecord {
    LONG an[9];
};
static_assert(sizeof(GeometryRecord) == 36, "nine 32-bit values");

struct FontRecord {
    LONG nHeight;
    LONG nWidth;
    BYTE abRest[36];
};
static_assert(sizeof(FontRecord) == 44, "44 bytes, the two sizes first");

struct NotifyRecord {
    DWORD dwFirst;
    DWORD dwSecond;
    DWORD dwKey;
};

// HRESULT __stdcall operation(object, args...) at its position.
template <class... A>
HRESULT CallAt(const void* pObject, int nPos, A... args)
{
    using Fn = HRESULT(__stdcall*)(const void*, A...);
    Fn fn = reinterpret_cast<Fn>((*static_cast<void* const* const*>(pObject))[nPos]);
    return fn(pObject, args...);
}

// The same with every argument as the 32-bit value it is passed as.
HRESULT CallWith(const void* pObject, int nPos, const std::vector<DWORD>& args);

inline DWORD Arg(const void* p)
{
    return static_cast<DWORD>(reinterpret_cast<uintptr_t>(p));
}

extern "C" {
void* __stdcall _OpenSkinW(const wchar_t* pwszLayoutFile, const wchar_t* pwszSkinFile, int, int, int);
CtrlRecord* __stdcall _GetCtrlBase(DWORD hCtrl);
}

// A BSTR for one call.
class Bstr {
public:
    explicit Bstr(const std::wstring& wstr) : m_bstr(SysAllocStringLen(wstr.data(), static_cast<UINT>(wstr.size()))) {}
    ~Bstr() { SysFreeString(m_bstr); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    operator BSTR() const { return m_bstr; }

private:
    BSTR m_bstr;
};

// Takes a text out and frees it; *pbNull tells a null text.
std::wstring TakeText(BSTR bstr, bool* pbNull = nullptr);
