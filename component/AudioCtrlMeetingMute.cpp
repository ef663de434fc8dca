// The meeting's mute and unmute orders for the active conference, the
// remote microphone orders and the privilege of a conference switched back.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::HandleMsgMuteAllInd(bool bMute)
{
    TRACE_INF("CAudioCtrl::HandleMsgMuteAllInd ==> bMute:" << bMute);
}

void CAudioCtrl::HandleMsgRemoteActionInd(uint32_t nAction, void* pFromUserId)
{
    TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> action:" << nAction
              << ", pFromUserId:" << static_cast<const void*>(pFromUserId));
}

void CAudioCtrl::ActionRemoteMic(bool bOpen, unsigned int nUserID)
{
    TRACE_INF("CAudioCtrl::ActionRemoteMic ==> bOpen:" << bOpen << ", userID:" << nUserID);
}

void CAudioCtrl::RestoreMicPrivilege()
{
    TRACE_INF("CAudioCtrl::RestoreMicPrivilege ==> restore");
}
