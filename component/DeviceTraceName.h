// A device name as UTF-8 for a trace line, never written beyond its 256-byte
// buffer. A name whose UTF-8 form has more than 255 bytes is shown empty,
// or, where a line shows it cut, as its first 255 bytes.
#pragma once
#include "ConfGlobalUtil.h"
#include "SafeString.h"
#include "mc_trace.h"

#include <string>

struct DeviceTraceName {
    enum LongName { SHOWN_EMPTY, SHOWN_CUT };

    explicit DeviceTraceName(const std::wstring& wstrName, LongName longName = SHOWN_EMPTY)
    {
        if (longName == SHOWN_CUT)
            conf_strncpy_s(szName, sizeof(szName), wstring_2_utf8(wstrName).c_str(), SAFE_STR_TRUNCATE);
        else
            unicode_2_utf8(wstrName.c_str(), szName, sizeof(szName));
    }
    char szName[256] = {0};
};

inline MC_Text_Stream& operator<<(MC_Text_Stream& stream, const DeviceTraceName& name)
{
    return stream << name.szName;
}
