// The small part of ATL's window classes that the component uses: a window
// handle with the calls made on it, and a dialog class whose window
// messages reach a message map.
#pragma once
#include <windows.h>

namespace ATL {

class CWindow {
public:
    HWND m_hWnd;

    CWindow(HWND hWnd = nullptr) : m_hWnd(hWnd) {}

    operator HWND() const { return m_hWnd; }

    BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
    HWND GetParent() const { return ::GetParent(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
    // Removes and adds style bits; true when the style changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL DestroyWindow();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr)
    {
        return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
    }
    BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }
    BOOL GetWindowRect(LPRECT lpRect) const { return ::GetWindowRect(m_hWnd, lpRect); }

    BOOL ClientToScreen(LPPOINT lpPoint) const { return ::ClientToScreen(m_hWnd, lpPoint); }

    BOOL SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
    {
        return ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags);
    }

    // Centres the window over hWndCenter (by default a child's parent, a
    // popup's owner) and keeps it inside the work area of the monitor. A
    // popup is centred in that work area instead when the window to centre
    // over is hidden or minimised; a child within its parent's client area.
    BOOL CenterWindow(HWND hWndCenter = nullptr);
};

inline BOOL CWindow::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwStyle = GetStyle();
    DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(dwNewStyle));
    if (nFlags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

inline BOOL CWindow::DestroyWindow()
{
    if (!::DestroyWindow(m_hWnd))
        return FALSE;
    m_hWnd = nullptr;
    return TRUE;
}

inline BOOL CWindow::CenterWindow(HWND hWndCenter)
{
    const DWORD dwStyle = GetStyle();
    const bool bChild = (dwStyle & WS_CHILD) != 0;
    if (hWndCenter == nullptr)
        hWndCenter = bChild ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);

    RECT rcDlg;
    GetWindowRect(&rcDlg);
    RECT rcArea;
    RECT rcCenter;
    if (!bChild) {
        if (hWndCenter != nullptr) {
            DWORD dwCenterStyle = static_cast<DWORD>(::GetWindowLongW(hWndCenter, GWL_STYLE));
            if (!(dwCenterStyle & WS_VISIBLE) || (dwCenterStyle & WS_MINIMIZE))
                hWndCenter = nullptr;
        }
        MONITORINFO info = {};
        info.cbSize = sizeof(info);
        ::GetMonitorInfoW(::MonitorFromWindow(hWndCenter != nullptr ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST),
                          &info);
        rcArea = info.rcWork;
        if (hWndCenter == nullptr)
            rcCenter = rcArea;
        else
            ::GetWindowRect(hWndCenter, &rcCenter);
    } else {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        ::GetClientRect(hWndCenter, &rcCenter);
        ::MapWindowPoints(hWndCenter, hWndParent, reinterpret_cast<POINT*>(&rcCenter), 2);
    }

    const int nWidth = rcDlg.right - rcDlg.left;
    const int nHeight = rcDlg.bottom - rcDlg.top;
    int x = (rcCenter.left + rcCenter.right) / 2 - nWidth / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - nHeight / 2;
    if (x + nWidth > rcArea.right)
        x = rcArea.right - nWidth;
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + nHeight > rcArea.bottom)
        y = rcArea.bottom - nHeight;
    if (y < rcArea.top)
        y = rcArea.top;
    return ::SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The message being handled, with the flag a handler clears when the
// window's default processing is to follow.
struct _ATL_MSG : public MSG {
    BOOL bHandled;

    _ATL_MSG(HWND hWndIn, UINT uMsg, WPARAM wParamIn, LPARAM lParamIn, BOOL bHandledIn = TRUE) : bHandled(bHandledIn)
    {
        hwnd = hWndIn;
        message = uMsg;
        wParam = wParamIn;
        lParam = lParamIn;
        time = 0;
        pt.x = 0;
        pt.y = 0;
    }
};

class CMessageMap {
public:
    // The map's answer: TRUE when the message was handled, with its result.
    virtual BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                                      DWORD dwMsgMapID) = 0;
};

template <class TBase = CWindow>
class CWindowImplRoot : public TBase, public CMessageMap {
public:
    virtual ~CWindowImplRoot() {}

