// DUIRes: an opened skin builds its layouts on windows.
#include "SkinCall.h"
#include "SkinForms.h"
#include "SkinPictures.h"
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

// A new image of the picture file, held by the caller.
HRESULT __stdcall ResCreateImage(SkinResource* pSelf, BSTR bstrPath, SkinImage** ppImage)
{
    Call call(pSelf, static_cast<int>(ResPos::CreateImage), pSelf->strName);
    call.Text(bstrPath);
    return call.Out(ppImage, [&] { return CreateImageFromFile(*pSelf, BstrText(bstrPath)); }, nullptr);
}

} // namespace

std::vector<OpEntry> ResOps()
{
    return {
        ZORVI_OP(ResPos, CreateDirectUI, ResCreateDirectUI),
        ZORVI_OP(ResPos, CreateImage, ResCreateImage),
    };
}

} // namespace zorvi
