/*
 * Converts between wide text and UTF-8 or the ANSI code page through the Windows conversion calls.
 * unicode_2_utf8 fills a buffer of the caller's; the other functions ask for the needed size
 * first, convert into a temporary vector and return a string that ends at the first zero.
 */
#include "ConfGlobalUtil.h"

#include "ConfTrace.h"

#include <windows.h>

#include <vector>

int unicode_2_utf8(const wchar_t* pwszSrc, char* pszDest, int nDestSize)
{
    if (pwszSrc == nullptr || pszDest == nullptr)
        return 0;

    int nUnits = lstrlenW(pwszSrc);
    // A room of 0 bytes would turn the conversion into a size query, so the
    // text must leave space for at least one byte and the terminator.
    int nRoom = nDestSize - 1;
    int nBytes = 0;
    if (nUnits > 0 && nRoom > 0)
        nBytes = WideCharToMultiByte(CP_UTF8, 0, pwszSrc, nUnits, pszDest, nRoom, nullptr, nullptr);
    if (nBytes > 0) {
        // The conversion got an explicit length and so writes no terminator itself; nBytes is at
        // most nDestSize - 1, which leaves room for it.
        pszDest[nBytes] = '\0';
        return 0;
    }

    // An empty source ends here too: it gives -1 and an empty buffer.
    if (nDestSize >= 1)
        pszDest[0] = '\0';
    TRACE_DTL("unicode_2_utf8 ConfGlobalUtil, utf8_str=" << (nDestSize >= 1 ? pszDest : ""));
    return -1;
}

std::string wstring_2_utf8(const std::wstring& wstrText)
{
    // Length -1 makes the count include the terminator, so empty text needs 1 and a result of 0
    // means failure.
    int nBytes = WideCharToMultiByte(CP_UTF8, 0, wstrText.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (nBytes <= 0)
        return std::string();
    std::vector<char> buffer(nBytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wstrText.c_str(), -1, buffer.data(), nBytes, nullptr, nullptr);
    return std::string(buffer.data());
}

std::wstring utf8_2_wstring(const std::string& strText)
{
    int nUnits = MultiByteToWideChar(CP_UTF8, 0, strText.c_str(), -1, nullptr, 0);
    if (nUnits <= 0)
        return std::wstring();
    std::vector<wchar_t> buffer(nUnits, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, strText.c_str(), -1, buffer.data(), nUnits);
    return std::wstring(buffer.data());
}

std::string unicode_2_ansi(const wchar_t* pwszText)
{
    if (pwszText == nullptr)
        return std::string();
    int nBytes = WideCharToMultiByte(CP_ACP, 0, pwszText, -1, nullptr, 0, nullptr, nullptr);
    if (nBytes <= 0)
        return std::string();
    std::vector<char> buffer(nBytes + 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, pwszText, -1, buffer.data(), nBytes, nullptr, nullptr);
    return std::string(buffer.data());
}
