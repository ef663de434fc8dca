#include "TestSupport.h"

#include <windows.h>

#include <cstring>

namespace {

std::wstring UniqueName(const wchar_t* pwszPrefix)
{
    static LONG s_nCounter = 0;
    wchar_t wszName[64];
    swprintf(wszName, 64, L"%ls%lu_%ld", pwszPrefix, GetCurrentProcessId(), InterlockedIncrement(&s_nCounter));
    return wszName;
}

std::wstring TempDirectory()
{
    wchar_t wszTemp[MAX_PATH] = {0};
    GetTempPathW(MAX_PATH, wszTemp);
    return wszTemp;
}

} // namespace

TraceCapture::TraceCapture(int nTraceLevel, int nFileLine)
{
    m_wstrPath = TempDirectory() + UniqueName(L"amblex_trace_") + L".log";
    DeleteFileW(m_wstrPath.c_str());
    SetEnvironmentVariableW(L"MC_TRACE_FILE", m_wstrPath.c_str());
    SetEnvironmentVariableW(L"MC_TRACE_LEVEL", std::to_wstring(nTraceLevel).c_str());
    SetEnvironmentVariableW(L"MC_TRACE_FILE_LINE", std::to_wstring(nFileLine).c_str());
}

TraceCapture::~TraceCapture()
{
    SetEnvironmentVariableW(L"MC_TRACE_FILE", nullptr);
    SetEnvironmentVariableW(L"MC_TRACE_LEVEL", nullptr);
    SetEnvironmentVariableW(L"MC_TRACE_FILE_LINE", nullptr);
    DeleteFileW(m_wstrPath.c_str());
}

std::vector<TraceLine> TraceCapture::Lines() const
{
    std::vector<TraceLine> lines;
    std::string strAll = ReadTextFile(m_wstrPath);
    std::string::size_type nPos = 0;
    while (nPos < strAll.size()) {
        std::string::size_type nEnd = strAll.find('\n', nPos);
        if (nEnd == std::string::npos)
            nEnd = strAll.size();
        std::string strLine = strAll.substr(nPos, nEnd - nPos);
        std::string::size_type nTab = strLine.find('\t');
        if (nTab != std::string::npos)
            lines.push_back(TraceLine{atoi(strLine.substr(0, nTab).c_str()), strLine.substr(nTab + 1)});
        nPos = nEnd + 1;
    }
    return lines;
}

std::vector<TraceLine> TraceCapture::Find(const std::string& strFragment) const
{
    std::vector<TraceLine> found;
    for (const TraceLine& line : Lines())
        if (line.strText.find(strFragment) != std::string::npos)
            found.push_back(line);
    return found;
}

std::vector<TraceLine> TraceCapture::WithMessage(const std::string& strMessage) const
{
    std::vector<TraceLine> found;
    for (const TraceLine& line : Lines()) {
        std::string::size_type nMark = line.strText.find(")... ");
        if (nMark != std::string::npos && line.strText.substr(nMark + 5) == strMessage)
            found.push_back(line);
    }
    return found;
}

int TraceCapture::SingleLineLevel(const std::string& strMessage) const
{
    std::vector<TraceLine> found = WithMessage(strMessage);
    return found.size() == 1 ? found[0].nLevel : -1;
}

std::vector<std::string> TraceCapture::Messages() const
{
    std::vector<std::string> vecMessages;
    for (const TraceLine& line : Lines())
        vecMessages.push_back(line.strText.substr(line.strText.find(")... ") + 5));
    return vecMessages;
}

void TraceCapture::Clear()
{
    DeleteFileW(m_wstrPath.c_str());
}

std::string TraceCapture::Dump() const
{
    return ReadTextFile(m_wstrPath);
}

std::wstring AudioSkinFolder()
{
    return support::ExeFolder() + L"skin\\";
}

