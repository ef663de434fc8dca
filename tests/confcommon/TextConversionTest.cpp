// Wide text to UTF-8 and back, and the executable's folder.
#include "ConfGlobalUtil.h"
#include "ExeDirectory.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Checks the conversions between wide text, UTF-8 and ANSI, and the lookup of the running
// program's folder. unicode_2_utf8 writes into a caller's buffer and answers with a number, so its
// tests wrap the destination in guard bytes and capture the trace to see both stray writes and the
// failure line. The other conversions return strings and are compared directly. The folder tests
// need the test program to be named confcommon_tests.exe.
const char* const FAILED_CONVERSION_LINE = "unicode_2_utf8 ConfGlobalUtil, utf8_str=";
const wchar_t CHINESE_CHAR = L'\u4e2d'; // three bytes in UTF-8
const char GUARD = '#';

// A destination of nSize bytes followed by guard bytes that must stay intact.
struct GuardedBuffer {
    // The destination bytes get the guard value too, so an untouched buffer can be told from one
    // that was emptied with a terminator.
    explicit GuardedBuffer(int nSize) : m_nSize(nSize) { std::memset(m_bytes, GUARD, sizeof(m_bytes)); }
    char* Data() { return m_bytes; }
    // Looks at the bytes from m_nSize up to 512. With size 0 that is the whole array; m_nSize has
    // to lie between 0 and 512.
    bool GuardIntact() const
    {
        for (size_t i = m_nSize; i < sizeof(m_bytes); ++i)
            if (m_bytes[i] != GUARD)
                return false;
        return true;
    }
    int m_nSize;
    char m_bytes[512];
};

struct FitCase {
    const char* pszName;
    std::wstring wstrText;
    int nDestSize;
    bool bFits;
};

} // namespace

