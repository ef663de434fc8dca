// The stand-alone wizard as a host runs it: SetAudioWizardInBox called on a
// thread of its own (the thread of its dialog), so that the caller can act
// on the dialog and see when the call returns. A call that never returns
// fails its test instead of hanging the run.
#pragma once
#include "AmblexLoader.h"

#include <windows.h>

#include <thread>

namespace confhost {

class InBoxWizardRun {
public:
    // Starts the call at once; returns when its thread runs.
    InBoxWizardRun(PFN_SetAudioWizardInBox pfnSetAudioWizardInBox, int nLangID, HWND hParent);
    // Waits for the call up to WATCHDOG_MS; when it has still not returned,
    // the process ends with exit code WATCHDOG_EXIT_CODE and a line on
    // standard error.
    ~InBoxWizardRun();
    InBoxWizardRun(const InBoxWizardRun&) = delete;
    InBoxWizardRun& operator=(const InBoxWizardRun&) = delete;

    // True once the call has returned, waiting for it up to dwTimeoutMs
    // while the calling thread's messages run (the dialog's owner may be a
    // window of that thread).
    bool WaitReturned(DWORD dwTimeoutMs);
    bool Returned() { return WaitReturned(0); }
    // The thread that makes the call.
    DWORD ThreadId() const { return m_dwThreadId; }

    static const DWORD WATCHDOG_MS = 20000;
    static const int WATCHDOG_EXIT_CODE = 3;

private:
    HANDLE m_hStarted;
    HANDLE m_hReturned;
    DWORD m_dwThreadId;
    std::thread m_thread;
};

} // namespace confhost
