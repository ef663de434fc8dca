// Typed operations of the skin library's objects: each sets its outs to
// "nothing" (null, 0, false, an empty text, -1 for an index or a mode), makes
// one call by position and gives what the library left there.
#include "DuiInterface.h"

#include "ConfTrace.h"

#include <cstring>
#include <cwchar>
#include <new>

// Carries typed C++ calls into the skin library, whose methods are addressed by position. Most
// getters pass through the three helpers here, which hold the out variable and decide what a
// failed call looks like, while plain setters call straight through and drop the result code.
// Texts cross the border as BSTRs held by small owner objects. CtrlBase sits above DUICtrl: it
// pairs an interface pointer with a control handle and selects that handle before a call that
// depends on the control.
struct DuiCall {
    // The getter of a 44-, 40- or 36-byte record: zero-filled before the
    // call, so an untouched record holds no stale bytes.
    template <typename Object, typename Position, typename RecordType>
    static bool Record(Object* pObject, Position getter, RecordType* pRecord)
    {
        memset(pRecord, 0, sizeof(RecordType));
        // Success is reported apart from the contents, since a zeroed record could also be a real
        // one. SkinManager::ScaleLayout relies on this to avoid writing an unread position back.
        return SUCCEEDED(pObject->Call(getter, pRecord));
    }

    template <typename Result, typename Object, typename Position, typename... Args>
    static Result Out(Object* pObject, Position position, Result initial, Args... args)
    {
        // Result is named by the callers because a bare 0 would be deduced as int, and the library
        // would then get an int* where it expects, say, a short*.
        Result out = initial;
        // The out address goes last, after the ins. The HRESULT is dropped, so a caller sees a
        // failed call only as the initial value it chose, and that value should be one that can't
        // pass for a real answer where the difference matters.
        pObject->Call(position, args..., &out);
        return out;
    }

    template <typename Object, typename Position>
    static std::wstring Text(Object* pObject, Position position)
    {
        BstrOut text;
        pObject->Call(position, text.Out());
        // The text is copied into the result before the BstrOut goes out of scope and frees the
        // library's string.
        return text.Text();
    }
};

namespace {

bool IsTrue(VARIANT_BOOL bValue)
{
    // Compared with VARIANT_FALSE rather than VARIANT_TRUE, which is -1, so that a plain 1 from
    // the library counts as true too.
    return bValue != VARIANT_FALSE;
}

} // namespace

// ---- Calls with words ---------------------------------------------------------

DuiWords& DuiWords::Add(uint32_t ulWord)
{
    // A word beyond MAX_WORDS is not stored and the count stays, which keeps the write inside the
    // array.
    if (m_nCount < MAX_WORDS)
        m_aulWords[m_nCount++] = ulWord;
    return *this;
}

HRESULT CallAtPositionWithWords(void* pObject, int nPosition, const DuiWords& words)
{
    const uint32_t* w = words.Words();
    // Turns a count known only at run time into a call with exactly that many arguments.
    switch (words.Count()) {
    case 0:
        return CallAtPosition(pObject, nPosition);
    case 1:
        return CallAtPosition(pObject, nPosition, w[0]);
    case 2:
        return CallAtPosition(pObject, nPosition, w[0], w[1]);
    case 3:
        return CallAtPosition(pObject, nPosition, w[0], w[1], w[2]);
    case 4:
        return CallAtPosition(pObject, nPosition, w[0], w[1], w[2], w[3]);
    case 5:
        return CallAtPosition(pObject, nPosition, w[0], w[1], w[2], w[3], w[4]);
    default:
        // Six words go out whatever the count, so raising MAX_WORDS above six needs further cases
        // here.
        return CallAtPosition(pObject, nPosition, w[0], w[1], w[2], w[3], w[4], w[5]);
    }
}

// ---- Texts ------------------------------------------------------------------

BstrIn::BstrIn(const std::wstring& wstrText) : m_bstr(SysAllocString(wstrText.c_str()))
{
    // c_str() is never null, so a null here means that memory ran out. Throwing keeps a null
    // string from reaching the library as a name or text. An embedded null character ends the copy
    // early.
    if (m_bstr == nullptr)
        throw std::bad_alloc();
}

BstrIn::~BstrIn()
{
    SysFreeString(m_bstr);
}

