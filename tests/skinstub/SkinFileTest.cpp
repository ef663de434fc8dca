// Opening skins: which files open, and what a layout file in error loses.
#include "SkinTestSupport.h"

#include "TestSupport.h"

#include <algorithm>

namespace {

const char kControl[] = "0 3 0 3  0 0 1 0 10  0 0 1 0 10  1 \"t\"";

std::string ControlLine(const std::string& strName, const std::string& strParent = "-")
{
    return "control Static " + strName + " " + strParent + " " + kControl + "\n";
}

class SkinFile : public ::testing::Test {
protected:
    void SetUp() override { zorvi_sim_reset(); }
    OwnerWindow m_owner;
};

TEST_F(SkinFile, OpensOnlyWhenBothFilesCanBeRead)
{
    TempFolder folder;
    std::wstring wstrDui = folder.Path() + L"a.dui";
    std::wstring wstrSkn = folder.Path() + L"a.skn";
    ASSERT_TRUE(WriteTextFile(wstrDui, "layout"));
    EXPECT_EQ(nullptr, _OpenSkinW(wstrDui.c_str(), wstrSkn.c_str(), 0, 0, 0));
    EXPECT_EQ(nullptr, _OpenSkinW(wstrSkn.c_str(), wstrDui.c_str(), 0, 0, 0));
    EXPECT_EQ(nullptr, _OpenSkinW(wstrDui.c_str(), folder.Path().c_str(), 0, 0, 0));
    EXPECT_EQ(nullptr, _OpenSkinW(nullptr, wstrDui.c_str(), 0, 0, 0));
    ASSERT_TRUE(WriteTextFile(wstrSkn, "skin"));
    // Content in error still opens the skin; it only loses layouts.
    void* pRes = _OpenSkinW(wstrDui.c_str(), wstrSkn.c_str(), 0, 0, 0);
    EXPECT_NE(nullptr, pRes);
    EXPECT_NE(std::string::npos, Diagnostics().find("a.dui:1: a layout line has a name and four numbers"))
        << Diagnostics();
    EXPECT_NE(std::string::npos, Diagnostics().find("a.skn:1: line ignored: skin")) << Diagnostics();
    EXPECT_EQ(nullptr, CreateForm(pRes, L"layout", m_owner.Handle()));
}

struct BadLine {
    const char* pszLine;
    const char* pszDiagnostic;
};

// Each line in error drops the layout it stands in, and only that one.
TEST_F(SkinFile, ALineInErrorDropsItsLayoutOnly)
{
    const std::string strTail = std::string(" ") + kControl;
    const BadLine kCases[] = {
        {"control Static x - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1", "a control line has 20 fields, this one 19"},
        {"control Static x - 0 3 0 3 0 0 1 0 1z 0 0 1 0 10 1 \"t\"", "a position value is not a 32-bit number: 1z"},
        {"control Static x - 0 3 0 3 0 0 1 0 2147483648 0 0 1 0 10 1 \"t\"", "not a 32-bit number: 2147483648"},
        {"control Static x - x3 3 0 3 0 0 1 0 10 0 0 1 0 10 1 \"t\"", "H is not a 32-bit number: x3"},
        {"control Static x nobody 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1 \"t\"", "the parent nobody is not listed before"},
        {"control Static ok - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1 \"t\"", "a second control named ok"},
        {"control Static x - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 2 \"t\"", "visible is 0 or 1: 2"},
        {"control Static x - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1 t", "the text must be quoted: t"},
        {"control Static x - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1 \"t", "unterminated text"},
        {"control \"Static\" x - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1 \"t\"", "the class must be a bare word"},
        {"widget Static x", "unknown line: widget"},
    };
    for (const BadLine& bad : kCases) {
        SCOPED_TRACE(bad.pszLine);
        zorvi_sim_reset();
        std::string strFile = "layout First 0 0 100 50\n" + ControlLine("a") + "layout Bad 0 0 10 10\n" +
                              ControlLine("ok") + bad.pszLine + "\n" + ControlLine("after") +
                              "layout Last 0 0 100 50\n" + ControlLine("b");
        void* pRes = OpenSkinText(strFile);
        ASSERT_NE(nullptr, pRes);
        EXPECT_EQ(nullptr, CreateForm(pRes, L"Bad", m_owner.Handle()));
        EXPECT_NE(nullptr, CreateForm(pRes, L"First", m_owner.Handle()));
        EXPECT_NE(nullptr, CreateForm(pRes, L"Last", m_owner.Handle()));
        std::string strDiag = Diagnostics();
        EXPECT_NE(std::string::npos, strDiag.find("t.dui:5: ")) << strDiag;
        EXPECT_NE(std::string::npos, strDiag.find(bad.pszDiagnostic)) << strDiag;
        EXPECT_NE(std::string::npos, strDiag.find("; layout Bad dropped")) << strDiag;
        // One line per error: the rest of the dropped layout is not read.
        EXPECT_EQ(1, std::count(strDiag.begin(), strDiag.end(), '\n')) << strDiag;
    }
}

TEST_F(SkinFile, LayoutLinesInError)
{
    const BadLine kCases[] = {
        {"layout Bad 0 0 10", "a layout line has a name and four numbers; this layout dropped"},
        {"layout Bad 0 0 10 1.5", "bottom is not a 32-bit number: 1.5"},
        {"layout First 0 0 10 10", "a second layout named First dropped"},
    };
    for (const BadLine& bad : kCases) {
        SCOPED_TRACE(bad.pszLine);
        zorvi_sim_reset();
        void* pRes = OpenSkinText("layout First 0 0 100 50\n" + ControlLine("a") + bad.pszLine + "\n" +
                                  ControlLine("x") + "layout Last 0 0 100 50\n" + ControlLine("b"));
        ASSERT_NE(nullptr, pRes);
        void* pFirst = CreateForm(pRes, L"First", m_owner.Handle());
        ASSERT_NE(nullptr, pFirst);
        short nCount = 0;
        CallAt(pFirst, pos::kFormGetChildCount, &nCount);
        EXPECT_EQ(1, nCount); // the first layout of the name is kept as it was
        EXPECT_NE(nullptr, CreateForm(pRes, L"Last", m_owner.Handle()));
        EXPECT_NE(std::string::npos, Diagnostics().find(bad.pszDiagnostic)) << Diagnostics();
    }
    zorvi_sim_reset();
    EXPECT_NE(nullptr, OpenSkinText(ControlLine("orphan")));
    EXPECT_NE(std::string::npos, Diagnostics().find("t.dui:1: a control line outside a layout")) << Diagnostics();
}

// A byte-order mark, CR LF line ends, comments, blanks, escapes and UTF-8 text.
TEST_F(SkinFile, TextsAndLineForms)
{
    std::string strFile = "\xEF\xBB\xBF# comment\r\n\r\n   \t\r\nlayout L 0 0 100 50\r\n"
                          "control Button b1 - 0 3 0 3 0 0 1 0 10 0 0 1 0 10 0 \"say \\\"hi\\\" \\\\ \xC3\xBC\"\r\n"
                          "control Static s2 b1 0 3 0 3 0 0 1 0 10 0 0 1 0 10 1 \"\"\r\n";
    void* pRes = OpenSkinText(strFile);
    ASSERT_NE(nullptr, CreateForm(pRes, L"L", m_owner.Handle()));
    EXPECT_EQ("", Diagnostics());
    ZorviSimCtrlState state = {};
    ASSERT_EQ(0, zorvi_sim_get_state("b1", &state));
    EXPECT_STREQ("say \"hi\" \\ \xC3\xBC", state.szText);
    EXPECT_STREQ("Button", state.szClass);
    EXPECT_FALSE(state.bVisible);
    wchar_t wsz[64] = {0};
    GetWindowTextW(state.hWnd, wsz, 64);
    EXPECT_EQ(L"say \"hi\" \\ \u00FC", std::wstring(wsz));
    ASSERT_EQ(0, zorvi_sim_get_state("s2", &state));
    EXPECT_STREQ("", state.szText);
    EXPECT_TRUE(IsChild(zorvi_sim_find_window("b1"), state.hWnd));
}

} // namespace
