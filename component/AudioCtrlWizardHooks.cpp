// The controller's side of the set-up wizard.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::OnAudioCmdIsSetAudio()
{
    TRACE_INF("CAudioCtrl::OnAudioCmdIsSetAudio ==> open wizard");
}
