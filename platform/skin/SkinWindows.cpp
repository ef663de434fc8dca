#include "SkinWindows.h"

#include "SkinControls.h"
#include "SkinPaint.h"
#include "SkinState.h"

#include <commctrl.h>

#include <algorithm>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zorvi {

namespace {

const wchar_t kPanelClass[] = L"ZorviPanel";
const wchar_t kCtrlProp[] = L"Zorvi.Control";
const wchar_t kFormProp[] = L"Zorvi.Form";
constexpr UINT kListItemHeight = 18;
constexpr UINT_PTR kControlSubclassId = 1;

// The window each control class is shown with; other classes get a panel.
// Statics, buttons and the combo box's items are drawn by the library.
struct WindowKind {
    const wchar_t* pwszClass;
    const wchar_t* pwszWindowClass;
    DWORD dwStyle;
};

const WindowKind kWindowKinds[] = {
    {L"Static", L"STATIC", SS_OWNERDRAW | SS_NOPREFIX},
    {L"Button", L"BUTTON", BS_OWNERDRAW | WS_TABSTOP},
    {L"ComboBox", L"COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
    {L"SliderBar", TRACKBAR_CLASSW, TBS_HORZ | TBS_NOTICKS | TBS_ENABLESELRANGE | WS_TABSTOP},
};

HINSTANCE Instance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

bool IsClass(const Control& ctrl, const wchar_t* pwszClass)
{
    return ctrl.wstrClass == pwszClass;
}

Control* ControlOfWindow(HWND hWnd)
{
    return hWnd ? static_cast<Control*>(GetPropW(hWnd, kCtrlProp)) : nullptr;
}

// Sent, not posted: the record a notification points to lives on this stack.
void Notify(Control& ctrl, UINT uMsg, LPARAM lParam)
{
    SendMessageW(ctrl.pForm->hOwner, uMsg, reinterpret_cast<WPARAM>(&ctrl.base), lParam);
}

void SendHotKey(const SkinForm& form, DWORD hCtrl, WPARAM vk)
{
    DUINotify notify{hCtrl, WM_KEYDOWN, static_cast<DWORD>(vk)};
    SendMessageW(form.hOwner, WM_DUI_HOTKEY, reinterpret_cast<WPARAM>(&notify), 0);
}

// Enter and Esc come to the control even inside a dialog's message loop.
LRESULT DialogCode(LRESULT nDefault, LPARAM lParam)
{
    const MSG* pMsg = reinterpret_cast<const MSG*>(lParam);
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return nDefault | DLGC_WANTMESSAGE;
    return nDefault;
}

// What a parent window receives from the control windows in it.
bool HandleChildMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& nResult)
{
    nResult = 0;
    switch (uMsg) {
    case WM_COMMAND: {
        Control* pFrom = ControlOfWindow(reinterpret_cast<HWND>(lParam));
        if (pFrom == nullptr)
            return false;
        if (HIWORD(wParam) == BN_CLICKED && IsClass(*pFrom, L"Button")) {
            Notify(*pFrom, WM_DUI_BUTTONUP, 0);
        } else if (HIWORD(wParam) == CBN_SELCHANGE && IsClass(*pFrom, L"ComboBox")) {
            TakeComboSelection(*pFrom);
            Notify(*pFrom, WM_DUI_CBN_SELCHANGE, 0);
        }
        return true;
    }
    case WM_HSCROLL: {
        Control* pFrom = ControlOfWindow(reinterpret_cast<HWND>(lParam));
        if (pFrom == nullptr || !IsClass(*pFrom, L"SliderBar"))
            return false;
        TakeSliderPos(*pFrom);
        if (LOWORD(wParam) == TB_ENDTRACK)
            Notify(*pFrom, WM_DUI_SLIDER_LBUTTONUP, pFrom->nPos);
        return true;
    }
    case WM_NOTIFY: {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        Control* pFrom = pHeader->code == NM_CUSTOMDRAW ? ControlOfWindow(pHeader->hwndFrom) : nullptr;
        if (pFrom == nullptr || !IsClass(*pFrom, L"SliderBar"))
            return false;
        nResult = PaintSliderStage(*pFrom, *reinterpret_cast<const NMCUSTOMDRAW*>(lParam));
        return true;
    }
    case WM_MEASUREITEM: {
        // Sent while the combo box is being created: found by its id, the handle.
        MEASUREITEMSTRUCT* pItem = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        Control* pCtrl = pItem->CtlType == ODT_COMBOBOX ? ControlByHandle(pItem->CtlID) : nullptr;
        if (pCtrl == nullptr)
            return false;
        pItem->itemHeight = pItem->itemID == static_cast<UINT>(-1) ? ComboItemHeight(*pCtrl) : kListItemHeight;
        nResult = TRUE;
        return true;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        Control* pCtrl = ControlOfWindow(pItem->hwndItem);
        if (pCtrl == nullptr)
            return false;
        if (pItem->CtlType == ODT_COMBOBOX)
            PaintComboItem(*pCtrl, *pItem);
        else if (pItem->CtlType == ODT_STATIC)
            PaintStatic(*pCtrl, *pItem);
        else if (pItem->CtlType == ODT_BUTTON)
            PaintButton(*pCtrl, *pItem);
        nResult = TRUE;
        return true;
    }
    default:
        return false;
    }
}

LRESULT CALLBACK ControlProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dwRef)
{
    Control& ctrl = *reinterpret_cast<Control*>(dwRef);
    LRESULT nResult = 0;
    if (HandleChildMessage(uMsg, wParam, lParam, nResult))
        return nResult;
    switch (uMsg) {
    case WM_GETDLGCODE:
        return DialogCode(DefSubclassProc(hWnd, uMsg, wParam, lParam), lParam);
    case WM_PAINT:
        if (wParam == 0 && IsClass(ctrl, L"ComboBox") && PaintComboBox(ctrl))
            return 0;
        if (wParam == 0 && IsClass(ctrl, L"SliderBar") && PaintSlider(ctrl))
            return 0;
        break;
    case WM_KEYDOWN:
        // Keys that drive an open drop-down list stay with it.
        if (!(IsClass(ctrl, L"ComboBox") && SendMessageW(hWnd, CB_GETDROPPEDSTATE, 0, 0)))
            SendHotKey(*ctrl.pForm, ctrl.base.hCtrl, wParam);
        break;
    case WM_NCDESTROY:
        ctrl.hWnd = nullptr;
        RemovePropW(hWnd, kCtrlProp);
        RemoveWindowSubclass(hWnd, ControlProc, kControlSubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

// The container (with the form as property) and the panels of controls.
LRESULT CALLBACK PanelProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT nResult = 0;
    if (HandleChildMessage(uMsg, wParam, lParam, nResult))
        return nResult;
    Control* pCtrl = ControlOfWindow(hWnd);
    SkinForm* pForm = pCtrl ? pCtrl->pForm : static_cast<SkinForm*>(GetPropW(hWnd, kFormProp));
    switch (uMsg) {
    case WM_GETDLGCODE:
        return DialogCode(DefWindowProcW(hWnd, uMsg, wParam, lParam), lParam);
    case WM_KEYDOWN:
        if (pForm != nullptr)
            SendHotKey(*pForm, pCtrl ? pCtrl->base.hCtrl : 0, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hWnd);
        return 0;
    case WM_PAINT:
        // Shown by a way the owner did not see (its own parent shown).
        if (pCtrl == nullptr && pForm != nullptr)
            PlacePending(*pForm);
        if (pCtrl != nullptr && wParam == 0) {
            PAINTSTRUCT ps;
            HDC hDC = BeginPaint(hWnd, &ps);
            PaintPanel(*pCtrl, hDC);
            EndPaint(hWnd, &ps);
            return 0;
        }
        break;
    case WM_SIZE:
        if (pCtrl == nullptr && pForm != nullptr)
            RequestPlacement(*pForm);
        return 0;
    case WM_NCDESTROY:
        if (pCtrl != nullptr)
            pCtrl->hWnd = nullptr;
        else if (pForm != nullptr)
            pForm->hContainer = nullptr;
        RemovePropW(hWnd, kCtrlProp);
        RemovePropW(hWnd, kFormProp);
        break;
    default:
        break;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

bool IsBeingShown(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_SHOWWINDOW)
        return wParam != FALSE;
    return uMsg == WM_WINDOWPOSCHANGING && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) != 0;
}

// The container follows the owner's client area; what was put off while
// the owner was hidden is placed right before it shows.
LRESULT CALLBACK OwnerProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR uId, DWORD_PTR dwRef)
{
    SkinForm& form = *reinterpret_cast<SkinForm*>(dwRef);
    if (uMsg == WM_SIZE && form.hContainer != nullptr)
        MoveWindow(form.hContainer, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
    else if (IsBeingShown(uMsg, wParam, lParam))
        PlacePending(form);
    else if (uMsg == WM_NCDESTROY)
        RemoveWindowSubclass(hWnd, OwnerProc, uId);
    return DefSubclassProc(hWnd, uMsg, wParam, lParam);
}

bool RegisterPanelClass()
{
    WNDCLASSEXW wc = {};
    if (GetClassInfoExW(Instance(), kPanelClass, &wc))
        return true;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PanelProc;
    wc.hInstance = Instance();
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kPanelClass;
    return RegisterClassExW(&wc) != 0;
}

// A new layout on a window that has one already hides the older one.
void HideOlderContainers(HWND hOwner)
{
    for (HWND hChild = GetWindow(hOwner, GW_CHILD); hChild != nullptr; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (GetPropW(hChild, kFormProp) != nullptr)
            ShowWindow(hChild, SW_HIDE);
    }
}

void CreateControlWindow(Control& ctrl)
{
    HWND hParent = ctrl.pParent ? ctrl.pParent->hWnd : ctrl.pForm->hContainer;
    if (hParent == nullptr)
        return;
    const WindowKind* pKind = nullptr;
    for (const WindowKind& kind : kWindowKinds) {
        if (IsClass(ctrl, kind.pwszClass))
            pKind = &kind;
    }
    DWORD dwStyle = WS_CHILD | WS_CLIPSIBLINGS | (ctrl.bVisible ? WS_VISIBLE : 0) |
                    (pKind ? pKind->dwStyle : WS_CLIPCHILDREN);
    RECT rc = WindowRect(ctrl);
    HWND hWnd = CreateWindowExW(pKind ? 0 : WS_EX_CONTROLPARENT, pKind ? pKind->pwszWindowClass : kPanelClass,
                                IsClass(ctrl, L"ComboBox") ? L"" : ctrl.wstrText.c_str(), dwStyle, rc.left, rc.top,
                                rc.right - rc.left, rc.bottom - rc.top, hParent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ctrl.base.hCtrl)), Instance(), nullptr);
    if (hWnd == nullptr)
        return;
    SetPropW(hWnd, kCtrlProp, &ctrl);
    ctrl.hWnd = hWnd;
    ctrl.rcWindow = rc;
    SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    if (pKind != nullptr)
        SetWindowSubclass(hWnd, ControlProc, kControlSubclassId, reinterpret_cast<DWORD_PTR>(&ctrl));
    FitComboBox(ctrl);
    if (IsClass(ctrl, L"SliderBar"))
        SetSliderRange(ctrl, ctrl.nRangeMin, ctrl.nRangeMax);
}

