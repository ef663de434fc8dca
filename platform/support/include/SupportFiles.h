// The running program's folder, whole files, and a folder removed with all
// it holds.
#pragma once
#include <string>

namespace support {

// The running program's path; empty when the platform cannot give it whole.
std::wstring ExePath();
// The folder of ExePath with a trailing backslash; empty without a path.
std::wstring ExeFolder();

// The file made anew with the bytes; false when it could not be written whole.
bool WriteTextFile(const std::wstring& wstrPath, const std::string& strBytes);
// UTF-16LE with a byte-order mark, as the client's ini files are.
bool WriteUtf16File(const std::wstring& wstrPath, const std::wstring& wstrText);
// The file's bytes; empty when it cannot be read.
std::string ReadTextFile(const std::wstring& wstrPath);
bool FileExists(const std::wstring& wstrPath);
// Removes the folder (with or without its trailing backslash), its files
// and its folders.
void RemoveTree(const std::wstring& wstrFolder);

} // namespace support
