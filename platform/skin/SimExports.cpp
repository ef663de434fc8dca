// The test exports (zorvi_sim.h).
#include "ClassProps.h"
#include "SkinCall.h"
#include "SkinControls.h"
#include "SkinPictures.h"
#include "SkinWindows.h"

#include <algorithm>
#include <cstring>

using namespace zorvi;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// At most nSize - 1 bytes and a zero; the whole length.
int CopyText(const std::string& str, char* pszBuffer, int nSize)
{
    if (pszBuffer != nullptr && nSize > 0) {
        size_t n = std::min(str.size(), static_cast<size_t>(nSize - 1));
        memcpy(pszBuffer, str.data(), n);
        pszBuffer[n] = '\0';
    }
    return static_cast<int>(str.size());
}

template <size_t N>
void CopyField(char (&szField)[N], const std::string& str)
{
    CopyText(str, szField, static_cast<int>(N));
}

std::string LogLine(const LogEntry& entry)
{
    std::string str = std::to_string(entry.dwThreadId) + " " + entry.strInterface + " " + entry.strObject + " " +
                      std::to_string(entry.nPosition) + " " + entry.strOperation + "(" + entry.strArgs + ")";
    if (entry.bViolation)
        return str + " !" + entry.strAnswer;
    return entry.strAnswer.empty() ? str : str + " -> " + entry.strAnswer;
}

Control* Named(const char* pszName)
{
    return pszName ? ControlByName(Wide(pszName)) : nullptr;
}

int SimKind(PropKind kind)
{
    switch (kind) {
    case PropKind::Image:
        return ZORVI_SIM_PROP_IMAGE;
    case PropKind::TextFormat:
        return ZORVI_SIM_PROP_TEXT_FORMAT;
    case PropKind::DropList:
        return ZORVI_SIM_PROP_DROP_LIST;
    case PropKind::Value:
        return ZORVI_SIM_PROP_VALUE;
    case PropKind::Margins:
        return ZORVI_SIM_PROP_MARGINS;
    case PropKind::Record:
        return ZORVI_SIM_PROP_RECORD;
    case PropKind::Four:
        return ZORVI_SIM_PROP_FOUR;
    case PropKind::ScrollSize:
        return ZORVI_SIM_PROP_SCROLL_SIZE;
    case PropKind::StateIndex:
        return ZORVI_SIM_PROP_STATE_INDEX;
    case PropKind::StateImage:
        return ZORVI_SIM_PROP_STATE_IMAGE;
    }
    return 0;
}

int SimWidth(Width width)
{
    switch (width) {
    case Width::Signed16:
        return 16;
    case Width::Signed32:
        return 32;
    case Width::Unsigned32:
        return -32;
    default:
        return 0;
    }
}

// The newest resource's object of that name.
template <class T>
void* FindNamed(std::map<std::wstring, T*> SkinResource::*pObjects, const char* pszName)
{
    if (pszName == nullptr)
        return nullptr;
    std::vector<SkinResource*> resources = Resources();
    for (auto it = resources.rbegin(); it != resources.rend(); ++it) {
        auto found = ((*it)->*pObjects).find(Wide(pszName));
        if (found != ((*it)->*pObjects).end())
            return found->second;
    }
    return nullptr;
}

} // namespace

