// Client of the update service's pipe. The client is kept in this header,
// so its trace lines name this file.
#pragma once
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>

const uint32_t UPDATE_PIPE_MSG_WRITE_CONFIG = 2;
const int UPDATE_PIPE_TEXT_UNITS = 514;
const int UPDATE_PIPE_TEXT_CAPACITY = 512;
// The longest time one message may take, in all: waiting for a busy
// service and writing to it.
const unsigned long UPDATE_PIPE_DEADLINE_MS = 20000;

// One message, sent whole.
struct UpdatePipeMessage {
    uint32_t nMsgType;
    wchar_t wszMsgText[UPDATE_PIPE_TEXT_UNITS];
};
static_assert(sizeof(UpdatePipeMessage) == 1032, "UpdatePipeMessage is 1032 bytes");

namespace update_pipe_client {

const wchar_t* const UPDATE_PIPE_NAME = L"\\\\.\\pipe\\DuzEvaruveUpdatePipe";

// The time left of a deadline of dwLimitMs that began at dwStart; 0 once
// it has passed.
inline DWORD TimeLeft(DWORD dwStart, DWORD dwLimitMs)
{
    DWORD dwElapsed = GetTickCount() - dwStart;
    return dwElapsed >= dwLimitMs ? 0 : dwLimitMs - dwElapsed;
}

// Opens the pipe for overlapped writing, waiting while all of its instances
// are busy until the deadline. INVALID_HANDLE_VALUE on failure, with dwError
// the open's error code, or ERROR_PIPE_BUSY when the wait ran out.
inline HANDLE OpenUpdatePipe(DWORD dwStart, DWORD dwLimitMs, DWORD& dwError)
{
    for (;;) {
        // Identification level only: the service may learn who sends, but
        // never act as the sender.
        HANDLE hPipe = CreateFileW(UPDATE_PIPE_NAME, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION | FILE_FLAG_OVERLAPPED, nullptr);
        if (hPipe != INVALID_HANDLE_VALUE)
            return hPipe;

        dwError = GetLastError();
        if (dwError != ERROR_PIPE_BUSY)
            return INVALID_HANDLE_VALUE;
        // A wait of 0 ms would mean the service's default wait: none is left.
        DWORD dwLeft = TimeLeft(dwStart, dwLimitMs);
        if (dwLeft == 0 || !WaitNamedPipeW(UPDATE_PIPE_NAME, dwLeft))
            return INVALID_HANDLE_VALUE;
    }
}

// Writes the whole message within dwLeftMs. A service that takes the
// connection and never reads would hold a plain write for good: a write
// still pending when the time is up is cancelled. False on failure, with
// dwError the write's error code.
inline bool WriteWithin(HANDLE hPipe, const UpdatePipeMessage& message, DWORD dwLeftMs, DWORD& dwError)
{
    OVERLAPPED overlapped = {};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (overlapped.hEvent == nullptr) {
        dwError = GetLastError();
        return false;
    }
    DWORD dwWritten = 0;
    BOOL bWritten = WriteFile(hPipe, &message, sizeof(message), &dwWritten, &overlapped);
    dwError = bWritten ? ERROR_SUCCESS : GetLastError();
    if (!bWritten && dwError == ERROR_IO_PENDING) {
        if (WaitForSingleObject(overlapped.hEvent, dwLeftMs) != WAIT_OBJECT_0)
            CancelIoEx(hPipe, &overlapped);
        // Waits for the cancellation too: the system writes to overlapped
        // and message until the operation has ended.
        bWritten = GetOverlappedResult(hPipe, &overlapped, &dwWritten, TRUE);
        dwError = bWritten ? ERROR_SUCCESS : GetLastError();
    }
    CloseHandle(overlapped.hEvent);
    // A short write leaves the service with part of a message: a failure.
    return bWritten && dwWritten == sizeof(message);
}

inline std::string MessageTextForLog(const UpdatePipeMessage& message)
{
    std::wstring wstrText(message.wszMsgText, wcsnlen(message.wszMsgText, UPDATE_PIPE_TEXT_UNITS));
    return unicode_2_ansi(wstrText.c_str());
}

} // namespace update_pipe_client

// The same as the one-argument form, with a deadline of ulLimitMs for the
// whole call: waiting for a busy service and writing share it.
inline int SendToTiskelUpdateFile(const UpdatePipeMessage* pMessage, unsigned long ulLimitMs)
{
    if (pMessage == nullptr) {
        TRACE_INF("pMessage = NULL");
        return -1;
    }

    const DWORD dwStart = GetTickCount();
    DWORD dwOpenError = 0;
    HANDLE hPipe = update_pipe_client::OpenUpdatePipe(dwStart, ulLimitMs, dwOpenError);
    if (hPipe == INVALID_HANDLE_VALUE) {
        if (dwOpenError == ERROR_PIPE_BUSY)
            TRACE_INF("SendToTiskelUpdateFile...Could not open pipe: 20 second wait timed out.");
        else
            TRACE_INF("SendToTiskelUpdateFile...Could not open pipe. Error = " << dwOpenError);
        return -1;
    }
    TRACE_INF("SendToTiskelUpdateFile...CreateFile successfully! ");

    DWORD dwMode = PIPE_READMODE_MESSAGE;
    if (!SetNamedPipeHandleState(hPipe, &dwMode, nullptr, nullptr)) {
        DWORD dwError = GetLastError();
        CloseHandle(hPipe);
        TRACE_INF("SendToTiskelUpdateFile...SetNamedPipeHandleState failed. Error = " << dwError);
        return -1;
    }

    std::string strText = update_pipe_client::MessageTextForLog(*pMessage);
    TRACE_INF("SendToTiskelUpdateFile...Sending  message: " << strText);

    DWORD dwError = 0;
    bool bWritten = update_pipe_client::WriteWithin(hPipe, *pMessage, update_pipe_client::TimeLeft(dwStart, ulLimitMs),
                                                    dwError);
    CloseHandle(hPipe);
    if (!bWritten) {
        TRACE_INF("SendToTiskelUpdateFile...WriteFile to pipe failed. Error = " << dwError);
        return -1;
    }
    return 0;
}

// 0 when the whole message was written to the pipe, -1 on any failure.
inline int SendToTiskelUpdateFile(const UpdatePipeMessage* pMessage)
{
    return SendToTiskelUpdateFile(pMessage, UPDATE_PIPE_DEADLINE_MS);
}
