#include "HostWizardRun.h"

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

bool InBoxWizardRun::WaitReturned(DWORD dwTimeoutMs)
{
    return WaitForSingleObject(m_hReturned, dwTimeoutMs) == WAIT_OBJECT_0;
}

} // namespace confhost
