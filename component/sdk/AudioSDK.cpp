// Loading and unloading of the conference SDK and its shared entry table.
#include "AudioSDK.h"

#include "ConfTrace.h"
#include "ExeDirectory.h"
#include "SafeString.h"

#include <cstring>

namespace {

// Exported names, in slot order of AmblexAPITable.
const char* const g_szApiNames[AMBLEX_API_SLOT_COUNT] = {
    "vako_conf_load_component",
    "vako_conf_reg_component_callback",
    "vako_conf_audio_setparam",
    "vako_conf_audio_set_max_open_device",
    "vako_conf_audio_request_mgw_channel",
    "vako_conf_audio_release_mgw_channel",
    "vako_conf_audio_enter_private_chat",
    "vako_conf_audio_leave_private_chat",
    "vako_conf_audio_notify_cmd",
    "vako_conf_audio_mute_mic",
    "vako_conf_audio_mute_speaker",
    "vako_conf_audio_mute_all_attendee",
    "vako_conf_audio_open_mic",
    "vako_conf_audio_open_speaker",
    "vako_conf_audio_close_mic",
    "vako_conf_audio_close_speaker",
    "vako_conf_audio_set_system_mic_volume",
    "vako_conf_audio_set_system_speaker_volume",
    "vako_conf_audio_get_system_mic_volume",
    "vako_conf_audio_get_system_speaker_volume",
    "vako_conf_audio_get_inputdevicecount",
    "vako_conf_audio_get_outputdevicecount",
    "vako_conf_audio_enum_inputdevice",
    "vako_conf_audio_enum_outputdevice",
    "vako_conf_audio_play_file",
    "vako_conf_audio_stop_play_file",
    "vako_conf_audio_begin_wizard",
    "vako_conf_audio_end_wizard",
    "vako_conf_audio_get_level",
    "vako_conf_audio_request_voice_assistant",
    "vako_conf_audio_release_voice_assistant",
    "vako_conf_send_data",
};

// The table seen as its 32 pointer-sized slots.
char* SlotAddress(int nSlot) { return reinterpret_cast<char*>(&CAudioSDK::m_AmblexAPITable) + nSlot * sizeof(FARPROC); }

void SetSlot(int nSlot, FARPROC pfn) { memcpy(SlotAddress(nSlot), &pfn, sizeof(pfn)); }

bool IsSlotEmpty(int nSlot)
{
    FARPROC pfn = nullptr;
    memcpy(&pfn, SlotAddress(nSlot), sizeof(pfn));
    return pfn == nullptr;
}

void ClearApiTable()
{
    int nRet = conf_memset_s(&CAudioSDK::m_AmblexAPITable, sizeof(CAudioSDK::m_AmblexAPITable), 0,
                             sizeof(CAudioSDK::m_AmblexAPITable));
    if (nRet != 0)
        TRACE_ERR("init m_AmblexAPITable error, nRet=" << nRet);
}

} // namespace

AmblexAPITable CAudioSDK::m_AmblexAPITable = {};
HMODULE CAudioSDK::m_hSdkModule = nullptr;

CAudioSDK::CAudioSDK() : m_confHandle(0), m_nRetCode(0), m_bAudioWizBegun(false)
{
    TRACE_INF("CAudioSDK::CAudioSDK ");
    InitComAPIInterface();
}

CAudioSDK::~CAudioSDK()
{
    try {
        TRACE_INF("CAudioSDK::~CAudioSDK");
    } catch (...) {
    }
}

void CAudioSDK::InitComAPIInterface()
{
    if (m_hSdkModule != nullptr)
        return;

    // The SDK lies beside the host executable; loading it by full path keeps
    // the DLL search order from picking up another copy.
    // Without a known folder nothing is loaded (the error is the folder's).
    std::wstring wstrExeDirectory = GetExeDirectory();
    if (!wstrExeDirectory.empty())
        m_hSdkModule = LoadLibraryW((wstrExeDirectory + L"vako_conf_sdk.dll").c_str());
    if (m_hSdkModule == nullptr) {
        // Taken before the trace library runs, which may change it.
        DWORD dwError = GetLastError();
        TRACE_ERR("CAudioSDK::InitComAPIInterface ==> Load vako_conf_sdk.dll failed! error: " << dwError);
        return;
    }
    TRACE_INF("CAudioSDK::InitComAPIInterface ==> Load vako_conf_sdk.dll success! "
              << static_cast<const void*>(m_hSdkModule));

    ClearApiTable();
    for (int nSlot = 0; nSlot < AMBLEX_API_SLOT_COUNT; ++nSlot)
        SetSlot(nSlot, GetProcAddress(m_hSdkModule, g_szApiNames[nSlot]));
    for (int nSlot = 0; nSlot < AMBLEX_API_SLOT_COUNT; ++nSlot) {
        if (IsSlotEmpty(nSlot))
            TRACE_ERR("CAudioSDK::InitComAPIInterface ==> get a interface failed! index=" << nSlot);
    }
}

void CAudioSDK::FreeComAPIInterface()
{
    if (m_hSdkModule != nullptr) {
        if (FreeLibrary(m_hSdkModule)) {
            TRACE_INF("CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll successfully");
        } else {
            DWORD dwError = GetLastError();
            TRACE_ERR("CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll failed! error: " << dwError);
        }
        m_hSdkModule = nullptr;
    }
    ClearApiTable();
}
