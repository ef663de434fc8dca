// The component's single application object.
#pragma once
#include "ConfApp.h"
#include "DuiInterface.h"

class CAudioApp : public CConfApp {
public:
    CAudioApp();
    ~CAudioApp() override;

    // Opens the wizard's skin; called once, by the constructor.
    void LoadDirectUISinkResource();

    DUIRes* pAppDUIRes;
};

extern CAudioApp g_AudioApp;
