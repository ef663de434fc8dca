/*
 * Keeps one process-wide record of the run and its current step, and reports from it along three
 * paths: a watchdog thread for steps that overrun, an exception filter, and a terminate handler.
 * RunGuard's constructor fills the record before it installs the handlers and starts the thread,
 * and BeginStep and EndStep then keep it current. The watchdog and RunContext read the strings
 * under the lock, while the crash paths read only the prepared text buffer.
 */
#include "LongRunGuard.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

namespace longrun {

namespace {

const DWORD WATCH_INTERVAL_MS = 1000;
const UINT EXIT_CODE_HANG = 3;

std::mutex s_lock;
std::string s_strRun;
std::string s_strReplay;
int s_nStep = -1;
std::string s_strStep;
ULONGLONG s_nStepStart = 0;
// The context as the crash handler prints it: kept ready, because the
// handler takes no lock and allocates nothing.
char s_szCrashContext[4096] = {0};

HANDLE s_hStop = nullptr;
std::thread s_watchdog;
std::terminate_handler s_pfnPreviousTerminate = nullptr;

// The caller must hold s_lock, which is not recursive. Step numbers start at 0 and the replay
// takes a count, so step 41 gives a replay line ending in 42.
std::string ContextLocked()
{
    if (s_nStep < 0)
        return s_strRun + ", before the first step";
    return s_strRun + ", step " + std::to_string(s_nStep) + ": " + s_strStep + "\n  replay: " + s_strReplay +
           std::to_string(s_nStep + 1);
}

void PrintAndEnd(const char* pszWhat, UINT nExitCode)
{
    fprintf(stderr, "\n%s\n", pszWhat);
    fflush(stderr);
    // Ends the process without running destructors or waiting for threads, so a stuck thread
    // cannot hold up the exit.
    TerminateProcess(GetCurrentProcess(), nExitCode);
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* pException)
{
    fprintf(stderr, "\nlongrun: CRASH (exception 0x%08lX) in %s\n",
            static_cast<unsigned long>(pException->ExceptionRecord->ExceptionCode), s_szCrashContext);
    fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnTerminate()
{
    fprintf(stderr, "\nlongrun: an exception left a thread in %s\n", s_szCrashContext);
    fflush(stderr);
    abort();
}

void Watch()
{
    while (WaitForSingleObject(s_hStop, WATCH_INTERVAL_MS) == WAIT_TIMEOUT) {
        std::lock_guard<std::mutex> lock(s_lock);
        // A start time of 0 means no step is running. With the one-second poll, a hang is reported
        // up to about a second after the limit.
        if (s_nStep >= 0 && s_nStepStart != 0 && GetTickCount64() - s_nStepStart > STEP_TIME_LIMIT_MS) {
            const std::string strReport = "longrun: HANG, the step did not end within " +
                                          std::to_string(STEP_TIME_LIMIT_MS / 1000) + " s, in " + ContextLocked();
            PrintAndEnd(strReport.c_str(), EXIT_CODE_HANG);
        }
    }
}

} // namespace

RunGuard::RunGuard(const std::string& strRun, const std::string& strReplay)
{
    {
        std::lock_guard<std::mutex> lock(s_lock);
        s_strRun = strRun;
        s_strReplay = strReplay;
        s_nStep = -1;
        snprintf(s_szCrashContext, sizeof(s_szCrashContext), "%s", ContextLocked().c_str());
    }
    SetUnhandledExceptionFilter(OnCrash);
    s_pfnPreviousTerminate = std::set_terminate(OnTerminate);
    s_hStop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    s_watchdog = std::thread(Watch);
}

RunGuard::~RunGuard()
{
    // Wakes the watchdog from its wait at once; without it the join would never return.
    SetEvent(s_hStop);
    s_watchdog.join();
    CloseHandle(s_hStop);
    s_hStop = nullptr;
    SetUnhandledExceptionFilter(nullptr);
    std::set_terminate(s_pfnPreviousTerminate);
}

void RunGuard::BeginStep(int nStep, const std::string& strDescription)
{
    std::lock_guard<std::mutex> lock(s_lock);
    s_nStep = nStep;
    s_strStep = strDescription;
    s_nStepStart = GetTickCount64();
    snprintf(s_szCrashContext, sizeof(s_szCrashContext), "%s", ContextLocked().c_str());
}

void RunGuard::EndStep()
{
    std::lock_guard<std::mutex> lock(s_lock);
    // The step number stays, so a failure reported between steps still names the last one.
    s_nStepStart = 0;
}

std::string RunContext()
{
    std::lock_guard<std::mutex> lock(s_lock);
    return ContextLocked();
}

void ReportHang(const std::string& strWhat)
{
    const std::string strReport = "longrun: HANG, " + strWhat + ", in " + RunContext();
    PrintAndEnd(strReport.c_str(), EXIT_CODE_HANG);
    abort();
}

} // namespace longrun
