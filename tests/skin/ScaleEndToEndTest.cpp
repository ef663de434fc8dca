// The audio skin's layout scaled end to end, each setting in a child process
// of its own (the factor is fixed once per process): the desktop's DPI under
// the zoom scheme 1, and a larger desktop under the resolution rule; with the
// skin's pictures going through the image cache below the child's folder
// (the test program's), cold and warm.
#include "ChildProcess.h"
#include "ConfSkinImageCache.h"
#include "PictureFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

struct ChildResult {
    DWORD dwExitCode = 0;
    int nRate = -1;
    SIZE window = {0, 0};
    int nRecords = -1;
    int nViolations = -1;
    std::map<std::string, RECT> rects;
    int nExported = -1;
    std::map<std::string, std::string> images; // "<control> <getter> <index>" -> "<copy> <file>"
    std::map<std::string, std::pair<int, int>> fonts;
    std::vector<TraceLine> trace;
};

ChildResult ParseResult(const std::string& strText)
{
    ChildResult result;
    std::istringstream lines(strText);
    std::string strLine;
    while (std::getline(lines, strLine)) {
        if (!strLine.empty() && strLine.back() == '\r')
            strLine.pop_back();
        std::istringstream words(strLine);
        std::string strWord;
        words >> strWord;
        if (strWord == "rate") {
            words >> result.nRate;
        } else if (strWord == "window") {
            words >> result.window.cx >> result.window.cy;
        } else if (strWord == "records") {
            words >> result.nRecords >> strWord >> result.nViolations;
        } else if (strWord == "ctrl") {
            std::string strName;
            RECT rc = {};
            words >> strName >> rc.left >> rc.top >> rc.right >> rc.bottom;
            result.rects[strName] = rc;
        } else if (strWord == "exported") {
            words >> result.nExported;
        } else if (strWord == "image") {
            std::string strCtrl, strGetter, strIndex, strRest;
            words >> strCtrl >> strGetter >> strIndex >> std::ws;
            std::getline(words, strRest);
            result.images[strCtrl + " " + strGetter + " " + strIndex] = strRest;
        } else if (strWord == "font") {
            std::string strName;
            int nHeight = 0, nWidth = 0;
            words >> strName >> nHeight >> nWidth;
            result.fonts[strName] = std::make_pair(nHeight, nWidth);
        }
    }
    return result;
}

// Runs the child with the OEM file, the DPI and the desktop of the setting,
// in the folder of the audio skin, and reads what it wrote.
ChildResult RunChild(const ChildSetting& setting)
{
    TempFolder folder;
    const std::wstring wstrResult = folder.Path() + L"result.txt";
    ChildResult result;
    TraceCapture trace(3);
    long nExitCode =
        RunChildInSetting(setting, L"\"" + support::ExeFolder() + L"skin_scale_child.exe\" \"" + wstrResult + L"\"",
                          AudioSkinFolder());
    result = ParseResult(ReadTextFile(wstrResult));
    result.dwExitCode = static_cast<DWORD>(nExitCode);
    result.trace = trace.Lines();
    return result;
}

std::vector<std::string> Messages(const ChildResult& result, const std::string& strPrefix, int nLevel)
{
    std::vector<std::string> messages;
    for (const TraceLine& line : result.trace) {
        std::string::size_type nMark = line.strText.find(")... ");
        std::string strMessage = nMark == std::string::npos ? line.strText : line.strText.substr(nMark + 5);
        if (line.nLevel == nLevel && strMessage.compare(0, strPrefix.size(), strPrefix) == 0)
            messages.push_back(strMessage);
    }
    return messages;
}

// Every control's rectangle is the unscaled one times the factor, within the
// rounding of the values it is placed from.
void ExpectScaledRects(const ChildResult& unscaled, const ChildResult& scaled, double dScale)
{
    ASSERT_EQ(16u, unscaled.rects.size());
    ASSERT_EQ(unscaled.rects.size(), scaled.rects.size());
    for (const auto& entry : unscaled.rects) {
        const RECT& rcFrom = entry.second;
        const RECT& rcTo = scaled.rects.at(entry.first);
        const LONG from[] = {rcFrom.left, rcFrom.top, rcFrom.right, rcFrom.bottom};
        const LONG to[] = {rcTo.left, rcTo.top, rcTo.right, rcTo.bottom};
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(dScale * from[i], to[i], 2.0) << entry.first << " edge " << i;
    }
}

