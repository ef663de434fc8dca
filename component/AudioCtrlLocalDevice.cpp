// The host's orders for the local microphone and speaker: open, close, mute
// and volumes.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::OnActionSpeakerCmd(bool bClose)
{
    TRACE_INF("CAudioCtrl::OnActionSpeakerCmd ==> bClose:" << bClose);
}

void CAudioCtrl::OnActionMicCmd(bool bOpen, unsigned int nUserID)
{
    TRACE_INF("CAudioCtrl::OnActionMicCmd ==> bOpen:" << bOpen << ", userID:" << nUserID);
}

void CAudioCtrl::OnMuteLocalMicCmd(bool bMute)
{
    TRACE_INF("CAudioCtrl::OnMuteLocalMicCmd ==> bMute:" << bMute);
}

void CAudioCtrl::OnAudioCmdSetVolume(int nVolume, int nDeviceType)
{
    TRACE_INF("CAudioCtrl::OnAudioCmdSetVolume ==> volume:" << nVolume << ", deviceType:" << nDeviceType);
}

void CAudioCtrl::OnAudioCmdGetVolume(int* pnVolume, int nDeviceType)
{
    TRACE_INF("CAudioCtrl::OnAudioCmdGetVolume ==> pVolume:" << static_cast<const void*>(pnVolume)
                                                             << ", deviceType:" << nDeviceType);
}

void CAudioCtrl::OnAudioCmdRefreshMicStatus()
{
    TRACE_INF("CAudioCtrl::OnAudioCmdRefreshMicStatus ==> refresh");
}

bool CAudioCtrl::OpenMic()
{
    TRACE_INF("CAudioCtrl::OpenMic ==> not opened");
    return false;
}