// The parent window of a control of that class; null without one.
HWND ParentOf(const Control& ctrl, const wchar_t* pwszClass)
{
    return ctrl.hWnd && IsClass(ctrl, pwszClass) ? GetParent(ctrl.hWnd) : nullptr;
}

WPARAM CommandWParam(const Control& ctrl, WORD wCode)
{
    return MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(ctrl.hWnd)), wCode);
}

} // namespace

bool CreateFormWindows(SkinForm& form)
{
    PlatformTimer timer(PlatformWork::Windows);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    RECT rcClient = {0, 0, 0, 0};
    if (!IsWindow(form.hOwner) || !RegisterPanelClass() || !GetClientRect(form.hOwner, &rcClient))
        return false;
    HideOlderContainers(form.hOwner);
    form.hContainer = CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, rcClient.right,
                                      rcClient.bottom, form.hOwner, nullptr, Instance(), nullptr);
    if (form.hContainer == nullptr)
        return false;
    SetPropW(form.hContainer, kFormProp, &form);
    PlaceRects(form); // each window is made in its place
    for (Control* pCtrl : form.all)
        CreateControlWindow(*pCtrl);
    SetWindowSubclass(form.hOwner, OwnerProc, reinterpret_cast<UINT_PTR>(&form), reinterpret_cast<DWORD_PTR>(&form));
    return true;
}

