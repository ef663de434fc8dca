// Language texts read by key from a language file, and language folder codes.
#include "ConfCommonBase.h"
#include "ConfResourceMgr.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Checks how texts are read by section and key from a language file on disk, and how language ids
// map to folder codes. The fixture writes Audio.elp into a temporary folder, presents its own
// two-string struct as the host's manager and gets from it the TextResource its tests read.
// Results are judged by the returned text and by captured trace lines, so a TraceCapture has to
// exist before the read it watches. The language code table needs no fixture.
const wchar_t* const SECTION = L"ConfAudioDUI_Text";

// The host's text-resource manager as the host lays it out: two wide strings,
// the second the language folder.
struct HostTextResourceMgr {
    std::wstring wstrFirst;
    std::wstring wstrLanguagePath;
};
// Manager() casts one struct to the other, so they must match. Only the sizes are compared here;
// the order of the two strings has to be kept by hand.
static_assert(sizeof(HostTextResourceMgr) == sizeof(TextResourceMgr), "shared layout");

std::string FailedReadLine(const std::string& strKey)
{
    return "GetResInfo  failed! section name: ConfAudioDUI_Text, key name: " + strKey;
}

class LanguageText : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_host.wstrFirst = L"unused by the component";
        m_host.wstrLanguagePath = m_folder.Path();
        std::string strValue300(300, 'v');
        // The backslash is character 259 and the n character 260, so a cut at 259 separates them.
        std::string strCutEscape = std::string(258, 'x') + "\\nrest";
        // In the file itself TwoLines has one backslash before the n and DoubleBackslash has two.
        // Plain stands in both sections to show that the section decides.
        ASSERT_TRUE(WriteTextFile(m_folder.Path() + L"Audio.elp",
                                  "[ConfAudioDUI_Text]\r\n"
                                  "TwoLines=first\\nsecond\r\n"
                                  "DoubleBackslash=a\\\\nb\r\n"
                                  "Empty=\r\n"
                                  "Plain=Microphone\r\n"
                                  "Long=" + strValue300 + "\r\n"
                                  "CutEscape=" + strCutEscape + "\r\n"
                                  "[Other]\r\n"
                                  "Plain=other section\r\n"));
        m_pResource = Manager()->CreateTextResource(L"Audio");
        ASSERT_NE(nullptr, m_pResource);
    }
    // The fixture owns the resource. Its pointer starts as nullptr, so the delete also works when
    // an assertion ended SetUp early.
    void TearDown() override { delete m_pResource; }

    TextResourceMgr* Manager() { return reinterpret_cast<TextResourceMgr*>(&m_host); }

    TempFolder m_folder;
    HostTextResourceMgr m_host;
    TextResource* m_pResource = nullptr;
};

} // namespace

TEST_F(LanguageText, ResourceNamesTheLanguageFolderFile)
{
    EXPECT_EQ(m_folder.Path() + L"Audio.elp", m_pResource->GetPath());
    // The file is not opened when the resource is made.
    TextResource* pOther = Manager()->CreateTextResource(L"Video");
    EXPECT_EQ(m_folder.Path() + L"Video.elp", pOther->GetPath());
    EXPECT_FALSE(FileExists(pOther->GetPath()));
    delete pOther;
}

