// The SDK's device plug and unplug events.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::HandleMsgDeviceChangeInd()
{
    TRACE_INF("CAudioCtrl::HandleMsgDeviceChangeInd ==> device change");
}
