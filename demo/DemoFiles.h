// Small file helpers of the demo host.
#pragma once
#include <string>

namespace demo {

// A path in the temporary folder; any old file of that name is deleted.
std::wstring FreshTempFile(const wchar_t* pszName);
bool FileExists(const std::wstring& wstrPath);
// Writes the text as UTF-16LE with a byte-order mark, as the client's ini
// files are; false when the file cannot be written whole.
bool WriteUtf16File(const std::wstring& wstrPath, const std::wstring& wstrText);
// Copies the file's bytes to standard output, or prints pszMissing when it
// cannot be opened.
void PrintFile(const std::wstring& wstrPath, const char* pszMissing);

} // namespace demo
