#include "UpdatePipeServer.h"

namespace update_service {

namespace {
const DWORD PIPE_BUFFER_BYTES = 4096;
// Too small for one message: a write of a whole message waits for a read.
const DWORD STALLED_BUFFER_BYTES = 512;
} // namespace

std::wstring MessageText(const std::vector<uint8_t>& message)
{
    std::wstring wstrText;
    for (size_t i = 0; i < MESSAGE_TEXT_UNITS; ++i) {
        size_t nOffset = MESSAGE_TEXT_OFFSET + 2 * i;
        if (nOffset + 1 >= message.size())
            break;
        wchar_t wch = static_cast<wchar_t>(message[nOffset] | (message[nOffset + 1] << 8));
        if (wch == L'\0')
            break;
        wstrText.push_back(wch);
    }
    return wstrText;
}

uint32_t MessageKind(const std::vector<uint8_t>& message)
{
    if (message.size() < 4)
        return 0;
    return message[0] | (message[1] << 8) | (message[2] << 16) | (static_cast<uint32_t>(message[3]) << 24);
}

UpdatePipeServer::UpdatePipeServer(PipeMode mode, DWORD dwBusyMs, DWORD dwCycleMs)
    : m_mode(mode), m_dwBusyMs(dwBusyMs), m_dwCycleMs(dwCycleMs)
{
}

UpdatePipeServer::~UpdatePipeServer()
{
    Stop();
}

bool UpdatePipeServer::Start()
{
    // One instance only, so that a connected client makes the pipe busy.
    const DWORD dwBufferBytes =
        (m_bStallReads || m_mode == PipeMode::NeverConnects) ? STALLED_BUFFER_BYTES : PIPE_BUFFER_BYTES;
    m_hPipe = CreateNamedPipeW(PIPE_NAME, PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                               PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, dwBufferBytes,
                               dwBufferBytes, 0, nullptr);
    if (m_hPipe == INVALID_HANDLE_VALUE)
        return false;
    if (m_mode != PipeMode::Free && m_mode != PipeMode::NeverConnects) {
        m_hOccupier = CreateFileW(PIPE_NAME, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (m_hOccupier == INVALID_HANDLE_VALUE) {
            CloseHandle(m_hPipe);
            m_hPipe = INVALID_HANDLE_VALUE;
            return false;
        }
    }
    m_hStop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    m_hThread = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
    return m_hThread != nullptr;
}

void UpdatePipeServer::Stop()
{
    if (m_hThread != nullptr) {
        SetEvent(m_hStop);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    if (m_hOccupier != INVALID_HANDLE_VALUE) {
        CloseHandle(m_hOccupier);
        m_hOccupier = INVALID_HANDLE_VALUE;
    }
    if (m_hPipe != INVALID_HANDLE_VALUE) {
        CloseHandle(m_hPipe);
        m_hPipe = INVALID_HANDLE_VALUE;
    }
    if (m_hStop != nullptr) {
        CloseHandle(m_hStop);
        m_hStop = nullptr;
    }
}

std::vector<std::vector<uint8_t>> UpdatePipeServer::Messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

std::vector<int> UpdatePipeServer::ImpersonationLevels() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_impersonationLevels;
}

int UpdatePipeServer::ClientImpersonationLevel()
{
    if (!ImpersonateNamedPipeClient(m_hPipe))
        return -1;
    int nLevel = -1;
    HANDLE hToken = nullptr;
    if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &hToken)) {
        SECURITY_IMPERSONATION_LEVEL level = SecurityAnonymous;
        DWORD dwSize = 0;
        if (GetTokenInformation(hToken, TokenImpersonationLevel, &level, sizeof(level), &dwSize))
            nLevel = level;
        CloseHandle(hToken);
    }
    RevertToSelf();
    return nLevel;
}

size_t UpdatePipeServer::MessagesWhileBusy() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nMessagesWhileBusy;
}

bool UpdatePipeServer::WaitForMessages(size_t nCount, DWORD dwTimeoutMs) const
{
    DWORD dwStart = GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_messages.size() >= nCount)
                return true;
        }
        if (GetTickCount() - dwStart >= dwTimeoutMs)
            return false;
        Sleep(10);
    }
}

DWORD WINAPI UpdatePipeServer::ThreadProc(void* pParam)
{
    static_cast<UpdatePipeServer*>(pParam)->Serve();
    return 0;
}

// Waits for an overlapped operation or the stop event; false on stop or error.
bool UpdatePipeServer::WaitIo(OVERLAPPED& overlapped, DWORD& dwBytes)
{
    HANDLE handles[] = {overlapped.hEvent, m_hStop};
    if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) != WAIT_OBJECT_0) {
        CancelIo(m_hPipe);
        return false;
    }
    return GetOverlappedResult(m_hPipe, &overlapped, &dwBytes, FALSE) != FALSE;
}

