// Arrays of device records sized by a count the SDK gives, and the names in
// them. A count is outside input: it is capped, and an allocation that fails
// is a failed query, never an exception.
#pragma once
#include "AudioSDKTypes.h"

#include <memory>
#include <string>

// More devices of one type than any machine has.
const unsigned long AUDIO_MAX_DEVICE_COUNT = 4096;

// An array of ulCount records, or null when the count is 0, above the cap,
// or cannot be allocated (the last two with a level-0 line). The records are
// not cleared: the callers clear them as they log it.
std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> NewDeviceRecords(unsigned long ulCount);

// A record's name, never read beyond its 256 bytes: a name that fills the
// whole field needs no terminator.
std::string DeviceRecordName(const ZQ_AUDIO_DEVICE_INFO& record);
// A UTF-8 name as a record would hold it (its first 256 bytes, up to a zero
// byte), so that a name taken from a record matches that record again.
std::string AsDeviceRecordName(const std::string& strUtf8);
