// The meeting's mute and unmute orders for the active conference, the
// remote microphone orders and the privilege of a conference switched back.
#include "AudioActionDefs.h"
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfCommonBase.h"
#include "ConfTrace.h"

#include <cstring>

namespace {

const wchar_t* const OEM_ATTENDEE_SECTION = L"attendee";
const wchar_t* const OEM_HANDLE_UNMUTE = L"attendee_handle_meeting_unmuted_msg_enable";
const wchar_t* const OEM_RESTORE_AFTER_UNMUTE = L"attendee_restore_mic_status_after_unmute_all_enable";

// An OEM switch of the attendee section, read now; only 1 counts as on.
bool OemSwitchOn(const wchar_t* pwszKey)
{
    return GetOemcParams(OEM_ATTENDEE_SECTION, pwszKey) == 1;
}

} // namespace

// A repeated order changes nothing once the devices are initialised.
void CAudioCtrl::HandleMsgMuteAllInd(bool bMute)
{
    TRACE_INF("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = " << bMute
              << ", m_bInitialize:" << m_bInitialize);
    if (m_bInitialize && confmute == bMute) {
        if (bMute)
            TRACE_ERR("CAudioCtrl::HandleMsgMuteAllInd ==> meeting has been in mute status");
        else
            TRACE_ERR("CAudioCtrl::HandleMsgMuteAllInd ==> meeting has been in unmute status");
        return;
    }
    confmute = bMute;
    if (bMute)
        ApplyMeetingMute();
    else
        ApplyMeetingUnmute();
    if (m_bConfAudioStarted)
        NoticeMyStatusToUIWnd();
}

// The privilege is withdrawn and the device closed; the SDK's mute is not
// used. A host or presenter keeps the privilege. A microphone counted open
// is closed also while conference audio is stopped: a later start only
// ever opens.
void CAudioCtrl::ApplyMeetingMute()
{
    if (!IsNativeHost() && !IsNativePresenter())
        AssignMicPrivilege(0);
    m_bMicClosedByMuteAll = micCurrentStatus != LOCAL_DEVICE_OPENED;
    if (micprivilege != 1 && micCurrentStatus == LOCAL_DEVICE_OPENED)
        CloseLocalMic();
}

// The OEM policy: with mixing method 2 the microphone comes back only when
// the unmute is to be handled; otherwise it comes back, or, with the
// restore switch on, it goes back to what it was before the mute.
void CAudioCtrl::ApplyMeetingUnmute()
{
    if (mix_method == 2) {
        SetMicPrivilege(OemSwitchOn(OEM_HANDLE_UNMUTE), false);
        return;
    }
    if (OemSwitchOn(OEM_RESTORE_AFTER_UNMUTE))
        SetMicPrivilege(!m_bMicClosedByMuteAll, m_bMicClosedByMuteAll);
    else
        SetMicPrivilege(true, false);
}

// Grant wins over revoke; neither the main-conference memory nor the user
// interface is touched here.
void CAudioCtrl::SetMicPrivilege(bool bGrant, bool bRevoke)
{
    const bool bDevicesReady = m_bConfAudioStarted && m_bInitialize;
    if (bGrant) {
        AssignMicPrivilege(1);
        if (bDevicesReady && micCurrentStatus == LOCAL_DEVICE_CLOSED)
            OpenMicClearingMute();
    } else if (bRevoke) {
        AssignMicPrivilege(0);
        if (bDevicesReady && micCurrentStatus == LOCAL_DEVICE_OPENED)
            CloseLocalMic();
    }
}

// Orders need initialised devices and started audio; they are not kept for
// later.
void CAudioCtrl::HandleMsgRemoteActionInd(uint32_t nAction, void* pFromUserId)
{
    uint32_t nUserID = 0;
    if (pFromUserId == nullptr)
        TRACE_WARN("CAudioCtrl::HandleMsgRemoteActionInd pFromUserId = NULL");
    else
        memcpy(&nUserID, pFromUserId, sizeof(nUserID));
    if (!m_bInitialize) {
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> audio is not initialized ");
        return;
    }
    if (!m_bConfAudioStarted) {
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> not start conf audio");
        return;
    }
    HandleMsgRemoteActionIndbyAudioCmd(nAction, nUserID);
}

