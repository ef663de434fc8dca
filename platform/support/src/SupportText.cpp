#include "SupportText.h"

#include <windows.h>

namespace support {

namespace {

std::wstring Wide(const std::string& str, DWORD dwFlags)
{
    if (str.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, dwFlags, str.data(), static_cast<int>(str.size()), nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wstr(n, L'\0');
    MultiByteToWideChar(CP_UTF8, dwFlags, str.data(), static_cast<int>(str.size()), &wstr[0], n);
    return wstr;
}

} // namespace

std::string ToUtf8(const wchar_t* pwsz, size_t nLength)
{
    if (pwsz == nullptr || nLength == 0)
        return std::string();
    const int nUnits = static_cast<int>(nLength);
    int n = WideCharToMultiByte(CP_UTF8, 0, pwsz, nUnits, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::string();
    std::string str(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, pwsz, nUnits, &str[0], n, nullptr, nullptr);
    return str;
}

std::string ToUtf8(const std::wstring& wstr)
{
    return ToUtf8(wstr.data(), wstr.size());
}

std::wstring FromUtf8(const std::string& str)
{
    return Wide(str, 0);
}

std::wstring FromStrictUtf8(const std::string& str)
{
    return Wide(str, MB_ERR_INVALID_CHARS);
}

} // namespace support