bool RunsAsTestCopy(const char* pszTest)
{
    char szCopy[64] = {0};
    DWORD dwLength = GetEnvironmentVariableA("AMBLEX_TEST_COPY", szCopy, sizeof(szCopy));
    return dwLength > 0 && dwLength < sizeof(szCopy) && strcmp(szCopy, pszTest) == 0;
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::wstring& wstrFolder)
{
    wchar_t wszBefore[MAX_PATH] = {0};
    GetCurrentDirectoryW(MAX_PATH, wszBefore);
    m_wstrBefore = wszBefore;
    m_bEntered = SetCurrentDirectoryW(wstrFolder.c_str()) != FALSE;
}

ScopedCurrentFolder::~ScopedCurrentFolder()
{
    SetCurrentDirectoryW(m_wstrBefore.c_str());
}

TempFolder::TempFolder()
{
    m_wstrPath = TempDirectory() + UniqueName(L"amblex_test_") + L"\\";
    CreateDirectoryW(m_wstrPath.c_str(), nullptr);
}

TempFolder::~TempFolder()
{
    RemoveTree(m_wstrPath);
}

std::wstring IniText(const IniSections& sections)
{
    std::wstring wstrText;
    for (const auto& section : sections) {
        wstrText += L"[" + section.first + L"]\r\n";
        for (const auto& key : section.second)
            wstrText += key.first + L"=" + key.second + L"\r\n";
    }
    return wstrText;
}

ScopedOemFile::ScopedOemFile() : m_wstrPath(support::ExeFolder() + L"oemc.ini")
{
    DeleteFileW(m_wstrPath.c_str());
}

ScopedOemFile::~ScopedOemFile()
{
    DeleteFileW(m_wstrPath.c_str());
}

void ScopedOemFile::Set(const std::wstring& wstrSection, const std::wstring& wstrKey, const std::wstring& wstrValue)
{
    m_values[wstrSection][wstrKey] = wstrValue;
    Rewrite();
}

void ScopedOemFile::Set(const std::wstring& wstrSection, const std::wstring& wstrKey, int nValue)
{
    Set(wstrSection, wstrKey, std::to_wstring(nValue));
}

void ScopedOemFile::Remove(const std::wstring& wstrSection, const std::wstring& wstrKey)
{
    auto it = m_values.find(wstrSection);
    if (it != m_values.end())
        it->second.erase(wstrKey);
    Rewrite();
}

void ScopedOemFile::WriteRaw(const std::string& strBytes)
{
    m_values.clear();
    WriteTextFile(m_wstrPath, strBytes);
}

void ScopedOemFile::Rewrite()
{
    IniSections sections;
    for (const auto& section : m_values)
        sections.push_back({section.first, IniKeys(section.second.begin(), section.second.end())});
    WriteUtf16File(m_wstrPath, IniText(sections));
}

ScopedDefaultConfig::ScopedDefaultConfig(const IniSections& sections) : m_wstrPath(support::ExeFolder() + L"config.ini")
{
    SetFileAttributesW(m_wstrPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    WriteUtf16File(m_wstrPath, IniText(sections));
}

ScopedDefaultConfig::~ScopedDefaultConfig()
{
    SetFileAttributesW(m_wstrPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(m_wstrPath.c_str());
}

std::wstring ScopedDefaultConfig::Stored(const std::wstring& wstrKey) const
{
    wchar_t wszValue[1024] = {0};
    GetPrivateProfileStringW(L"Audio", wstrKey.c_str(), L"", wszValue, 1024, m_wstrPath.c_str());
    return wszValue;
}

bool WriteLanguageFile(const std::wstring& wstrFolder, const IniKeys& texts)
{
    return WriteUtf16File(wstrFolder + L"Audio.elp", IniText({{L"ConfAudioDUI_Text", texts}}));
}

ScopedLanguageFolder::ScopedLanguageFolder(const IniKeys& texts)
{
    WriteLanguageFile(m_folder.Path(), texts);
}