BstrOut::~BstrOut()
{
    // The receiver of an out BSTR frees it; SysFreeString accepts the null that stays when the
    // library wrote nothing.
    SysFreeString(m_bstr);
}

// Up to the first null character, and never past the string's own length.
std::wstring BstrOut::Text() const
{
    // A null BSTR is a valid way to say "empty", but wcsnlen must not be given one.
    if (m_bstr == nullptr)
        return std::wstring();
    // With "ab", a null and "cd" in a string of length 5, wcsnlen stops at 2 and the result is
    // "ab".
    return std::wstring(m_bstr, wcsnlen(m_bstr, SysStringLen(m_bstr)));
}

// ---- DUIRes -----------------------------------------------------------------

DirectUI* DUIRes::CreateDirectUI(std::wstring wstrLayoutName, HWND hWnd)
{
    // The BSTR is a named local so that it lives until the library's call has returned.
    BstrIn bstrName(wstrLayoutName);
    return DuiCall::Out<DirectUI*>(this, DUIResPos::CreateDirectUI, nullptr, bstrName.Get(), hWnd);
}

DUIImage* DUIRes::CreateImage(std::wstring wstrFilePath)
{
    BstrIn bstrPath(wstrFilePath);
    return DuiCall::Out<DUIImage*>(this, DUIResPos::CreateImage, nullptr, bstrPath.Get());
}

// ---- DirectUI ---------------------------------------------------------------

namespace {
// The first argument of the library's lookup by name.
const int CTRL_BY_NAME_SCOPE = 90000;
} // namespace

CtrlBase* DirectUI::GetChild(int nIndex)
{
    return DuiCall::Out<CtrlBase*>(this, DirectUIPos::GetChild, nullptr, nIndex);
}

short DirectUI::GetChildCount()
{
    return DuiCall::Out<short>(this, DirectUIPos::GetChildCount, 0);
}

CtrlBase* DirectUI::GetCtrlByName(std::wstring wstrName, bool bFlag)
{
    BstrIn bstrName(wstrName);
    // The library answers with a control handle, not an object; 0 stands for no match and is not
    // looked up.
    unsigned long hCtrl = DuiCall::Out<unsigned long>(this, DirectUIPos::GetCtrlByName, 0, CTRL_BY_NAME_SCOPE,
                                                    bstrName.Get(), ToVariantBool(bFlag));
    return hCtrl != 0 ? _GetCtrlBase(hCtrl) : nullptr;
}

bool DirectUI::SetActive(bool bActive)
{
    // The answer is what the library wrote to the out, so false can mean a refusal as well as a
    // failed call.
    return IsTrue(DuiCall::Out<VARIANT_BOOL>(this, DirectUIPos::SetActive, VARIANT_FALSE, ToVariantBool(bActive)));
}

DUIRect* DirectUI::GetFormRect()
{
    // SkinManager::ResizeToForm takes null as "no form" and then leaves the window's size alone.
    return DuiCall::Out<DUIRect*>(this, DirectUIPos::GetFormRect, nullptr);
}

void DirectUI::EnableOption(bool bEnable)
{
    Call(DirectUIPos::EnableOption, ToVariantBool(bEnable));
}

// ---- DUIRect ----------------------------------------------------------------

int DUIRect::GetLeft()
{
    // An edge that can't be read is 0, the same as a real 0. If all four fail, the rectangle has
    // no area and ResizeToForm does nothing.
    return DuiCall::Out<int>(this, DUIRectPos::GetLeft, 0);
}

int DUIRect::GetRight()
{
    return DuiCall::Out<int>(this, DUIRectPos::GetRight, 0);
}

int DUIRect::GetTop()
{
    return DuiCall::Out<int>(this, DUIRectPos::GetTop, 0);
}

int DUIRect::GetBottom()
{
    return DuiCall::Out<int>(this, DUIRectPos::GetBottom, 0);
}

// ---- DUICtrl ----------------------------------------------------------------

std::wstring DUICtrl::GetName()
{
    return DuiCall::Text(this, DUICtrlPos::Common::GetName);
}

DUIRes* DUICtrl::GetResource()
{
    return DuiCall::Out<DUIRes*>(this, DUICtrlPos::Common::GetResource, nullptr);
}

