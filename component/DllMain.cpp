// Entry routine of Amblex.dll.
#include "AudioApp.h"

#include "ConfTrace.h"
#include "atlbase_lite.h"

#include <commctrl.h>

// Sets up the module's process-wide state when the DLL is loaded and undoes it at unload. Attach
// gives the same instance handle to _Module and g_AudioApp; detach frees the resource library
// before _Module is terminated.
ATL::CComModule _Module;

namespace {

void RegisterCommonControls()
{
    InitCommonControls();
    INITCOMMONCONTROLSEX icc;
    icc.dwSize = sizeof(icc);
    icc.dwICC = ICC_BAR_CLASSES | ICC_COOL_CLASSES;
    InitCommonControlsEx(&icc);
}

void FreeResourceLibraryOfApp()
{
    // Null means there is nothing to free; clearing the handle afterwards keeps a repeated call
    // from freeing it twice.
    if (g_AudioApp.m_hResLib != nullptr) {
        FreeLibrary(g_AudioApp.m_hResLib);
        g_AudioApp.m_hResLib = nullptr;
    }
}

} // namespace

// Thread notifications are switched off at attach.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID lpReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        _Module.Init(hInstance);
        g_AudioApp.m_hInstance = hInstance;
        g_AudioApp.m_hResInstance = hInstance;
        RegisterCommonControls();
        DisableThreadLibraryCalls(hInstance);
        TRACE_INF("Amblex.dll attach, Build Time:" << __DATE__ << "," << __TIME__ << " ...");
    } else if (dwReason == DLL_PROCESS_DETACH) {
        FreeResourceLibraryOfApp();
        _Module.Term();
        TRACE_INF("Amblex.dll detach");
    }
    // Windows heeds this value only at process attach, where FALSE would fail the load.
    return TRUE;
}
