// The participants' microphone states: the SDK's reports, the local state
// and its reports to the user interface and the other participants.
#include "AudioCtrl.h"
#include "ConfTrace.h"
#include "MicState.h"

void CAudioCtrl::HandleMsgDeviceStatusChangeInd(uint32_t confHandle, int nDeviceType, int nStatus, void* pUserID)
{
    TRACE_INF("CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> confHandle:" << confHandle << ", deviceType:"
              << nDeviceType << ", status:" << nStatus << ", pUserID:" << static_cast<const void*>(pUserID));
}

void CAudioCtrl::OnMyDeviceStatusChange(int nStatus)
{
    TRACE_INF("CAudioCtrl::OnMyDeviceStatusChange ==> status:" << nStatus << ", confHandle:" << ActiveconfHandle);
}

void CAudioCtrl::NoticeMyStatusToUIWnd()
{
    TRACE_INF("CAudioCtrl::NoticeMyStatusToUIWnd ==> notice");
}

int CAudioCtrl::GetMyMicState()
{
    if (CountDevices(AUDIO_DEVICE_MIC) == 0)
        return MIC_STATE_NO_DEVICE;
    return micCurrentStatus == LOCAL_DEVICE_OPENED ? MIC_STATE_OPEN : MIC_STATE_CLOSED;
}

void CAudioCtrl::BroadcastMicState()
{
    TRACE_INF("CAudioCtrl::BroadcastMicState ==> to all");
}

void CAudioCtrl::SendMicStateToUser(unsigned int nUserID)
{
    TRACE_INF("CAudioCtrl::SendMicStateToUser ==> userID:" << nUserID);
}
