#include "DemoFiles.h"

#include <windows.h>
#include <cstdio>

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

void PrintFile(const std::wstring& wstrPath, const char* pszMissing)
{
    FILE* pFile = _wfopen(wstrPath.c_str(), L"rb");
    if (pFile == nullptr) {
        printf("%s\n", pszMissing);
        return;
    }
    char szBuf[4096];
    size_t n;
    while ((n = fread(szBuf, 1, sizeof(szBuf), pFile)) > 0)
        fwrite(szBuf, 1, n, stdout);
    fclose(pFile);
    fflush(stdout);
}

} // namespace demo
