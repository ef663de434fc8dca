/*
 * Reduces the desktop's metrics to one whole-number rate and hands it out as a factor.
 * GetScreenResolutionTimes fills g_nScreenRate while it is 0, by the rule the OEM file selects,
 * and afterwards just divides it; SkinScaleFactor puts a lower limit of 1 on the result.
 */
#include "ConfScreenScale.h"

#include "ConfCommonBase.h"
#include "ConfTrace.h"

#include <windows.h>

#include <algorithm>

int g_nScreenRate = 0;

namespace {

const int RATE_UNIT = 10000;
const int REFERENCE_DPI = 96;
const unsigned int REFERENCE_WIDTH = 1920;
const unsigned int REFERENCE_HEIGHT = 1080;
const int MAX_WIDTH = 4000;
const int ZOOM_SCHEME_DPI = 1;

// One metric of the desktop window's device context; 0 without a context.
int DesktopDeviceCaps(int nIndex)
{
    HWND hDesktop = GetDesktopWindow();
    HDC hDC = GetDC(hDesktop);
    if (hDC == nullptr)
        return 0;
    int nValue = GetDeviceCaps(hDC, nIndex);
    ReleaseDC(hDesktop, hDC);
    return nValue;
}

} // namespace

int ScreenRateFromDpi(int nDpi)
{
    // The product comes first so that the fraction survives: 144 DPI gives 15000.
    return nDpi * RATE_UNIT / REFERENCE_DPI;
}

// Widths above the cap count as the cap, with the height reduced in
// proportion; the smaller of the two ratios wins.
int ScreenRateFromResolution(int nWidth, int nHeight)
{
    if (nWidth > MAX_WIDTH) {
        // Uses the uncapped width, so it has to precede the next line. For 4096 x 2160 the height
        // becomes 2109 and the result 19527.
        nHeight = nHeight * MAX_WIDTH / nWidth;
        nWidth = MAX_WIDTH;
    }
    int nByWidth = static_cast<int>(static_cast<unsigned int>(nWidth) * RATE_UNIT / REFERENCE_WIDTH);
    int nByHeight = static_cast<int>(static_cast<unsigned int>(nHeight) * RATE_UNIT / REFERENCE_HEIGHT);
    // The smaller ratio keeps scaled content within both dimensions: 2560 x 1600 gives 13333 and
    // 14814, so 13333.
    return nByWidth < nByHeight ? nByWidth : nByHeight;
}

double GetScreenResolutionTimes()
{
    if (g_nScreenRate == 0) {
        if (GetOemcParams(L"conf", L"conf_ui_zoom_scheme") == ZOOM_SCHEME_DPI)
            g_nScreenRate = ScreenRateFromDpi(DesktopDeviceCaps(LOGPIXELSX));
        else
            g_nScreenRate = ScreenRateFromResolution(DesktopDeviceCaps(HORZRES), DesktopDeviceCaps(VERTRES));
        TRACE_INF("g_nScreenRate = " << g_nScreenRate);
    }
    return g_nScreenRate / static_cast<double>(RATE_UNIT);
}

double SkinScaleFactor()
{
    return std::max(1.0, GetScreenResolutionTimes());
}
