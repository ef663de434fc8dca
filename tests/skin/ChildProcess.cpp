/*
 * Runs one child process to its end under a temporary zoom scheme and DPI. Both must be in place
 * before the child starts and stay until it exits, so the DPI object lives until the function
 * returns and the OEM file is deleted after the wait. A failed start is reported as a test
 * failure, and the clean-up still runs.
 */
#include "ChildProcess.h"

#include "LogPixelsSetting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

long RunChildInSetting(const ChildSetting& setting, const std::wstring& wstrCommandLine,
                       const std::wstring& wstrCurrentFolder)
{
    const std::wstring wstrOemFile = support::ExeFolder() + L"oemc.ini";
    EXPECT_TRUE(WriteTextFile(wstrOemFile, std::string("[conf]\r\nconf_ui_zoom_scheme=") + setting.pszScheme + "\r\n"));
    std::unique_ptr<support::LogPixelsSetting> dpi(setting.dwDpi != 0 ? new support::LogPixelsSetting(setting.dwDpi)
                                                                      : nullptr);

    std::wstring wstrCommand;
    // Explorer opens the named virtual desktop in the given size and starts the rest of the line
    // on it.
    if (setting.pwszDesktop != nullptr)
        wstrCommand = std::wstring(L"explorer.exe /desktop=AmblexSkinTest,") + setting.pwszDesktop + L" ";
    wstrCommand += wstrCommandLine;
    // CreateProcessW may write into its command line, so it gets a writable, null-terminated copy.
    std::vector<wchar_t> command(wstrCommand.begin(), wstrCommand.end());
    command.push_back(L'\0');

    long nExitCode = -1;
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    BOOL bStarted = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   wstrCurrentFolder.c_str(), &si, &pi);
    EXPECT_TRUE(bStarted) << GetLastError();
    if (bStarted) {
        // A guard against a hung child, not a measure of its speed.
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 120000));
        DWORD dwExitCode = 0;
        GetExitCodeProcess(pi.hProcess, &dwExitCode);
        nExitCode = static_cast<long>(dwExitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    // A virtual desktop leaves its size to the processes started after it:
    // the display goes back to its own mode.
    if (setting.pwszDesktop != nullptr) {
        // Null for both device and mode returns the default display to the mode stored in the
        // registry.
        EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr));
    }
    DeleteFileW(wstrOemFile.c_str());
    return nExitCode;
}