void ActivateForm(SkinForm& form)
{
    form.bActive = true;
    PlatformTimer timer(PlatformWork::Windows);
    if (form.hContainer != nullptr)
        SetFocus(form.hContainer);
}

bool ClickButton(Control& ctrl)
{
    HWND hParent = ParentOf(ctrl, L"Button");
    if (hParent == nullptr)
        return false;
    SendMessageW(hParent, WM_COMMAND, CommandWParam(ctrl, BN_CLICKED), reinterpret_cast<LPARAM>(ctrl.hWnd));
    return true;
}

bool ChooseComboItem(Control& ctrl, int nIndex)
{
    HWND hParent = ParentOf(ctrl, L"ComboBox");
    if (hParent == nullptr)
        return false;
    SendMessageW(ctrl.hWnd, CB_SETCURSEL, nIndex, 0);
    SendMessageW(hParent, WM_COMMAND, CommandWParam(ctrl, CBN_SELCHANGE), reinterpret_cast<LPARAM>(ctrl.hWnd));
    return true;
}

bool ReleaseSlider(Control& ctrl, int nPos)
{
    HWND hParent = ParentOf(ctrl, L"SliderBar");
    if (hParent == nullptr)
        return false;
    SendMessageW(ctrl.hWnd, TBM_SETPOS, TRUE, nPos);
    SendMessageW(hParent, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(ctrl.hWnd));
    return true;
}

