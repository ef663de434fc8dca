// Conference audio start and stop, and the audio parameters.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::StopConfAudioSend()
{
    TRACE_INF("CAudioCtrl::StopConfAudioSend ==> stop");
}

void CAudioCtrl::OnAudioCmdSetAudioParam()
{
    TRACE_INF("CAudioCtrl::OnAudioCmdSetAudioParam ==> set");
}
