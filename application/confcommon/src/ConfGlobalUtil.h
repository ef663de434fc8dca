// Conversions between wide text and UTF-8 or ANSI bytes.
#pragma once
#include <string>

// Converts the whole source into pszDest (at most nDestSize - 1 bytes and a
// terminating zero), or nothing: a text that does not fit leaves the buffer
// empty. 0 on success (and for a null source or destination), -1 otherwise.
int unicode_2_utf8(const wchar_t* pwszSrc, char* pszDest, int nDestSize);
std::string wstring_2_utf8(const std::wstring& wstrText);
std::wstring utf8_2_wstring(const std::string& strText);
// The text in the system's ANSI code page (for log lines only).
std::string unicode_2_ansi(const wchar_t* pwszText);