extern "C" {

void __cdecl zorvi_sim_reset()
{
    ResetRecords();
}

int __cdecl zorvi_sim_get_log(char* pszBuffer, int nSize)
{
    std::string strLog;
    for (const LogEntry& entry : LogEntries())
        strLog += LogLine(entry) + "\n";
    return CopyText(strLog, pszBuffer, nSize);
}

int __cdecl zorvi_sim_call_count()
{
    return static_cast<int>(LogSize());
}

int __cdecl zorvi_sim_get_call(int nIndex, ZorviSimCall* pCall)
{
    LogEntry entry;
    if (pCall == nullptr || nIndex < 0 || !LogEntryAt(static_cast<size_t>(nIndex), entry))
        return -1;
    CopyField(pCall->szInterface, entry.strInterface);
    CopyField(pCall->szObject, entry.strObject);
    pCall->nPosition = entry.nPosition;
    CopyField(pCall->szOperation, entry.strOperation);
    CopyField(pCall->szArgs, entry.strArgs);
    CopyField(pCall->szAnswer, entry.strAnswer);
    pCall->ulThreadId = entry.dwThreadId;
    pCall->bViolation = entry.bViolation ? 1 : 0;
    return 0;
}

int __cdecl zorvi_sim_get_call_times(ZorviSimCallTime* pTimes, int nCount)
{
    std::vector<LogEntry> entries = LogEntries();
    for (int i = 0; pTimes != nullptr && i < nCount && i < static_cast<int>(entries.size()); ++i) {
        const LogEntry& entry = entries[i];
        CopyField(pTimes[i].szInterface, entry.strInterface);
        CopyField(pTimes[i].szOperation, entry.strOperation);
        pTimes[i].nPosition = entry.nPosition;
        pTimes[i].llStart = entry.llStart;
        pTimes[i].llEnd = entry.llEnd;
        pTimes[i].llWindows = entry.llWindows;
        pTimes[i].llGdiplus = entry.llGdiplus;
    }
    return static_cast<int>(entries.size());
}

int __cdecl zorvi_sim_violation_count()
{
    return ViolationCount();
}

int __cdecl zorvi_sim_get_diagnostics(char* pszBuffer, int nSize)
{
    return CopyText(Diagnostics(), pszBuffer, nSize);
}

HWND __cdecl zorvi_sim_find_window(const char* pszName)
{
    Control* pCtrl = Named(pszName);
    return pCtrl ? pCtrl->hWnd : nullptr;
}

void* __cdecl zorvi_sim_find_ctrl(const char* pszName)
{
    Control* pCtrl = Named(pszName);
    return pCtrl ? &pCtrl->base : nullptr;
}

int __cdecl zorvi_sim_get_state(const char* pszName, ZorviSimCtrlState* pState)
{
    Control* pCtrl = Named(pszName);
    if (pCtrl == nullptr || pState == nullptr)
        return -1;
    Lock lock(StateMutex());
    UpdatePendingRects(*pCtrl->pForm);
    *pState = ZorviSimCtrlState();
    CopyField(pState->szClass, Utf8(pCtrl->wstrClass));
    CopyField(pState->szName, Utf8(pCtrl->wstrName));
    CopyField(pState->szText, Utf8(pCtrl->wstrText));
    pState->ulHandle = pCtrl->base.hCtrl;
    pState->hWnd = pCtrl->hWnd;
    pState->nItemCount = static_cast<int>(pCtrl->items.size());
    pState->nCurSel = pCtrl->nCurSel;
    pState->nRangeMin = pCtrl->nRangeMin;
    pState->nRangeMax = pCtrl->nRangeMax;
    pState->nPos = pCtrl->nPos;
    pState->nLevel = pCtrl->nLevel;
    pState->bVisible = pCtrl->hWnd ? (GetWindowLongW(pCtrl->hWnd, GWL_STYLE) & WS_VISIBLE) != 0 : pCtrl->bVisible;
    pState->rcPlaced = RectInForm(*pCtrl);
    pState->nHorzMode = pCtrl->layout.nHorzMode;
    pState->nVertMode = pCtrl->layout.nVertMode;
    pState->nHorzSizeMode = pCtrl->layout.nHorzSizeMode;
    pState->nVertSizeMode = pCtrl->layout.nVertSizeMode;
    for (int i = 0; i < 10; ++i)
        pState->anPosition[i] = pCtrl->layout.pos.an[i];
    return 0;
}

int __cdecl zorvi_sim_get_item(const char* pszName, int nIndex, char* pszText, int nSize, int* pnData)
{
    Control* pCtrl = Named(pszName);
    if (pCtrl == nullptr)
        return -1;
    Lock lock(StateMutex());
    if (nIndex < 0 || nIndex >= static_cast<int>(pCtrl->items.size()))
        return -1;
    CopyText(Utf8(pCtrl->items[nIndex].wstrText), pszText, nSize);
    if (pnData != nullptr)
        *pnData = pCtrl->items[nIndex].nData;
    return 0;
}

int __cdecl zorvi_sim_get_property(const char* pszName, int nGetter, int nArg0, int nArg1, ZorviSimProperty* pProperty)
{
    Control* pCtrl = Named(pszName);
    const PropDef* pDef = pCtrl ? FindProp(pCtrl->wstrClass, nGetter) : nullptr;
    if (pDef == nullptr || pProperty == nullptr || !IndexValid(*pDef, nArg0, nArg1))
        return -1;
    Lock lock(StateMutex());
    const PropMap* pMap = &pCtrl->props;
    if (pDef->holder == Holder::DropList) {
        auto list = pCtrl->props.find(PropKey{static_cast<int>(ComboBoxPos::GetDropList), 0, 0});
        if (list == pCtrl->props.end() || list->second.pObject == nullptr)
            return -1;
        pMap = &static_cast<DropList*>(list->second.pObject)->props;
    }
    auto it = pMap->find(PropKey{nGetter, nArg0, nArg1});
    PropValue value = it == pMap->end() ? PropValue() : it->second;
    *pProperty = ZorviSimProperty();
    pProperty->nKind = SimKind(pDef->kind);
    pProperty->nWidth = pDef->kind == PropKind::Value ? SimWidth(pDef->width) : 0;
    pProperty->pObject = value.pObject;
    pProperty->nFlag = value.bFlag;
    for (int i = 0; i < 4; ++i)
        pProperty->anValues[i] = value.an[i];
    pProperty->nWrites = value.nWrites;
    return 0;
}

int __cdecl zorvi_sim_get_image(const void* pImage, ZorviSimImage* pState)
{
    if (pState == nullptr || !IsObject(pImage, ObjectKind::Image))
        return -1;
    Lock lock(StateMutex());
    const SkinImage& image = *static_cast<const SkinImage*>(pImage);
    *pState = ZorviSimImage();
    CopyField(pState->szName, Utf8(image.wstrName));
    CopyField(pState->szPicture, Utf8(image.pPicture->wstrName));
    CopyField(pState->szFile, Utf8(image.pPicture->wstrFile));
    pState->nWidth = image.pPicture->nWidth;
    pState->nHeight = image.pPicture->nHeight;
    pState->nAlpha = image.nAlpha;
    for (int i = 0; i < 9; ++i)
        pState->anGeometry[i] = image.geometry.an[i];
    pState->nRefs = image.nRefs;
    pState->nHolds = image.nHolds;
    pState->bCreated = image.bCreated ? 1 : 0;
    return 0;
}

int __cdecl zorvi_sim_get_font(const void* pFont, ZorviSimFont* pState)
{
    if (pState == nullptr || !IsObject(pFont, ObjectKind::Font))
        return -1;
    Lock lock(StateMutex());
    const SkinFont& font = *static_cast<const SkinFont*>(pFont);
    *pState = ZorviSimFont();
    CopyField(pState->szName, Utf8(font.wstrName));
    pState->nHeight = font.data.nHeight;
    pState->nWidth = font.data.nWidth;
    static_assert(sizeof(pState->abRecord) == sizeof(font.data), "the whole font record");
    memcpy(pState->abRecord, &font.data, sizeof(font.data));
    pState->nWrites = font.nWrites;
    return 0;
}

int __cdecl zorvi_sim_get_text_format(const void* pTextFormat, ZorviSimTextFormat* pState)
{
    if (pState == nullptr || !IsObject(pTextFormat, ObjectKind::TextFormat))
        return -1;
    Lock lock(StateMutex());
    const SkinTextFormat& format = *static_cast<const SkinTextFormat*>(pTextFormat);
    *pState = ZorviSimTextFormat();
    CopyField(pState->szName, Utf8(format.wstrName));
    pState->pFont = format.pFont;
    for (int i = 0; i < 4; ++i)
        pState->anMargins[i] = format.anMargins[i];
    pState->nFontWrites = format.nFontWrites;
    pState->nMarginWrites = format.nMarginWrites;
    return 0;
}

int __cdecl zorvi_sim_get_pixel(const void* pImage, int x, int y, uint32_t* pArgb)
{
    if (pArgb == nullptr || !IsObject(pImage, ObjectKind::Image))
        return -1;
    SkinPicture& picture = *static_cast<const SkinImage*>(pImage)->pPicture;
    if (!DecodePicture(picture))
        return -1;
    Lock lock(StateMutex());
    if (x < 0 || y < 0 || x >= picture.nWidth || y >= picture.nHeight)
        return -1;
    *pArgb = picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.nWidth) + static_cast<size_t>(x)];
    return 0;
}

