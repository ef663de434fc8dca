// Names of the conference SDK's result codes, for failure lines.
#include "AudioSDK.h"

#include "ConfTrace.h"

namespace {

struct SdkErrorName {
    int32_t nCode;
    const char* pszName;
};

const SdkErrorName g_sdkErrorNames[] = {
    {4, "ZQ_NULL_POINT"},
    {3, "ZQ_FAILURE"},
    {403, "ZQ_CONF_ERROR_NO_JOIN"},
    {1401, "ZQ_AUDIO_ERROR_NOT_INITIALIZATION"},
    {1402, "ZQ_AUDIO_ERROR_PARAM_NOTEXIST"},
    {1403, "ZQ_AUDIO_ERROR_FILE_NOT_SUPPORT"},
    {1405, "ZQ_AUDIO_CREATE_SEND_THREAD_FAIL"},
    {1406, "ZQ_AUDIO_PARAM_WRONG"},
    {1407, "ZQ_AUDIO_FUNC_ALREADY_CALLED"},
    {1408, "ZQ_AUDIO_ENGINE_INIT_FAILED"},
    {1409, "ZQ_AUDIO_PARAM_NOT_INITIALIZATION"},
    {1410, "ZQ_AUDIO_ERROR_SESSION_NOT_READY"},
    {1411, "ZQ_AUDIO_ERROR_MIC_NOT_OPEN"},
    {1412, "ZQ_AUDIO_ERROR_SPEAKER_NOT_OPEN"},
    {1413, "ZQ_AUDIO_MIC_ALREADY_OPEN"},
    {1414, "ZQ_AUDIO_MIC_ALREADY_MUTE"},
    {1415, "ZQ_AUDIO_MIC_ALREADY_UMUTE"},
    {1416, "ZQ_AUDIO_OVER_MAX_DEVICE_OPEN"},
    {1417, "ZQ_AUDIO_SPEAKER_ALREADY_OPEN"},
    {1418, "ZQ_AUDIO_SPEAKER_ALREADY_MUTE"},
    {1419, "ZQ_AUDIO_SPEAKER_ALREADY_UMUTE"},
    {1420, "ZQ_AUDIO_IS_NOT_SUPPORTED"},
    {1421, "ZQ_AUDIO_ERROR_ALREADY_IN_PRIVATE"},
    {1422, "ZQ_AUDIO_ERROR_ALREADY_NOT_IN_PRIVATE"},
    {1423, "ZQ_AUDIO_ERROR_DEVICE_INOPERABLE"},
    {1424, "ZQ_AUDIO_ERROR_CONF_SUPPEND"},
    {1425, "ZQ_AUDIO_ERROR_PHONE_MGW_CODEC_FAIL"},
    {1426, "ZQ_AUDIO_ERROR_PHONE_MGW_VA_ALREADY_NOTIFY"},
    {1427, "ZQ_AUDIO_ERROR_PHONE_MGW_VA_ALREADY_TALK"},
    {1428, "ZQ_AUDIO_ERROR_PHONE_SESSION_NOT_READY"},
    {1429, "ZQ_AUDIO_ERROR_PHONE_MGW_VA_NOT_NOTIFY"},
    {1430, "ZQ_AUDIO_ERROR_PHONE_MGW_NOT_RESPONSE"},
    {1431, "ZQ_AUDIO_ERROR_TRY_LATER"},
    {1432, "ZQ_AUDIO_ERROR_MGW_CODEC_ALREADY_SUCCESS"},
    {1433, "ZQ_AUDIO_ERROR_SAME_VALUE"},
};
static_assert(sizeof(g_sdkErrorNames) / sizeof(g_sdkErrorNames[0]) == 35, "35 named result codes");

} // namespace

std::string CAudioSDK::GetErrorDescription() const
{
    for (const SdkErrorName& entry : g_sdkErrorNames) {
        if (entry.nCode == m_nRetCode)
            return entry.pszName;
    }
    TRACE_ERR("CAudioSDK::GetErrorDescription ==> unknow reason! code= " << m_nRetCode);
    return "unknow reason!";
}

std::string CAudioSDK::NameWithConfHandle() const
{
    return NameWithConfHandle(m_confHandle);
}

std::string CAudioSDK::NameWithConfHandle(uint32_t confHandle) const
{
    return GetErrorDescription() + ", confhandle:" + std::to_string(confHandle);
}
