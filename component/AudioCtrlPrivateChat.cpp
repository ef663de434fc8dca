// Private voice chat with one peer, on the host's order or the peer's, and
// the voice assistant.
#include "AudioActionDefs.h"
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfTrace.h"

#include <cstring>

namespace {

const int32_t VOICE_ASSISTANT_NO_ENTRY = 2;
const LPARAM TIP_PEER_LEFT_CHAT = 0;

// The host's buffer takes the 32-bit result only when it is there and holds
// it.
bool CanTakeResult(const void* pResult, unsigned int nLen)
{
    return pResult != nullptr && nLen >= sizeof(int32_t);
}

} // namespace

void CAudioCtrl::ReportPrivateChatStatus(unsigned int nPeerUserID)
{
    SendCmdToCom(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS, m_bInPrivateChat ? 1 : 0, nPeerUserID,
                 nullptr, 0);
}

// While chatting no second chat is entered, yet the report names the peer
// asked for.
void CAudioCtrl::EnterPrivateVoiceChat(unsigned int nPeerUserID)
{
    TRACE_INF("CAudioCtrl::EnterPrivateVoiceChat ==>  userid:" << nPeerUserID);
    if (!m_bInPrivateChat && m_AudioSDK.EnterPrivateVoiceChat(nPeerUserID)) {
        m_nPrivateChatUserID = nPeerUserID;
        m_AudioSDK.NotifyAudioCmd(nPeerUserID, static_cast<int>(AUDIO_PRIVATE_CHAT_ENTER));
        m_bInPrivateChat = true;
    }
    ReportPrivateChatStatus(nPeerUserID);
}

// A leave the SDK refuses changes nothing and reports nothing.
void CAudioCtrl::LeavePrivateVoiceChat(bool bTellPeer)
{
    TRACE_INF("CAudioCtrl::LeavePrivateVoiceChat ==> userid:" << m_nPrivateChatUserID);
    if (!m_bInPrivateChat || !m_AudioSDK.LeavePrivateVoiceChat(m_nPrivateChatUserID))
        return;
    if (bTellPeer)
        m_AudioSDK.NotifyAudioCmd(m_nPrivateChatUserID, static_cast<int>(AUDIO_PRIVATE_CHAT_LEAVE));
    m_bInPrivateChat = false;
    ReportPrivateChatStatus(m_nPrivateChatUserID);
    m_nPrivateChatUserID = 0;
}

// A peer opened a chat: taken unless one is going on; the peer is not
// notified back.
void CAudioCtrl::RemotePrivateChatEnter(unsigned int nUserID)
{
    if (m_bInPrivateChat || !m_AudioSDK.EnterPrivateVoiceChat(nUserID))
        return;
    m_nPrivateChatUserID = nUserID;
    m_bInPrivateChat = true;
    ReportPrivateChatStatus(nUserID);
}

// Only the current peer ends the chat; the user is told with a tip.
void CAudioCtrl::RemotePrivateChatLeave(unsigned int nUserID)
{
    if (!m_bInPrivateChat || nUserID != m_nPrivateChatUserID)
        return;
    if (!m_AudioSDK.LeavePrivateVoiceChat(m_nPrivateChatUserID))
        return;
    m_nPrivateChatUserID = 0;
    m_bInPrivateChat = false;
    ReportPrivateChatStatus(nUserID);
    ShowTip(L"strStopPrivateVChat", TIP_PEER_LEFT_CHAT);
}

// Without a text or a buffer for the result nothing is asked.
void CAudioCtrl::OnAudioCmdRequestAssistant(const wchar_t* pszText, void* pResult, unsigned int nLen)
{
    if (pszText == nullptr || !CanTakeResult(pResult, nLen))
        return;
    const int32_t nResult = m_AudioSDK.RequestVoiceAssistant(pszText);
    memcpy(pResult, &nResult, sizeof(nResult));
}

// The release is made in any case; the result is copied only into a buffer
// that holds it.
void CAudioCtrl::OnAudioCmdReleaseAssistant(void* pResult, unsigned int nLen)
{
    PFN_handle pfnRelease = CAudioSDK::m_AmblexAPITable.Entry<SLOT_RELEASE_VOICE_ASSISTANT>();
    const int32_t nResult = pfnRelease != nullptr ? pfnRelease(m_AudioSDK.m_confHandle) : VOICE_ASSISTANT_NO_ENTRY;
    if (CanTakeResult(pResult, nLen))
        memcpy(pResult, &nResult, sizeof(nResult));
}
