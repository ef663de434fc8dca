// The meeting's mute and unmute orders for the active conference.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::HandleMsgMuteAllInd(bool bMute)
{
    TRACE_INF("CAudioCtrl::HandleMsgMuteAllInd ==> bMute:" << bMute);
}
