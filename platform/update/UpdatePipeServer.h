// Stand-in of the client's update service: serves its message pipe on a
// thread and keeps every message it receives.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace update_service {

const wchar_t* const PIPE_NAME = L"\\\\.\\pipe\\DuzEvaruveUpdatePipe";
const size_t MESSAGE_BYTES = 1032;
const size_t MESSAGE_TEXT_OFFSET = 4;
const size_t MESSAGE_TEXT_UNITS = 514;

enum class PipeMode {
    Free,         // an instance listens from the start
    BusyThenFree, // the only instance is taken for a while, then listens
    AlwaysBusy,   // the only instance stays taken
    // The only instance is taken; every cycle it is freed and at once taken
    // again, for the busy time in all; then it listens. A client that waits
    // for a free instance is woken at every cycle and finds it taken again
    // (unless it gets in first; it is then served like any client).
    FreesAndRetakes,
    // The pipe exists, with buffers smaller than one message, and the
    // service never listens on it: a client's connection is never served.
    NeverConnects,
};

// The text of a received message (its units up to the first zero).
std::wstring MessageText(const std::vector<uint8_t>& message);
// The 32-bit message kind at the start of a received message.
uint32_t MessageKind(const std::vector<uint8_t>& message);

class UpdatePipeServer {
public:
    using MessageHandler = std::function<void(const std::vector<uint8_t>&)>;

    explicit UpdatePipeServer(PipeMode mode = PipeMode::Free, DWORD dwBusyMs = 0, DWORD dwCycleMs = 0);
    ~UpdatePipeServer();
    UpdatePipeServer(const UpdatePipeServer&) = delete;
    UpdatePipeServer& operator=(const UpdatePipeServer&) = delete;

    // Called on the server's thread for each message, before it is kept.
    void SetHandler(MessageHandler handler) { m_handler = std::move(handler); }
    // From now on the server impersonates each client after reading its
    // message and keeps the impersonation level of the client's token (a
    // SECURITY_IMPERSONATION_LEVEL; -1 when it could not be read).
    void ProbeImpersonation() { m_bProbeImpersonation = true; }
    std::vector<int> ImpersonationLevels() const;
    // Before Start: the pipe's buffers are smaller than one message, and the
    // service takes each client's connection and never reads from it, so
    // that the client's write cannot complete.
    void StallReads() { m_bStallReads = true; }
    // Creates the pipe (busy modes: takes its only instance) and starts serving.
    bool Start();
    void Stop();

    // The messages received so far, each as the bytes of one pipe message.
    std::vector<std::vector<uint8_t>> Messages() const;
    // How many of them came in while the instance was still being freed and
    // retaken (FreesAndRetakes).
    size_t MessagesWhileBusy() const;
    // Waits until nCount messages have arrived or dwTimeoutMs has passed.
    bool WaitForMessages(size_t nCount, DWORD dwTimeoutMs) const;

private:
    static DWORD WINAPI ThreadProc(void* pParam);
    void Serve();
    bool WaitIo(OVERLAPPED& overlapped, DWORD& dwBytes);
    // Listens and reads one client's message; false on stop.
    bool ServeOneClient(HANDLE hIoEvent, bool bWhileBusy);
    // Connects the server's own client to the listening instance; false
    // when another client got in first (hIoEvent then signals its connection).
    bool Retake(HANDLE hIoEvent, OVERLAPPED& overlapped);
    // The FreesAndRetakes cycles; false on stop.
    bool FreeAndRetake(HANDLE hIoEvent);
    void Keep(const std::vector<uint8_t>& message, bool bWhileBusy);
    // The impersonation level of the connected client's token, or -1.
    int ClientImpersonationLevel();

    PipeMode m_mode;
    DWORD m_dwBusyMs;
    DWORD m_dwCycleMs;
    MessageHandler m_handler;
    bool m_bProbeImpersonation = false;
    bool m_bStallReads = false;
    HANDLE m_hPipe = INVALID_HANDLE_VALUE;
    HANDLE m_hOccupier = INVALID_HANDLE_VALUE;
    HANDLE m_hStop = nullptr;
    HANDLE m_hThread = nullptr;
    mutable std::mutex m_mutex;
    std::vector<std::vector<uint8_t>> m_messages;
    size_t m_nMessagesWhileBusy = 0;
    std::vector<int> m_impersonationLevels;
};

} // namespace update_service
