#include "SkinControls.h"

#include "SkinPaint.h"
#include "SkinState.h"

#include <commctrl.h>

#include <algorithm>

namespace zorvi {

namespace {

// Height of a combo box's drop-down list below its box.
constexpr LONG kDropListHeight = 160;
constexpr LONG kComboBorder = 6;

using Lock = std::lock_guard<std::recursive_mutex>;

LONG Clamp(long long n)
{
    return static_cast<LONG>(std::min<long long>(std::max<long long>(n, LONG_MIN), LONG_MAX));
}

// One axis: the control's start and extent in a parent of extent nParent.
void PlaceAxis(LONG nMode, LONG nSizeMode, LONG nNear, LONG nFar, LONG nSize, LONG nParent, LONG& nStart,
               LONG& nExtent)
{
    long long llPercent = static_cast<long long>(nParent) * nSize / 100;
    long long llStart = 0;
    long long llExtent = nParent;
    switch (nMode) {
    case 0:
        llStart = nNear;
        llExtent = nSizeMode == 3 ? nSize : nSizeMode == 1 ? static_cast<long long>(nParent) - nNear - nSize : llPercent;
        break;
    case 1:
        llExtent = nSizeMode == 3 ? nSize : llPercent;
        llStart = (nParent - llExtent) / 2 + nNear;
        break;
    case 2:
        llExtent = nSizeMode == 3 ? nSize : nSizeMode == 0 ? static_cast<long long>(nParent) - nFar - nSize : llPercent;
        llStart = static_cast<long long>(nParent) - nFar - std::max<long long>(llExtent, 0);
        break;
    default:
        break;
    }
    nStart = Clamp(llStart);
    nExtent = Clamp(std::max<long long>(llExtent, 0));
}

bool IsClass(const Control& ctrl, const wchar_t* pwszClass)
{
    return ctrl.wstrClass == pwszClass;
}

// A window already in its place is not moved again.
void MoveControlWindow(Control& ctrl)
{
    if (ctrl.hWnd == nullptr)
        return;
    RECT rc = WindowRect(ctrl);
    if (EqualRect(&rc, &ctrl.rcWindow))
        return;
    ctrl.rcWindow = rc;
    PlatformTimer timer(PlatformWork::Windows);
    FitComboBox(ctrl);
    MoveWindow(ctrl.hWnd, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TRUE);
}

// The control's rectangle in its parent, and its children's; with
// bMoveWindows their windows go there too.
void Place(Control& ctrl, bool bMoveWindows)
{
    {
        Lock lock(StateMutex());
        RECT rcParent = ctrl.pParent ? ctrl.pParent->rcPlaced : RECT{0, 0, 0, 0};
        if (ctrl.pParent == nullptr && (ctrl.pForm->hContainer == nullptr ||
                                        !GetClientRect(ctrl.pForm->hContainer, &rcParent)))
            rcParent = ctrl.pForm->rcForm;
        ctrl.rcPlaced = PlaceInParent(ctrl.layout, rcParent.right - rcParent.left, rcParent.bottom - rcParent.top);
    }
    if (bMoveWindows)
        MoveControlWindow(ctrl);
    for (Control* pChild : ctrl.children)
        Place(*pChild, bMoveWindows);
}

void PlaceForm(SkinForm& form, bool bMoveWindows)
{
    for (Control* pCtrl : form.topLevel)
        Place(*pCtrl, bMoveWindows);
}

bool IsShown(const SkinForm& form)
{
    return form.hContainer != nullptr && IsWindowVisible(form.hContainer);
}

void MarkPending(SkinForm& form)
{
    Lock lock(StateMutex());
    form.bPlacementPending = true;
}

bool TakePending(SkinForm& form)
{
    Lock lock(StateMutex());
    bool bPending = form.bPlacementPending;
    form.bPlacementPending = false;
    return bPending;
}

} // namespace

RECT PlaceInParent(const LayoutValues& layout, LONG nParentWidth, LONG nParentHeight)
{
    const LONG* p = layout.pos.an;
    LONG nLeft = 0, nWidth = 0, nTop = 0, nHeight = 0;
    PlaceAxis(layout.nHorzMode, layout.nHorzSizeMode, p[2], p[3], p[4], nParentWidth, nLeft, nWidth);
    PlaceAxis(layout.nVertMode, layout.nVertSizeMode, p[7], p[8], p[9], nParentHeight, nTop, nHeight);
    return RECT{nLeft, nTop, Clamp(static_cast<long long>(nLeft) + nWidth), Clamp(static_cast<long long>(nTop) + nHeight)};
}

// A control placed alone needs its parent's rectangle up to date: with a
// placement still pending the whole form is placed.
void RequestPlacement(Control& ctrl)
{
    SkinForm& form = *ctrl.pForm;
    if (!IsShown(form))
        MarkPending(form);
    else if (TakePending(form))
        PlaceForm(form, true);
    else
        Place(ctrl, true);
}

void RequestPlacement(SkinForm& form)
{
    if (!IsShown(form)) {
        MarkPending(form);
        return;
    }
    TakePending(form);
    PlaceForm(form, true);
}

void PlacePending(SkinForm& form)
{
    if (TakePending(form))
        PlaceForm(form, true);
}

void UpdatePendingRects(SkinForm& form)
{
    Lock lock(StateMutex());
    if (form.bPlacementPending)
        PlaceForm(form, false);
}

void PlaceRects(SkinForm& form)
{
    PlaceForm(form, false);
}

RECT WindowRect(const Control& ctrl)
{
    Lock lock(StateMutex());
    RECT rc = ctrl.rcPlaced;
    if (IsClass(ctrl, L"ComboBox"))
        rc.bottom = Clamp(static_cast<long long>(rc.bottom) + kDropListHeight);
    return rc;
}

LONG ComboItemHeight(const Control& ctrl)
{
    Lock lock(StateMutex());
    return std::max<LONG>(ctrl.rcPlaced.bottom - ctrl.rcPlaced.top - kComboBorder, 1);
}

void FitComboBox(const Control& ctrl)
{
    if (ctrl.hWnd != nullptr && IsClass(ctrl, L"ComboBox"))
        SendMessageW(ctrl.hWnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), ComboItemHeight(ctrl));
}

