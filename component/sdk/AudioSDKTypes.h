// Types of the conference SDK's C interface.
#pragma once
#include <cstdint>

const int AUDIO_DEVICE_MIC = 0;
const int AUDIO_DEVICE_SPEAKER = 1;
const unsigned int AUDIO_INVALID_DEVICE_ID = 10000;

const int AUDIO_FILE_PCM = 0;
const int AUDIO_FILE_WAV = 1;

// One enumerated device, 260 bytes.
struct ZQ_AUDIO_DEVICE_INFO {
    char _szName[256];         // UTF-8, NUL-terminated within the 256 bytes
    uint32_t _uiDeviceId;
};
static_assert(sizeof(ZQ_AUDIO_DEVICE_INFO) == 260, "ZQ_AUDIO_DEVICE_INFO is 260 bytes");

struct AudioParam;

// The SDK's event callback.
typedef void(__cdecl* ConfComponentCallBack)(uint32_t confHandle, uint32_t msgId, uint32_t param1,
                                             uint32_t param2, void* pVoid, int32_t reserved);

extern "C" {
typedef int32_t(__cdecl* PFN_load_component)(uint32_t confHandle, uint32_t comID);
typedef int32_t(__cdecl* PFN_reg_component_callback)(uint32_t confHandle, uint32_t comID, ConfComponentCallBack pfn);
typedef int32_t(__cdecl* PFN_audio_setparam)(uint32_t confHandle, AudioParam* pParam);
typedef int32_t(__cdecl* PFN_handle_int)(uint32_t confHandle, int32_t nValue);
typedef int32_t(__cdecl* PFN_handle_uint)(uint32_t confHandle, uint32_t ulValue);
typedef int32_t(__cdecl* PFN_handle)(uint32_t confHandle);
typedef int32_t(__cdecl* PFN_notify_cmd)(uint32_t confHandle, uint32_t userID, int32_t nCode);
typedef int32_t(__cdecl* PFN_handle_puint)(uint32_t confHandle, uint32_t* pValue);
typedef int32_t(__cdecl* PFN_enum_device)(uint32_t confHandle, ZQ_AUDIO_DEVICE_INFO* pDeviceInfo, uint32_t nCount);
typedef int32_t(__cdecl* PFN_play_file)(uint32_t confHandle, const char* pszPath, int32_t nFormat, int32_t nLoop, float fVolume);
typedef int32_t(__cdecl* PFN_void)();
typedef int32_t(__cdecl* PFN_get_level)(uint32_t* pLevel, int32_t nDeviceType);
typedef int32_t(__cdecl* PFN_request_voice_assistant)(uint32_t confHandle, const char* pszText);
typedef int32_t(__cdecl* PFN_send_data)(uint32_t confHandle, uint32_t destUserID, uint8_t msgType, void* pData, uint32_t nLen);
}

// The entry table, in slot order; each slot holds the export of that name.
struct AmblexAPITable {
    PFN_load_component load_component;                 // 0  vako_conf_load_component
    PFN_reg_component_callback reg_component_callback; // 1  vako_conf_reg_component_callback
    PFN_audio_setparam audio_setparam;                 // 2  vako_conf_audio_setparam
    PFN_handle_int set_max_open_device;                // 3  vako_conf_audio_set_max_open_device
    PFN_handle request_mgw_channel;                    // 4  vako_conf_audio_request_mgw_channel
    PFN_handle release_mgw_channel;                    // 5  vako_conf_audio_release_mgw_channel
    PFN_handle_uint enter_private_chat;                // 6  vako_conf_audio_enter_private_chat
    PFN_handle_uint leave_private_chat;                // 7  vako_conf_audio_leave_private_chat
    PFN_notify_cmd notify_cmd;                         // 8  vako_conf_audio_notify_cmd
    PFN_handle_int mute_mic;                           // 9  vako_conf_audio_mute_mic
    PFN_handle_int mute_speaker;                       // 10 vako_conf_audio_mute_speaker
    PFN_handle_int mute_all_attendee;                  // 11 vako_conf_audio_mute_all_attendee
    PFN_handle_uint open_mic;                          // 12 vako_conf_audio_open_mic
    PFN_handle_uint open_speaker;                      // 13 vako_conf_audio_open_speaker
    PFN_handle close_mic;                              // 14 vako_conf_audio_close_mic
    PFN_handle close_speaker;                          // 15 vako_conf_audio_close_speaker
    PFN_handle_int set_system_mic_volume;              // 16 vako_conf_audio_set_system_mic_volume
    PFN_handle_int set_system_speaker_volume;          // 17 vako_conf_audio_set_system_speaker_volume
    PFN_handle_puint get_system_mic_volume;            // 18 vako_conf_audio_get_system_mic_volume
    PFN_handle_puint get_system_speaker_volume;        // 19 vako_conf_audio_get_system_speaker_volume
    PFN_handle_puint get_inputdevicecount;             // 20 vako_conf_audio_get_inputdevicecount
    PFN_handle_puint get_outputdevicecount;            // 21 vako_conf_audio_get_outputdevicecount
    PFN_enum_device enum_inputdevice;                  // 22 vako_conf_audio_enum_inputdevice
    PFN_enum_device enum_outputdevice;                 // 23 vako_conf_audio_enum_outputdevice
    PFN_play_file play_file;                           // 24 vako_conf_audio_play_file
    PFN_handle stop_play_file;                         // 25 vako_conf_audio_stop_play_file
    PFN_void begin_wizard;                             // 26 vako_conf_audio_begin_wizard
    PFN_void end_wizard;                               // 27 vako_conf_audio_end_wizard
    PFN_get_level get_level;                           // 28 vako_conf_audio_get_level
    PFN_request_voice_assistant request_voice_assistant; // 29 vako_conf_audio_request_voice_assistant
    PFN_handle release_voice_assistant;                // 30 vako_conf_audio_release_voice_assistant
    PFN_send_data send_data;                           // 31 vako_conf_send_data
};
static_assert(sizeof(AmblexAPITable) == 32 * sizeof(void*), "32 slots");
const int AMBLEX_API_SLOT_COUNT = 32;
