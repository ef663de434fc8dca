// A top-level window of the calling thread for a layout or a dialog to live
// on, and the loops that run the thread's messages while a program waits.
#pragma once
#include <windows.h>

#include <functional>

namespace support {

// Where a window stands and how it looks.
struct WindowShape {
    // A frameless window, hidden until shown, at the screen's corner.
    explicit WindowShape(int nWidthIn = 320, int nHeightIn = 200) : nWidth(nWidthIn), nHeight(nHeightIn) {}
    WindowShape(int xIn, int yIn, int nWidthIn, int nHeightIn, const wchar_t* pwszTitleIn, DWORD dwStyleIn,
                int nBackgroundIn)
        : x(xIn), y(yIn), nWidth(nWidthIn), nHeight(nHeightIn), pwszTitle(pwszTitleIn), dwStyle(dwStyleIn),
          nBackground(nBackgroundIn)
    {
    }

    int x = 0;
    int y = 0;
    int nWidth;
    int nHeight;
    const wchar_t* pwszTitle = L"owner";
    DWORD dwStyle = WS_POPUP;
    int nBackground = -1; // a COLOR_ index the window is filled with; -1: not filled
};

// Destroyed with the object, on its own thread.
class OwnerWindow {
public:
    // Handles a message before the default handling; true when it did, and
    // the window then answers 0.
    using Handler = std::function<bool(UINT uMsg, WPARAM wParam, LPARAM lParam)>;

    explicit OwnerWindow(const WindowShape& shape = WindowShape(), Handler handler = Handler());
    ~OwnerWindow();
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    SIZE Size() const;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

    Handler m_handler;
    int m_nBackground;
    HWND m_hWnd;
};

// Runs the calling thread's messages (sent ones included) until bDone
// answers true or dwTimeoutMs have passed; what bDone answers last.
bool PumpMessagesUntil(const std::function<bool()>& bDone, DWORD dwTimeoutMs);
// Runs the calling thread's messages for dwMs.
void PumpMessagesFor(DWORD dwMs);

} // namespace support
