// Conference-level operations: component loading, event callback, audio
// parameters, gateway channel, private chat, remote commands, data, voice
// assistant.
#include "AudioSDK.h"

#include "AudioCtrl.h"
#include "ComDefs.h"
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"

namespace {

const int32_t VOICE_ASSISTANT_NO_ENTRY = 2;
const int32_t VOICE_ASSISTANT_TEXT_TOO_LONG = 1406; // the SDK's parameter-wrong code

} // namespace

bool CAudioSDK::LoadComponent()
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.load_component == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.load_component(m_confHandle, CONF_COM_IID_AUDIO);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::LoadComponent ==> Audio component loaded failed! retCode = " << GetErrorDescription()
              << ", confhandle:" << m_confHandle);
    return false;
}

void CAudioSDK::RegesterCallback()
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.reg_component_callback == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.reg_component_callback(m_confHandle, CONF_COM_IID_AUDIO, CAudioCtrl::AudioMsgCallBack);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::RegesterCallback ==> vako_conf_reg_component_callback failed! retCode = "
                  << GetErrorDescription() << ", confhandle:" << m_confHandle);
}

bool CAudioSDK::SetAudioParam(AudioParam* pParam)
{
    m_nRetCode = 0;
    if (pParam == nullptr) {
        TRACE_WARN("CAudioSDK::SetAudioParam ==> pParam = NULL");
        return false;
    }
    if (m_AmblexAPITable.audio_setparam == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.audio_setparam(m_confHandle, pParam);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::SetAudioParam ==>set parameter failed  retCode = " << GetErrorDescription()
              << ", confhandle:" << m_confHandle);
    return false;
}

void CAudioSDK::SetMaxOpenMic(int nMaxOpenMic)
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.set_max_open_device == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.set_max_open_device(m_confHandle, nMaxOpenMic);
    if (m_nRetCode != 0)
        TRACE_INF("CAudioSDK::SetMaxOpenMic ==> set max open device failed! ret = " << GetErrorDescription());
}

bool CAudioSDK::ConnectMGWChannel()
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.request_mgw_channel == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.request_mgw_channel(m_confHandle);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::ConnectMGWChannel ==> request mgw channel failed, ret=" << GetErrorDescription());
    return false;
}

bool CAudioSDK::DisConnectMGWChannel()
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.release_mgw_channel == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.release_mgw_channel(m_confHandle);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::DisConnectMGWChannel ==> release mgw channel failed! ret=" << GetErrorDescription());
    return false;
}

bool CAudioSDK::EnterPrivateVoiceChat(unsigned int nUserID)
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.enter_private_chat == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.enter_private_chat(m_confHandle, nUserID);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::EnterPrivateVoiceChat ==> enter private voice chat failed! retCode = "
              << GetErrorDescription() << ", confhandle:" << m_confHandle);
    return false;
}

bool CAudioSDK::LeavePrivateVoiceChat(unsigned int nUserID)
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.leave_private_chat == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.leave_private_chat(m_confHandle, nUserID);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::LeavePrivateVoiceChat ==> leave private voice chat failed! retCode = "
              << GetErrorDescription() << ", confhandle:" << m_confHandle);
    return false;
}

void CAudioSDK::NotifyAudioCmd(unsigned int nUserID, int nCode)
{
    m_nRetCode = 0;
    if (m_AmblexAPITable.notify_cmd == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.notify_cmd(m_confHandle, nUserID, nCode);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::NotifyAudioCmd ==> notify mic cmd failed! command:" << nCode << " retCode = "
                  << GetErrorDescription() << ", confhandle:" << m_confHandle);
}

void CAudioSDK::ConfAudioSendData(unsigned int nDestUserID, uint8_t msgType, void* pData)
{
    const uint32_t ulPayloadSize = 4;
    m_nRetCode = 0;
    if (m_AmblexAPITable.send_data == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.send_data(m_confHandle, nDestUserID, msgType, pData, ulPayloadSize);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::ConfAudioSendData vako_conf_send_data failed! error: " << GetErrorDescription()
                  << ", msg type:" << msgType);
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
    if (m_AmblexAPITable.request_voice_assistant == nullptr)
        return VOICE_ASSISTANT_NO_ENTRY;
    return m_AmblexAPITable.request_voice_assistant(m_confHandle, szText);
}