void DUICtrl::SelectCtrl(unsigned long hCtrl)
{
    // The other DUICtrl calls carry no handle, so this choice decides which control they act on.
    // It holds until another control is selected.
    Call(DUICtrlPos::Common::SelectCtrl, hCtrl);
}

unsigned long DUICtrl::GetChild(int nIndex)
{
    // Gives a handle, unlike DirectUI::GetChild, which gives an object; SkinManager::ScaleChildren
    // converts it through _GetCtrlBase and skips 0.
    return DuiCall::Out<unsigned long>(this, DUICtrlPos::Common::GetChild, 0, nIndex);
}

short DUICtrl::GetChildCount()
{
    return DuiCall::Out<short>(this, DUICtrlPos::Common::GetChildCount, 0);
}

void DUICtrl::SetLayout(DUILayout* pLayout)
{
    Call(DUICtrlPos::Common::SetLayout, pLayout);
}

DUILayout* DUICtrl::GetLayout()
{
    return DuiCall::Out<DUILayout*>(this, DUICtrlPos::Common::GetLayout, nullptr);
}

std::wstring DUICtrl::GetCtrlType()
{
    return DuiCall::Text(this, DUICtrlPos::Common::GetCtrlType);
}

void DUICtrl::SetText(std::wstring wstrText)
{
    BstrIn bstrText(wstrText);
    // This position belongs to the Caption group, while GetText and SetEditText use the ComboBox
    // group. The group, not the method name, shows which kind of control a call addresses.
    Call(DUICtrlPos::Caption::SetText, bstrText.Get());
}

std::wstring DUICtrl::GetText()
{
    return DuiCall::Text(this, DUICtrlPos::ComboBox::GetText);
}

void DUICtrl::SetEditText(std::wstring wstrText)
{
    BstrIn bstrText(wstrText);
    Call(DUICtrlPos::ComboBox::SetEditText, bstrText.Get());
}

int DUICtrl::AddItem(std::wstring wstrText, int nItemData, int nThird)
{
    BstrIn bstrText(wstrText);
    // Starts from DUI_NO_INDEX because 0 is the index of a first item and would make a failed add
    // look like a success.
    return DuiCall::Out<int>(this, DUICtrlPos::ComboBox::AddItem, DUI_NO_INDEX, bstrText.Get(), nItemData, nThird);
}

bool DUICtrl::RemoveAll()
{
    return IsTrue(DuiCall::Out<VARIANT_BOOL>(this, DUICtrlPos::ComboBox::RemoveAll, VARIANT_FALSE));
}

bool DUICtrl::SetRange(int nMin, int nMax, bool bRedraw)
{
    return IsTrue(DuiCall::Out<VARIANT_BOOL>(this, DUICtrlPos::SliderBar::SetRange, VARIANT_FALSE, nMin, nMax,
                                           ToVariantBool(bRedraw)));
}

void DUICtrl::SetCurSel(int nIndex)
{
    Call(DUICtrlPos::ComboBox::SetCurSel, nIndex);
}

int DUICtrl::GetCurSel()
{
    return DuiCall::Out<int>(this, DUICtrlPos::ComboBox::GetCurSel, DUI_NO_INDEX);
}

bool DUICtrl::SetPos(int nPos)
{
    return IsTrue(DuiCall::Out<VARIANT_BOOL>(this, DUICtrlPos::SliderBar::SetPos, VARIANT_FALSE, nPos));
}

bool DUICtrl::SetStatePos(short nLevel)
{
    return IsTrue(DuiCall::Out<VARIANT_BOOL>(this, DUICtrlPos::SliderBar::SetStatePos, VARIANT_FALSE, nLevel));
}

void DUICtrl::SetScrollSize(bool bFlag, unsigned int nWidth, unsigned int nHeight)
{
    Call(DUICtrlPos::ScrollContainer::SetScrollSize, ToVariantBool(bFlag), nWidth, nHeight);
}

// ---- CtrlBase ---------------------------------------------------------------

DUICtrl* CtrlBase::Interface() const
{
    // The null is traced but still returned, so callers have to test the pointer before use.
    if (m_pDUICtrl == nullptr)
        TRACE_ERR("m_pDUICtrl = NULL");
    return m_pDUICtrl;
}

DUICtrl* CtrlBase::Selected() const
{
    DUICtrl* pCtrl = Interface();
    // Selecting has to come directly before the operation: if another control were selected in
    // between, the call would act on that one.
    if (pCtrl != nullptr)
        pCtrl->SelectCtrl(m_hCtrl);
    return pCtrl;
}

