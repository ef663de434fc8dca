#include "HostWindow.h"

#include <algorithm>

namespace confhost {

namespace {

const wchar_t PARENT_CLASS[] = L"ConfHostParentWindow";
// The longest sleep between two looks at the queue and the condition.
const DWORD PUMP_SLICE_MS = 10;

bool RegisterParentClass()
{
    WNDCLASSEXW wc = {};
    HINSTANCE hInstance = GetModuleHandleW(nullptr);
    if (GetClassInfoExW(hInstance, PARENT_CLASS, &wc))
        return true;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    wc.lpszClassName = PARENT_CLASS;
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

HostParentWindow::HostParentWindow() : m_hWnd(nullptr)
{
    if (!RegisterParentClass())
        return;
    m_hWnd = CreateWindowExW(0, PARENT_CLASS, L"Conference", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 60, 900, 700,
                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

HostParentWindow::~HostParentWindow()
{
    if (m_hWnd != nullptr)
        DestroyWindow(m_hWnd);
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

} // namespace confhost