// Orders are taken from any sender: the conference server decides who may
// order. A private chat needs a peer: without a sender it is not entered or
// left. The TP orders count only with mixing method 2.
void CAudioCtrl::HandleMsgRemoteActionIndbyAudioCmd(uint32_t nAction, uint32_t nUserID)
{
    const bool bTpOrder = nAction >= AUDIO_TP_OPEN_MIC && nAction <= AUDIO_TP_CLOSE_SPEAKER;
    if (bTpOrder && mix_method != 2)
        return;
    switch (nAction) {
    case AUDIO_OPEN_MIC:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> Open mic on cmd from user,user_id " << nUserID);
        ActionLocalMicByRemote(true, nUserID);
        break;
    case AUDIO_CLOSE_MIC:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> Close mic on cmd from user,user_id: " << nUserID);
        ActionLocalMicByRemote(false, nUserID);
        SendCmdToCom(CONF_COM_IID_PHONE, AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE, 0, 0, nullptr, 0);
        break;
    case AUDIO_PRIVATE_CHAT_ENTER:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> receive AUDIO_PRIVATE_CHAT_ENTER cmd from  user_id:"
                  << nUserID << ", private_id:" << m_nPrivateChatUserID);
        if (nUserID != 0)
            RemotePrivateChatEnter(nUserID);
        break;
    case AUDIO_PRIVATE_CHAT_LEAVE:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> receive AUDIO_PRIVATE_CHAT_LEAVE cmd from  user_id::"
                  << nUserID << ", private_id:" << m_nPrivateChatUserID);
        if (nUserID != 0)
            RemotePrivateChatLeave(nUserID);
        break;
    case AUDIO_TP_OPEN_MIC:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> Open mic on cmd from TP user,user_id " << nUserID);
        ActionLocalMicByRemote(true, 0);
        break;
    case AUDIO_TP_CLOSE_MIC:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> Close mic on cmd from TP user,user_id: " << nUserID);
        ActionLocalMicByRemote(false, 0);
        break;
    case AUDIO_TP_OPEN_SPEAKER:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> receive open speaker cmd from TP user, user_id:"
                  << nUserID);
        OnActionSpeakerCmd(false);
        break;
    case AUDIO_TP_CLOSE_SPEAKER:
        TRACE_INF("CAudioCtrl::HandleMsgRemoteActionInd ==> receive close speaker cmd from TP user, user_id:"
                  << nUserID);
        OnActionSpeakerCmd(true);
        break;
    default:
        TRACE_ERR("CAudioCtrl::HandleMsgRemoteActionInd ==> no such command:" << nAction);
        break;
    }
}

// The ordering user is kept for the SDK's answer to the opening (0 for a TP
// order, which informs nobody); an open microphone keeps the one it had.
void CAudioCtrl::ActionLocalMicByRemote(bool bOpen, unsigned int nUserID)
{
    SetOwnMicPrivilege(bOpen);
    if (bOpen && micCurrentStatus == LOCAL_DEVICE_CLOSED) {
        operator_id = nUserID;
        OpenMicClearingMute();
    } else if (!bOpen && micCurrentStatus == LOCAL_DEVICE_OPENED) {
        CloseLocalMic();
    }
    NoticeMyStatusToUIWnd();
}

// The order reaches the other participant's component as its event 2707;
// nothing is remembered here.
void CAudioCtrl::ActionRemoteMic(bool bOpen, unsigned int nUserID)
{
    if (bOpen)
        TRACE_INF("CAudioCtrl::ActionRemoteMic ==> open remote mic, user_id= " << nUserID);
    else
        TRACE_INF("CAudioCtrl::ActionRemoteMic ==> close remote mic, user_id= " << nUserID);
    m_AudioSDK.NotifyAudioCmd(nUserID, static_cast<int>(bOpen ? AUDIO_OPEN_MIC : AUDIO_CLOSE_MIC));
}

// A known conference becomes active again: its privilege comes from the
// classroom rule, the ready text or the main conference's memory, and the
// mute from the main conference's memory. No device is touched.
void CAudioCtrl::RestoreMicPrivilege()
{
    if (m_bVorloMode && bSubConf)
        ControlVorloLvcMic();
    else if (!m_bVorloMode && mic_status == 0)
        AssignMicPrivilege(0);
    else
        AssignMicPrivilege(m_bMainMicPrivilege ? 1 : 0);
    m_bMicMuted = m_bMainMute;
}