LONG LevelExtent(const Control& ctrl, short nLevel, LONG nChannel)
{
    std::lock_guard<std::recursive_mutex> lock(StateMutex());
    long long llRange = static_cast<long long>(ctrl.nRangeMax) - ctrl.nRangeMin;
    if (llRange <= 0 || nChannel <= 0)
        return 0;
    long long llLevel = std::min<long long>(std::max<long long>(nLevel, ctrl.nRangeMin), ctrl.nRangeMax);
    return static_cast<LONG>((llLevel - ctrl.nRangeMin) * nChannel / llRange);
}

RECT RectInForm(const Control& ctrl)
{
    RECT rc = ctrl.rcPlaced;
    for (const Control* pUp = ctrl.pParent; pUp != nullptr; pUp = pUp->pParent)
        OffsetRect(&rc, pUp->rcPlaced.left, pUp->rcPlaced.top);
    return rc;
}

void SetControlText(Control& ctrl, const std::wstring& wstrText)
{
    {
        Lock lock(StateMutex());
        ctrl.wstrText = wstrText;
    }
    if (ctrl.hWnd == nullptr)
        return;
    PlatformTimer timer(PlatformWork::Windows);
    if (!IsClass(ctrl, L"ComboBox"))
        SetWindowTextW(ctrl.hWnd, wstrText.c_str());
    RepaintControl(ctrl);
}

void SetControlPosition(Control& ctrl, const DUIPosition& pos)
{
    {
        Lock lock(StateMutex());
        ctrl.layout.pos = pos;
    }
    RequestPlacement(ctrl);
}

