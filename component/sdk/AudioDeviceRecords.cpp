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

namespace {

const size_t DEVICE_NAME_BYTES = sizeof(ZQ_AUDIO_DEVICE_INFO::_szName);

std::string BoundedName(const char* pszName, size_t nBytes)
{
    return std::string(pszName, strnlen(pszName, nBytes < DEVICE_NAME_BYTES ? nBytes : DEVICE_NAME_BYTES));
}

} // namespace

std::string DeviceRecordName(const ZQ_AUDIO_DEVICE_INFO& record)
{
    return BoundedName(record._szName, sizeof(record._szName));
}

std::string AsDeviceRecordName(const std::string& strUtf8)
{
    return BoundedName(strUtf8.c_str(), strUtf8.size());
}
