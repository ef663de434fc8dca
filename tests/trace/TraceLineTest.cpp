// The line form that every trace site produces.
#include "ConfTrace.h"
#include "SafeString.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The number and the bool stream as "7" and "1", so the tests look for "value 7 1" at the end of
// this line.
struct Sample {
    void Method() { TRACE_INF("Sample::Method ==> value " << 7 << " " << true); }
};

// The two wide characters lie outside ASCII, so this line shows how wide text is converted on its
// way to the file.
void FreeFunction() { TRACE_ERR("free ==> " << std::wstring(L"\u4e2d\u6587")); }

// A line written from inside a lambda, as a helper that calls it writes the
// caller's line.
struct Caller {
    template <typename Line>
    static void Run(Line writeLine)
    {
        writeLine();
    }
    void Method(int nValue)
    {
        // The macro expands inside the lambda and runs while Run is on the stack, yet the line
        // must carry the name of Method, not of Run or the lambda.
        Run([nValue] { TRACE_ERR("Caller::Method ==> failed " << nValue); });
    }
};

} // namespace

TEST(TraceLine, ShortFormNamesTheQualifiedFunctionAndLine)
{
    // The capture has to exist before the traced call, since it sets the level, the line form and
    // the file that Lines() reads back.
    TraceCapture trace(3, 1);
    Sample().Method();
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(2, lines[0].nLevel);
    // Position 0 pins the prefix to the very start of the line; the search stops at the open
    // parenthesis, so the parameter text is left unchecked.
    EXPECT_EQ(0u, lines[0].strText.find("[CLIENT::ConfCommon]{anonymous}::Sample::Method("));
    EXPECT_NE(std::string::npos, lines[0].strText.find(")... Sample::Method ==> value 7 1"));
}

TEST(TraceLine, LongFormStartsWithFileAndLineAndWritesWideTextAsUtf8)
{
    TraceCapture trace(3, 0);
    FreeFunction();
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(0, lines[0].nLevel);
    EXPECT_EQ(0u, lines[0].strText.find("[TraceLineTest.cpp: "));
    // Searching from the closing bracket on leaves the line number out, so moving code in this
    // file does not break the test. The six escaped bytes are the UTF-8 form of U+4E2D and U+6587.
    EXPECT_NE(std::string::npos, lines[0].strText.find("] [CLIENT::ConfCommon]{anonymous}::FreeFunction()... free ==> \xe4\xb8\xad\xe6\x96\x87"));
}

TEST(TraceLine, LineFromALambdaNamesTheEnclosingFunction)
{
    TraceCapture trace(3, 1);
    Caller().Method(5);
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(0u, lines[0].strText.find("[CLIENT::ConfCommon]{anonymous}::Caller::Method(")) << lines[0].strText;
    EXPECT_NE(std::string::npos, lines[0].strText.find(")... Caller::Method ==> failed 5"));
}

// One body serving twin operations writes under the name each twin gives,
// in both forms, and only when the level asks for it.
TEST(TraceLine, NamedLineCarriesTheOperationGiven)
{
    const char* const pszTwin = "Twin::OutputSide";
    {
        TraceCapture trace(3, 1);
        TRACE_INF_AS(pszTwin, "Twin::OutputSide ==> count " << 2);
        TRACE_ERR_AS("Twin::InputSide", "failed");
        std::vector<TraceLine> lines = trace.Lines();
        ASSERT_EQ(2u, lines.size());
        EXPECT_EQ(2, lines[0].nLevel);
        EXPECT_EQ(0u, lines[0].strText.find("[CLIENT::ConfCommon]Twin::OutputSide(")) << lines[0].strText;
        EXPECT_EQ(1u, trace.WithMessage("Twin::OutputSide ==> count 2").size());
        EXPECT_EQ(0, lines[1].nLevel);
        EXPECT_EQ(0u, lines[1].strText.find("[CLIENT::ConfCommon]Twin::InputSide(")) << lines[1].strText;
    }
    {
        // At level 0 the information line (level 2) is dropped and the error line (level 0) still
        // passes. The inner scopes end the first capture before this one starts.
        TraceCapture trace(0, 0);
        TRACE_INF_AS(pszTwin, "dropped");
        TRACE_ERR_AS(pszTwin, "kept");
        std::vector<TraceLine> lines = trace.Lines();
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(0u, lines[0].strText.find("[TraceLineTest.cpp: ")) << lines[0].strText;
        EXPECT_NE(std::string::npos, lines[0].strText.find("] [CLIENT::ConfCommon]Twin::OutputSide()... kept"));
    }
}

