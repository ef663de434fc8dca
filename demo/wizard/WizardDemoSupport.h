// What the wizard demo and the wizard benchmark share: a host on the
// program's own thread (the controller's home thread) with a visible parent
// window, running a conference of Amblex.dll beside the simulated SDK, the
// files the wizard reads, and a look at the wizard's dialog.
#pragma once
#include "AmblexLoader.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "HostConfMgr.h"
#include "HostWindow.h"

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

class WizardHost {
public:
    // Loads Amblex.dll from the program's folder (the current folder must be
    // the skin's) and creates the controller with the parent window.
    explicit WizardHost(const std::wstring& wstrLanguageFolder);
    ~WizardHost();
    WizardHost(const WizardHost&) = delete;
    WizardHost& operator=(const WizardHost&) = delete;

    bool Ready() const { return m_pController != nullptr; }
    void Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0);
    // The main conference named, its microphone pool reported, its audio
    // started and the microphone's opening answered.
    void StartConference();
    HWND Parent() const { return m_Parent.Handle(); }
    confhost::ComponentLibrary& Library() { return m_Library; }

private:
    confhost::HostParentWindow m_Parent;
    confhost::ComponentLibrary m_Library;
    confhost::ComMgr m_ComMgr;
    confhost::AttendeeComponent m_Attendee;
    confhost::ConfMgrComponent m_ConfMgr;
    confhost::ComCreateInfo m_CreateInfo = {};
    confhost::ComponentView* m_pController = nullptr;
};

// The shown dialog of the newest skin layout whose lists are filled, on any
// thread; null while there is none.
HWND ShownWizardDialog();
// The chosen texts, the lists and the levels, as the skin shows them.
void PrintWizardState();

} // namespace demo
