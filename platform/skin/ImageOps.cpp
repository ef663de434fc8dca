// DUIImage and DUIImageInfo: an image with its geometry, and its picture.
#include "SkinCall.h"
#include "SkinPictures.h"
#include "SkinTables.h"

namespace zorvi {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// A call on an image whose last reference was released breaks the rules.
class ImageCall : public Call {
public:
    ImageCall(SkinImage* pImage, ImagePos pos) : Call(pImage, static_cast<int>(pos), Utf8(pImage->wstrName))
    {
        Lock lock(StateMutex());
        if (pImage->nRefs <= 0)
            Violate("the image was released");
    }
};

HRESULT __stdcall ImageGetResource(SkinImage* pSelf, SkinResource** ppRes)
{
    ImageCall call(pSelf, ImagePos::GetResource);
    return call.Out(ppRes, [&] { return pSelf->pRes; }, nullptr);
}

// Only references the caller holds can be released: not the resource's,
// nor those of the controls that hold the image.
HRESULT __stdcall ImageRelease(SkinImage* pSelf, int* pnRefs)
{
    ImageCall call(pSelf, ImagePos::Release);
    {
        Lock lock(StateMutex());
        if (call.Runs() && pSelf->nRefs <= pSelf->nHolds)
            call.Violate("released more often than it was referenced");
    }
    return call.Out(
        pnRefs,
        [&] {
            Lock lock(StateMutex());
            return --pSelf->nRefs;
        },
        0);
}

HRESULT __stdcall ImageGetInfo(SkinImage* pSelf, ImageInfo** ppInfo)
{
    ImageCall call(pSelf, ImagePos::GetInfo);
    return call.Out(ppInfo, [&] { return &pSelf->pPicture->info; }, nullptr);
}

// The two values ExportBitmap takes back: A the image's alpha, B the depth.
HRESULT __stdcall ImageGetExportParamA(SkinImage* pSelf, LONG* pnValue)
{
    ImageCall call(pSelf, ImagePos::GetExportParamA);
    return call.Out(pnValue, [&] { return pSelf->nAlpha; }, 0);
}

HRESULT __stdcall ImageGetExportParamB(SkinImage* pSelf, LONG* pnValue)
{
    ImageCall call(pSelf, ImagePos::GetExportParamB);
    return call.Out(pnValue, [&] { return kExportDepth; }, 0);
}

HRESULT __stdcall ImageGetGeometry(SkinImage* pSelf, DUIGeometry* pGeometry)
{
    ImageCall call(pSelf, ImagePos::GetGeometry);
    return call.OutRecord(pGeometry, [&] {
        Lock lock(StateMutex());
        return pSelf->geometry;
    });
}

HRESULT __stdcall ImageSetGeometry(SkinImage* pSelf, const DUIGeometry* pGeometry)
{
    ImageCall call(pSelf, ImagePos::SetGeometry);
    if (pGeometry == nullptr) {
        call.Ptr(pGeometry);
        call.Violate("no geometry record");
        return call.Done();
    }
    call.Record(*pGeometry);
    if (call.Runs()) {
        Lock lock(StateMutex());
        pSelf->geometry = *pGeometry;
    }
    return call.Done();
}

std::string NameOf(const ImageInfo* pInfo)
{
    return Utf8(pInfo->pPicture->wstrName);
}

HRESULT __stdcall InfoGetName(ImageInfo* pSelf, BSTR* pbstrName)
{
    Call call(pSelf, static_cast<int>(ImageInfoPos::GetName), NameOf(pSelf));
    return call.OutText(pbstrName, [&] { return pSelf->pPicture->wstrName; });
}

// A picture that cannot be decoded is 0 by 0.
template <LONG SkinPicture::*Side, ImageInfoPos Pos>
HRESULT __stdcall InfoGetSide(ImageInfo* pSelf, short* pnValue)
{
    Call call(pSelf, static_cast<int>(Pos), NameOf(pSelf));
    return call.Out(
        pnValue,
        [&]() -> short {
            DecodePicture(*pSelf->pPicture);
            Lock lock(StateMutex());
            return static_cast<short>(pSelf->pPicture->*Side);
        },
        0);
}

HRESULT __stdcall InfoExportBitmap(ImageInfo* pSelf, LONG nDepth, LONG nAlpha, HBITMAP* phBitmap)
{
    Call call(pSelf, static_cast<int>(ImageInfoPos::ExportBitmap), NameOf(pSelf));
    call.Num(nDepth).Num(nAlpha);
    if (nDepth != kExportDepth)
        call.Violate("the depth " + std::to_string(nDepth) + " is not the image's export value B");
    else if (nAlpha < 0 || nAlpha > 255)
        call.Violate("the alpha " + std::to_string(nAlpha) + " is not an image's export value A");
    return call.Out(
        phBitmap,
        [&] {
            HBITMAP hBitmap = ExportPicture(*pSelf->pPicture, nAlpha);
            if (hBitmap != nullptr)
                AddExported(hBitmap);
            return hBitmap;
        },
        nullptr);
}

} // namespace

std::vector<OpEntry> ImageOps()
{
    return {
        ZORVI_OP(ImagePos, GetResource, ImageGetResource),
        ZORVI_OP(ImagePos, Release, ImageRelease),
        ZORVI_OP(ImagePos, GetInfo, ImageGetInfo),
        ZORVI_OP(ImagePos, GetExportParamA, ImageGetExportParamA),
        ZORVI_OP(ImagePos, GetExportParamB, ImageGetExportParamB),
        ZORVI_OP(ImagePos, GetGeometry, ImageGetGeometry),
        ZORVI_OP(ImagePos, SetGeometry, ImageSetGeometry),
    };
}

std::vector<OpEntry> ImageInfoOps()
{
    return {
        ZORVI_OP(ImageInfoPos, GetName, InfoGetName),
        ZORVI_OP(ImageInfoPos, GetWidth, (InfoGetSide<&SkinPicture::nWidth, ImageInfoPos::GetWidth>)),
        ZORVI_OP(ImageInfoPos, GetHeight, (InfoGetSide<&SkinPicture::nHeight, ImageInfoPos::GetHeight>)),
        ZORVI_OP(ImageInfoPos, ExportBitmap, InfoExportBitmap),
    };
}

} // namespace zorvi