TEST(TraceLine, SitesAboveTheTraceLevelWriteNothing)
{
    // Level 1 lies between the two sites: Sample::Method writes at 2 and is dropped, FreeFunction
    // writes at 0 and stays.
    TraceCapture trace(1, 1);
    Sample().Method();
    FreeFunction();
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ(0, lines[0].nLevel);
}

TEST(TraceLine, EveryLineIsGivenTheClientTerminalKind)
{
    for (int nFileLine : {1, 0}) {
        TraceCapture trace(3, nFileLine);
        MC_Text_Stream stream;
        BeginTraceLine(stream, "Sample.cpp", 12, "void Sample::Method()");
        EXPECT_EQ(4, stream.phone_term()) << nFileLine;
    }
}

TEST(TraceLine, StreamKeepsAtMost1023Bytes)
{
    MC_Text_Stream stream;
    std::string strLong(2000, 'x');
    // 2000 bytes already exceed the limit, so the first insertion is cut to 1023 and "tail" adds
    // nothing.
    stream << strLong << "tail";
    EXPECT_EQ(1023u, stream.length());
    EXPECT_EQ(std::string(1023, 'x'), stream.c_str());
}

TEST(TraceLine, QualifiedNameOfPrettyFunctions)
{
    EXPECT_EQ("CAudioCtrl::OnComCmd", QualifiedFunctionName("virtual int CAudioCtrl::OnComCmd(unsigned int, unsigned int)"));
    // A destructor has no return type, and its tilde must stay in the name.
    EXPECT_EQ("CAudioCtrl::~CAudioCtrl", QualifiedFunctionName("virtual CAudioCtrl::~CAudioCtrl()"));
    EXPECT_EQ("CAudioSDK::CAudioSDK", QualifiedFunctionName("CAudioSDK::CAudioSDK()"));
    // The "::" of the return type must not be taken for part of the function's name.
    EXPECT_EQ("GetExeDirectory", QualifiedFunctionName("std::wstring GetExeDirectory()"));
}

TEST(SafeString, CopiesThatDoNotFitLeaveTheDestinationEmpty)
{
    char szDest[8] = "old";
    // Eight characters need nine bytes with the terminator, so the copy fails and even the earlier
    // "old" is gone; seven characters fill the buffer exactly.
    EXPECT_EQ(SAFE_STR_ERANGE, conf_strncpy_s(szDest, sizeof(szDest), "12345678", 8));
    EXPECT_STREQ("", szDest);
    EXPECT_EQ(SAFE_STR_OK, conf_strncpy_s(szDest, sizeof(szDest), "1234567", 7));
    EXPECT_STREQ("1234567", szDest);
    // With SAFE_STR_TRUNCATE the copy keeps what fits, seven characters and the terminator, and
    // reports the cut instead of emptying the buffer.
    EXPECT_EQ(SAFE_STR_TRUNCATED, conf_strncpy_s(szDest, sizeof(szDest), "abcdefghij", SAFE_STR_TRUNCATE));
    EXPECT_STREQ("abcdefg", szDest);

    wchar_t wszDest[6] = L"ab";
    EXPECT_EQ(SAFE_STR_OK, conf_wcscat_s(wszDest, 6, L"cd"));
    EXPECT_STREQ(L"abcd", wszDest);
    // Four characters, two more and the terminator need seven places of six, so the text already
    // there is lost too. The same append then succeeds because it starts from an empty string.
    EXPECT_EQ(SAFE_STR_ERANGE, conf_wcscat_s(wszDest, 6, L"ef"));
    EXPECT_STREQ(L"", wszDest);
    EXPECT_EQ(SAFE_STR_OK, conf_wcscat_s(wszDest, 6, L"ef"));
    EXPECT_STREQ(L"ef", wszDest);
}
