// The update-service stand-in "UpdateService.exe" from the demo's folder,
// run for the length of the demo: it records the text of every message that
// reaches the update service's pipe.
#pragma once
#include <windows.h>
#include <string>

namespace demo {

class UpdateServiceProcess {
public:
    UpdateServiceProcess() = default;
    ~UpdateServiceProcess();
    UpdateServiceProcess(const UpdateServiceProcess&) = delete;
    UpdateServiceProcess& operator=(const UpdateServiceProcess&) = delete;

    // Starts the program and waits until its pipe is served.
    bool Start(const std::wstring& wstrExeDir);
    // Ends the program and prints the messages it recorded.
    void StopAndReport();

private:
    bool WaitForPipe() const;
    void Stop();

    PROCESS_INFORMATION m_process = {};
    std::wstring m_wstrRecordFile;
};

} // namespace demo
