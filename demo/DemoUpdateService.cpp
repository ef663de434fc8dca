/*
 * Runs UpdateService.exe beside the demo for as long as the object lives, and prints the messages
 * it recorded. A null process handle means that nothing is running, and both ways of stopping rely
 * on it.
 */
#include "DemoUpdateService.h"
#include "DemoFiles.h"

#include <cstdio>

namespace demo {

namespace {

const wchar_t* const UPDATE_PIPE_NAME = L"\\\\.\\pipe\\DuzEvaruveUpdatePipe";
const DWORD PIPE_READY_TIMEOUT_MS = 3000;

} // namespace

UpdateServiceProcess::~UpdateServiceProcess()
{
    Stop();
}

// On a false return the process may still be running, when only its pipe was late; Stop then ends
// it.
bool UpdateServiceProcess::Start(const std::wstring& wstrExeDir)
{
    m_wstrRecordFile = FreshTempFile(L"AmblexDemo_update.txt");
    std::wstring wstrProgram = wstrExeDir + L"UpdateService.exe";
    // The quotes keep a path with blanks together as one argument. CreateProcessW may write to
    // this buffer, so it cannot be a constant.
    std::wstring wstrCommandLine = L"\"" + wstrProgram + L"\" \"" + m_wstrRecordFile + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(wstrProgram.c_str(), &wstrCommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &m_process)) {
        printf("Update service: UpdateService.exe could not be started (error %lu)\n", GetLastError());
        m_process = {};
        return false;
    }
    bool bServing = WaitForPipe();
    printf("Update service: UpdateService.exe started, %s\n",
           bServing ? "serving its pipe" : "its pipe did not appear in time");
    return bServing;
}

bool UpdateServiceProcess::WaitForPipe() const
{
    DWORD dwStart = GetTickCount();
    // The unsigned difference stays right when the tick count wraps to 0.
    while (GetTickCount() - dwStart < PIPE_READY_TIMEOUT_MS) {
        if (WaitNamedPipeW(UPDATE_PIPE_NAME, 50))
            return true;
        // A service that has already ended will not open its pipe, so the rest of the three
        // seconds is not waited out.
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_OBJECT_0)
            return false;
        // WaitNamedPipeW returns at once while no such pipe exists; without this pause the loop
        // would spin.
        Sleep(20);
    }
    return false;
}

void UpdateServiceProcess::Stop()
{
    if (m_process.hProcess == nullptr)
        return;
    // The service runs until it is ended; it writes each message as it comes.
    TerminateProcess(m_process.hProcess, 0);
    // Termination is only requested above; after this wait the process is gone and its record file
    // can be read.
    WaitForSingleObject(m_process.hProcess, INFINITE);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
    // Makes a second Stop, such as the destructor's after StopAndReport, do nothing.
    m_process = {};
}

void UpdateServiceProcess::StopAndReport()
{
    if (m_process.hProcess == nullptr)
        return;
    Stop();
    printf("Update service: stopped; messages it recorded:\n");
    PrintFile(m_wstrRecordFile, "(none)");
}

} // namespace demo
