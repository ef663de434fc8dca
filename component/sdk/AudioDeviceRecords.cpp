#include "AudioDeviceRecords.h"

#include "ConfTrace.h"

#include <cstring>
#include <new>

std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> NewDeviceRecords(unsigned long ulCount)
{
    if (ulCount == 0)
        return nullptr;
    if (ulCount > AUDIO_MAX_DEVICE_COUNT) {
        TRACE_ERR("NewDeviceRecords ==> device count too large: " << ulCount << ", at most " << AUDIO_MAX_DEVICE_COUNT);
        return nullptr;
    }
    std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> pRecords(new (std::nothrow) ZQ_AUDIO_DEVICE_INFO[ulCount]);
    if (!pRecords)
        TRACE_ERR("NewDeviceRecords ==> no memory for " << ulCount << " device records");
    return pRecords;
}

std::string DeviceRecordName(const ZQ_AUDIO_DEVICE_INFO& record)
{
    return std::string(record._szName, strnlen(record._szName, sizeof(record._szName)));
}
