// A running conference whose controller opens the set-up wizard on the
// test's own thread (the controller's home thread), with a visible parent
// window, devices in the simulated SDK, texts in a language file and the
// skin of the build; and what the tests read of the wizard, the skin and the
// SDK.
#pragma once
#include "ControllerHarness.h"
#include "HostWindow.h"
#include "TestSupport.h"
#include "ThreadDialogs.h"
#include "wizard/AudioWiz.h"
#include "zorvi_sim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The wizard's texts in the language file, key by key.
const IniKeys& WizardTexts();

// The devices of the SDK, ids from 21 (inputs) and 31 (outputs) on.
void SetWizardDevices(const std::vector<std::string>& vecInputs, const std::vector<std::string>& vecOutputs);

// A skin call as the log gives it.
struct SkinCall {
    std::string strInterface;
    std::string strObject;
    std::string strOperation;
    std::string strArgs;
    std::string strAnswer;
};
std::vector<SkinCall> SkinCalls();
// "<object> <operation>(<args>)" of every call of the operations given.
std::vector<std::string> SkinCallsOf(const std::vector<std::string>& vecOperations);
ZorviSimCtrlState SkinState(const char* pszName);

// The SDK calls since the harness's mark that act (open, close, volumes,
// the test sound, the wizard mode, parameters): counts, enumerations and
// levels are left out.
std::vector<std::string> SdkActions(const ControllerHarness& h);

// The user-action lines whose handler and detail are those given
// ("CAudioWiz::OnDUIButtonUp btnEnter"): "UserActionEvent", the source file
// and line, then them.
std::vector<TraceLine> UserActionLines(const TraceCapture& trace, const std::string& strHandlerAndDetail);

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The conference of the harness, its audio started: the SDK lists "Mic A"
    // and "Mic B" (ids 21, 22), "Speaker A" and "Speaker B" (31, 32), with
    // system volumes 60 and 70; "config.ini" names "Mic A" and "Speaker A"
    // (or no device, and the set-up is pending) and holds the further lines
    // given. With the devices named both are open afterwards; without, the
    // first-time wizard is open and only the speaker.
    void StartConference(bool bDevicesNamed = true, const std::wstring& wstrMoreConfig = std::wstring());
    // A new controller in place of the harness's.
    void RestartHarness();
    // The host's command that opens the wizard; the wizard opened by it, or
    // null.
    CAudioWiz* OpenWizard();
    CAudioWiz* Wizard() { return m_pHarness->Ctrl().m_pAudioWiz; }
    HWND WizardWindow() { return Wizard() ? Wizard()->GetWindowHandle() : nullptr; }
    bool WizardShown() { return WizardWindow() != nullptr && IsWindowVisible(WizardWindow()); }
    // Runs the thread's messages for the time given.
    static void Pump(DWORD dwMs) { support::PumpMessagesFor(dwMs); }
    // Runs them until the condition holds; false after dwMs.
    static bool PumpUntil(const std::function<bool()>& bDone, DWORD dwMs = 3000)
    {
        return support::PumpMessagesUntil(bDone, dwMs);
    }

    ControllerHarness& H() { return *m_pHarness; }

    ScopedLanguageFolder m_Language{WizardTexts()};
    std::unique_ptr<confhost::HostParentWindow> m_pParent;
    std::unique_ptr<ControllerHarness> m_pHarness;
};
