// Small file helpers of the demo host.
#pragma once
#include <string>

namespace demo {

// A path in the temporary folder; any old file of that name is deleted.
std::wstring FreshTempFile(const wchar_t* pszName);
// Copies the file's bytes to standard output, or prints pszMissing when it
// cannot be opened.
void PrintFile(const std::wstring& wstrPath, const char* pszMissing);

} // namespace demo
