// The test exports (zorvi_sim.h).
#include "SkinCall.h"
#include "SkinControls.h"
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
    return static_cast<int>(LogEntries().size());
}

int __cdecl zorvi_sim_get_call(int nIndex, ZorviSimCall* pCall)
{
    std::vector<LogEntry> entries = LogEntries();
    if (pCall == nullptr || nIndex < 0 || nIndex >= static_cast<int>(entries.size()))
        return -1;
    const LogEntry& entry = entries[nIndex];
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
