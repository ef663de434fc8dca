// The audio skin's layout scaled end to end, each setting in a child process
// of its own (the factor is fixed once per process): the desktop's DPI under
// the zoom scheme 1, and a larger desktop under the resolution rule.
#include "LogPixelsSetting.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

struct ChildSetting {
    DWORD dwDpi;           // 0: the desktop's own
    const char* pszScheme; // "conf_ui_zoom_scheme"
    const wchar_t* pwszDesktop; // a virtual desktop of that size, or null
};

struct ChildResult {
    DWORD dwExitCode = 0;
    int nRate = -1;
    SIZE window = {0, 0};
    int nRecords = -1;
    int nViolations = -1;
    std::map<std::string, RECT> rects;
    std::vector<TraceLine> trace;
};

ChildResult ParseResult(const std::string& strText)
{
    ChildResult result;
    std::istringstream lines(strText);
    std::string strLine;
    while (std::getline(lines, strLine)) {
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
    const std::wstring wstrOemFile = TestExeDirectory() + L"oemc.ini";
    EXPECT_TRUE(WriteTextFile(wstrOemFile, std::string("[conf]\r\nconf_ui_zoom_scheme=") + setting.pszScheme + "\r\n"));
    std::unique_ptr<LogPixelsSetting> dpi(setting.dwDpi != 0 ? new LogPixelsSetting(setting.dwDpi) : nullptr);

    std::wstring wstrCommand;
    if (setting.pwszDesktop != nullptr)
        wstrCommand = std::wstring(L"explorer.exe /desktop=AmblexSkinTest,") + setting.pwszDesktop + L" ";
    wstrCommand += L"\"" + TestExeDirectory() + L"skin_scale_child.exe\" \"" + wstrResult + L"\"";
    const std::wstring wstrSkinFolder = TestExeDirectory() + L"..\\skin\\";

    ChildResult result;
    {
        TraceCapture trace(3);
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        std::vector<wchar_t> command(wstrCommand.begin(), wstrCommand.end());
        command.push_back(L'\0');
        BOOL bStarted = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                       wstrSkinFolder.c_str(), &si, &pi);
        EXPECT_TRUE(bStarted) << GetLastError();
        if (bStarted) {
            // A guard against a hung child, not a measure of its speed.
            EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(pi.hProcess, 120000));
            DWORD dwExitCode = 0;
            GetExitCodeProcess(pi.hProcess, &dwExitCode);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
            result = ParseResult(ReadTextFile(wstrResult));
            result.dwExitCode = dwExitCode;
        }
        result.trace = trace.Lines();
    }
    // A virtual desktop leaves its size to the processes started after it:
    // the display goes back to its own mode.
    if (setting.pwszDesktop != nullptr) {
        EXPECT_EQ(DISP_CHANGE_SUCCESSFUL, ChangeDisplaySettingsExW(nullptr, nullptr, nullptr, 0, nullptr));
    }
    DeleteFileW(wstrOemFile.c_str());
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

class ScaledInChild : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_unscaled = RunChild({96, "1", nullptr}); }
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
}

TEST_F(ScaledInChild, At120And144DpiEveryControlAndTheWindowAreScaled)
{
    const struct {
        DWORD dwDpi;
        int nRate;
        double dScale;
        LONG nWidth;
        LONG nHeight;
    } cases[] = {{120, 12500, 1.25, 600, 375}, {144, 15000, 1.5, 720, 450}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dwDpi) + " DPI");
        ChildResult result = RunChild({c.dwDpi, "1", nullptr});
        ExpectComputedOnce(result, c.nRate);
        EXPECT_TRUE(Messages(result, "[DPI]", 1).empty());
        EXPECT_EQ(16, result.nRecords);
        EXPECT_EQ(c.nWidth, result.window.cx);
        EXPECT_EQ(c.nHeight, result.window.cy);
        ExpectScaledRects(s_unscaled, result, c.dScale);
    }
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