    // The message being handled; null outside the window's procedure.
    const _ATL_MSG* m_pCurrentMsg = nullptr;
};

// A dialog whose procedure hands every message to the object's message map.
// The object behind a window is kept in the window's DWLP_USER slot.
template <class TBase = CWindow>
class CDialogImplBaseT : public CWindowImplRoot<TBase> {
public:
    virtual DLGPROC GetDialogProc() { return DialogProc; }
    // Called with the last message of the window, once it is destroyed.
    virtual void OnFinalMessage(HWND) {}

    static INT_PTR CALLBACK StartDialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

protected:
    // The object whose dialog the calling thread is creating: its window's
    // first message binds the two.
    static CDialogImplBaseT*& Creating()
    {
        static thread_local CDialogImplBaseT* t_pCreating = nullptr;
        return t_pCreating;
    }
};

template <class TBase>
INT_PTR CALLBACK CDialogImplBaseT<TBase>::StartDialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CDialogImplBaseT* pThis = Creating();
    Creating() = nullptr;
    if (pThis == nullptr)
        return FALSE;
    pThis->m_hWnd = hWnd;
    ::SetWindowLongPtrW(hWnd, DWLP_USER, reinterpret_cast<LONG_PTR>(pThis));
    DLGPROC pfnProc = pThis->GetDialogProc();
    ::SetWindowLongPtrW(hWnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(pfnProc));
    return pfnProc(hWnd, uMsg, wParam, lParam);
}

template <class TBase>
INT_PTR CALLBACK CDialogImplBaseT<TBase>::DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    CDialogImplBaseT* pThis = reinterpret_cast<CDialogImplBaseT*>(::GetWindowLongPtrW(hWnd, DWLP_USER));
    if (pThis == nullptr)
        return FALSE;
    _ATL_MSG msg(hWnd, uMsg, wParam, lParam);
    const _ATL_MSG* pOldMsg = pThis->m_pCurrentMsg;
    pThis->m_pCurrentMsg = &msg;
    LRESULT lResult = 0;
    BOOL bHandled = pThis->ProcessWindowMessage(hWnd, uMsg, wParam, lParam, lResult, 0);
    pThis->m_pCurrentMsg = pOldMsg;
    if (uMsg == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, DWLP_USER, 0);
        pThis->m_hWnd = nullptr;
        pThis->OnFinalMessage(hWnd);
    }
    if (!bHandled)
        return FALSE;
    switch (uMsg) {
    // These answer through the procedure's result itself.
    case WM_INITDIALOG:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return static_cast<INT_PTR>(lResult);
    default:
        ::SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, lResult);
        return TRUE;
    }
}

// A dialog of template T::IDD, modeless (Create) or modal (DoModal); the
// template is looked up in the resource instance given.
template <class T, class TBase = CWindow>
class CDialogImpl : public CDialogImplBaseT<TBase> {
public:
    // The modeless window; null when it could not be made.
    HWND Create(HINSTANCE hResInstance, HWND hWndParent, LPARAM dwInitParam = 0)
    {
        return WhileCreating(::CreateDialogParamW, hResInstance, hWndParent, dwInitParam);
    }
    // Returns when the dialog has ended: the value given to EndDialog, or -1
    // when the dialog could not be made.
    INT_PTR DoModal(HINSTANCE hResInstance, HWND hWndParent, LPARAM dwInitParam = 0)
    {
        return WhileCreating(::DialogBoxParamW, hResInstance, hWndParent, dwInitParam);
    }
    // Ends a modal dialog.
    BOOL EndDialog(int nRetCode) { return ::EndDialog(this->m_hWnd, nRetCode); }

private:
    // The dialog of the template made by the function given, with this
    // object bound to its window by the first message.
    template <typename Result>
    Result WhileCreating(Result(WINAPI* pfnMake)(HINSTANCE, LPCWSTR, HWND, DLGPROC, LPARAM), HINSTANCE hResInstance,
                         HWND hWndParent, LPARAM dwInitParam)
    {
        this->Creating() = this;
        Result result = pfnMake(hResInstance, MAKEINTRESOURCEW(T::IDD), hWndParent,
                                CDialogImplBaseT<TBase>::StartDialogProc, dwInitParam);
        this->Creating() = nullptr;
        return result;
    }
};

} // namespace ATL
