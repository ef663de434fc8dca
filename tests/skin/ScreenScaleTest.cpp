// The screen scale factor: both rules on the desktop's metrics, and its
// computation once per process, retried only while it is 0.
#include "ConfScreenScale.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

struct ResolutionCase {
    int nWidth;
    int nHeight;
    int nRate;
};

TEST(ScreenRateTest, ResolutionRuleTakesTheSmallerRatioWithWidthsCappedAt4000)
{
    const ResolutionCase cases[] = {
        {1920, 1080, 10000}, {1366, 768, 7111},  {1280, 1024, 6666},  {1440, 900, 7500},
        {1600, 900, 8333},   {2560, 1440, 13333}, {2560, 1600, 13333}, {3840, 2160, 20000},
        {5120, 2880, 20833}, // treated as 4000 x 2250
        {4000, 3000, 20833}, // no reduction at 4000 itself; the width's ratio is the smaller
        {8000, 1000, 4629},  // the height is reduced to 500 with the width
        {0, 1080, 0},        {1920, 0, 0},
    };
    for (const ResolutionCase& c : cases)
        EXPECT_EQ(c.nRate, ScreenRateFromResolution(c.nWidth, c.nHeight)) << c.nWidth << " x " << c.nHeight;
}

TEST(ScreenRateTest, DpiRuleTakes96AsOne)
{
    const int dpis[][2] = {{96, 10000}, {120, 12500}, {144, 15000}, {192, 20000}, {100, 10416}, {0, 0}};
    for (const auto& dpi : dpis)
        EXPECT_EQ(dpi[1], ScreenRateFromDpi(dpi[0])) << dpi[0] << " DPI";
}

// Each case writes the OEM file beside the test program and starts with the
// factor uncomputed; the Xvfb desktop is 1280 x 1024 at 96 DPI.
class ScreenFactor : public ::testing::Test {
protected:
    void SetUp() override { g_nScreenRate = 0; }
    void TearDown() override
    {
        DeleteFileW(m_wstrOemFile.c_str());
        g_nScreenRate = 0;
    }
    void WriteZoomScheme(const char* pszValue)
    {
        ASSERT_TRUE(WriteTextFile(m_wstrOemFile, std::string("[conf]\r\nconf_ui_zoom_scheme=") + pszValue + "\r\n"));
    }

    const std::wstring m_wstrOemFile = support::ExeFolder() + L"oemc.ini";
};

TEST_F(ScreenFactor, ZoomScheme1TakesTheDpiAndAnyOtherValueTheResolution)
{
    const struct {
        const char* pszScheme;
        int nRate;
    } cases[] = {{"1", 10000}, {"0", 6666}, {"2", 6666}, {nullptr, 6666}};
    for (const auto& c : cases) {
        TraceCapture trace(3);
        g_nScreenRate = 0;
        DeleteFileW(m_wstrOemFile.c_str());
        if (c.pszScheme != nullptr)
            WriteZoomScheme(c.pszScheme);
        double dFactor = GetScreenResolutionTimes();
        EXPECT_EQ(c.nRate, g_nScreenRate) << (c.pszScheme ? c.pszScheme : "absent");
        EXPECT_EQ(c.nRate / 10000.0, dFactor);
        EXPECT_EQ(2, trace.SingleLineLevel("g_nScreenRate = " + std::to_string(c.nRate))) << trace.Dump();
        EXPECT_EQ(c.pszScheme == nullptr, trace.Contains("lpszParams = conf_ui_zoom_scheme")) << trace.Dump();
    }
}

TEST_F(ScreenFactor, AComputedFactorIsKeptWhateverTheOemFileSaysLater)
{
    WriteZoomScheme("1");
    EXPECT_EQ(1.0, GetScreenResolutionTimes());
    WriteZoomScheme("0");
    TraceCapture trace(3);
    EXPECT_EQ(1.0, GetScreenResolutionTimes());
    EXPECT_EQ(10000, g_nScreenRate);
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST_F(ScreenFactor, TheFactorIsTheStoredRateDividedBy10000)
{
    TraceCapture trace(3);
    g_nScreenRate = 13333;
    EXPECT_EQ(13333 / 10000.0, GetScreenResolutionTimes());
    g_nScreenRate = 7111;
    EXPECT_EQ(0.7111, GetScreenResolutionTimes());
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

} // namespace
