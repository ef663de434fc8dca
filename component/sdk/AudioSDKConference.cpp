// Conference-level operations: component loading, event callback, audio
// parameters, gateway channel, private chat, remote commands, data, voice
// assistant.
#include "AudioSDK.h"

#include "AudioCtrl.h"
#include "ComDefs.h"
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"
#include "ModulePin.h"

namespace {

const int32_t VOICE_ASSISTANT_NO_ENTRY = 2;
const int32_t VOICE_ASSISTANT_TEXT_TOO_LONG = 1406; // the SDK's parameter-wrong code

} // namespace

bool CAudioSDK::LoadComponent()
{
    return LoadComponent(m_confHandle);
}

bool CAudioSDK::LoadComponent(uint32_t confHandle)
{
    return CallEntry(m_AmblexAPITable.Entry<SLOT_LOAD_COMPONENT>(), [this, confHandle] {
        TRACE_ERR("CAudioSDK::LoadComponent ==> Audio component loaded failed! retCode = "
                  << NameWithConfHandle(confHandle));
    }, confHandle, CONF_COM_IID_AUDIO);
}

// The SDK keeps an accepted callback for good, and may call it after the
// host freed this DLL: from then on the DLL stays loaded.
void CAudioSDK::RegesterCallback()
{
    if (CallEntry(m_AmblexAPITable.Entry<SLOT_REG_COMPONENT_CALLBACK>(), [this] {
            TRACE_ERR("CAudioSDK::RegesterCallback ==> vako_conf_reg_component_callback failed! retCode = "
                      << NameWithConfHandle());
        }, m_confHandle, CONF_COM_IID_AUDIO, CAudioCtrl::AudioMsgCallBack))
        KeepComponentLoaded();
}

bool CAudioSDK::SetAudioParam(AudioParam* pParam)
{
    m_nRetCode = 0;
    if (pParam == nullptr) {
        TRACE_WARN("CAudioSDK::SetAudioParam ==> pParam = NULL");
        return false;
    }
    return CallEntry(m_AmblexAPITable.Entry<SLOT_AUDIO_SETPARAM>(), [this] {
        TRACE_ERR("CAudioSDK::SetAudioParam ==>set parameter failed  retCode = " << NameWithConfHandle());
    }, m_confHandle, pParam);
}

void CAudioSDK::SetMaxOpenMic(int nMaxOpenMic)
{
    CallEntry(m_AmblexAPITable.Entry<SLOT_SET_MAX_OPEN_DEVICE>(), [this] {
        TRACE_INF("CAudioSDK::SetMaxOpenMic ==> set max open device failed! ret = " << GetErrorDescription());
    }, m_confHandle, nMaxOpenMic);
}

bool CAudioSDK::ConnectMGWChannel()
{
    return CallEntry(m_AmblexAPITable.Entry<SLOT_REQUEST_MGW_CHANNEL>(), [this] {
        TRACE_ERR("CAudioSDK::ConnectMGWChannel ==> request mgw channel failed, ret=" << GetErrorDescription());
    }, m_confHandle);
}

bool CAudioSDK::DisConnectMGWChannel()
{
    return CallEntry(m_AmblexAPITable.Entry<SLOT_RELEASE_MGW_CHANNEL>(), [this] {
        TRACE_ERR("CAudioSDK::DisConnectMGWChannel ==> release mgw channel failed! ret=" << GetErrorDescription());
    }, m_confHandle);
}

bool CAudioSDK::EnterPrivateVoiceChat(unsigned int nUserID)
{
    return CallEntry(m_AmblexAPITable.Entry<SLOT_ENTER_PRIVATE_CHAT>(), [this] {
        TRACE_ERR("CAudioSDK::EnterPrivateVoiceChat ==> enter private voice chat failed! retCode = "
                  << NameWithConfHandle());
    }, m_confHandle, nUserID);
}

bool CAudioSDK::LeavePrivateVoiceChat(unsigned int nUserID)
{
    return CallEntry(m_AmblexAPITable.Entry<SLOT_LEAVE_PRIVATE_CHAT>(), [this] {
        TRACE_ERR("CAudioSDK::LeavePrivateVoiceChat ==> leave private voice chat failed! retCode = "
                  << NameWithConfHandle());
    }, m_confHandle, nUserID);
}

void CAudioSDK::NotifyAudioCmd(unsigned int nUserID, int nCode)
{
    CallEntry(m_AmblexAPITable.Entry<SLOT_NOTIFY_CMD>(), [this, nCode] {
        TRACE_ERR("CAudioSDK::NotifyAudioCmd ==> notify mic cmd failed! command:" << nCode << " retCode = "
                  << NameWithConfHandle());
    }, m_confHandle, nUserID, nCode);
}

void CAudioSDK::ConfAudioSendData(unsigned int nDestUserID, uint8_t msgType, void* pData)
{
    const uint32_t ulPayloadSize = 4;
    CallEntry(m_AmblexAPITable.Entry<SLOT_SEND_DATA>(), [this, msgType] {
        TRACE_ERR("CAudioSDK::ConfAudioSendData vako_conf_send_data failed! error: " << GetErrorDescription()
                  << ", msg type:" << msgType);
    }, m_confHandle, nDestUserID, msgType, pData, ulPayloadSize);
}

int32_t CAudioSDK::RequestVoiceAssistant(std::wstring wstrText)
{
    char szText[64] = {0};
    // A text that does not fit is refused rather than sent empty; an empty
    // text fits and goes to the SDK as it is.
    if (unicode_2_utf8(wstrText.c_str(), szText, sizeof(szText)) != 0 && wstrText.c_str()[0] != L'\0') {
        TRACE_ERR("CAudioSDK::RequestVoiceAssistant ==> text too long! length=" << wstrText.size());
        return VOICE_ASSISTANT_TEXT_TOO_LONG;
    }
    PFN_request_voice_assistant pfnRequest = m_AmblexAPITable.Entry<SLOT_REQUEST_VOICE_ASSISTANT>();
    if (pfnRequest == nullptr)
        return VOICE_ASSISTANT_NO_ENTRY;
    return pfnRequest(m_confHandle, szText);
}
