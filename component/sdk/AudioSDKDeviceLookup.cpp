// Finding a device id by name among the SDK's enumerated devices.
#include "AudioSDK.h"

#include "AudioDeviceRecords.h"
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"
#include "SafeString.h"

unsigned int CAudioSDK::GetAudioDeviceId(std::wstring wstrDeviceName, int nDeviceType, std::wstring* wstrNewDeviceName,
                                         bool bPickOther)
{
    m_nRetCode = 0;
    if (wstrDeviceName.empty()) {
        TRACE_WARN("CAudioSDK::GetAudioDeviceId ==> device name is null");
        return AUDIO_INVALID_DEVICE_ID;
    }
    unsigned long ulCount = 0;
    GetAudioDevicesNum(&ulCount, nDeviceType);
    if (ulCount == 0) {
        TRACE_INF("CAudioSDK::GetAudioDeviceId ==> The count of device is 0, deviceType:" << nDeviceType);
        return AUDIO_INVALID_DEVICE_ID;
    }

    // Compared as a record holds it: a name taken from a record that it
    // fills to the last byte matches that record.
    const std::string strWanted = AsDeviceRecordName(wstring_2_utf8(wstrDeviceName));
    TRACE_INF("CAudioSDK::GetAudioDeviceId ==> device name :" << strWanted);

    std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> pDeviceInfo = NewDeviceRecords(ulCount);
    if (!pDeviceInfo) {
        TRACE_WARN("CAudioSDK::GetAudioDeviceId ==> failed! device name :" << strWanted);
        return AUDIO_INVALID_DEVICE_ID;
    }
    int nRet = conf_memset_s(pDeviceInfo.get(), ulCount * sizeof(ZQ_AUDIO_DEVICE_INFO), 0,
                             ulCount * sizeof(ZQ_AUDIO_DEVICE_INFO));
    if (nRet != 0)
        TRACE_ERR("init pDeviceInfo error, nRet=" << nRet);

    unsigned int uiDeviceId = AUDIO_INVALID_DEVICE_ID;
    if (EnumAudioDevices(pDeviceInfo.get(), ulCount, nDeviceType)) {
        for (unsigned long i = 0; i < ulCount; ++i) {
            const ZQ_AUDIO_DEVICE_INFO& record = pDeviceInfo[i];
            const std::string strName = DeviceRecordName(record);
            // A record the SDK left empty names no device.
            if (strName.empty())
                continue;
            if (!bPickOther) {
                if (strName != strWanted)
                    continue;
                uiDeviceId = record._uiDeviceId;
                TRACE_INF("CAudioSDK::GetAudioDeviceId ==> the target device name=" << strName << ", id = "
                          << uiDeviceId);
                break;
            }
            // Pick-other mode: the only device whatever its name, else the
            // first one named otherwise.
            const bool bOnlyDevice = ulCount == 1;
            if (!bOnlyDevice && strName == strWanted)
                continue;
            uiDeviceId = record._uiDeviceId;
            if (wstrNewDeviceName != nullptr)
                *wstrNewDeviceName = utf8_2_wstring(strName);
            TRACE_INF("CAudioSDK::GetAudioDeviceId ==> "
                      << (bOnlyDevice ? "have one device ,the target device name = " : "the new target device name = ")
                      << strName << ", id = " << uiDeviceId << ", wstrNewDeviceName = "
                      << (wstrNewDeviceName != nullptr ? *wstrNewDeviceName : std::wstring()));
            break;
        }
    }

    pDeviceInfo.reset();
    TRACE_DTL("CAudioSDK::GetAudioDeviceId ==>pDeviceInfo=" << static_cast<const void*>(pDeviceInfo.get()));
    if (uiDeviceId == AUDIO_INVALID_DEVICE_ID)
        TRACE_WARN("CAudioSDK::GetAudioDeviceId ==> failed! device name :" << strWanted);
    return uiDeviceId;
}
