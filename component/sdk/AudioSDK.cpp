// Loading and unloading of the conference SDK and its shared entry table.
#include "AudioSDK.h"

#include "ConfTrace.h"
#include "ExeDirectory.h"
#include "SafeString.h"

namespace {

// Exported names, in slot order.
#define AMBLEX_API_SLOT_NAME(slot, type, name) name,
const char* const g_szApiNames[AMBLEX_API_SLOT_COUNT] = {AMBLEX_API_SLOTS(AMBLEX_API_SLOT_NAME)};
#undef AMBLEX_API_SLOT_NAME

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
        m_AmblexAPITable.aSlots[nSlot] = reinterpret_cast<void*>(GetProcAddress(m_hSdkModule, g_szApiNames[nSlot]));
    for (int nSlot = 0; nSlot < AMBLEX_API_SLOT_COUNT; ++nSlot) {
        if (m_AmblexAPITable.aSlots[nSlot] == nullptr)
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