std::wstring CacheFolder()
{
    return support::ExeFolder() + L"image\\";
}

// The audio skin's image slots the child reports, with their pictures.
const std::pair<const char*, const char*> IMAGE_SLOTS[] = {
    {"stcTitle 196 0", "title_band"},       {"stcAudioInput 196 0", "icon_mic"},
    {"btnClose 208 0", "close"},            {"btnEnter 208 0", "button"},
    {"btnEnter 208 4", "button_focused"},   {"btnTestAudioOutput 212 0", "icon_play"},
    {"cbxAudioInput 214 0", "combo_box"},   {"cbxAudioOutput 238 0", "combo_arrow"},
    {"slbAudioInput 194 0", "slider_channel"}, {"slbAudioOutput 299 0", "slider_thumb"},
};
const size_t SKIN_PICTURES = 13;

// Every slot holds a copy of the picture's cache file of that scale, each
// cache file is the unscaled one's size times the factor, and the fonts
// are scaled.
void ExpectScaledPictures(const ChildResult& result, const wchar_t* pwszScale, double dScale)
{
    ASSERT_EQ(std::size(IMAGE_SLOTS), result.images.size());
    for (const auto& slot : IMAGE_SLOTS)
        EXPECT_EQ("1 " + ToUtf8(CacheFolder() + pwszScale + L"\\" + FromUtf8(slot.second) + L".png"),
                  result.images.at(slot.first))
            << slot.first;
    std::vector<std::wstring> unscaled = FilesIn(CacheFolder() + L"1.00\\");
    EXPECT_EQ(SKIN_PICTURES, unscaled.size());
    EXPECT_EQ(unscaled, FilesIn(CacheFolder() + pwszScale + L"\\"));
    for (const std::wstring& wstrFile : unscaled) {
        Picture from = ReadPicture(CacheFolder() + L"1.00\\" + wstrFile);
        Picture to = ReadPicture(CacheFolder() + pwszScale + L"\\" + wstrFile);
        EXPECT_EQ(static_cast<int>(from.nWidth * dScale + 0.5), to.nWidth) << ToUtf8(wstrFile);
        EXPECT_EQ(static_cast<int>(from.nHeight * dScale + 0.5), to.nHeight) << ToUtf8(wstrFile);
    }
    int nTitle = -static_cast<int>(14 * dScale + 0.5);
    int nText = -static_cast<int>(12 * dScale + 0.5);
    EXPECT_EQ(std::make_pair(nTitle, 0), result.fonts.at("fntTitle"));
    for (const char* pszFont : {"fntLabel", "fntText", "fntButton"})
        EXPECT_EQ(std::make_pair(nText, 0), result.fonts.at(pszFont)) << pszFont;
}

class ScaledInChild : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RemoveTree(CacheFolder());
        s_unscaled = RunChild({96, "1", nullptr});
    }
    static void TearDownTestSuite() { RemoveTree(CacheFolder()); }
    static ChildResult s_unscaled;
};
ChildResult ScaledInChild::s_unscaled;

void ExpectComputedOnce(const ChildResult& result, int nRate)
{
    EXPECT_EQ(0u, result.dwExitCode);
    EXPECT_EQ(nRate, result.nRate);
    EXPECT_EQ(std::vector<std::string>{"g_nScreenRate = " + std::to_string(nRate)},
              Messages(result, "g_nScreenRate = ", 2));
    EXPECT_EQ(0, result.nViolations);
}

