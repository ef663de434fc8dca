// Intake of the SDK's events: the component callback, the filter of the
// active conference and the dispatch to the handlers.
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "AudioCtrlEventGuard.h"
#include "AudioEventDefs.h"
#include "AudioNegotiateResult.h"
#include "ConfEventName.h"
#include "ConfTrace.h"

#include <cstring>

namespace {

// The fields of an event as its two trace lines show them.
struct EventFields {
    uint32_t msgId;
    const char* pszName;
    uint32_t confHandle;
    uint32_t param1;
    uint32_t param2;
};

MC_Text_Stream& operator<<(MC_Text_Stream& stream, const EventFields& fields)
{
    return stream << static_cast<int>(fields.msgId) << ", vakoConfEventName = " << fields.pszName
                  << ", confHandle = " << fields.confHandle << ", [" << fields.param1 << "," << fields.param2 << "]";
}

// The 32-bit value an event's data points to; 0 without data.
uint32_t EventValue(const void* pVoid)
{
    uint32_t nValue = 0;
    if (pVoid != nullptr)
        memcpy(&nValue, pVoid, sizeof(nValue));
    return nValue;
}

} // namespace

void CAudioCtrl::AudioMsgCallBack(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, void* pVoid,
                                  int32_t reserved)
{
    // Looked up first, whatever the trace level, so the first event fills
    // the name table.
    const EventFields fields = {msgId, GetConfEventName(static_cast<int>(msgId)), confHandle, param1, param2};
    CAudioCtrlEventGuard::Event event;
    TRACE_INF("---meeting--- CAudioCtrl = " << fields);
    if (event.Controller() != nullptr)
        event.Controller()->OnMsgCallBack(confHandle, msgId, param1, param2, pVoid, reserved);
    else
        TRACE_ERR("CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL");
    TRACE_INF("===meeting=== DSCtrl = " << fields);
}

void CAudioCtrl::OnMsgCallBack(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, void* pVoid,
                               int32_t reserved)
{
    // Of another conference only the participants' device states count.
    if (confHandle != ActiveconfHandle && msgId != COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE)
        return;

    switch (msgId) {
    case COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE:
        HandleMsgDeviceChangeInd();
        break;
    case COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC:
        HandleMsgNegotiateCodec(param1, param2, pVoid);
        break;
    case COMPT_MSG_AUDIO_ON_AUDIO_ACTION:
        HandleMsgRemoteActionInd(param1, pVoid);
        break;
    case COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE:
        TRACE_INF("CAudioCtrl::OnMsgCallBack ==> max open mic count:" << static_cast<int>(param1));
        HandleMsgMaxOpenDevice(static_cast<int>(param1));
        break;
    case COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE:
        HandleMsgDeviceStatusChangeInd(confHandle, static_cast<int>(param1), static_cast<int>(param2), pVoid);
        break;
    case COMPT_MSG_AUDIO_ON_AUDIO_MGW_EXCEPTION:
        TRACE_WARN("CAudioCtrl::OnMsgCallBack ==> MGW EXCEPTION!");
        break;
    case COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC: {
        AudioNegotiateResult result = {param1, param2, EventValue(pVoid), 0};
        SendCmdToCom(CONF_COM_IID_PHONE, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT, reinterpret_cast<WPARAM>(&result), 0,
                     nullptr, 0);
        break;
    }
    case COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC:
        HandleMsgOpenMicResult(param1);
        break;
    case COMPT_MSG_AUDIO_ON_SYSTEM_SPEAKER_VOLUME:
    case COMPT_MSG_AUDIO_ON_SYSTEM_MIC_VOLUME:
        break;
    default:
        TRACE_ERR("CAudioCtrl::OnMsgCallBack ==>  msg:" << static_cast<int>(msgId) << " not handled!");
        break;
    }
}

// The host hears of every negotiation result, after the controller has
// acted on it.
void CAudioCtrl::HandleMsgNegotiateCodec(uint32_t nResult, uint32_t nParam2, void* pVoid)
{
    const uint32_t nReason = EventValue(pVoid);
    if (nParam2 == 0)
        HandleMsgNegotiateCodecCfm(nResult, nReason);
    AudioNegotiateResult result = {nResult, nParam2, nReason, 0};
    SendCmdToCom(CONF_COM_IID_PHONE, AUDIO_CMD_ID_NEGOTIATE_RESULT, reinterpret_cast<WPARAM>(&result), 0, nullptr, 0);
}

// The first report of a conference fixes its maximum and opens its
// microphone pool.
void CAudioCtrl::HandleMsgMaxOpenDevice(int nCount)
{
    if (bMicPoolCreated)
        return;
    m_nMaxOpenMicCount = nCount;
    bMicPoolCreated = true;
    if (bZqComReady && m_bConfAudioStarted && micprivilege == 1 && micCurrentStatus == LOCAL_DEVICE_CLOSED)
        OpenMic();
}
