// The host's windows and its message loop: a visible parent window on the
// thread that makes it (the thread of the controller the host creates), and
// a loop that runs that thread's messages while the host waits for
// something.
#pragma once
#include <windows.h>

#include <functional>

namespace confhost {

// A visible top-level window, destroyed with the object on its own thread.
class HostParentWindow {
public:
    HostParentWindow();
    ~HostParentWindow();
    HostParentWindow(const HostParentWindow&) = delete;
    HostParentWindow& operator=(const HostParentWindow&) = delete;

    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

// Runs the calling thread's messages (sent ones included) until bDone
// answers true or dwTimeoutMs have passed; what bDone answers last.
bool PumpMessagesUntil(const std::function<bool()>& bDone, DWORD dwTimeoutMs);
// Runs the calling thread's messages for dwMs.
void PumpMessagesFor(DWORD dwMs);

} // namespace confhost
