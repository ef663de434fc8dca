// Dispatch of the host's commands to the controller, and the queries that
// the dispatch answers itself.
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfTrace.h"
#include "MicState.h"

// One row per command: its arguments decoded, the line the dispatch itself
// writes, the condition the protocol puts on the command, and the handler.
int CAudioCtrl::OnComCmd(unsigned int /*nSenderID*/, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                         unsigned int nDataLen)
{
    // The meaning of wParam, lParam and pData changes from row to row, and several rows turn them
    // into pointers to the sender's own variables. Those answers are written through the pointers,
    // since the return value is 0 for every command.
    switch (nCmdID) {
    case CONF_MSG_ON_COMPONENT_LOAD:
        OnComReadyCMD(reinterpret_cast<const char*>(wParam));
        break;
    case CONFMGR_CMD_ID_NOTICE_CONF_HANDLE:
        OnNoticeConfHandle(static_cast<unsigned int>(wParam), false);
        break;
    // Both handle notices share one handler. A non-zero lParam marks the named conference as a
    // sub-conference, while the plain notice above passes false for it.
    case CONFMGR_CMD_ID_SWITCH_CONF_HANDLE:
        OnNoticeConfHandle(static_cast<unsigned int>(wParam), lParam != 0);
        break;
    case CONFMGR_CMD_ID_CONF_SWITCH_OFF:
        OnNoticeConfSwitchOff(static_cast<unsigned int>(wParam));
        break;
    case CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE:
    case CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE_EX:
        OnBeforeConsoleClose();
        break;
    case CONFMGR_CMD_ID_RECONNECT_CONF:
        TRACE_INF("CAudioCtrl::OnComCmd ==> CONFMGR_CMD_ID_RECONNECT_CONF");
        OnReconnectConf();
        break;
    case CONFMGR_CMD_ID_MEETING_MUTE:
        // A conference handle names a stored conference; 0, the active one.
        if (lParam != 0)
            SetConfMute(wParam != 0, static_cast<unsigned int>(lParam));
        else
            HandleMsgMuteAllInd(wParam != 0);
        break;
    case CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD:
        if (m_bAudioWizShown && m_pAudioWiz != nullptr)
            ShowWizardWindow(wParam != 0);
        break;
    case AUDIO_CMD_ID_ACTION_SPEAKER:
        OnActionSpeakerCmd(wParam != 0);
        break;
    // The arguments are the other way round from the speaker row: the on/off switch comes in
    // lParam and the number in wParam.
    case AUDIO_CMD_ID_ACTION_MIC:
        OnActionMicCmd(lParam != 0, static_cast<unsigned int>(wParam));
        break;
    case AUDIO_CMD_ID_ENTER_PRIVATE_CHAT:
        EnterPrivateVoiceChat(static_cast<unsigned int>(wParam));
        break;
    case AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT:
        LeavePrivateVoiceChat(true);
        break;
    case AUDIO_CMD_ID_SET_VOLUME:
        OnAudioCmdSetVolume(static_cast<int>(wParam), static_cast<int>(lParam));
        break;
    case AUDIO_CMD_ID_GET_VOLUME:
        OnAudioCmdGetVolume(reinterpret_cast<int*>(wParam), static_cast<int>(lParam));
        break;
    case CMD_ID_MUTE_LOCAL_MIC:
        TRACE_INF("CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :" << static_cast<unsigned int>(wParam));
        OnMuteLocalMicCmd(wParam != 0);
        break;
    case AUDIO_CMD_ID_GET_MIC_STATE:
        GetMicState(reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam), static_cast<bool*>(pData),
                    nDataLen);
        break;
    case AUDIO_CMD_ID_HAS_AUDIO_DEVICE:
        HasAudioDevice(reinterpret_cast<int*>(wParam));
        break;
    case AUDIO_CMD_ID_IS_SET_AUDIO:
        OnAudioCmdIsSetAudio();
        break;
    case AUDIO_CMD_ID_START_AUDIO:
        TRACE_INF("AUDIO_CMD_ID_START_AUDIO ");
        OnAudioCmdStartAudio();
        break;
    // A stop with no start before it is only traced, so StopConfAudioSend does not touch the
    // channel. The started flag may come from a start command or from OnComReadyCMD, which sets it
    // itself when conf_type is 0.
    case AUDIO_CMD_ID_STOP_AUDIO:
        TRACE_INF("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_STOP_AUDIO ");
        if (m_bConfAudioStarted)
            OnAudioCmdStopAudio();
        break;
    case AUDIO_CMD_ID_REQUEST_ASSISTANT:
        TRACE_INF("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_REQUEST_ASSISTANT ");
        // Both handlers test the text and the result buffer themselves.
        OnAudioCmdRequestAssistant(reinterpret_cast<const wchar_t*>(wParam), pData, nDataLen);
        break;
    case AUDIO_CMD_ID_RELEASE_ASSISTANT:
        TRACE_INF("CAudioCtrl::OnComCmd ==> AUDIO_CMD_ID_RELEASE_ASSISTANT ");
        OnAudioCmdReleaseAssistant(pData, nDataLen);
        break;
    case AUDIO_CMD_ID_BROADCAST_MIC_STATE:
        BroadcastMicState();
        break;
    case AUDIO_CMD_ID_IS_AUDIO_STARTED:
        OnAudioCmdIsAudioStarted(reinterpret_cast<bool*>(wParam));
        break;
    case AUDIO_CMD_ID_REFRESH_MIC_STATUS:
        OnAudioCmdRefreshMicStatus();
        break;
    case AUDIO_CMD_ID_OPEN_MIC:
        OnAudioCmdOpenMic();
        break;
    case AUDIO_CMD_ID_SEND_MIC_STATE_TO_USER:
        SendMicStateToUser(static_cast<unsigned int>(wParam));
        break;
    // Host and presenter changes move the microphone privilege in saving mode only; otherwise
    // these two commands have no effect here.
    case ATTENDEE_CMD_ID_HOST_CHANGE:
        if (savingMode)
            OnHostChange(static_cast<unsigned int>(wParam), static_cast<unsigned int>(lParam));
        break;
    case ATTENDEE_CMD_ID_PRESENTER_CHANGE:
        if (savingMode)
            OnPresenterChange(static_cast<unsigned int>(wParam), static_cast<unsigned int>(lParam));
        break;
    // Only the departure of the current chat partner ends the private chat. LeavePrivateVoiceChat
    // gets false here, but true when the leave command or an audio stop ends the chat.
    case ATTENDEE_CMD_ID_USER_LEAVE:
        if (m_bInPrivateChat && static_cast<unsigned int>(lParam) == m_nPrivateChatUserID)
            LeavePrivateVoiceChat(false);
        break;
    // A repeated command does nothing once the parameters are accepted, because the handler
    // returns as soon as bAudioParamSet is true. StartConfAudioSend relies on the same handler.
    case AUDIO_CMD_ID_SET_AUDIO_PARAM:
        OnAudioCmdSetAudioParam();
        break;
    default:
        TRACE_INF("CAudioCtrl::OnComCmd ==> unknown cmd type : " << nCmdID);
        break;
    }
    return 0;
}

