// Trace library: a bounded text stream and the level-filtered line writer.
#pragma once
#include <string>

#ifdef MC_TRACE_BUILD
#define MC_TRACE_API __declspec(dllexport)
#else
#define MC_TRACE_API __declspec(dllimport)
#endif

// A 1024-byte text stream. Text beyond its capacity is dropped; the stream
// always stays terminated.
class MC_TRACE_API MC_Text_Stream {
public:
    enum { BUFFER_SIZE = 1024 };

    MC_Text_Stream();

    void set_phone_term(int nTerm);
    int phone_term() const;
    const char* c_str() const;
    unsigned length() const;

    MC_Text_Stream& operator<<(const char* psz);
    MC_Text_Stream& operator<<(const std::string& str);
    MC_Text_Stream& operator<<(const wchar_t* pwsz);      // written as UTF-8
    MC_Text_Stream& operator<<(const std::wstring& wstr); // written as UTF-8
    MC_Text_Stream& operator<<(char c);
    MC_Text_Stream& operator<<(unsigned char c);          // the byte itself, as a stream does
    MC_Text_Stream& operator<<(bool b);                   // 1 or 0
    MC_Text_Stream& operator<<(short n);
    MC_Text_Stream& operator<<(unsigned short n);
    MC_Text_Stream& operator<<(int n);
    MC_Text_Stream& operator<<(unsigned int n);
    MC_Text_Stream& operator<<(long n);
    MC_Text_Stream& operator<<(unsigned long n);
    MC_Text_Stream& operator<<(long long n);
    MC_Text_Stream& operator<<(unsigned long long n);
    MC_Text_Stream& operator<<(double d);
    MC_Text_Stream& operator<<(const void* p);            // eight hex digits

private:
    void Append(const char* psz, unsigned nLen);

    char m_szBuf[BUFFER_SIZE];
    unsigned m_nLen;
    int m_nTerm;
};

// Current trace level: a site of level L is written when L <= mc_trace_level().
extern "C" MC_TRACE_API int __cdecl mc_trace_level();
// Non-zero: lines carry the short form without the source file name.
extern "C" MC_TRACE_API int __cdecl mc_get_trace_file_line();
// Hands one finished line over to the trace store.
extern "C" MC_TRACE_API void __cdecl mc_trace_write(int nLevel, const MC_Text_Stream* pStream);
