// A device name as UTF-8 for a trace line: shown empty when its UTF-8 form
// has more than 255 bytes, never written beyond its 256-byte buffer.
#pragma once
#include "ConfGlobalUtil.h"
#include "mc_trace.h"

#include <string>

struct DeviceTraceName {
    explicit DeviceTraceName(const std::wstring& wstrName)
    {
        unicode_2_utf8(wstrName.c_str(), szName, sizeof(szName));
    }
    char szName[256] = {0};
};

inline MC_Text_Stream& operator<<(MC_Text_Stream& stream, const DeviceTraceName& name)
{
    return stream << name.szName;
}
