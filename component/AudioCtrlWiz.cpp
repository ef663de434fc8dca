// The controller's hooks of the set-up wizard.
#include "AudioCtrl.h"

#include "ConfTrace.h"

void CAudioCtrl::SetAudioWizardEx(HWND hParent)
{
    TRACE_INF("CAudioCtrl::SetAudioWizardEx ==> hParent = " << static_cast<const void*>(hParent));
}

void CAudioCtrl::OnAudioCmdIsSetAudio()
{
    TRACE_INF("CAudioCtrl::OnAudioCmdIsSetAudio ==> open wizard");
}

void CAudioCtrl::SetAudioWizard()
{
    TRACE_INF("CAudioCtrl::SetAudioWizard ==> open wizard");
}
