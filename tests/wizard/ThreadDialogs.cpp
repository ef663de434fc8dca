/*
 * Collects the calling thread's dialogs by passing a vector through the enumeration to a callback
 * that keeps windows of the system dialog class.
 */
#include "ThreadDialogs.h"

#include <string>

namespace {

BOOL CALLBACK CollectDialog(HWND hWnd, LPARAM lParam)
{
    wchar_t wszClass[16] = {0};
    GetClassNameW(hWnd, wszClass, 16);
    if (std::wstring(wszClass) == L"#32770")
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    // FALSE would end the enumeration at this window.
    return TRUE;
}

} // namespace

std::vector<HWND> ThreadDialogs()
{
    std::vector<HWND> vecDialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&vecDialogs));
    return vecDialogs;
}
