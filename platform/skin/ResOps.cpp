// DUIRes: an opened skin builds its layouts on windows.
#include "SkinCall.h"
#include "SkinForms.h"
#include "SkinTables.h"

namespace zorvi {

namespace {

HRESULT __stdcall ResCreateDirectUI(SkinResource* pSelf, BSTR bstrLayout, HWND hWnd, SkinForm** ppForm)
{
    Call call(pSelf, static_cast<int>(ResPos::CreateDirectUI), pSelf->strName);
    call.Text(bstrLayout).Ptr(hWnd);
    return call.Out(
        ppForm,
        [&]() -> SkinForm* {
            auto it = pSelf->layouts.find(BstrText(bstrLayout));
            return it == pSelf->layouts.end() ? nullptr : BuildForm(*pSelf, it->second, hWnd);
        },
        nullptr);
}

} // namespace

std::vector<OpEntry> ResOps()
{
    return {ZORVI_OP(ResPos, CreateDirectUI, ResCreateDirectUI)};
}

} // namespace zorvi
