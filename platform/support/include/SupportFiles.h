// The running program's folder, whole files, and a folder removed with all
// it holds.
#pragma once
#include <string>
#include <vector>

namespace support {

// The running program's path; empty when the platform cannot give it whole.
std::wstring ExePath();
// The folder of ExePath with a trailing backslash; empty without a path.
std::wstring ExeFolder();

// The file made anew with the bytes; false when it could not be written whole.
bool WriteTextFile(const std::wstring& wstrPath, const std::string& strBytes);
// UTF-16LE with a byte-order mark, as the client's ini files are.
bool WriteUtf16File(const std::wstring& wstrPath, const std::wstring& wstrText);
// The file's bytes into strBytes; false when it cannot be opened.
bool ReadWholeFile(const std::wstring& wstrPath, std::string& strBytes);
// The file's bytes; empty when it cannot be read.
std::string ReadTextFile(const std::wstring& wstrPath);
bool FileExists(const std::wstring& wstrPath);
// The names of the files (not the folders) of a folder (with or without its
// trailing backslash) that match the pattern, sorted.
std::vector<std::wstring> FilesIn(const std::wstring& wstrFolder, const wchar_t* pwszPattern = L"*");
// Removes the folder (with or without its trailing backslash), its files
// and its folders.
void RemoveTree(const std::wstring& wstrFolder);

} // namespace support
