// Conversions between wide text and UTF-8.
#pragma once
#include <cstddef>
#include <string>

namespace support {

std::string ToUtf8(const std::wstring& wstr);
std::string ToUtf8(const wchar_t* pwsz, size_t nLength);
// Bytes that are not UTF-8 become replacement characters.
std::wstring FromUtf8(const std::string& str);
// Empty for text that is not UTF-8.
std::wstring FromStrictUtf8(const std::string& str);

} // namespace support
