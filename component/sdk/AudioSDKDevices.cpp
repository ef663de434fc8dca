// Device operations: counts, enumeration, open, close, mute and volumes.
#include "AudioSDK.h"

#include "ConfCommonBase.h"
#include "ConfTrace.h"

namespace {

bool IsKnownDeviceType(int nDeviceType) { return nDeviceType == AUDIO_DEVICE_MIC || nDeviceType == AUDIO_DEVICE_SPEAKER; }

} // namespace

void CAudioSDK::MuteAudioMic(bool bMute)
{
    unsigned long ulDevNum = 0;
    GetAudioDevicesNum(&ulDevNum, AUDIO_DEVICE_MIC);
    if (ulDevNum == 0)
        return;
    CallEntry(m_AmblexAPITable.Entry<SLOT_MUTE_MIC>(), [this] {
        TRACE_ERR("CAudioSDK::MuteAudioMic ==> mute microphone failed! retCode = " << NameWithConfHandle());
    }, m_confHandle, bMute ? 1 : 0);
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
    return CallEntry(EntryForType<SLOT_OPEN_MIC, SLOT_OPEN_SPEAKER>(nDeviceType), [this, nDeviceType] {
        TRACE_ERR("CAudioSDK::OpenAudioDevice ==> open audio device failed, retCode = " << GetErrorDescription()
                  << ",device type = " << nDeviceType << ", confhandle:" << m_confHandle);
    }, m_confHandle, nDeviceID);
}

bool CAudioSDK::CloseAudioDevice(int nDeviceType)
{
    m_nRetCode = 0;
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::CloseAudioDevice ==> Invalid device type!");
        return false;
    }
    return CallEntry(EntryForType<SLOT_CLOSE_MIC, SLOT_CLOSE_SPEAKER>(nDeviceType), [this] {
        TRACE_ERR("CAudioSDK::CloseAudioDevice ==> close audio device failed,retCode = " << NameWithConfHandle());
    }, m_confHandle);
}

// True only when the SDK answered the count: a refused count and a missing
// entry are no count, whatever the pointer holds.
bool CAudioSDK::GetAudioDevicesNum(unsigned long* pulDevNum, int nDeviceType)
{
    m_nRetCode = 0;
    if (pulDevNum == nullptr) {
        TRACE_WARN("CAudioSDK::GetAudioDevicesNum ==> pulDevNum = NULL");
        return false;
    }
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::GetAudioDevicesNum ==> Invalid device type!");
        return false;
    }
    static_assert(sizeof(unsigned long) == sizeof(uint32_t), "unsigned long is the SDK's 32-bit count");
    return CallEntry(EntryForType<SLOT_GET_INPUTDEVICECOUNT, SLOT_GET_OUTPUTDEVICECOUNT>(nDeviceType), [this] {
        TRACE_ERR("CAudioSDK::GetAudioMicNum ==> get input device count failed! retCode = " << NameWithConfHandle());
    }, m_confHandle, reinterpret_cast<uint32_t*>(pulDevNum));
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
    return CallEntry(EntryForType<SLOT_ENUM_INPUTDEVICE, SLOT_ENUM_OUTPUTDEVICE>(nDeviceType), [this] {
        TRACE_ERR("CAudioSDK::EnumAudioMicDev ==> enum input device  failed! retCode = " << NameWithConfHandle());
    }, m_confHandle, pDeviceInfo, nCount);
}

bool CAudioSDK::GetAudioDevVolume(unsigned long* pUlVolume, int nDeviceType)
{
    m_nRetCode = 0;
    if (pUlVolume == nullptr) {
        TRACE_WARN("CAudioSDK::GetAudioDevVolume ==> pUlVolume = NULL");
        return false;
    }
    if (!IsKnownDeviceType(nDeviceType)) {
        TRACE_ERR("CAudioSDK::GetAudioDevVolume ==> unknown device type : " << nDeviceType);
        return false;
    }
    return CallEntry(EntryForType<SLOT_GET_SYSTEM_MIC_VOLUME, SLOT_GET_SYSTEM_SPEAKER_VOLUME>(nDeviceType), [this] {
        TRACE_ERR("CAudioSDK::GetAudioDevVolume ==> get device volume  failed! retCode = " << NameWithConfHandle());
    }, m_confHandle, reinterpret_cast<uint32_t*>(pUlVolume));
}

// Not the common pattern: the configuration records the volume between the
// call and its failure line, whatever the SDK answered.
void CAudioSDK::SetAudioDevVolume(int nVolume, int nDeviceType)
{
    m_nRetCode = 0;
    const wchar_t* pwszKey = nullptr;
    if (nDeviceType == AUDIO_DEVICE_MIC) {
        TRACE_INF("CAudioSDK::SetAudioDevVolume ==> set mic volume " << nVolume);
        pwszKey = L"Mic_Volume";
    } else if (nDeviceType == AUDIO_DEVICE_SPEAKER) {
        TRACE_INF("CAudioSDK::SetAudioDevVolume ==> set speaker volume " << nVolume);
        pwszKey = L"Speaker_Volume";
    } else {
        TRACE_ERR("CAudioSDK::SetAudioDevVolume ==> unknown device type : " << nDeviceType);
        return;
    }
    PFN_handle_int pfnSet = EntryForType<SLOT_SET_SYSTEM_MIC_VOLUME, SLOT_SET_SYSTEM_SPEAKER_VOLUME>(nDeviceType);
    if (pfnSet == nullptr)
        return;
    m_nRetCode = pfnSet(m_confHandle, nVolume);
    WriteIntConfigParams(L"Audio", pwszKey, nVolume);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::SetAudioDevVolume ==> set device volume failed! retCode = " << NameWithConfHandle());
}