void UpdatePipeServer::Keep(const std::vector<uint8_t>& message, bool bWhileBusy)
{
    if (m_handler)
        m_handler(message);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(message);
    if (bWhileBusy)
        ++m_nMessagesWhileBusy;
}

bool UpdatePipeServer::ServeOneClient(HANDLE hIoEvent, bool bWhileBusy)
{
    OVERLAPPED overlapped = {};
    overlapped.hEvent = hIoEvent;
    ResetEvent(hIoEvent);
    DWORD dwBytes = 0;
    if (!ConnectNamedPipe(m_hPipe, &overlapped)) {
        DWORD dwError = GetLastError();
        // A client may connect, write and even close before the wait
        // starts; what it wrote is still to be read.
        if (dwError == ERROR_IO_PENDING && !WaitIo(overlapped, dwBytes)) {
            if (WaitForSingleObject(m_hStop, 0) == WAIT_OBJECT_0)
                return false;
            DisconnectNamedPipe(m_hPipe);
            return true;
        }
    }

    // The connection is held, its message never read, until the stop.
    if (m_bStallReads) {
        WaitForSingleObject(m_hStop, INFINITE);
        return false;
    }

    std::vector<uint8_t> message(PIPE_BUFFER_BYTES);
    overlapped = {};
    overlapped.hEvent = hIoEvent;
    ResetEvent(hIoEvent);
    dwBytes = 0;
    bool bRead = ReadFile(m_hPipe, message.data(), PIPE_BUFFER_BYTES, &dwBytes, &overlapped) != FALSE;
    if (!bRead && GetLastError() == ERROR_IO_PENDING)
        bRead = WaitIo(overlapped, dwBytes);
    if (WaitForSingleObject(m_hStop, 0) == WAIT_OBJECT_0)
        return false;
    if (bRead) {
        message.resize(dwBytes);
        if (m_bProbeImpersonation) {
            int nLevel = ClientImpersonationLevel();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_impersonationLevels.push_back(nLevel);
        }
        Keep(message, bWhileBusy);
    }
    DisconnectNamedPipe(m_hPipe);
    return true;
}

bool UpdatePipeServer::Retake(HANDLE hIoEvent, OVERLAPPED& overlapped)
{
    overlapped = {};
    overlapped.hEvent = hIoEvent;
    ResetEvent(hIoEvent);
    ConnectNamedPipe(m_hPipe, &overlapped);
    m_hOccupier = CreateFileW(PIPE_NAME, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD dwBytes = 0;
    if (m_hOccupier == INVALID_HANDLE_VALUE)
        return false;
    GetOverlappedResult(m_hPipe, &overlapped, &dwBytes, TRUE);
    return true;
}

bool UpdatePipeServer::FreeAndRetake(HANDLE hIoEvent)
{
    DWORD dwStart = GetTickCount();
    while (GetTickCount() - dwStart < m_dwBusyMs) {
        if (WaitForSingleObject(m_hStop, m_dwCycleMs) != WAIT_TIMEOUT)
            return false;
        CloseHandle(m_hOccupier);
        m_hOccupier = INVALID_HANDLE_VALUE;
        DisconnectNamedPipe(m_hPipe);
        OVERLAPPED overlapped;
        while (!Retake(hIoEvent, overlapped)) {
            // A waiting client got in first: its connection is made, so its
            // message is read like any other.
            CancelIo(m_hPipe);
            if (!ServeOneClient(hIoEvent, true))
                return false;
        }
    }
    CloseHandle(m_hOccupier);
    m_hOccupier = INVALID_HANDLE_VALUE;
    DisconnectNamedPipe(m_hPipe);
    return true;
}

void UpdatePipeServer::Serve()
{
    HANDLE hIoEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool bServing = true;
    if (m_mode == PipeMode::NeverConnects) {
        WaitForSingleObject(m_hStop, INFINITE);
        bServing = false;
    } else if (m_mode == PipeMode::FreesAndRetakes) {
        bServing = FreeAndRetake(hIoEvent);
    } else if (m_mode != PipeMode::Free) {
        DWORD dwBusy = (m_mode == PipeMode::AlwaysBusy) ? INFINITE : m_dwBusyMs;
        bServing = WaitForSingleObject(m_hStop, dwBusy) == WAIT_TIMEOUT;
        if (bServing) {
            CloseHandle(m_hOccupier);
            m_hOccupier = INVALID_HANDLE_VALUE;
            DisconnectNamedPipe(m_hPipe);
        }
    }
    while (bServing)
        bServing = ServeOneClient(hIoEvent, false);
    CloseHandle(hIoEvent);
}

} // namespace update_service
