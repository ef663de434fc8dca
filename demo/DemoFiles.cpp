/*
 * Gives the demo a temporary path with no old file behind it, and prints a file whatever its
 * encoding.
 */
#include "DemoFiles.h"

#include "SupportText.h"

#include <windows.h>
#include <cstdio>
#include <string>

namespace demo {

std::wstring FreshTempFile(const wchar_t* pszName)
{
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    std::wstring wstrPath = std::wstring(wszTemp) + pszName;
    // Fails without effect when there is no such file.
    DeleteFileW(wstrPath.c_str());
    return wstrPath;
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
        // The mark's two bytes are skipped and the rest is counted in two-byte units: 10 bytes
        // give 4 units, and an odd last byte is dropped.
        strBytes = support::ToUtf8(reinterpret_cast<const wchar_t*>(strBytes.data() + 2), (strBytes.size() - 2) / 2);
    }
    fwrite(strBytes.data(), 1, strBytes.size(), stdout);
    fflush(stdout);
}

} // namespace demo