int AddComboItem(Control& ctrl, const std::wstring& wstrText, int nData)
{
    int nIndex = 0;
    {
        Lock lock(StateMutex());
        ctrl.items.push_back(ComboItem{wstrText, nData});
        nIndex = static_cast<int>(ctrl.items.size()) - 1;
    }
    if (ctrl.hWnd != nullptr) {
        LRESULT nAdded = SendMessageW(ctrl.hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wstrText.c_str()));
        SendMessageW(ctrl.hWnd, CB_SETITEMDATA, nAdded, nData);
    }
    return nIndex;
}

void RemoveComboItems(Control& ctrl)
{
    {
        Lock lock(StateMutex());
        ctrl.items.clear();
        ctrl.nCurSel = -1;
        ctrl.wstrText.clear();
    }
    if (ctrl.hWnd != nullptr)
        SendMessageW(ctrl.hWnd, CB_RESETCONTENT, 0, 0);
}

void SetComboSelection(Control& ctrl, int nIndex)
{
    int nSel = -1;
    {
        Lock lock(StateMutex());
        bool bValid = nIndex >= 0 && nIndex < static_cast<int>(ctrl.items.size());
        nSel = bValid ? nIndex : -1;
        ctrl.nCurSel = nSel;
        ctrl.wstrText = bValid ? ctrl.items[nIndex].wstrText : std::wstring();
    }
    if (ctrl.hWnd != nullptr)
        SendMessageW(ctrl.hWnd, CB_SETCURSEL, nSel, 0);
}

void TakeComboSelection(Control& ctrl)
{
    int nIndex = ctrl.hWnd ? static_cast<int>(SendMessageW(ctrl.hWnd, CB_GETCURSEL, 0, 0)) : ctrl.nCurSel;
    {
        Lock lock(StateMutex());
        bool bValid = nIndex >= 0 && nIndex < static_cast<int>(ctrl.items.size());
        ctrl.nCurSel = bValid ? nIndex : -1;
        ctrl.wstrText = bValid ? ctrl.items[nIndex].wstrText : std::wstring();
    }
    RepaintControl(ctrl);
}

bool SetSliderRange(Control& ctrl, int nMin, int nMax)
{
    if (nMin > nMax)
        return false;
    {
        Lock lock(StateMutex());
        ctrl.nRangeMin = nMin;
        ctrl.nRangeMax = nMax;
        ctrl.nPos = std::min(std::max(ctrl.nPos, nMin), nMax);
    }
    if (ctrl.hWnd != nullptr) {
        SendMessageW(ctrl.hWnd, TBM_SETRANGEMIN, FALSE, nMin);
        SendMessageW(ctrl.hWnd, TBM_SETRANGEMAX, TRUE, nMax);
        SendMessageW(ctrl.hWnd, TBM_SETPOS, TRUE, ctrl.nPos);
    }
    RepaintControl(ctrl); // the level is painted over the channel (SkinWindows.cpp)
    return true;
}

void SetSliderPos(Control& ctrl, int nPos)
{
    int nKept = 0;
    {
        Lock lock(StateMutex());
        nKept = std::min(std::max(nPos, ctrl.nRangeMin), ctrl.nRangeMax);
        ctrl.nPos = nKept;
    }
    if (ctrl.hWnd != nullptr)
        SendMessageW(ctrl.hWnd, TBM_SETPOS, TRUE, nKept);
}

void TakeSliderPos(Control& ctrl)
{
    if (ctrl.hWnd == nullptr)
        return;
    int nPos = static_cast<int>(SendMessageW(ctrl.hWnd, TBM_GETPOS, 0, 0));
    Lock lock(StateMutex());
    ctrl.nPos = nPos;
}

void SetSliderLevel(Control& ctrl, short nLevel)
{
    short nOldLevel = 0;
    {
        Lock lock(StateMutex());
        nOldLevel = ctrl.nLevel;
        ctrl.nLevel = nLevel;
    }
    RepaintLevel(ctrl, nOldLevel);
}

} // namespace zorvi
