// DirectUI and DUIRect: a layout shown on a window, and its extent.
#include "SkinCall.h"
#include "SkinTables.h"
#include "SkinWindows.h"

namespace zorvi {

namespace {

std::string NameOf(const SkinForm* pForm)
{
    return Utf8(pForm->wstrLayout);
}

HRESULT __stdcall FormGetChild(SkinForm* pSelf, int nIndex, CtrlBase** ppCtrl)
{
    Call call(pSelf, static_cast<int>(FormPos::GetChild), NameOf(pSelf));
    call.Num(nIndex);
    return call.Out(
        ppCtrl,
        [&]() -> CtrlBase* {
            bool bValid = nIndex >= 0 && nIndex < static_cast<int>(pSelf->topLevel.size());
            return bValid ? &pSelf->topLevel[nIndex]->base : nullptr;
        },
        nullptr);
}

HRESULT __stdcall FormGetChildCount(SkinForm* pSelf, short* pnCount)
{
    Call call(pSelf, static_cast<int>(FormPos::GetChildCount), NameOf(pSelf));
    return call.Out(pnCount, [&] { return static_cast<short>(pSelf->topLevel.size()); }, 0);
}

// The depth and the flag are the caller's to pass; every control of the
// layout is searched.
HRESULT __stdcall FormGetCtrlByName(SkinForm* pSelf, int nDepth, BSTR bstrName, VARIANT_BOOL bFlag, DWORD* phCtrl)
{
    Call call(pSelf, static_cast<int>(FormPos::GetCtrlByName), NameOf(pSelf));
    call.Num(nDepth).Text(bstrName).Num(bFlag);
    return call.Out(
        phCtrl,
        [&]() -> DWORD {
            for (const Control* pCtrl : pSelf->all) {
                if (pCtrl->wstrName == BstrText(bstrName))
                    return pCtrl->base.hCtrl;
            }
            return 0;
        },
        0);
}

HRESULT __stdcall FormSetActive(SkinForm* pSelf, VARIANT_BOOL bActive, VARIANT_BOOL* pbDone)
{
    Call call(pSelf, static_cast<int>(FormPos::SetActive), NameOf(pSelf));
    call.Num(bActive);
    return call.OutDone(pbDone, [&] {
        if (bActive)
            ActivateForm(*pSelf);
    });
}

HRESULT __stdcall FormGetFormRect(SkinForm* pSelf, FormRect** ppRect)
{
    Call call(pSelf, static_cast<int>(FormPos::GetFormRect), NameOf(pSelf));
    return call.Out(ppRect, [&] { return &pSelf->rect; }, nullptr);
}

HRESULT __stdcall FormEnableOption(SkinForm* pSelf, VARIANT_BOOL bEnable)
{
    Call call(pSelf, static_cast<int>(FormPos::EnableOption), NameOf(pSelf));
    call.Num(bEnable);
    if (call.Runs())
        pSelf->bOptionEnabled = bEnable != VARIANT_FALSE;
    return call.Done();
}

template <LONG RECT::*Side, RectPos Pos>
HRESULT __stdcall RectGet(FormRect* pSelf, LONG* pnValue)
{
    Call call(pSelf, static_cast<int>(Pos), NameOf(pSelf->pForm));
    return call.Out(pnValue, [&] { return pSelf->pForm->rcForm.*Side; }, 0);
}

} // namespace

std::vector<OpEntry> FormOps()
{
    return {
        ZORVI_OP(FormPos, GetChild, FormGetChild),
        ZORVI_OP(FormPos, GetChildCount, FormGetChildCount),
        ZORVI_OP(FormPos, GetCtrlByName, FormGetCtrlByName),
        ZORVI_OP(FormPos, SetActive, FormSetActive),
        ZORVI_OP(FormPos, GetFormRect, FormGetFormRect),
        ZORVI_OP(FormPos, EnableOption, FormEnableOption),
    };
}

std::vector<OpEntry> RectOps()
{
    return {
        ZORVI_OP(RectPos, GetLeft, (RectGet<&RECT::left, RectPos::GetLeft>)),
        ZORVI_OP(RectPos, GetRight, (RectGet<&RECT::right, RectPos::GetRight>)),
        ZORVI_OP(RectPos, GetTop, (RectGet<&RECT::top, RectPos::GetTop>)),
        ZORVI_OP(RectPos, GetBottom, (RectGet<&RECT::bottom, RectPos::GetBottom>)),
    };
}

} // namespace zorvi
