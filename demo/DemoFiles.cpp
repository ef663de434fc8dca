#include "DemoFiles.h"

#include <windows.h>
#include <cstdio>
#include <string>

namespace demo {

std::wstring FreshTempFile(const wchar_t* pszName)
{
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    std::wstring wstrPath = std::wstring(wszTemp) + pszName;
    DeleteFileW(wstrPath.c_str());
    return wstrPath;
}

bool FileExists(const std::wstring& wstrPath)
{
    return GetFileAttributesW(wstrPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool WriteUtf16File(const std::wstring& wstrPath, const std::wstring& wstrText)
{
    FILE* pFile = _wfopen(wstrPath.c_str(), L"wb");
    if (pFile == nullptr)
        return false;
    const std::wstring wstrBytes = L"\xFEFF" + wstrText;
    const bool bWritten = fwrite(wstrBytes.data(), sizeof(wchar_t), wstrBytes.size(), pFile) == wstrBytes.size();
    return fclose(pFile) == 0 && bWritten;
}

void PrintFile(const std::wstring& wstrPath, const char* pszMissing)
{
    FILE* pFile = _wfopen(wstrPath.c_str(), L"rb");
    if (pFile == nullptr) {
        printf("%s\n", pszMissing);
        return;
    }
    std::string strBytes;
    char szBuf[4096];
    size_t n;
    while ((n = fread(szBuf, 1, sizeof(szBuf), pFile)) > 0)
        strBytes.append(szBuf, n);
    fclose(pFile);
    // A UTF-16LE file (with its byte-order mark) is shown as UTF-8.
    if (strBytes.size() >= 2 && strBytes.compare(0, 2, "\xFF\xFE") == 0) {
        std::wstring wstrText(reinterpret_cast<const wchar_t*>(strBytes.data() + 2), (strBytes.size() - 2) / 2);
        int nBytes = WideCharToMultiByte(CP_UTF8, 0, wstrText.data(), static_cast<int>(wstrText.size()), nullptr, 0,
                                         nullptr, nullptr);
        std::string strUtf8(nBytes > 0 ? nBytes : 0, '\0');
        if (nBytes > 0)
            WideCharToMultiByte(CP_UTF8, 0, wstrText.data(), static_cast<int>(wstrText.size()), &strUtf8[0], nBytes,
                                nullptr, nullptr);
        strBytes = strUtf8;
    }
    fwrite(strBytes.data(), 1, strBytes.size(), stdout);
    fflush(stdout);
}

} // namespace demo