std::wstring CtrlBase::GetName() const
{
    // GetName and GetResource use Interface() rather than Selected(), so they leave the library's
    // current selection as it was.
    DUICtrl* pCtrl = Interface();
    return pCtrl != nullptr ? pCtrl->GetName() : std::wstring();
}

DUIRes* CtrlBase::GetResource() const
{
    DUICtrl* pCtrl = Interface();
    return pCtrl != nullptr ? pCtrl->GetResource() : nullptr;
}

HRESULT CtrlBase::CallSelectedWithWords(DUICtrlClassPos position, const DuiWords& words) const
{
    DUICtrl* pCtrl = Selected();
    // E_POINTER is a failure code, so a caller that tests the HRESULT notices a missing interface
    // as it would a failed call.
    return pCtrl != nullptr ? pCtrl->CallWithWords(position, words) : E_POINTER;
}

std::wstring CtrlBase::GetCtrlType() const
{
    // Operations with a result pass a second argument, the same "nothing" value that the DUICtrl
    // operation starts from; those without a result pass only their own arguments.
    return OnSelected(&DUICtrl::GetCtrlType, std::wstring());
}

std::wstring CtrlBase::GetText() const
{
    return OnSelected(&DUICtrl::GetText, std::wstring());
}

void CtrlBase::SetText(std::wstring wstrText) const
{
    OnSelected(&DUICtrl::SetText, wstrText);
}

void CtrlBase::SetEditText(std::wstring wstrText) const
{
    OnSelected(&DUICtrl::SetEditText, wstrText);
}

int CtrlBase::AddItem(std::wstring wstrText, int nItemData, int nThird) const
{
    return OnSelected(&DUICtrl::AddItem, DUI_NO_INDEX, wstrText, nItemData, nThird);
}

bool CtrlBase::RemoveAll() const
{
    return OnSelected(&DUICtrl::RemoveAll, false);
}

bool CtrlBase::SetRange(int nMin, int nMax, bool bRedraw) const
{
    return OnSelected(&DUICtrl::SetRange, false, nMin, nMax, bRedraw);
}

void CtrlBase::SetCurSel(int nIndex) const
{
    OnSelected(&DUICtrl::SetCurSel, nIndex);
}

int CtrlBase::GetCurSel() const
{
    return OnSelected(&DUICtrl::GetCurSel, DUI_NO_INDEX);
}

bool CtrlBase::SetPos(int nPos) const
{
    return OnSelected(&DUICtrl::SetPos, false, nPos);
}

bool CtrlBase::SetStatePos(short nLevel) const
{
    return OnSelected(&DUICtrl::SetStatePos, false, nLevel);
}

void CtrlBase::SetScrollSize(bool bFlag, unsigned int nWidth, unsigned int nHeight) const
{
    OnSelected(&DUICtrl::SetScrollSize, bFlag, nWidth, nHeight);
}

DUILayout* CtrlBase::GetLayout() const
{
    // The cast gives the argument the method's own result type; a bare nullptr has a type of its
    // own, just as a bare 0 would be an int in GetChildCount.
    return OnSelected(&DUICtrl::GetLayout, static_cast<DUILayout*>(nullptr));
}

void CtrlBase::SetLayout(DUILayout* pLayout) const
{
    OnSelected(&DUICtrl::SetLayout, pLayout);
}

short CtrlBase::GetChildCount() const
{
    return OnSelected(&DUICtrl::GetChildCount, static_cast<short>(0));
}

unsigned long CtrlBase::GetChild(int nIndex) const
{
    return OnSelected(&DUICtrl::GetChild, 0UL, nIndex);
}

// ---- DUILayout --------------------------------------------------------------

int DUILayout::GetHorzMode()
{
    // Mode 0 is a real mode in SkinManager's axis rules, so an unread mode has to be DUI_NO_INDEX:
    // it matches no rule and that axis stays unscaled.
    return DuiCall::Out<int>(this, DUILayoutPos::GetHorzMode, DUI_NO_INDEX);
}

int DUILayout::GetVertMode()
{
    return DuiCall::Out<int>(this, DUILayoutPos::GetVertMode, DUI_NO_INDEX);
}

