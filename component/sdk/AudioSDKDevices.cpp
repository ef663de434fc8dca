// Device operations: counts, enumeration, open, close, mute and volumes.
#include "AudioSDK.h"

#include "ConfCommonBase.h"
#include "ConfTrace.h"

namespace {

bool IsKnownDeviceType(int nDeviceType) { return nDeviceType == AUDIO_DEVICE_MIC || nDeviceType == AUDIO_DEVICE_SPEAKER; }

} // namespace

void CAudioSDK::MuteAudioMic(bool bMute)
{
    m_nRetCode = 0;
    unsigned long ulDevNum = 0;
    GetAudioDevicesNum(&ulDevNum, AUDIO_DEVICE_MIC);
    if (ulDevNum == 0)
        return;
    if (m_AmblexAPITable.mute_mic == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.mute_mic(m_confHandle, bMute ? 1 : 0);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::MuteAudioMic ==> mute microphone failed! retCode = " << GetErrorDescription()
                  << ", confhandle:" << m_confHandle);
}

bool CAudioSDK::OpenAudioDevice(unsigned int nDeviceID, int nDeviceType)
{
    TRACE_INF("CAudioSDK::OpenAudioDevice ==> device id :" << nDeviceID);
    m_nRetCode = 0;
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::OpenAudioDevice ==> Invalid device type!");
        return false;
    }
    unsigned long ulDevNum = 0;
    GetAudioDevicesNum(&ulDevNum, nDeviceType);
    if (ulDevNum == 0)
        return false;
    PFN_handle_uint pfnOpen =
        nDeviceType == AUDIO_DEVICE_MIC ? m_AmblexAPITable.open_mic : m_AmblexAPITable.open_speaker;
    if (pfnOpen == nullptr)
        return false;
    m_nRetCode = pfnOpen(m_confHandle, nDeviceID);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::OpenAudioDevice ==> open audio device failed, retCode = " << GetErrorDescription()
              << ",device type = " << nDeviceType << ", confhandle:" << m_confHandle);
    return false;
}

bool CAudioSDK::CloseAudioDevice(int nDeviceType)
{
    m_nRetCode = 0;
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::CloseAudioDevice ==> Invalid device type!");
        return false;
    }
    PFN_handle pfnClose = nDeviceType == AUDIO_DEVICE_MIC ? m_AmblexAPITable.close_mic : m_AmblexAPITable.close_speaker;
    if (pfnClose == nullptr)
        return false;
    m_nRetCode = pfnClose(m_confHandle);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::CloseAudioDevice ==> close audio device failed,retCode = " << GetErrorDescription()
              << ", confhandle:" << m_confHandle);
    return false;
}

void CAudioSDK::GetAudioDevicesNum(unsigned long* pulDevNum, int nDeviceType)
{
    m_nRetCode = 0;
    if (pulDevNum == nullptr) {
        TRACE_WARN("CAudioSDK::GetAudioDevicesNum ==> pulDevNum = NULL");
        return;
    }
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::GetAudioDevicesNum ==> Invalid device type!");
        return;
    }
    PFN_handle_puint pfnCount = nDeviceType == AUDIO_DEVICE_MIC ? m_AmblexAPITable.get_inputdevicecount
                                                                : m_AmblexAPITable.get_outputdevicecount;
    if (pfnCount == nullptr)
        return;
    static_assert(sizeof(unsigned long) == sizeof(uint32_t), "unsigned long is the SDK's 32-bit count");
    m_nRetCode = pfnCount(m_confHandle, reinterpret_cast<uint32_t*>(pulDevNum));
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::GetAudioMicNum ==> get input device count failed! retCode = " << GetErrorDescription()
                  << ", confhandle:" << m_confHandle);
}

bool CAudioSDK::EnumAudioDevices(ZQ_AUDIO_DEVICE_INFO* pDeviceInfo, unsigned int nCount, int nDeviceType)
{
    m_nRetCode = 0;
    if (pDeviceInfo == nullptr) {
        TRACE_WARN("CAudioSDK::EnumAudioMicDev ==> pDeviceInfo = NULL");
        return false;
    }
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::EnumAudioDevices ==> Invalid device Type!");
        return false;
    }
    PFN_enum_device pfnEnum =
        nDeviceType == AUDIO_DEVICE_MIC ? m_AmblexAPITable.enum_inputdevice : m_AmblexAPITable.enum_outputdevice;
    if (pfnEnum == nullptr)
        return false;
    m_nRetCode = pfnEnum(m_confHandle, pDeviceInfo, nCount);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::EnumAudioMicDev ==> enum input device  failed! retCode = " << GetErrorDescription()
              << ", confhandle:" << m_confHandle);
    return false;
}

void CAudioSDK::GetAudioDevVolume(unsigned long* pUlVolume, int nDeviceType)
{
    m_nRetCode = 0;
    if (pUlVolume == nullptr) {
        TRACE_WARN("CAudioSDK::GetAudioDevVolume ==> pUlVolume = NULL");
        return;
    }
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::GetAudioDevVolume ==> unknown device type : " << nDeviceType);
        return;
    }
    PFN_handle_puint pfnGet = nDeviceType == AUDIO_DEVICE_MIC ? m_AmblexAPITable.get_system_mic_volume
                                                              : m_AmblexAPITable.get_system_speaker_volume;
    if (pfnGet == nullptr)
        return;
    m_nRetCode = pfnGet(m_confHandle, reinterpret_cast<uint32_t*>(pUlVolume));
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::GetAudioDevVolume ==> get device volume  failed! retCode = " << GetErrorDescription()
                  << ", confhandle:" << m_confHandle);
}

void CAudioSDK::SetAudioDevVolume(int nVolume, int nDeviceType)
{
    m_nRetCode = 0;
    PFN_handle_int pfnSet = nullptr;
    const wchar_t* pwszKey = nullptr;
    if (nDeviceType == AUDIO_DEVICE_MIC) {
        TRACE_INF("CAudioSDK::SetAudioDevVolume ==> set mic volume " << nVolume);
        pfnSet = m_AmblexAPITable.set_system_mic_volume;
        pwszKey = L"Mic_Volume";
    } else if (nDeviceType == AUDIO_DEVICE_SPEAKER) {
        TRACE_INF("CAudioSDK::SetAudioDevVolume ==> set speaker volume " << nVolume);
        pfnSet = m_AmblexAPITable.set_system_speaker_volume;
        pwszKey = L"Speaker_Volume";
    } else {
        TRACE_ERR("CAudioSDK::SetAudioDevVolume ==> unknown device type : " << nDeviceType);
        return;
    }
    if (pfnSet == nullptr)
        return;
    m_nRetCode = pfnSet(m_confHandle, nVolume);
    // The configuration keeps every volume handed to the SDK, refused or not.
    WriteIntConfigParams(L"Audio", pwszKey, nVolume);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::SetAudioDevVolume ==> set device volume failed! retCode = " << GetErrorDescription()
                  << ", confhandle:" << m_confHandle);
}