TEST_F(LanguageText, ReadsValuesAndTurnsEscapesIntoLineFeeds)
{
    TraceCapture trace(3);
    EXPECT_EQ(L"Microphone", m_pResource->GetResInfo(SECTION, L"Plain"));
    EXPECT_EQ(L"other section", m_pResource->GetResInfo(L"Other", L"Plain"));
    EXPECT_EQ(L"first\nsecond", m_pResource->GetResInfo(SECTION, L"TwoLines"));
    // Only the second backslash pairs with the n; the first stays in the text.
    EXPECT_EQ(L"a\\\nb", m_pResource->GetResInfo(SECTION, L"DoubleBackslash"));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST_F(LanguageText, LongValueIsCutTo259Characters)
{
    EXPECT_EQ(std::wstring(259, L'v'), m_pResource->GetResInfo(SECTION, L"Long"));
    // The limit cuts the escape after its backslash, which stays alone.
    EXPECT_EQ(std::wstring(258, L'x') + L"\\", m_pResource->GetResInfo(SECTION, L"CutEscape"));
}

TEST_F(LanguageText, UnreadableTextsAreEmptyWithAnErrorLine)
{
    TraceCapture trace(3);
    // A key without a value ends like an absent one: empty text and a level 0 line.
    EXPECT_EQ(L"", m_pResource->GetResInfo(SECTION, L"Empty"));
    EXPECT_EQ(L"", m_pResource->GetResInfo(SECTION, L"Absent"));
    std::vector<TraceLine> lines = trace.Lines();
    ASSERT_EQ(2u, lines.size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage(FailedReadLine("Empty")).size());
    EXPECT_EQ(1u, trace.WithMessage(FailedReadLine("Absent")).size());
    EXPECT_EQ(0, lines[0].nLevel);
    EXPECT_EQ(0, lines[1].nLevel);
    EXPECT_NE(std::string::npos, lines[0].strText.find("[CLIENT::ConfCommon]TextResource::GetResInfo("));

    TextResource missing(m_folder.Path() + L"Missing.elp");
    trace.Clear();
    EXPECT_EQ(L"", missing.GetResInfo(SECTION, L"Plain"));
    EXPECT_EQ(1u, trace.WithMessage(FailedReadLine("Plain")).size()) << trace.Dump();
}

TEST_F(LanguageText, EmptySectionWarnsAndEmptyKeyIsSilent)
{
    TraceCapture trace(3);
    EXPECT_EQ(L"", m_pResource->GetResInfo(L"", L"Plain"));
    EXPECT_EQ(1, trace.SingleLineLevel("TextResource::GetResInfo ==> section is empty string!")) << trace.Dump();

    trace.Clear();
    EXPECT_EQ(L"", m_pResource->GetResInfo(SECTION, L""));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST_F(LanguageText, Utf16FileKeepsCharactersOutsideTheCodePage)
{
    std::wstring wstrText = L"\xFEFF[ConfAudioDUI_Text]\r\nTitle=\u97f3\u9891\\n\u8bbe\u7f6e\r\n";
    // The length is passed explicitly because ASCII characters in UTF-16 contain zero bytes, which
    // would end a C string.
    std::string strBytes(reinterpret_cast<const char*>(wstrText.data()), wstrText.size() * sizeof(wchar_t));
    // Replaces the file from SetUp after the resource was made; the same resource must return the
    // new text.
    ASSERT_TRUE(WriteTextFile(m_folder.Path() + L"Audio.elp", strBytes));
    EXPECT_EQ(L"\u97f3\u9891\n\u8bbe\u7f6e", m_pResource->GetResInfo(SECTION, L"Title"));
}

TEST(LanguageCode, TableOfLanguageIds)
{
    // The ids 0, -1 and 3082 give en-US just like 1033, although 1034 gives es. The code pt_BR has
    // an underscore where the others use a hyphen.
    const struct {
        int nLangID;
        const wchar_t* pwszCode;
    } cases[] = {
        {2052, L"zh-CN"}, {1028, L"zh-TW"}, {1034, L"es"},    {1036, L"fr-FR"}, {1040, L"it"},
        {2070, L"pt"},    {1045, L"pl-PL"}, {1046, L"pt_BR"}, {1049, L"ru-RU"}, {1054, L"th"},
        {1055, L"tr-TR"}, {1033, L"en-US"}, {3082, L"en-US"}, {0, L"en-US"},    {-1, L"en-US"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pwszCode, GetLanguageCode(c.nLangID)) << c.nLangID;
}
