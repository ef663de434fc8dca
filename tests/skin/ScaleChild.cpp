// Child process of the scaling tests: puts the audio skin's layout on a
// window of its own through the skin manager, with the screen factor this
// process computed while it loaded, and writes what came of it to the file
// named by its argument:
//   rate <g_nScreenRate>
//   window <width> <height>
//   records <SetPosition calls> violations <count>
//   ctrl <name> <left> <top> <right> <bottom>      (one line per control)
#include "ConfSkinManager.h"
#include "zorvi_sim.h"

#include <windows.h>

#include <cstdio>

namespace {

const char* const CONTROL_NAMES[] = {
    "frmTitleBar",   "stcTitle",           "btnClose",       "frmBody",           "stcAudioInput",
    "stcSelectInputTips", "cbxAudioInput", "slbAudioInput",  "stcAudioOutput",    "stcSelectOutputTips",
    "cbxAudioOutput", "btnTestAudioOutput", "slbAudioOutput", "stcTips",           "btnEnter",
    "btnCancel",
};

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
    fclose(pOut);
    DestroyWindow(hWnd);
    return 0;
}
