// Trace library stand-in. Configured by environment, read on every call:
//   MC_TRACE_LEVEL       highest level written (default 2)
//   MC_TRACE_FILE_LINE   value of mc_get_trace_file_line (default 1)
//   MC_TRACE_FILE        file to append "<level>\t<line>\n" to (UTF-8);
//                        standard error when unset.
#define MC_TRACE_BUILD
#include "mc_trace.h"

#include "SupportText.h"

#include <windows.h>
#include <cstdio>
#include <cstdint>
#include <cstring>

namespace {

int EnvInt(const wchar_t* pwszName, int nDefault)
{
    wchar_t wszValue[32] = {0};
    DWORD n = GetEnvironmentVariableW(pwszName, wszValue, 32);
    if (n == 0 || n >= 32)
        return nDefault;
    return _wtoi(wszValue);
}

void AppendToFile(const wchar_t* pwszPath, const std::string& strLine)
{
    // Opened per line with shared access, so several processes can append
    // and readers see each line at once.
    HANDLE hFile = CreateFileW(pwszPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return;
    DWORD dwWritten = 0;
    WriteFile(hFile, strLine.data(), static_cast<DWORD>(strLine.size()), &dwWritten, nullptr);
    CloseHandle(hFile);
}

} // namespace

MC_Text_Stream::MC_Text_Stream() : m_nLen(0), m_nTerm(0) { m_szBuf[0] = '\0'; }

void MC_Text_Stream::set_phone_term(int nTerm) { m_nTerm = nTerm; }
int MC_Text_Stream::phone_term() const { return m_nTerm; }
const char* MC_Text_Stream::c_str() const { return m_szBuf; }
unsigned MC_Text_Stream::length() const { return m_nLen; }

void MC_Text_Stream::Append(const char* psz, unsigned nLen)
{
    unsigned nRoom = BUFFER_SIZE - 1 - m_nLen;
    if (nLen > nRoom)
        nLen = nRoom;
    memcpy(m_szBuf + m_nLen, psz, nLen);
    m_nLen += nLen;
    m_szBuf[m_nLen] = '\0';
}

MC_Text_Stream& MC_Text_Stream::operator<<(const char* psz)
{
    if (psz != nullptr)
        Append(psz, static_cast<unsigned>(strlen(psz)));
    return *this;
}
MC_Text_Stream& MC_Text_Stream::operator<<(const std::string& str)
{
    Append(str.c_str(), static_cast<unsigned>(strlen(str.c_str())));
    return *this;
}
MC_Text_Stream& MC_Text_Stream::operator<<(const wchar_t* pwsz)
{
    if (pwsz != nullptr)
        *this << support::ToUtf8(pwsz, wcslen(pwsz));
    return *this;
}
MC_Text_Stream& MC_Text_Stream::operator<<(const std::wstring& wstr) { return *this << wstr.c_str(); }
MC_Text_Stream& MC_Text_Stream::operator<<(char c) { Append(&c, 1); return *this; }
MC_Text_Stream& MC_Text_Stream::operator<<(unsigned char c) { return *this << static_cast<char>(c); }
MC_Text_Stream& MC_Text_Stream::operator<<(bool b) { return *this << (b ? "1" : "0"); }

#define MC_TEXT_STREAM_NUMBER(TYPE, FORMAT, CAST)                   \
    MC_Text_Stream& MC_Text_Stream::operator<<(TYPE n)              \
    {                                                               \
        char szNum[40];                                             \
        snprintf(szNum, sizeof(szNum), FORMAT, static_cast<CAST>(n)); \
        return *this << szNum;                                      \
    }
MC_TEXT_STREAM_NUMBER(short, "%d", int)
MC_TEXT_STREAM_NUMBER(unsigned short, "%u", unsigned)
MC_TEXT_STREAM_NUMBER(int, "%d", int)
MC_TEXT_STREAM_NUMBER(unsigned int, "%u", unsigned)
MC_TEXT_STREAM_NUMBER(long, "%ld", long)
MC_TEXT_STREAM_NUMBER(unsigned long, "%lu", unsigned long)
MC_TEXT_STREAM_NUMBER(long long, "%lld", long long)
MC_TEXT_STREAM_NUMBER(unsigned long long, "%llu", unsigned long long)
MC_TEXT_STREAM_NUMBER(double, "%g", double)

MC_Text_Stream& MC_Text_Stream::operator<<(const void* p)
{
    char szNum[16];
    snprintf(szNum, sizeof(szNum), "%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)));
    return *this << szNum;
}

extern "C" int __cdecl mc_trace_level() { return EnvInt(L"MC_TRACE_LEVEL", 2); }

extern "C" int __cdecl mc_get_trace_file_line() { return EnvInt(L"MC_TRACE_FILE_LINE", 1); }

extern "C" void __cdecl mc_trace_write(int nLevel, const MC_Text_Stream* pStream)
{
    if (pStream == nullptr)
        return;
    char szLevel[16];
    snprintf(szLevel, sizeof(szLevel), "%d\t", nLevel);
    std::string strLine = std::string(szLevel) + pStream->c_str() + "\n";

    wchar_t wszPath[MAX_PATH] = {0};
    DWORD n = GetEnvironmentVariableW(L"MC_TRACE_FILE", wszPath, MAX_PATH);
    if (n > 0 && n < MAX_PATH)
        AppendToFile(wszPath, strLine);
    else
        fputs(strLine.c_str(), stderr);
}
