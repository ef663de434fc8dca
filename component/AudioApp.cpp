// The component's application object: built while the DLL loads, it opens
// the skin that the set-up wizard uses later.
#include "AudioApp.h"

#include "ConfTrace.h"

CAudioApp g_AudioApp;

CAudioApp::CAudioApp() : pAppDUIRes(nullptr)
{
    TRACE_INF("ComID = CONF_COM_IID_AUDIO ==> Compiled at " << __DATE__ << " " << __TIME__);
    TRACE_INF("CAudioApp::CAudioApp");
    LoadDirectUISinkResource();
}

// The skin resource is never released: it lives as long as the process.
CAudioApp::~CAudioApp()
{
    try {
        TRACE_INF("CAudioApp::~CAudioApp");
        if (pAppDUIRes == nullptr)
            TRACE_ERR("CAudioApp::~CAudioApp()... ConfAudioUI.dui failed! pAppDUIRes=NULL.");
        pAppDUIRes = nullptr;
    } catch (...) {
    }
}

// The skin files are named relative to the process's current folder.
void CAudioApp::LoadDirectUISinkResource()
{
    wchar_t wszLayoutFile[MAX_PATH] = L".\\Themes\\ConfAudioUI.dui";
    wchar_t wszSkinFile[MAX_PATH] = L".\\Themes\\ConfAudioUI.skn";
    pAppDUIRes = _OpenSkinW(wszLayoutFile, wszSkinFile, 0, 0, 0);
    if (pAppDUIRes != nullptr)
        TRACE_INF("CAudioApp::LoadDirectUISinkResource()... ConfAudioUI.dui successful!");
    else
        TRACE_ERR("CAudioApp::LoadDirectUISinkResource()... ConfAudioUI.dui failed! pAppDUIRes=NULL.");
}