TEST(Unicode2Utf8, ConvertsWholeTextOrNothing)
{
    // The terminator needs a byte of its own: 85 characters of three bytes make 255 and fit into
    // 256, while 126 + 2 = 128 bytes do not fit into 128. Empty text counts as a failure even
    // where its terminator would fit.
    const FitCase cases[] = {
        {"127 bytes into 128", std::wstring(127, L'a'), 128, true},
        {"128 bytes into 128", std::wstring(128, L'a'), 128, false},
        {"85 Chinese characters (255 bytes) into 256", std::wstring(85, CHINESE_CHAR), 256, true},
        {"86 Chinese characters (258 bytes) into 256", std::wstring(86, CHINESE_CHAR), 256, false},
        {"two-byte character across the limit", std::wstring(126, L'a') + L"\u00e9", 128, false},
        {"one character into 2", L"x", 2, true},
        {"one character into 1", L"x", 1, false},
        {"empty text", L"", 128, false},
        {"empty text into 1", L"", 1, false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TraceCapture trace(3);
        GuardedBuffer buffer(c.nDestSize);
        int nResult = unicode_2_utf8(c.wstrText.c_str(), buffer.Data(), c.nDestSize);
        EXPECT_TRUE(buffer.GuardIntact());
        if (c.bFits) {
            EXPECT_EQ(0, nResult);
            EXPECT_EQ(ToUtf8(c.wstrText), std::string(buffer.Data()));
            EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
        } else {
            EXPECT_EQ(-1, nResult);
            // A failed call leaves an empty string, not a cut one.
            EXPECT_EQ('\0', buffer.Data()[0]);
            EXPECT_EQ(3, trace.SingleLineLevel(FAILED_CONVERSION_LINE)) << trace.Dump();
        }
    }
}

TEST(Unicode2Utf8, SizeZeroWritesNothing)
{
    TraceCapture trace(3);
    GuardedBuffer buffer(0);
    EXPECT_EQ(-1, unicode_2_utf8(L"abc", buffer.Data(), 0));
    EXPECT_TRUE(buffer.GuardIntact());
    EXPECT_EQ(1u, trace.WithMessage(FAILED_CONVERSION_LINE).size()) << trace.Dump();
}

TEST(Unicode2Utf8, NullArgumentsGiveZeroWithoutWritingOrLogging)
{
    TraceCapture trace(3);
    GuardedBuffer buffer(16);
    // Null arguments give 0 just as a success does, so 0 alone does not prove that the buffer was
    // written.
    EXPECT_EQ(0, unicode_2_utf8(nullptr, buffer.Data(), 16));
    EXPECT_EQ(0, unicode_2_utf8(L"abc", nullptr, 16));
    EXPECT_TRUE(buffer.GuardIntact());
    EXPECT_EQ(GUARD, buffer.Data()[0]);
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST(Unicode2Utf8, FailedLineIsBelowDetailLevelSilent)
{
    TraceCapture trace(2);
    char szBuffer[4];
    // Eight characters and a terminator cannot fit into 4 bytes. The failure line has level 3,
    // which a capture at level 2 leaves out.
    EXPECT_EQ(-1, unicode_2_utf8(L"too long", szBuffer, sizeof(szBuffer)));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST(WstringToUtf8, ConvertsUpToTheFirstZeroUnit)
{
    EXPECT_EQ("", wstring_2_utf8(L""));
    EXPECT_EQ("abc", wstring_2_utf8(L"abc"));
    EXPECT_EQ("\xe4\xb8\xad\xe6\x96\x87 x", wstring_2_utf8(L"\u4e2d\u6587 x"));
    std::wstring wstrEmbedded(L"left");
    // The zero is appended separately because a string built from a plain literal would end at it.
    wstrEmbedded.push_back(L'\0');
    wstrEmbedded += L"right";
    EXPECT_EQ("left", wstring_2_utf8(wstrEmbedded));
    // A character outside the basic plane (a surrogate pair) is four bytes.
    EXPECT_EQ("\xf0\x9f\x8e\xa4", wstring_2_utf8(L"\U0001F3A4"));
}

TEST(Utf8ToWstring, DecodesUpToTheFirstZeroByte)
{
    EXPECT_EQ(L"", utf8_2_wstring(""));
    EXPECT_EQ(L"\u4e2d\u6587 Mic", utf8_2_wstring("\xe4\xb8\xad\xe6\x96\x87 Mic"));
    std::string strEmbedded("left");
    strEmbedded.push_back('\0');
    strEmbedded += "right";
    EXPECT_EQ(L"left", utf8_2_wstring(strEmbedded));
    std::wstring wstrDevice = L"Microphone (\u9ea6\u514b\u98ce \u00e9)";
    EXPECT_EQ(wstrDevice, utf8_2_wstring(wstring_2_utf8(wstrDevice)));
}

TEST(UnicodeToAnsi, ConvertsPlainText)
{
    EXPECT_EQ("Audio|Mic_Volume|80|C:\\x\\config.ini", unicode_2_ansi(L"Audio|Mic_Volume|80|C:\\x\\config.ini"));
    EXPECT_EQ("", unicode_2_ansi(L""));
    EXPECT_EQ("", unicode_2_ansi(nullptr));
}

TEST(ExeDirectory, IsTheRunningProgramsFolderWithTrailingBackslash)
{
    std::wstring wstrDir = GetExeDirectory();
    ASSERT_FALSE(wstrDir.empty());
    EXPECT_EQ(L'\\', wstrDir.back());
    EXPECT_EQ(support::ExeFolder(), wstrDir);
    EXPECT_TRUE(FileExists(wstrDir + L"confcommon_tests.exe"));
}

TEST(ExeDirectory, FullPathReadThatFillsTheBufferFails)
{
    std::wstring wstrFull = GetExeFilePath(260);
    ASSERT_FALSE(wstrFull.empty());
    EXPECT_EQ(GetExeDirectory() + L"confcommon_tests.exe", wstrFull);
    // A size equal to the path's length leaves no room for the terminator and must give an empty
    // result, not a cut path. One more is the smallest size that works: a path of 40 characters
    // needs 41.
    EXPECT_EQ(L"", GetExeFilePath(static_cast<unsigned long>(wstrFull.size())));
    EXPECT_EQ(wstrFull, GetExeFilePath(static_cast<unsigned long>(wstrFull.size() + 1)));
}
