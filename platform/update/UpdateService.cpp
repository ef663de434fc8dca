// UpdateService.exe <output file> [<seconds>]: serves the update service's
// pipe and appends the text of every message received to the output file,
// one UTF-8 line each, until killed or until the given seconds have passed.
#include "SupportText.h"
#include "UpdatePipeServer.h"

#include <cstdlib>
#include <cwchar>

namespace {

bool AppendLine(const std::wstring& wstrFile, const std::string& strLine)
{
    HANDLE hFile = CreateFileW(wstrFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    std::string strData = strLine + "\r\n";
    DWORD dwWritten = 0;
    BOOL bOk = WriteFile(hFile, strData.data(), static_cast<DWORD>(strData.size()), &dwWritten, nullptr);
    CloseHandle(hFile);
    return bOk != FALSE;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        fwprintf(stderr, L"usage: UpdateService.exe <output file> [<seconds>]\n");
        return 2;
    }
    std::wstring wstrOutput = argv[1];
    DWORD dwRunMs = (argc >= 3) ? static_cast<DWORD>(_wtoi(argv[2])) * 1000 : INFINITE;

    update_service::UpdatePipeServer server;
    server.SetHandler([&wstrOutput](const std::vector<uint8_t>& message) {
        AppendLine(wstrOutput, support::ToUtf8(update_service::MessageText(message)));
    });
    if (!server.Start()) {
        fwprintf(stderr, L"UpdateService: cannot serve the pipe (error %lu)\n", GetLastError());
        return 1;
    }
    Sleep(dwRunMs);
    server.Stop();
    return 0;
}
