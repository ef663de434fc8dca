// The controller's home thread, the one that made its view, and the
// message-only window there: work that must run on that thread (opening the
// wizard after an SDK event, deleting the wizard) is handed to the window.
// A request is posted, never sent, since the host may sit in an SDK call
// that waits for the thread that asks.
#include "AudioCtrl.h"

#include "AudioCtrlEventGuard.h"
#include "ConfTrace.h"
#include "ModulePin.h"
#include "wizard/AudioWiz.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

const wchar_t HOME_WINDOW_CLASS[] = L"AmblexAudioCtrlHome";
// Open the conference wizard, for the controller that is still the window's.
const UINT WM_HOME_OPEN_WIZARD = WM_APP + 1;
// Delete the wizard of wParam, then the window itself; answers 1.
const UINT WM_HOME_DELETE_WIZARD = WM_APP + 2;
// Destroy the window.
const UINT WM_HOME_DESTROY = WM_APP + 3;

HINSTANCE CodeModule()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

bool RegisterHomeWindowClass(WNDPROC pfnProc)
{
    WNDCLASSEXW wc = {};
    if (GetClassInfoExW(CodeModule(), HOME_WINDOW_CLASS, &wc))
        return true;
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = CodeModule();
    wc.lpszClassName = HOME_WINDOW_CLASS;
    return RegisterClassExW(&wc) != 0;
}

} // namespace

bool CAudioCtrl::OnHomeThread() const
{
    return GetCurrentThreadId() == m_dwHomeThreadId;
}

// A message queued for the window may still come after the host freed the
// DLL: from here on the DLL stays loaded.
void CAudioCtrl::CreateHomeWindow()
{
    m_dwHomeThreadId = GetCurrentThreadId();
    if (m_hHomeWnd != nullptr)
        return;
    if (RegisterHomeWindowClass(HomeWindowProc))
        m_hHomeWnd = CreateWindowExW(0, HOME_WINDOW_CLASS, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, CodeModule(),
                                     nullptr);
    if (m_hHomeWnd == nullptr) {
        TRACE_ERR("CAudioCtrl::CreateHomeWindow ==> no message window on the home thread, error=" << GetLastError());
        return;
    }
    SetWindowLongPtrW(m_hHomeWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    KeepComponentLoaded();
}

void CAudioCtrl::PostWizardRequest()
{
    if (m_hHomeWnd == nullptr || !PostMessageW(m_hHomeWnd, WM_HOME_OPEN_WIZARD, 0, 0)) {
        TRACE_ERR("CAudioCtrl::SetAudioWizard ==> the home thread cannot be asked to open the wizard, error="
                  << GetLastError());
        return;
    }
    TRACE_INF("CAudioCtrl::SetAudioWizard ==> the home thread is asked to open the wizard");
}

// What was asked may no longer hold when the request runs.
void CAudioCtrl::OpenRequestedWizard()
{
    if (!m_bConfAudioStarted) {
        TRACE_INF("CAudioCtrl::OpenRequestedWizard ==> conference audio is not started any more");
        return;
    }
    SetAudioWizard();
}

// A request finds the controller only while it is the window's and alive:
// the controller leaves the window before it is freed, and is held alive
// while the request runs as an SDK event holds it.
LRESULT CALLBACK CAudioCtrl::HomeWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_HOME_OPEN_WIZARD: {
        CAudioCtrlEventGuard::Event life;
        CAudioCtrl* pCtrl = reinterpret_cast<CAudioCtrl*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (pCtrl == nullptr || pCtrl != life.Controller()) {
            TRACE_INF("CAudioCtrl::HomeWindowProc ==> the controller that asked for the wizard is gone");
            return 0;
        }
        pCtrl->OpenRequestedWizard();
        return 0;
    }
    case WM_HOME_DELETE_WIZARD:
        delete reinterpret_cast<CAudioWiz*>(wParam);
        DestroyWindow(hWnd);
        return 1;
    case WM_HOME_DESTROY:
        DestroyWindow(hWnd);
        return 0;
    default:
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    }
}

// A window is destroyed by its own thread only. From another thread the
// window alone is handed over without waiting; a wizard is deleted there
// with a bounded wait, and when the wait runs out both stay allocated
// rather than free what a window still uses: false then.
bool CAudioCtrl::ReleaseWizardAndHome()
{
    if (m_hHomeWnd != nullptr)
        SetWindowLongPtrW(m_hHomeWnd, GWLP_USERDATA, 0);
    HWND hHomeWnd = m_hHomeWnd;
    CAudioWiz* pWizard = m_pAudioWiz;
    m_hHomeWnd = nullptr;
    m_pAudioWiz = nullptr;
    if (OnHomeThread()) {
        delete pWizard;
        if (hHomeWnd != nullptr)
            DestroyWindow(hHomeWnd);
        return true;
    }
    if (pWizard == nullptr) {
        if (hHomeWnd != nullptr)
            PostMessageW(hHomeWnd, WM_HOME_DESTROY, 0, 0);
        return true;
    }
    DWORD_PTR dwDeleted = 0;
    if (hHomeWnd != nullptr && SendMessageTimeoutW(hHomeWnd, WM_HOME_DELETE_WIZARD, reinterpret_cast<WPARAM>(pWizard), 0,
                                                   SMTO_NORMAL, HOME_THREAD_WAIT_MS, &dwDeleted) != 0 &&
        dwDeleted == 1)
        return true;
    TRACE_ERR("CAudioCtrl::ReleaseWizardAndHome ==> the home thread did not delete the wizard within "
              << HOME_THREAD_WAIT_MS << " ms, error=" << GetLastError()
              << ": the wizard and the message window stay allocated");
    return false;
}
