#include "DeepFolderRun.h"

#include "TestSupport.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

const size_t DEEP_PATH_LENGTH = 259;
const size_t FOLDER_NAME_LENGTH = 60;
const wchar_t* const CHILD_VARIABLE = L"AMBLEX_DEEP_FOLDER_CHILD";

std::wstring ProgramPath()
{
    wchar_t wszSelf[MAX_PATH] = {0};
    GetModuleFileNameW(nullptr, wszSelf, MAX_PATH);
    return wszSelf;
}

int RunChild(const std::wstring& wstrProgram, const char* pszFilter)
{
    std::wstring wstrCommand = L"\"" + wstrProgram + L"\" --gtest_filter=" + FromUtf8(pszFilter);
    SetEnvironmentVariableW(CHILD_VARIABLE, L"1");
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    int nExit = -1;
    if (CreateProcessW(wstrProgram.c_str(), &wstrCommand[0], nullptr, nullptr, FALSE, 0, nullptr,
                       TestExeDirectory().c_str(), &startup, &process)) {
        DWORD dwExit = 0;
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &dwExit);
        nExit = static_cast<int>(dwExit);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    SetEnvironmentVariableW(CHILD_VARIABLE, nullptr);
    return nExit;
}

} // namespace

int RunTestFromDeepFolder(const char* pszFilter)
{
    const std::wstring wstrSelf = ProgramPath();
    const std::wstring wstrName = wstrSelf.substr(wstrSelf.rfind(L'\\') + 1);
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    std::wstring wstrFolder = wszTemp;
    std::vector<std::wstring> vecFolders;
    while (wstrFolder.size() + wstrName.size() < DEEP_PATH_LENGTH) {
        size_t nRoom = DEEP_PATH_LENGTH - wstrName.size() - wstrFolder.size() - 1;
        wchar_t cLetter = static_cast<wchar_t>(L'a' + vecFolders.size());
        wstrFolder += std::wstring(nRoom < FOLDER_NAME_LENGTH ? nRoom : FOLDER_NAME_LENGTH, cLetter) + L"\\";
        CreateDirectoryW(wstrFolder.c_str(), nullptr);
        vecFolders.push_back(wstrFolder);
    }
    const std::wstring wstrCopy = wstrFolder + wstrName;
    int nExit = -1;
    if (wstrCopy.size() == DEEP_PATH_LENGTH && CopyFileW(wstrSelf.c_str(), wstrCopy.c_str(), FALSE))
        nExit = RunChild(wstrCopy, pszFilter);
    DeleteFileW(wstrCopy.c_str());
    for (auto it = vecFolders.rbegin(); it != vecFolders.rend(); ++it)
        RemoveDirectoryW(it->c_str());
    return nExit;
}

bool IsDeepFolderChild()
{
    return GetEnvironmentVariableW(CHILD_VARIABLE, nullptr, 0) != 0;
}