// With m_bOpenClearsMute false, a present microphone is reported usable in every state, so a
// closed one gives 1 and 1. With it true, only MIC_STATE_OPEN gives 1 for usable, and a closed one
// gives 1 and 0.
void CAudioCtrl::GetMicState(int* pnHasMic, int* pnMicUsable, bool* pbMuted, unsigned int nDataLen)
{
    // Either the whole answer is possible or nothing is written, so the sender's preset values
    // survive an incomplete request. The length is tested only for being non-zero.
    if (pbMuted == nullptr || nDataLen == 0 || pnHasMic == nullptr || pnMicUsable == nullptr) {
        return;
    }
    *pbMuted = m_bMicMuted;
    int nMicState = GetMyMicState();
    if (nMicState == MIC_STATE_NO_DEVICE) {
        *pnHasMic = 0;
        // With no device the mute flag has already been answered, but *pnMicUsable keeps whatever
        // the sender put there.
        return;
    }
    *pnHasMic = 1;
    *pnMicUsable = (!m_bOpenClearsMute || nMicState == MIC_STATE_OPEN) ? 1 : 0;
}

// Only 1 is ever written, so the sender must preset its variable to tell "no device" from "yes".
void CAudioCtrl::HasAudioDevice(int* pnHasDevice)
{
    // Before the audio is started the devices are not counted at all, and the preset value stays.
    if (pnHasDevice == nullptr || !m_bConfAudioStarted) {
        return;
    }
    // A refused count comes back from CountDevices as 0 and so reads as no device. The speakers
    // are counted only when no microphone was found.
    if (CountDevices(AUDIO_DEVICE_MIC) > 0 || CountDevices(AUDIO_DEVICE_SPEAKER) > 0)
        *pnHasDevice = 1;
}

// Answers only "started": the caller presets its flag.
void CAudioCtrl::OnAudioCmdIsAudioStarted(bool* pbStarted)
{
    if (m_bConfAudioStarted && pbStarted != nullptr)
        *pbStarted = true;
}
