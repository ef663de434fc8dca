// The screen scale factor: one factor per process by which skinned windows,
// their controls, images and fonts are scaled; 1.0 for a desktop of
// 1920 x 1080 pixels or of 96 dots per inch.
#pragma once

// The factor times 10000, truncated; 0 until it is computed.
extern int g_nScreenRate;

// The factor (g_nScreenRate / 10000.0). Computes g_nScreenRate first while it
// is 0: by the desktop's DPI when "conf_ui_zoom_scheme" of the OEM file is 1,
// by its resolution otherwise. A computation that gives 0 is tried again by
// the next call.
double GetScreenResolutionTimes();

// The factor skinned windows are scaled by: the screen's, never below 1.
double SkinScaleFactor();

// The two rules on given desktop metrics, as ten-thousandths.
int ScreenRateFromDpi(int nDpi);
int ScreenRateFromResolution(int nWidth, int nHeight);