TEST_F(ScaledInChild, At96DpiTheLayoutStaysAsTheSkinDefinesIt)
{
    ExpectComputedOnce(s_unscaled, 10000);
    // One line for each of the two top-level controls, and no record changed.
    EXPECT_EQ(2u, Messages(s_unscaled, "[DPI] Invalid _scaleFactor = 1", 1).size());
    EXPECT_EQ(0, s_unscaled.nRecords);
    EXPECT_EQ(480, s_unscaled.window.cx);
    EXPECT_EQ(300, s_unscaled.window.cy);
    const RECT& rcOk = s_unscaled.rects.at("btnEnter");
    EXPECT_EQ(84, rcOk.right - rcOk.left);
    EXPECT_EQ(26, rcOk.bottom - rcOk.top);
    // The pictures and fonts stay the skin's own, and no cache is made.
    EXPECT_EQ(0, s_unscaled.nExported);
    EXPECT_EQ("0 .\\Themes\\button.png", s_unscaled.images.at("btnEnter 208 0"));
    EXPECT_EQ(std::make_pair(-14, 0), s_unscaled.fonts.at("fntTitle"));
    EXPECT_FALSE(FileExists(CacheFolder()));
}

TEST_F(ScaledInChild, At120And144DpiEveryControlAndTheWindowAreScaled)
{
    // The first exports every picture; the second finds them unscaled in
    // the cache and only resizes them for its own factor.
    const struct {
        DWORD dwDpi;
        int nRate;
        double dScale;
        LONG nWidth;
        LONG nHeight;
        const wchar_t* pwszScale;
        int nExported;
    } cases[] = {{120, 12500, 1.25, 600, 375, L"1.25", static_cast<int>(SKIN_PICTURES)},
                 {144, 15000, 1.5, 720, 450, L"1.50", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dwDpi) + " DPI");
        ChildResult result = RunChild({c.dwDpi, "1", nullptr});
        ExpectComputedOnce(result, c.nRate);
        EXPECT_TRUE(Messages(result, "[DPI]", 1).empty());
        EXPECT_EQ(16, result.nRecords);
        EXPECT_EQ(c.nWidth, result.window.cx);
        EXPECT_EQ(c.nHeight, result.window.cy);
        ExpectScaledRects(s_unscaled, result, c.dScale);
        EXPECT_EQ(c.nExported, result.nExported);
        ExpectScaledPictures(result, c.pwszScale, c.dScale);
    }
}

TEST_F(ScaledInChild, ASecondProcessFindsEveryPictureInTheCache)
{
    ChildResult cold = RunChild({144, "1", nullptr});
    ExpectScaledPictures(cold, L"1.50", 1.5);
    std::vector<std::wstring> files;
    for (const wchar_t* pwszScale : {L"1.00\\", L"1.50\\"})
        for (const std::wstring& wstrFile : FilesIn(CacheFolder() + pwszScale))
            files.push_back(CacheFolder() + pwszScale + wstrFile);
    ASSERT_EQ(2 * SKIN_PICTURES, files.size());
    for (const std::wstring& wstrFile : files)
        MakeOld(wstrFile);

    ChildResult warm = RunChild({144, "1", nullptr});
    ExpectComputedOnce(warm, 15000);
    EXPECT_EQ(0, warm.nExported);
    ExpectScaledPictures(warm, L"1.50", 1.5);
    for (const std::wstring& wstrFile : files)
        EXPECT_TRUE(IsOld(wstrFile)) << ToUtf8(wstrFile) << " was written again";
}

TEST_F(ScaledInChild, ALargerDesktopScalesByItsResolutionWhateverItsDpi)
{
    ChildResult result = RunChild({0, "0", L"2880x1620"});
    ExpectComputedOnce(result, 15000);
    EXPECT_EQ(720, result.window.cx);
    EXPECT_EQ(450, result.window.cy);
    ExpectScaledRects(s_unscaled, result, 1.5);

    // Without the zoom scheme the DPI does not count: 144 DPI on the
    // 1280 x 1024 display gives 0.6666, so nothing is scaled.
    HDC hScreen = GetDC(nullptr);
    EXPECT_EQ(1280, GetDeviceCaps(hScreen, HORZRES)) << "the display is back to its own size";
    ReleaseDC(nullptr, hScreen);
    ChildResult atDpi = RunChild({144, "2", nullptr});
    ExpectComputedOnce(atDpi, 6666);
    EXPECT_EQ(0, atDpi.nRecords);
    EXPECT_EQ(480, atDpi.window.cx);
}

} // namespace
