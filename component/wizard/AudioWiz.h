// The audio set-up wizard.
#pragma once
#include <windows.h>

class CAudioWiz {
public:
    virtual ~CAudioWiz();

    // The wizard's window; null while it has none.
    HWND GetWindowHandle() const { return m_hWnd; }

protected:
    HWND m_hWnd = nullptr;
};