void* __cdecl zorvi_sim_find_image(const char* pszName)
{
    return FindNamed(&SkinResource::images, pszName);
}

void* __cdecl zorvi_sim_find_font(const char* pszName)
{
    return FindNamed(&SkinResource::fonts, pszName);
}

void* __cdecl zorvi_sim_find_text_format(const char* pszName)
{
    return FindNamed(&SkinResource::textFormats, pszName);
}

void* __cdecl zorvi_sim_find_drop_list(const char* pszName)
{
    return FindNamed(&SkinResource::dropLists, pszName);
}

int __cdecl zorvi_sim_exported_bitmaps(int* pnAlive)
{
    std::vector<HBITMAP> exported = Exported();
    if (pnAlive != nullptr) {
        *pnAlive = 0;
        for (HBITMAP hBitmap : exported)
            *pnAlive += GetObjectType(hBitmap) == OBJ_BITMAP ? 1 : 0;
    }
    return static_cast<int>(exported.size());
}

void __cdecl zorvi_sim_script(const char* pszInterface, const char* pszObject, int nPosition, int nAnswer, int nValue)
{
    if (pszInterface == nullptr || pszObject == nullptr)
        return;
    AddScript(Script{pszInterface, pszObject, nPosition, nAnswer, nValue, std::wstring()});
}

