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

// The entry table's slots, in order: slot name, the SDK function's type and
// its exported name. The one list from which the slot numbers, the typed
// access and the names looked up are made.
#define AMBLEX_API_SLOTS(X)                                                                   \
    X(LOAD_COMPONENT, PFN_load_component, "vako_conf_load_component")                         \
    X(REG_COMPONENT_CALLBACK, PFN_reg_component_callback, "vako_conf_reg_component_callback") \
    X(AUDIO_SETPARAM, PFN_audio_setparam, "vako_conf_audio_setparam")                         \
    X(SET_MAX_OPEN_DEVICE, PFN_handle_int, "vako_conf_audio_set_max_open_device")             \
    X(REQUEST_MGW_CHANNEL, PFN_handle, "vako_conf_audio_request_mgw_channel")                 \
    X(RELEASE_MGW_CHANNEL, PFN_handle, "vako_conf_audio_release_mgw_channel")                 \
    X(ENTER_PRIVATE_CHAT, PFN_handle_uint, "vako_conf_audio_enter_private_chat")              \
    X(LEAVE_PRIVATE_CHAT, PFN_handle_uint, "vako_conf_audio_leave_private_chat")              \
    X(NOTIFY_CMD, PFN_notify_cmd, "vako_conf_audio_notify_cmd")                               \
    X(MUTE_MIC, PFN_handle_int, "vako_conf_audio_mute_mic")                                   \
    X(MUTE_SPEAKER, PFN_handle_int, "vako_conf_audio_mute_speaker")                           \
    X(MUTE_ALL_ATTENDEE, PFN_handle_int, "vako_conf_audio_mute_all_attendee")                 \
    X(OPEN_MIC, PFN_handle_uint, "vako_conf_audio_open_mic")                                  \
    X(OPEN_SPEAKER, PFN_handle_uint, "vako_conf_audio_open_speaker")                          \
    X(CLOSE_MIC, PFN_handle, "vako_conf_audio_close_mic")                                     \
    X(CLOSE_SPEAKER, PFN_handle, "vako_conf_audio_close_speaker")                             \
    X(SET_SYSTEM_MIC_VOLUME, PFN_handle_int, "vako_conf_audio_set_system_mic_volume")         \
    X(SET_SYSTEM_SPEAKER_VOLUME, PFN_handle_int, "vako_conf_audio_set_system_speaker_volume") \
    X(GET_SYSTEM_MIC_VOLUME, PFN_handle_puint, "vako_conf_audio_get_system_mic_volume")       \
    X(GET_SYSTEM_SPEAKER_VOLUME, PFN_handle_puint, "vako_conf_audio_get_system_speaker_volume") \
    X(GET_INPUTDEVICECOUNT, PFN_handle_puint, "vako_conf_audio_get_inputdevicecount")         \
    X(GET_OUTPUTDEVICECOUNT, PFN_handle_puint, "vako_conf_audio_get_outputdevicecount")       \
    X(ENUM_INPUTDEVICE, PFN_enum_device, "vako_conf_audio_enum_inputdevice")                  \
    X(ENUM_OUTPUTDEVICE, PFN_enum_device, "vako_conf_audio_enum_outputdevice")                \
    X(PLAY_FILE, PFN_play_file, "vako_conf_audio_play_file")                                  \
    X(STOP_PLAY_FILE, PFN_handle, "vako_conf_audio_stop_play_file")                           \
    X(BEGIN_WIZARD, PFN_void, "vako_conf_audio_begin_wizard")                                 \
    X(END_WIZARD, PFN_void, "vako_conf_audio_end_wizard")                                     \
    X(GET_LEVEL, PFN_get_level, "vako_conf_audio_get_level")                                  \
    X(REQUEST_VOICE_ASSISTANT, PFN_request_voice_assistant, "vako_conf_audio_request_voice_assistant") \
    X(RELEASE_VOICE_ASSISTANT, PFN_handle, "vako_conf_audio_release_voice_assistant")         \
    X(SEND_DATA, PFN_send_data, "vako_conf_send_data")

#define AMBLEX_API_SLOT_ID(slot, type, name) SLOT_##slot,
enum AmblexApiSlot { AMBLEX_API_SLOTS(AMBLEX_API_SLOT_ID) AMBLEX_API_SLOT_COUNT };
#undef AMBLEX_API_SLOT_ID
static_assert(AMBLEX_API_SLOT_COUNT == 32, "32 slots");
static_assert(SLOT_MUTE_SPEAKER == 10 && SLOT_OPEN_MIC == 12 && SLOT_RELEASE_VOICE_ASSISTANT == 30,
              "slots in the SDK's order");

// The SDK function type held by each slot.
template <AmblexApiSlot Slot>
struct AmblexApiEntry;
#define AMBLEX_API_SLOT_TYPE(slot, type, name) \
    template <>                                \
    struct AmblexApiEntry<SLOT_##slot> {       \
        typedef type Type;                     \
    };
AMBLEX_API_SLOTS(AMBLEX_API_SLOT_TYPE)
#undef AMBLEX_API_SLOT_TYPE

// The entry table: the address of each slot's export, null when the DLL
// lacks it (or is not loaded). Read a slot as its function type through
// Entry<slot>().
struct AmblexAPITable {
    void* aSlots[AMBLEX_API_SLOT_COUNT];

    template <AmblexApiSlot Slot>
    typename AmblexApiEntry<Slot>::Type Entry() const
    {
        return reinterpret_cast<typename AmblexApiEntry<Slot>::Type>(aSlots[Slot]);
    }
};
static_assert(sizeof(AmblexAPITable) == 32 * sizeof(void*), "32 slots");
