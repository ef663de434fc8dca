#include "ExeDirectory.h"

#include <windows.h>

#include <vector>

namespace {
const unsigned long EXE_DIRECTORY_BUFFER_UNITS = 259;
} // namespace

std::wstring GetExeFilePath(unsigned long nBufferUnits)
{
    std::vector<wchar_t> buffer(nBufferUnits + 1, L'\0');
    DWORD dwLength = GetModuleFileNameW(nullptr, buffer.data(), nBufferUnits);
    if (dwLength == 0 || dwLength >= nBufferUnits)
        return std::wstring();
    return std::wstring(buffer.data(), dwLength);
}

std::wstring GetExeDirectory()
{
    std::wstring wstrPath = GetExeFilePath(EXE_DIRECTORY_BUFFER_UNITS);
    std::wstring::size_type nSlash = wstrPath.rfind(L'\\');
    if (nSlash == std::wstring::npos)
        return std::wstring();
    return wstrPath.substr(0, nSlash + 1);
}
