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
// The longest time the client waits, in all, for a busy service.
const unsigned long UPDATE_PIPE_BUSY_WAIT_MS = 20000;

// One message, sent whole.
struct UpdatePipeMessage {
    uint32_t nMsgType;
    wchar_t wszMsgText[UPDATE_PIPE_TEXT_UNITS];
};
static_assert(sizeof(UpdatePipeMessage) == 1032, "UpdatePipeMessage is 1032 bytes");

namespace update_pipe_client {

const wchar_t* const UPDATE_PIPE_NAME = L"\\\\.\\pipe\\DuzEvaruveUpdatePipe";

// Opens the pipe, waiting while all of its instances are busy until the
// deadline. INVALID_HANDLE_VALUE on failure, with dwError the open's error
// code, or ERROR_PIPE_BUSY when the wait ran out.
inline HANDLE OpenUpdatePipe(DWORD dwMaxBusyWaitMs, DWORD& dwError)
{
    DWORD dwStart = GetTickCount();
    for (;;) {
        // Identification level only: the service may learn who sends, but
        // never act as the sender.
        HANDLE hPipe = CreateFileW(UPDATE_PIPE_NAME, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                   SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (hPipe != INVALID_HANDLE_VALUE)
            return hPipe;

        dwError = GetLastError();
        if (dwError != ERROR_PIPE_BUSY)
            return INVALID_HANDLE_VALUE;
        DWORD dwElapsed = GetTickCount() - dwStart;
        // A wait of 0 ms would mean the service's default wait: none is left.
        if (dwElapsed >= dwMaxBusyWaitMs || !WaitNamedPipeW(UPDATE_PIPE_NAME, dwMaxBusyWaitMs - dwElapsed))
            return INVALID_HANDLE_VALUE;
    }
}

inline std::string MessageTextForLog(const UpdatePipeMessage& message)
{
    std::wstring wstrText(message.wszMsgText, wcsnlen(message.wszMsgText, UPDATE_PIPE_TEXT_UNITS));
    return unicode_2_ansi(wstrText.c_str());
}

} // namespace update_pipe_client

// The same as the one-argument form, waiting for a busy service at most
// ulMaxBusyWaitMs in all.
inline int SendToTiskelUpdateFile(const UpdatePipeMessage* pMessage, unsigned long ulMaxBusyWaitMs)
{
    if (pMessage == nullptr) {
        TRACE_INF("pMessage = NULL");
        return -1;
    }

    DWORD dwOpenError = 0;
    HANDLE hPipe = update_pipe_client::OpenUpdatePipe(ulMaxBusyWaitMs, dwOpenError);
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

    DWORD dwWritten = 0;
    BOOL bWritten = WriteFile(hPipe, pMessage, sizeof(UpdatePipeMessage), &dwWritten, nullptr);
    DWORD dwError = GetLastError();
    CloseHandle(hPipe);
    // A short write leaves the service with part of a message: a failure.
    if (!bWritten || dwWritten != sizeof(UpdatePipeMessage)) {
        TRACE_INF("SendToTiskelUpdateFile...WriteFile to pipe failed. Error = " << dwError);
        return -1;
    }
    return 0;
}

// 0 when the whole message was written to the pipe, -1 on any failure.
inline int SendToTiskelUpdateFile(const UpdatePipeMessage* pMessage)
{
    return SendToTiskelUpdateFile(pMessage, UPDATE_PIPE_BUSY_WAIT_MS);
}
