// Codec negotiation and the open-microphone result. The Chinese words of
// the lines are in code page 936: "音频协商成功" negotiation succeeded,
// "音频协商失败！" negotiation failed, "麦克风已处于打开状态！" the
// microphone is already open.
#include "AudioActionDefs.h"
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfCommonBase.h"
#include "ConfTrace.h"

namespace {

const uint32_t NEGOTIATE_REASON_USER_REACH_MAX = 515;
const uint32_t OPEN_MIC_RESULT_OVER_MAX = 124;
const int PRE_VOICE_TYPE_STAY = 1;
const int PRE_VOICE_TYPE_MY_NUM = 3;
const LPARAM TIP_NEGOTIATE_FAILED = 5;

} // namespace

// Only the first success after a conference became active leaves the
// pre-voice phase, initialises the devices and tells everybody.
void CAudioCtrl::HandleMsgNegotiateCodecCfm(uint32_t nResult, uint32_t nReason)
{
    if (nResult != 0) {
        TRACE_INF("CAudioCtrl::HandleMsgNegotiateCodecCfm ==> audio negotiate failed!"
                  "\xD2\xF4\xC6\xB5\xD0\xAD\xC9\xCC\xCA\xA7\xB0\xDC\xA3\xA1"
                  "iReason = " << nReason);
        if (savingMode && micCurrentStatus == LOCAL_DEVICE_OPENED)
            CloseLocalMic();
        ShowTip(nReason == NEGOTIATE_REASON_USER_REACH_MAX ? L"strVoiceUserReachMax" : L"strNegotiateFaliled",
                TIP_NEGOTIATE_FAILED);
        NoticeMyStatusToUIWnd();
        return;
    }

    TRACE_INF("CAudioCtrl::HandleMsgNegotiateCodecCfm ==> audio negotiate success! "
              "\xD2\xF4\xC6\xB5\xD0\xAD\xC9\xCC\xB3\xC9\xB9\xA6");
    if (!m_bNegotiated) {
        m_bNegotiated = true;
        int nPreVoiceType = 0;
        SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE, reinterpret_cast<WPARAM>(&nPreVoiceType),
                     0, nullptr, 0);
        if (nPreVoiceType == PRE_VOICE_TYPE_MY_NUM && bSubConf &&
            GetOemcParams(L"attendee", L"attendee_sub_conf_mode") == 1) {
            TRACE_INF("CAudioCtrl::HandleMsgNegotiateCodecCfm ==> the PreVoiceType is MyNum in Audio SubConf,So "
                      "don't quit Pre Voice!!");
            return;
        }
        if (nPreVoiceType != PRE_VOICE_TYPE_STAY)
            SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_QUIT_PRE_VOICE, 1, 0, nullptr, 0);
        if (!m_bInitialize)
            InitAudioDevice();
        BroadcastMicState();
    }
    NoticeMyStatusToUIWnd();
}

// The only place where the microphone becomes open. A success whose
// privilege was withdrawn while it was pending closes the microphone again
// at once (it stays counted open only when the SDK refuses that close).
// A refusal for too many open microphones is told to whoever ordered the
// opening; any other refusal keeps the order for a later result.
void CAudioCtrl::HandleMsgOpenMicResult(uint32_t nResult)
{
    if (micCurrentStatus == LOCAL_DEVICE_OPENED)
        TRACE_ERR("CAudioCtrl::HandleMsgOpenMicResult ==> "
                  "\xC2\xF3\xBF\xCB\xB7\xE7\xD2\xD1\xB4\xA6\xD3\xDA\xB4\xF2\xBF\xAA\xD7\xB4\xCC\xAC\xA3\xA1");
    const bool bWithdrawn = TakeMicOpenWithdrawn();
    if (nResult == 0) {
        // The SDK holds the microphone open now: it counts as open until a
        // close succeeds.
        micCurrentStatus = LOCAL_DEVICE_OPENED;
        if (bWithdrawn) {
            TRACE_WARN("CAudioCtrl::HandleMsgOpenMicResult ==> mic privilege withdrawn while opening, close mic");
            CloseLocalMic();
        }
        // A mute chosen while the microphone was closed takes effect now,
        // also on one that stays open because the SDK refused its close.
        if (micCurrentStatus == LOCAL_DEVICE_OPENED && m_bMicMuted)
            MuteAudioDevice(true, AUDIO_DEVICE_MIC);
        operator_id = 0;
    } else {
        TRACE_INF("CAudioCtrl::HandleMsgOpenMicResult ==> open mic failed! reason= " << nResult
                  << ", operator_id: " << operator_id);
        if (nResult == OPEN_MIC_RESULT_OVER_MAX && operator_id != 0) {
            if (operator_id == myUserID) {
                operator_id = 0;
                SendCmdToCom(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_MIC_OVER_MAX,
                             static_cast<WPARAM>(m_nMaxOpenMicCount), 0, nullptr, 0);
            } else {
                int32_t nMaxOpenMic = m_nMaxOpenMicCount;
                m_AudioSDK.ConfAudioSendData(operator_id, AUDIO_DATA_MIC_OVER_MAX, &nMaxOpenMic);
                operator_id = 0;
            }
        }
    }
    NoticeMyStatusToUIWnd();
}
