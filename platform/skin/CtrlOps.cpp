// DUICtrl: the operations of every control class, then those of each class.
#include "SkinCall.h"
#include "SkinControls.h"
#include "SkinTables.h"

namespace zorvi {

namespace {

using Acts = CtrlCall::Acts;

std::wstring Copy(const std::wstring& wstr)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    return wstr;
}

HRESULT __stdcall CtrlGetName(CtrlInterface* pSelf, BSTR* pbstrName)
{
    CtrlCall call(pSelf, CtrlPos::GetName, Acts::OnOwn);
    return call.OutText(pbstrName, [&] { return call.Target().wstrName; });
}

HRESULT __stdcall CtrlGetResource(CtrlInterface* pSelf, SkinResource** ppRes)
{
    CtrlCall call(pSelf, CtrlPos::GetResource, Acts::OnOwn);
    return call.Out(ppRes, [&] { return call.Target().pForm->pRes; }, nullptr);
}

HRESULT __stdcall CtrlGetChild(CtrlInterface* pSelf, int nIndex, DWORD* phChild)
{
    CtrlCall call(pSelf, CtrlPos::GetChild, Acts::OnSelected);
    call.Num(nIndex);
    return call.Out(
        phChild,
        [&]() -> DWORD {
            const std::vector<Control*>& children = call.Target().children;
            return nIndex >= 0 && nIndex < static_cast<int>(children.size()) ? children[nIndex]->base.hCtrl : 0;
        },
        0);
}

HRESULT __stdcall CtrlGetChildCount(CtrlInterface* pSelf, short* pnCount)
{
    CtrlCall call(pSelf, CtrlPos::GetChildCount, Acts::OnSelected);
    return call.Out(pnCount, [&] { return static_cast<short>(call.Target().children.size()); }, 0);
}

HRESULT __stdcall CtrlSetLayout(CtrlInterface* pSelf, CtrlLayout* pLayout)
{
    CtrlCall call(pSelf, CtrlPos::SetLayout, Acts::OnSelected);
    call.Ptr(pLayout);
    if (call.Runs() && pLayout != &call.Target().layoutObj)
        call.Violate("the layout is not the selected control's");
    if (call.Runs())
        RequestPlacement(call.Target());
    return call.Done();
}

HRESULT __stdcall CtrlGetLayout(CtrlInterface* pSelf, CtrlLayout** ppLayout)
{
    CtrlCall call(pSelf, CtrlPos::GetLayout, Acts::OnSelected);
    return call.Out(ppLayout, [&] { return &call.Target().layoutObj; }, nullptr);
}

HRESULT __stdcall CtrlGetCtrlType(CtrlInterface* pSelf, BSTR* pbstrType)
{
    CtrlCall call(pSelf, CtrlPos::GetCtrlType, Acts::OnSelected);
    return call.OutText(pbstrType, [&] { return call.Target().wstrClass; });
}

HRESULT __stdcall CtrlSelectCtrl(CtrlInterface* pSelf, DWORD hCtrl)
{
    CtrlCall call(pSelf, CtrlPos::SelectCtrl, Acts::OnOwn);
    call.Num(hCtrl);
    Control* pSelected = ControlByHandle(hCtrl);
    if (pSelected == nullptr)
        call.Violate("no control has this handle");
    else
        call.SetObject(Utf8(pSelected->wstrName));
    if (call.Runs())
        SetSelection(Selection{pSelf, hCtrl});
    return call.Done();
}

// Static and Button.
HRESULT __stdcall CtrlSetText(CtrlInterface* pSelf, BSTR bstrText)
{
    CtrlCall call(pSelf, CtrlPos::SetText, Acts::OnSelectedOfClass);
    call.Text(bstrText);
    if (call.Runs())
        SetControlText(call.Target(), BstrText(bstrText));
    return call.Done();
}

// ComboBox.
HRESULT __stdcall ComboGetText(CtrlInterface* pSelf, BSTR* pbstrText)
{
    CtrlCall call(pSelf, CtrlPos::GetText, Acts::OnSelectedOfClass);
    return call.OutText(pbstrText, [&] { return Copy(call.Target().wstrText); });
}

HRESULT __stdcall ComboSetEditText(CtrlInterface* pSelf, BSTR bstrText)
{
    CtrlCall call(pSelf, CtrlPos::SetEditText, Acts::OnSelectedOfClass);
    call.Text(bstrText);
    if (call.Runs())
        SetControlText(call.Target(), BstrText(bstrText));
    return call.Done();
}

// The item goes to the end of the list; the third value is not used.
HRESULT __stdcall ComboAddItem(CtrlInterface* pSelf, BSTR bstrText, int nData, int nThird, int* pnIndex)
{
    CtrlCall call(pSelf, CtrlPos::AddItem, Acts::OnSelectedOfClass);
    call.Text(bstrText).Num(nData).Num(nThird);
    return call.Out(pnIndex, [&] { return AddComboItem(call.Target(), BstrText(bstrText), nData); }, -1);
}

HRESULT __stdcall ComboRemoveAll(CtrlInterface* pSelf, VARIANT_BOOL* pbDone)
{
    CtrlCall call(pSelf, CtrlPos::RemoveAll, Acts::OnSelectedOfClass);
    return call.OutDone(pbDone, [&] { RemoveComboItems(call.Target()); });
}

HRESULT __stdcall ComboSetCurSel(CtrlInterface* pSelf, int nIndex)
{
    CtrlCall call(pSelf, CtrlPos::SetCurSel, Acts::OnSelectedOfClass);
    call.Num(nIndex);
    if (call.Runs())
        SetComboSelection(call.Target(), nIndex);
    return call.Done();
}

HRESULT __stdcall ComboGetCurSel(CtrlInterface* pSelf, int* pnIndex)
{
    CtrlCall call(pSelf, CtrlPos::GetCurSel, Acts::OnSelectedOfClass);
    return call.Out(pnIndex, [&] { return call.Target().nCurSel; }, -1);
}

// SliderBar.
HRESULT __stdcall SliderSetRange(CtrlInterface* pSelf, int nMin, int nMax, VARIANT_BOOL bRedraw, VARIANT_BOOL* pbDone)
{
    CtrlCall call(pSelf, CtrlPos::SetRange, Acts::OnSelectedOfClass);
    call.Num(nMin).Num(nMax).Num(bRedraw);
    return call.Out(
        pbDone,
        [&]() -> VARIANT_BOOL { return SetSliderRange(call.Target(), nMin, nMax) ? VARIANT_TRUE : VARIANT_FALSE; },
        VARIANT_FALSE);
}

HRESULT __stdcall SliderSetPos(CtrlInterface* pSelf, int nPos, VARIANT_BOOL* pbDone)
{
    CtrlCall call(pSelf, CtrlPos::SetPos, Acts::OnSelectedOfClass);
    call.Num(nPos);
    return call.OutDone(pbDone, [&] { SetSliderPos(call.Target(), nPos); });
}

HRESULT __stdcall SliderSetStatePos(CtrlInterface* pSelf, short nLevel, VARIANT_BOOL* pbDone)
{
    CtrlCall call(pSelf, CtrlPos::SetStatePos, Acts::OnSelectedOfClass);
    call.Num(nLevel);
    return call.OutDone(pbDone, [&] { SetSliderLevel(call.Target(), nLevel); });
}

} // namespace