int DUILayout::GetHorzSizeMode()
{
    // Here too 0 would be wrong as a default: with horizontal mode 2, size mode 0 scales the
    // extent. SkinManager's HasSizeMode rejects the negative value, so only the edge is scaled.
    return DuiCall::Out<int>(this, DUILayoutPos::GetHorzSizeMode, DUI_NO_INDEX);
}

int DUILayout::GetVertSizeMode()
{
    return DuiCall::Out<int>(this, DUILayoutPos::GetVertSizeMode, DUI_NO_INDEX);
}

bool DUILayout::GetPosition(DUIPosition* pPosition)
{
    return DuiCall::Record(this, DUILayoutPos::GetPosition, pPosition);
}

void DUILayout::SetPosition(DUIPosition position)
{
    // The whole record travels by value as the argument, whereas DUIImage::SetGeometry hands over
    // a pointer.
    Call(DUILayoutPos::SetPosition, position);
}

// ---- DUIImage ---------------------------------------------------------------

DUIRes* DUIImage::GetResource()
{
    return DuiCall::Out<DUIRes*>(this, DUIImagePos::GetResource, nullptr);
}

int DUIImage::Release()
{
    // Gives the number the library wrote, not the call's result code; 0 also comes back when
    // nothing was written.
    return DuiCall::Out<int>(this, DUIImagePos::Release, 0);
}

DUIImageInfo* DUIImage::GetInfo()
{
    return DuiCall::Out<DUIImageInfo*>(this, DUIImagePos::GetInfo, nullptr);
}

unsigned long DUIImage::GetExportParamA()
{
    return DuiCall::Out<unsigned long>(this, DUIImagePos::GetExportParamA, 0);
}

unsigned long DUIImage::GetExportParamB()
{
    return DuiCall::Out<unsigned long>(this, DUIImagePos::GetExportParamB, 0);
}

bool DUIImage::GetGeometry(DUIGeometry* pGeometry)
{
    return DuiCall::Record(this, DUIImagePos::GetGeometry, pGeometry);
}

void DUIImage::SetGeometry(DUIGeometry* pGeometry)
{
    Call(DUIImagePos::SetGeometry, pGeometry);
}

// ---- DUIImageInfo -----------------------------------------------------------

std::wstring DUIImageInfo::GetName()
{
    return DuiCall::Text(this, DUIImageInfoPos::GetName);
}

short DUIImageInfo::GetWidth()
{
    // Sizes are 16-bit. Scale them in a wider type: 20000 times 2 is 40000, above the short's
    // limit of 32767.
    return DuiCall::Out<short>(this, DUIImageInfoPos::GetWidth, 0);
}

short DUIImageInfo::GetHeight()
{
    return DuiCall::Out<short>(this, DUIImageInfoPos::GetHeight, 0);
}

HBITMAP DUIImageInfo::ExportBitmap(unsigned long ulParamB, unsigned long ulParamA)
{
    // B goes before A. Both are unsigned long, so swapped arguments would still compile.
    return DuiCall::Out<HBITMAP>(this, DUIImageInfoPos::ExportBitmap, nullptr, ulParamB, ulParamA);
}

// ---- DUITextFormat and DUIFont ----------------------------------------------

DUIFont* DUITextFormat::GetFont()
{
    return DuiCall::Out<DUIFont*>(this, DUITextFormatPos::GetFont, nullptr);
}

void DUITextFormat::SetFont(DUIFont* pFont)
{
    Call(DUITextFormatPos::SetFont, pFont);
}

short DUITextFormat::GetMargin(DUITextFormatPos getter)
{
    // One method serves the margins, with the caller choosing the position. It must be one whose
    // out is a short; the enum also admits GetFont, which writes a pointer.
    return DuiCall::Out<short>(this, getter, 0);
}

void DUITextFormat::SetMargin(DUITextFormatPos setter, short nMargin)
{
    Call(setter, nMargin);
}

bool DUIFont::GetFontData(DUIFontData* pFontData)
{
    return DuiCall::Record(this, DUIFontPos::GetFontData, pFontData);
}

void DUIFont::SetFontData(DUIFontData fontData)
{
    // Passes the complete record, so a caller changing one value should start from what
    // GetFontData filled in and only after it returned true.
    Call(DUIFontPos::SetFontData, fontData);
}