bool UserCanReach(const Control& ctrl)
{
    if (ctrl.hWnd == nullptr || !IsWindowVisible(ctrl.hWnd))
        return false;
    for (HWND hWnd = ctrl.hWnd; hWnd != nullptr; hWnd = GetAncestor(hWnd, GA_PARENT)) {
        if (!IsWindowEnabled(hWnd))
            return false;
    }
    return true;
}

bool PostKeyToFocus(int nVirtualKey)
{
    SkinForm* pForm = NewestForm();
    HWND hLayout = pForm ? pForm->hContainer : nullptr;
    if (hLayout == nullptr || !IsWindow(hLayout))
        return false;
    HWND hTarget = hLayout;
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(hLayout, nullptr), &info) && info.hwndFocus != nullptr &&
        IsChild(hLayout, info.hwndFocus))
        hTarget = info.hwndFocus;
    return PostMessageW(hTarget, WM_KEYDOWN, static_cast<WPARAM>(nVirtualKey), 1) != FALSE;
}

bool PressKey(HWND hWnd, int nVirtualKey)
{
    if (hWnd == nullptr || !IsWindow(hWnd))
        return false;
    SendMessageW(hWnd, WM_KEYDOWN, static_cast<WPARAM>(nVirtualKey), 1);
    return true;
}

} // namespace zorvi
