// The local microphone state and its reports to the other participants.
#include "AudioCtrl.h"
#include "ConfTrace.h"
#include "MicState.h"

int CAudioCtrl::GetMyMicState()
{
    unsigned long ulMicCount = 0;
    m_AudioSDK.GetAudioDevicesNum(&ulMicCount, AUDIO_DEVICE_MIC);
    if (ulMicCount == 0) {
        return MIC_STATE_NO_DEVICE;
    }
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