void __cdecl zorvi_sim_script_text(const char* pszInterface, const char* pszObject, int nPosition, const char* pszText,
                                   int nBytes)
{
    if (pszInterface == nullptr || pszObject == nullptr)
        return;
    if (pszText == nullptr) {
        AddScript(Script{pszInterface, pszObject, nPosition, ZORVI_SIM_NULL_TEXT, 0, std::wstring()});
        return;
    }
    std::string strText = nBytes < 0 ? std::string(pszText) : std::string(pszText, nBytes);
    AddScript(Script{pszInterface, pszObject, nPosition, ZORVI_SIM_TEXT, 0, Wide(strText)});
}

void __cdecl zorvi_sim_clear_scripts()
{
    ClearScripts();
}

int __cdecl zorvi_sim_click(const char* pszName)
{
    Control* pCtrl = Named(pszName);
    return pCtrl && ClickButton(*pCtrl) ? 0 : -1;
}

int __cdecl zorvi_sim_select(const char* pszName, int nIndex)
{
    Control* pCtrl = Named(pszName);
    return pCtrl && ChooseComboItem(*pCtrl, nIndex) ? 0 : -1;
}

int __cdecl zorvi_sim_release_slider(const char* pszName, int nPos)
{
    Control* pCtrl = Named(pszName);
    return pCtrl && ReleaseSlider(*pCtrl, nPos) ? 0 : -1;
}

int __cdecl zorvi_sim_user_click(const char* pszName)
{
    Control* pCtrl = Named(pszName);
    return pCtrl && UserCanReach(*pCtrl) && ClickButton(*pCtrl) ? 0 : -1;
}

int __cdecl zorvi_sim_user_select(const char* pszName, int nIndex)
{
    Control* pCtrl = Named(pszName);
    if (pCtrl == nullptr || !UserCanReach(*pCtrl))
        return -1;
    {
        Lock lock(StateMutex());
        if (nIndex < 0 || nIndex >= static_cast<int>(pCtrl->items.size()))
            return -1;
    }
    return ChooseComboItem(*pCtrl, nIndex) ? 0 : -1;
}

int __cdecl zorvi_sim_post_key(int nVirtualKey)
{
    return PostKeyToFocus(nVirtualKey) ? 0 : -1;
}

void __cdecl zorvi_sim_leave_out(const char* pszName)
{
    if (pszName == nullptr)
        BringBackControls();
    else
        LeaveOutControl(Wide(pszName));
}

void __cdecl zorvi_sim_script_counted(const char* pszInterface, const char* pszObject, int nPosition, int nSkip,
                                      int nCalls, int nAnswer, int nValue)
{
    if (pszInterface == nullptr || pszObject == nullptr || nSkip < 0 || nCalls <= 0)
        return;
    Script script{pszInterface, pszObject, nPosition, nAnswer, nValue, std::wstring()};
    script.nSkip = nSkip;
    script.nCalls = nCalls;
    AddScript(script);
}

int __cdecl zorvi_sim_press_key(const char* pszName, int nVirtualKey)
{
    HWND hWnd = nullptr;
    if (pszName == nullptr) {
        SkinForm* pForm = NewestForm();
        hWnd = pForm ? pForm->hContainer : nullptr;
    } else {
        Control* pCtrl = Named(pszName);
        hWnd = pCtrl ? pCtrl->hWnd : nullptr;
    }
    return PressKey(hWnd, nVirtualKey) ? 0 : -1;
}

} // extern "C"
