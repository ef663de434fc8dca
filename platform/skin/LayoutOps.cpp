// DUILayout: the modes and the position record of one control.
#include "SkinCall.h"
#include "SkinControls.h"
#include "SkinTables.h"

namespace zorvi {

namespace {

std::string NameOf(const CtrlLayout* pLayout)
{
    return Utf8(pLayout->pCtrl->wstrName);
}

// A failed mode getter answers -1, which is no mode.
template <LONG LayoutValues::*Mode, LayoutPos Pos>
HRESULT __stdcall LayoutGetMode(CtrlLayout* pSelf, LONG* pnMode)
{
    Call call(pSelf, static_cast<int>(Pos), NameOf(pSelf));
    return call.Out(pnMode, [&] { return pSelf->pCtrl->layout.*Mode; }, -1);
}

HRESULT __stdcall LayoutGetPosition(CtrlLayout* pSelf, DUIPosition* pPos)
{
    Call call(pSelf, static_cast<int>(LayoutPos::GetPosition), NameOf(pSelf));
    return call.OutRecord(pPos, [&] { return pSelf->pCtrl->layout.pos; });
}

HRESULT __stdcall LayoutSetPosition(CtrlLayout* pSelf, DUIPosition pos)
{
    Call call(pSelf, static_cast<int>(LayoutPos::SetPosition), NameOf(pSelf));
    call.Record(pos);
    if (call.Runs())
        SetControlPosition(*pSelf->pCtrl, pos);
    return call.Done();
}

} // namespace

std::vector<OpEntry> LayoutOps()
{
    return {
        ZORVI_OP(LayoutPos, GetHorzMode, (LayoutGetMode<&LayoutValues::nHorzMode, LayoutPos::GetHorzMode>)),
        ZORVI_OP(LayoutPos, GetVertMode, (LayoutGetMode<&LayoutValues::nVertMode, LayoutPos::GetVertMode>)),
        ZORVI_OP(LayoutPos, GetHorzSizeMode,
                 (LayoutGetMode<&LayoutValues::nHorzSizeMode, LayoutPos::GetHorzSizeMode>)),
        ZORVI_OP(LayoutPos, GetVertSizeMode,
                 (LayoutGetMode<&LayoutValues::nVertSizeMode, LayoutPos::GetVertSizeMode>)),
        ZORVI_OP(LayoutPos, GetPosition, LayoutGetPosition),
        ZORVI_OP(LayoutPos, SetPosition, LayoutSetPosition),
    };
}

} // namespace zorvi
