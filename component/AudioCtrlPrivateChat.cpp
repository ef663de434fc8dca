// Private voice chat and the voice assistant.
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::EnterPrivateVoiceChat(unsigned int nPeerUserID)
{
    TRACE_INF("CAudioCtrl::EnterPrivateVoiceChat ==> peerUserID:" << nPeerUserID);
}

void CAudioCtrl::LeavePrivateVoiceChat(bool bTellPeer)
{
    TRACE_INF("CAudioCtrl::LeavePrivateVoiceChat ==> bTellPeer:" << bTellPeer);
}

void CAudioCtrl::OnAudioCmdRequestAssistant(const wchar_t* pszText, void* pResult, unsigned int nLen)
{
    TRACE_INF("CAudioCtrl::OnAudioCmdRequestAssistant ==> text:" << pszText << ", pResult:"
                                                                 << static_cast<const void*>(pResult)
                                                                 << ", len:" << nLen);
}

void CAudioCtrl::OnAudioCmdReleaseAssistant(void* pResult, unsigned int nLen)
{
    TRACE_INF("CAudioCtrl::OnAudioCmdReleaseAssistant ==> pResult:" << static_cast<const void*>(pResult)
                                                                    << ", len:" << nLen);
}
