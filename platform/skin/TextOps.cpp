// DUITextFormat and DUIFont: the text formats and fonts of a resource, which
// several controls may share.
#include "SkinCall.h"
#include "SkinPaint.h"
#include "SkinTables.h"

namespace zorvi {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

std::string NameOf(const SkinTextFormat* pFormat)
{
    return Utf8(pFormat->wstrName);
}

std::string NameOf(const SkinFont* pFont)
{
    return Utf8(pFont->wstrName);
}

HRESULT __stdcall FormatGetFont(SkinTextFormat* pSelf, SkinFont** ppFont)
{
    Call call(pSelf, static_cast<int>(TextFormatPos::GetFont), NameOf(pSelf));
    return call.Out(
        ppFont,
        [&] {
            Lock lock(StateMutex());
            return pSelf->pFont;
        },
        nullptr);
}

HRESULT __stdcall FormatSetFont(SkinTextFormat* pSelf, SkinFont* pFont)
{
    Call call(pSelf, static_cast<int>(TextFormatPos::SetFont), NameOf(pSelf));
    call.Ptr(pFont);
    if (pFont != nullptr && !IsObject(pFont, ObjectKind::Font))
        call.Violate("not a font of the library");
    if (call.Runs()) {
        {
            Lock lock(StateMutex());
            pSelf->pFont = pFont;
            ++pSelf->nFontWrites;
        }
        RepaintForms();
    }
    return call.Done();
}

// Margins 0 to 3: left, top, right, bottom.
template <int Margin, TextFormatPos Pos>
HRESULT __stdcall FormatGetMargin(SkinTextFormat* pSelf, short* pnMargin)
{
    Call call(pSelf, static_cast<int>(Pos), NameOf(pSelf));
    return call.Out(
        pnMargin,
        [&] {
            Lock lock(StateMutex());
            return pSelf->anMargins[Margin];
        },
        0);
}

template <int Margin, TextFormatPos Pos>
HRESULT __stdcall FormatSetMargin(SkinTextFormat* pSelf, short nMargin)
{
    Call call(pSelf, static_cast<int>(Pos), NameOf(pSelf));
    call.Num(nMargin);
    if (call.Runs()) {
        {
            Lock lock(StateMutex());
            pSelf->anMargins[Margin] = nMargin;
            ++pSelf->nMarginWrites;
        }
        RepaintForms();
    }
    return call.Done();
}

HRESULT __stdcall FontGetFontData(SkinFont* pSelf, DUIFontData* pData)
{
    Call call(pSelf, static_cast<int>(FontPos::GetFontData), NameOf(pSelf));
    return call.OutRecord(pData, [&] {
        Lock lock(StateMutex());
        return pSelf->data;
    });
}

HRESULT __stdcall FontSetFontData(SkinFont* pSelf, DUIFontData data)
{
    Call call(pSelf, static_cast<int>(FontPos::SetFontData), NameOf(pSelf));
    call.Record(data);
    if (call.Runs()) {
        SetFontRecord(*pSelf, data);
        RepaintForms();
    }
    return call.Done();
}

} // namespace

std::vector<OpEntry> TextFormatOps()
{
    return {
        ZORVI_OP(TextFormatPos, GetFont, FormatGetFont),
        ZORVI_OP(TextFormatPos, SetFont, FormatSetFont),
        ZORVI_OP(TextFormatPos, GetMarginLeft, (FormatGetMargin<0, TextFormatPos::GetMarginLeft>)),
        ZORVI_OP(TextFormatPos, SetMarginLeft, (FormatSetMargin<0, TextFormatPos::SetMarginLeft>)),
        ZORVI_OP(TextFormatPos, GetMarginTop, (FormatGetMargin<1, TextFormatPos::GetMarginTop>)),
        ZORVI_OP(TextFormatPos, SetMarginTop, (FormatSetMargin<1, TextFormatPos::SetMarginTop>)),
        ZORVI_OP(TextFormatPos, GetMarginRight, (FormatGetMargin<2, TextFormatPos::GetMarginRight>)),
        ZORVI_OP(TextFormatPos, SetMarginRight, (FormatSetMargin<2, TextFormatPos::SetMarginRight>)),
        ZORVI_OP(TextFormatPos, GetMarginBottom, (FormatGetMargin<3, TextFormatPos::GetMarginBottom>)),
        ZORVI_OP(TextFormatPos, SetMarginBottom, (FormatSetMargin<3, TextFormatPos::SetMarginBottom>)),
    };
}

std::vector<OpEntry> FontOps()
{
    return {
        ZORVI_OP(FontPos, GetFontData, FontGetFontData),
        ZORVI_OP(FontPos, SetFontData, FontSetFontData),
    };
}

} // namespace zorvi
