#include "HostWizardRun.h"

#include "HostWindow.h"

#include <cstdio>

namespace confhost {

InBoxWizardRun::InBoxWizardRun(PFN_SetAudioWizardInBox pfnSetAudioWizardInBox, int nLangID, HWND hParent)
    : m_hStarted(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_hReturned(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_dwThreadId(0)
{
    m_thread = std::thread([this, pfnSetAudioWizardInBox, nLangID, hParent] {
        m_dwThreadId = GetCurrentThreadId();
        SetEvent(m_hStarted);
        pfnSetAudioWizardInBox(nLangID, hParent);
        SetEvent(m_hReturned);
    });
    WaitForSingleObject(m_hStarted, INFINITE);
}

InBoxWizardRun::~InBoxWizardRun()
{
    if (!WaitReturned(WATCHDOG_MS)) {
        fprintf(stderr, "SetAudioWizardInBox did not return within %lu ms: the process ends\n",
                static_cast<unsigned long>(WATCHDOG_MS));
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), WATCHDOG_EXIT_CODE);
    }
    m_thread.join();
    CloseHandle(m_hReturned);
    CloseHandle(m_hStarted);
}

// The dialog's owner may be a window of the waiting thread, which the dialog
// then sends messages to: the wait runs that thread's messages.
bool InBoxWizardRun::WaitReturned(DWORD dwTimeoutMs)
{
    return support::PumpMessagesUntil([this] { return WaitForSingleObject(m_hReturned, 0) == WAIT_OBJECT_0; },
                                      dwTimeoutMs);
}

} // namespace confhost
