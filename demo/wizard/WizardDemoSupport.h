// What the wizard demo and the wizard benchmark share: a host on the
// program's own thread (the controller's home thread) with a visible parent
// window, running a conference of Amblex.dll beside the simulated SDK, the
// files the wizard reads, and a look at the wizard's dialog.
#pragma once
#include "HostWindow.h"
#include "LoadedHarness.h"

#include <windows.h>

#include <string>

namespace demo {

// "config.ini" naming the headset microphone and the speakers, the
// in-box wizard's language file and the host's language folder (returned),
// all beside the program or below the temporary folder; written afresh.
std::wstring SeedWizardFiles();
// Two microphones ("USB Headset Microphone", "Built-in Microphone"), two
// speakers, their volumes, and both levels ramping as while someone speaks.
void ScriptWizardSdk();

// The component hosted with the parent window; the current folder must be
// the skin's when it is made.
class WizardHost {
public:
    explicit WizardHost(const std::wstring& wstrLanguageFolder);

    bool Ready() const { return m_Component.Exists(); }
    void Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0) { m_Component.Send(nCmdID, wParam, lParam); }
    // The main conference named, its microphone pool reported, its audio
    // started and the microphone's opening answered.
    void StartConference();
    HWND Parent() const { return m_Parent.Handle(); }
    confhost::ComponentLibrary& Library() { return m_Component.Library(); }

private:
    confhost::HostParentWindow m_Parent;
    LoadedHarness m_Component;
};

// The shown dialog of the newest skin layout whose lists are filled, on any
// thread; null while there is none.
HWND ShownWizardDialog();
// The chosen texts, the lists and the levels, as the skin shows them.
void PrintWizardState();

} // namespace demo
