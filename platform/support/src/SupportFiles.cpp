#include "SupportFiles.h"

#include <windows.h>

#include <algorithm>

namespace support {

std::wstring ExePath()
{
    wchar_t wszPath[MAX_PATH] = {0};
    DWORD n = GetModuleFileNameW(nullptr, wszPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return std::wstring();
    return std::wstring(wszPath, n);
}

std::wstring ExeFolder()
{
    const std::wstring wstrPath = ExePath();
    return wstrPath.substr(0, wstrPath.find_last_of(L"\\/") + 1);
}

bool WriteTextFile(const std::wstring& wstrPath, const std::string& strBytes)
{
    HANDLE h = CreateFileW(wstrPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD dwWritten = 0;
    BOOL bOk = WriteFile(h, strBytes.data(), static_cast<DWORD>(strBytes.size()), &dwWritten, nullptr);
    CloseHandle(h);
    return bOk && dwWritten == strBytes.size();
}

bool WriteUtf16File(const std::wstring& wstrPath, const std::wstring& wstrText)
{
    std::string strBytes("\xFF\xFE", 2);
    for (wchar_t wch : wstrText) {
        strBytes.push_back(static_cast<char>(wch & 0xFF));
        strBytes.push_back(static_cast<char>((wch >> 8) & 0xFF));
    }
    return WriteTextFile(wstrPath, strBytes);
}

bool ReadWholeFile(const std::wstring& wstrPath, std::string& strBytes)
{
    HANDLE h = CreateFileW(wstrPath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    strBytes.clear();
    char buf[4096];
    DWORD dwRead = 0;
    while (ReadFile(h, buf, sizeof(buf), &dwRead, nullptr) && dwRead > 0)
        strBytes.append(buf, dwRead);
    CloseHandle(h);
    return true;
}

std::string ReadTextFile(const std::wstring& wstrPath)
{
    std::string strBytes;
    ReadWholeFile(wstrPath, strBytes);
    return strBytes;
}

bool FileExists(const std::wstring& wstrPath)
{
    return GetFileAttributesW(wstrPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> FilesIn(const std::wstring& wstrFolder, const wchar_t* pwszPattern)
{
    std::wstring wstrDir = wstrFolder;
    if (!wstrDir.empty() && wstrDir.back() != L'\\')
        wstrDir += L'\\';
    std::vector<std::wstring> vecNames;
    WIN32_FIND_DATAW fd;
    HANDLE hFind = FindFirstFileW((wstrDir + pwszPattern).c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return vecNames;
    do {
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            vecNames.push_back(fd.cFileName);
    } while (FindNextFileW(hFind, &fd));
    FindClose(hFind);
    std::sort(vecNames.begin(), vecNames.end());
    return vecNames;
}

void RemoveTree(const std::wstring& wstrFolder)
{
    std::wstring wstrDir = wstrFolder;
    if (!wstrDir.empty() && wstrDir.back() == L'\\')
        wstrDir.pop_back();
    WIN32_FIND_DATAW fd;
    HANDLE hFind = FindFirstFileW((wstrDir + L"\\*").c_str(), &fd);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring wstrName = fd.cFileName;
            if (wstrName == L"." || wstrName == L"..")
                continue;
            const std::wstring wstrChild = wstrDir + L"\\" + wstrName;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(wstrChild);
            else
                DeleteFileW(wstrChild.c_str());
        } while (FindNextFileW(hFind, &fd));
        FindClose(hFind);
    }
    RemoveDirectoryW(wstrDir.c_str());
}

} // namespace support
