// A child process of the skin tests under a desktop setting of its own: the
// screen factor is fixed once per process, so each setting needs one.
#pragma once
#include <windows.h>

#include <string>

struct ChildSetting {
    DWORD dwDpi;                // 0: the desktop's own
    const char* pszScheme;      // "conf_ui_zoom_scheme" of the OEM file beside the test program
    const wchar_t* pwszDesktop; // a virtual desktop of that size ("2880x1620"), or null
};

// Runs the command line (a program of the test program's folder and its
// arguments) in the folder given, with the setting, waits for it and puts
// the setting back; the exit code, or -1 when it could not be started.
long RunChildInSetting(const ChildSetting& setting, const std::wstring& wstrCommandLine,
                       const std::wstring& wstrCurrentFolder);
