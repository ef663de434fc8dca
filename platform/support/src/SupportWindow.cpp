#include "SupportWindow.h"

#include <algorithm>
#include <utility>

namespace support {

namespace {

const wchar_t OWNER_CLASS[] = L"SupportOwnerWindow";
// The longest sleep between two looks at the queue and the condition.
const DWORD PUMP_SLICE_MS = 10;

bool RegisterOwnerClass(WNDPROC pfnProc)
{
    WNDCLASSEXW wc = {};
    HINSTANCE hInstance = GetModuleHandleW(nullptr);
    if (GetClassInfoExW(hInstance, OWNER_CLASS, &wc))
        return true;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = OWNER_CLASS;
    return RegisterClassExW(&wc) != 0;
}

void DispatchWaiting()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace

OwnerWindow::OwnerWindow(const WindowShape& shape, Handler handler)
    : m_handler(std::move(handler)), m_nBackground(shape.nBackground), m_hWnd(nullptr)
{
    if (!RegisterOwnerClass(Proc))
        return;
    m_hWnd = CreateWindowExW(0, OWNER_CLASS, shape.pwszTitle, shape.dwStyle, shape.x, shape.y, shape.nWidth,
                             shape.nHeight, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

OwnerWindow::~OwnerWindow()
{
    if (IsWindow(m_hWnd))
        DestroyWindow(m_hWnd);
}

SIZE OwnerWindow::Size() const
{
    RECT rc = {};
    GetWindowRect(m_hWnd, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

LRESULT CALLBACK OwnerWindow::Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_NCCREATE)
        SetWindowLongPtrW(hWnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    OwnerWindow* pSelf = reinterpret_cast<OwnerWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (pSelf == nullptr)
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    if (pSelf->m_handler && pSelf->m_handler(uMsg, wParam, lParam))
        return 0;
    if (uMsg == WM_ERASEBKGND && pSelf->m_nBackground >= 0) {
        RECT rc = {};
        GetClientRect(hWnd, &rc);
        FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(pSelf->m_nBackground));
        return 1;
    }
    return DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

bool PumpMessagesUntil(const std::function<bool()>& bDone, DWORD dwTimeoutMs)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        DispatchWaiting();
        if (bDone())
            return true;
        const DWORD dwElapsed = GetTickCount() - dwStart;
        if (dwElapsed >= dwTimeoutMs)
            return bDone();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, std::min(dwTimeoutMs - dwElapsed, PUMP_SLICE_MS), QS_ALLINPUT);
    }
}

void PumpMessagesFor(DWORD dwMs)
{
    PumpMessagesUntil([] { return false; }, dwMs);
}

} // namespace support
