// Conference switching, component readiness, audio start request,
// reconnection, console close and the saving-mode host and presenter changes.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::OnComReadyCMD(const char* pAudioParam)
{
    TRACE_INF("CAudioCtrl::OnComReadyCMD ==> pAudioParam:" << pAudioParam);
}

void CAudioCtrl::OnNoticeConfHandle(unsigned int confHandle, bool bIsSubConf)
{
    TRACE_INF("CAudioCtrl::OnNoticeConfHandle ==> confHandle:" << confHandle << ", bSubConf:" << bIsSubConf);
}

void CAudioCtrl::OnNoticeConfSwitchOff(unsigned int confHandle)
{
    TRACE_INF("CAudioCtrl::OnNoticeConfSwitchOff ==> confHandle:" << confHandle);
}

void CAudioCtrl::OnBeforeConsoleClose()
{
    TRACE_INF("CAudioCtrl::OnBeforeConsoleClose");
}

void CAudioCtrl::OnReconnectConf()
{
    TRACE_INF("CAudioCtrl::OnReconnectConf ==> reconnect");
}

void CAudioCtrl::SetConfMute(bool bMute, unsigned int confHandle)
{
    TRACE_INF("CAudioCtrl::SetConfMute ==> bMute:" << bMute << ", confHandle:" << confHandle);
}

void CAudioCtrl::OnAudioCmdStartAudio()
{
    TRACE_INF("CAudioCtrl::OnAudioCmdStartAudio ==> start");
}

void CAudioCtrl::OnHostChange(unsigned int nNewHostID, unsigned int nOldHostID)
{
    TRACE_INF("CAudioCtrl::OnHostChange ==> newHost:" << nNewHostID << ", oldHost:" << nOldHostID);
}

void CAudioCtrl::OnPresenterChange(unsigned int nNewPresenterID, unsigned int nOldPresenterID)
{
    TRACE_INF("CAudioCtrl::OnPresenterChange ==> newPresenter:" << nNewPresenterID
                                                                << ", oldPresenter:" << nOldPresenterID);
}
