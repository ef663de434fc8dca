// Child process of the scaling tests: puts the audio skin's layout on a
// window of its own through the skin manager, with the screen factor this
// process computed while it loaded, and writes what came of it to the file
// named by its argument:
//   rate <g_nScreenRate>
//   window <width> <height>
//   records <SetPosition calls> violations <count>
//   ctrl <name> <left> <top> <right> <bottom>      (one line per control)
//   exported <bitmaps the library exported>
//   image <control> <getter> <index> <1 when a copy, else 0> <its file>
//   font <name> <height> <width>
// GDI+ is started first, as the host starts it.
#include "ConfSkinManager.h"
#include "zorvi_sim.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdio>

namespace {

const char* const CONTROL_NAMES[] = {
    "frmTitleBar",   "stcTitle",           "btnClose",       "frmBody",           "stcAudioInput",
    "stcSelectInputTips", "cbxAudioInput", "slbAudioInput",  "stcAudioOutput",    "stcSelectOutputTips",
    "cbxAudioOutput", "btnTestAudioOutput", "slbAudioOutput", "stcTips",           "btnEnter",
    "btnCancel",
};

// Image slots of the audio skin: control, getter, index.
const struct {
    const char* pszCtrl;
    int nGetter;
    int nIndex;
} IMAGE_SLOTS[] = {
    {"stcTitle", 196, 0},  {"stcAudioInput", 196, 0},      {"btnClose", 208, 0}, {"btnEnter", 208, 0},
    {"btnEnter", 208, 4},  {"btnTestAudioOutput", 212, 0}, {"cbxAudioInput", 214, 0},
    {"cbxAudioOutput", 238, 0}, {"slbAudioInput", 194, 0}, {"slbAudioOutput", 299, 0},
};
const char* const FONT_NAMES[] = {"fntTitle", "fntLabel", "fntText", "fntButton"};

void WriteSkinObjects(FILE* pOut)
{
    fprintf(pOut, "exported %d\n", zorvi_sim_exported_bitmaps(nullptr));
    for (const auto& slot : IMAGE_SLOTS) {
        ZorviSimProperty property = {};
        ZorviSimImage image = {};
        if (zorvi_sim_get_property(slot.pszCtrl, slot.nGetter, slot.nIndex, 0, &property) == 0 &&
            zorvi_sim_get_image(property.pObject, &image) == 0)
            fprintf(pOut, "image %s %d %d %d %s\n", slot.pszCtrl, slot.nGetter, slot.nIndex, image.bCreated,
                    image.szFile);
    }
    for (const char* pszFont : FONT_NAMES) {
        ZorviSimFont font = {};
        if (zorvi_sim_get_font(zorvi_sim_find_font(pszFont), &font) == 0)
            fprintf(pOut, "font %s %d %d\n", pszFont, static_cast<int>(font.nHeight), static_cast<int>(font.nWidth));
    }
}

int CountCalls(const char* pszInterface, int nPosition)
{
    int nCount = 0;
    ZorviSimCall call;
    for (int i = 0; zorvi_sim_get_call(i, &call) == 0; ++i)
        nCount += strcmp(call.szInterface, pszInterface) == 0 && call.nPosition == nPosition;
    return nCount;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Gdiplus::GdiplusStartupInput gdiplusInput;
    ULONG_PTR gdiplusToken = 0;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
    FILE* pOut = fopen(argv[1], "w");
    if (pOut == nullptr)
        return 3;
    DUIRes* pRes = _OpenSkinW(L".\\Themes\\ConfAudioUI.dui", L".\\Themes\\ConfAudioUI.skn", 0, 0, 0);
    HWND hWnd = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ATL::CWindow window(hWnd);
    fprintf(pOut, "rate %d\n", g_nScreenRate);
    if (pRes == nullptr || hWnd == nullptr ||
        SkinManager::CreateDirectUI(pRes, &window, 1, L"ConfAudioSettingDui") == nullptr) {
        fclose(pOut);
        return 4;
    }
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    fprintf(pOut, "window %ld %ld\n", rc.right - rc.left, rc.bottom - rc.top);
    fprintf(pOut, "records %d violations %d\n", CountCalls("DUILayout", 28), zorvi_sim_violation_count());
    for (const char* pszName : CONTROL_NAMES) {
        ZorviSimCtrlState state = {};
        if (zorvi_sim_get_state(pszName, &state) == 0)
            fprintf(pOut, "ctrl %s %ld %ld %ld %ld\n", pszName, state.rcPlaced.left, state.rcPlaced.top,
                    state.rcPlaced.right, state.rcPlaced.bottom);
    }
    WriteSkinObjects(pOut);
    fclose(pOut);
    DestroyWindow(hWnd);
    Gdiplus::GdiplusShutdown(gdiplusToken);
    return 0;
}