std::vector<OpEntry> CtrlCommonOps()
{
    return {
        ZORVI_OP(CtrlPos, GetName, CtrlGetName),
        ZORVI_OP(CtrlPos, GetResource, CtrlGetResource),
        ZORVI_OP(CtrlPos, GetChild, CtrlGetChild),
        ZORVI_OP(CtrlPos, GetChildCount, CtrlGetChildCount),
        ZORVI_OP(CtrlPos, SetLayout, CtrlSetLayout),
        ZORVI_OP(CtrlPos, GetLayout, CtrlGetLayout),
        ZORVI_OP(CtrlPos, GetCtrlType, CtrlGetCtrlType),
        ZORVI_OP(CtrlPos, SelectCtrl, CtrlSelectCtrl),
    };
}

std::vector<OpEntry> CtrlClassOps(const std::wstring& wstrClass)
{
    if (wstrClass == L"Static" || wstrClass == L"Button")
        return {ZORVI_OP(CtrlPos, SetText, CtrlSetText)};
    if (wstrClass == L"ComboBox")
        return {
            ZORVI_OP(CtrlPos, GetText, ComboGetText),
            ZORVI_OP(CtrlPos, SetEditText, ComboSetEditText),
            ZORVI_OP(CtrlPos, AddItem, ComboAddItem),
            ZORVI_OP(CtrlPos, RemoveAll, ComboRemoveAll),
            ZORVI_OP(CtrlPos, SetCurSel, ComboSetCurSel),
            ZORVI_OP(CtrlPos, GetCurSel, ComboGetCurSel),
        };
    if (wstrClass == L"SliderBar")
        return {
            ZORVI_OP(CtrlPos, SetRange, SliderSetRange),
            ZORVI_OP(CtrlPos, SetPos, SliderSetPos),
            ZORVI_OP(CtrlPos, SetStatePos, SliderSetStatePos),
        };
    return {};
}

} // namespace zorvi
