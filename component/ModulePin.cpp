/*
 * Pins the module once per process, whichever thread asks first.
 */
#include "ModulePin.h"

#include "ConfTrace.h"

#include <windows.h>

#include <mutex>

void KeepComponentLoaded()
{
    static std::once_flag s_pinned;
    std::call_once(s_pinned, [] {
        HMODULE hModule = nullptr;
        // The function's own address identifies the module, so no file name is needed. A failure
        // is traced but not retried.
        if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                                reinterpret_cast<LPCWSTR>(&KeepComponentLoaded), &hModule))
            TRACE_ERR("KeepComponentLoaded ==> GetModuleHandleEx failed, error=" << GetLastError());
    });
}
