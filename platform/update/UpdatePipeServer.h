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
};

// The text of a received message (its units up to the first zero).
std::wstring MessageText(const std::vector<uint8_t>& message);
// The 32-bit message kind at the start of a received message.
uint32_t MessageKind(const std::vector<uint8_t>& message);

class UpdatePipeServer {
public:
    using MessageHandler = std::function<void(const std::vector<uint8_t>&)>;

    explicit UpdatePipeServer(PipeMode mode = PipeMode::Free, DWORD dwBusyMs = 0);
    ~UpdatePipeServer();
    UpdatePipeServer(const UpdatePipeServer&) = delete;
    UpdatePipeServer& operator=(const UpdatePipeServer&) = delete;

    // Called on the server's thread for each message, before it is kept.
    void SetHandler(MessageHandler handler) { m_handler = std::move(handler); }
    // Creates the pipe (busy modes: takes its only instance) and starts serving.
    bool Start();
    void Stop();

    // The messages received so far, each as the bytes of one pipe message.
    std::vector<std::vector<uint8_t>> Messages() const;
    // Waits until nCount messages have arrived or dwTimeoutMs has passed.
    bool WaitForMessages(size_t nCount, DWORD dwTimeoutMs) const;

private:
    static DWORD WINAPI ThreadProc(void* pParam);
    void Serve();
    bool WaitIo(OVERLAPPED& overlapped, DWORD& dwBytes);
    void Keep(const std::vector<uint8_t>& message);

    PipeMode m_mode;
    DWORD m_dwBusyMs;
    MessageHandler m_handler;
    HANDLE m_hPipe = INVALID_HANDLE_VALUE;
    HANDLE m_hOccupier = INVALID_HANDLE_VALUE;
    HANDLE m_hStop = nullptr;
    HANDLE m_hThread = nullptr;
    mutable std::mutex m_mutex;
    std::vector<std::vector<uint8_t>> m_messages;
};

} // namespace update_service
