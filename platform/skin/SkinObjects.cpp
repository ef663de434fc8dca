#include "SkinObjects.h"

namespace zorvi {

std::string Utf8(const std::wstring& wstr)
{
    if (wstr.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, wstr.data(), static_cast<int>(wstr.size()), nullptr, 0, nullptr, nullptr);
    std::string str(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wstr.data(), static_cast<int>(wstr.size()), &str[0], n, nullptr, nullptr);
    return str;
}

// Empty for text that is not UTF-8.
std::wstring Wide(const std::string& str)
{
    if (str.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, str.data(), static_cast<int>(str.size()), nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wstr(n, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, str.data(), static_cast<int>(str.size()), &wstr[0], n);
    return wstr;
}

} // namespace zorvi
