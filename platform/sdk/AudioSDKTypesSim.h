// The C types of the simulated SDK's interface.
#pragma once
#include <cstdint>

// One enumerated device: a NUL-terminated UTF-8 name in 256 bytes, then its id.
struct SimDeviceInfo {
    char szName[256];
    uint32_t uiDeviceId;
};
static_assert(sizeof(SimDeviceInfo) == 260, "device record is 260 bytes");

typedef void(__cdecl* SimCallback)(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                   void* pVoid, int32_t reserved);

// Size of the audio-parameter record handed to vako_conf_audio_setparam.
const int SIM_AUDIO_PARAM_SIZE = 952;
