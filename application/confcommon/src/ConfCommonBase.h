// OEM parameters, the configuration file and language folder codes.
#pragma once
#include <string>

// An integer of the OEM file beside the host executable; 0 when absent.
int GetOemcParams(const wchar_t* lpszSection, const wchar_t* lpszParams);
// "config_file_directory" of section "loginfo" into a 128-unit buffer.
wchar_t* GetStrOemcParams(wchar_t* pwszBuffer);
// Full path of "config.ini" (folder created and seeded when missing), or empty.
std::wstring GetConfigFilePath();
// The expansion of "%appdata%".
std::wstring GetAppDataPath();

std::wstring ReadStrConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey);
void WriteStrConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey, const wchar_t* pwszValue);
int ReadIntConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey);
void WriteIntConfigParams(const std::wstring& wstrSection, const std::wstring& wstrKey, int nValue);

// The language folder code of a Windows language id ("zh-CN", "en-US", ...).
std::wstring GetLanguageCode(int nLangID);
