// The audio parameters handed to the SDK, and the media engine's settings in
// "confaudio.ini" beside the host executable.
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "AudioParam.h"
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"
#include "ExeDirectory.h"
#include "SafeString.h"

#include <windows.h>

#include <cwchar>

namespace {

const wchar_t* const OXA_FILE_NAME = L"confaudio.ini";
const wchar_t* const OXA_SECTION = L"OxaParam";
const int OXA_MISSING = -1;
const int OXA_DEFAULT_TEXT_UNITS = 260;
const size_t FOLDER_BUFFER_SIZE = 260;
const size_t FOLDER_FIELD_ROOM = 259;
const size_t HOST_TEXT_BUFFER_SIZE = 128;
const size_t HOST_TEXT_FIELD_ROOM = 127;

struct OxaSetting {
    const wchar_t* pwszKey;
    int nDefault;
    int32_t AudioParam::*pField;
};

// In the order they are read.
const OxaSetting OXA_SETTINGS[] = {
    {L"EC", 3, &AudioParam::EC},
    {L"AGC", 1, &AudioParam::AGC},
    {L"NR", 4, &AudioParam::NR},
    {L"LogLevel", 2, &AudioParam::LogLevel},
    {L"LogSize", 100, &AudioParam::LogSize},
    {L"SampleTrace", 0, &AudioParam::SampleTrace},
};

void ClearRecord(AudioParam& param)
{
    int nRet = conf_memset_s(&param, sizeof(param), 0, sizeof(param));
    if (nRet != 0)
        TRACE_ERR("init AudioParam._szName error, nRet=" << nRet);
}

// The host's text as UTF-8: kept when it has at most 126 bytes, else empty.
void FillHostParam(AudioParam& param, const std::wstring& wstrText)
{
    char szText[HOST_TEXT_BUFFER_SIZE];
    conf_memset_s(szText, sizeof(szText), 0, sizeof(szText));
    unicode_2_utf8(wstrText.c_str(), szText, sizeof(szText));
    conf_strncpy_s(param.szHostParam, HOST_TEXT_FIELD_ROOM, szText, HOST_TEXT_FIELD_ROOM);
    conf_memset_s(szText, sizeof(szText), 0, sizeof(szText));
}

} // namespace

bool CAudioCtrl::SetAudioParam()
{
    AudioParam param;
    ClearRecord(param);
    FillAudioParam(param, true);
    TRACE_INF("CAudioCtrl::SetAudioParam ==> the AudioParam set");
    bool bResult = m_AudioSDK.SetAudioParam(&param);
    ClearRecord(param);
    return bResult;
}

// The speaking interval is asked of the host for mixing method 1 only.
void CAudioCtrl::FillAudioParam(AudioParam& param, bool bWithSpeakInterval)
{
    GetOxaInitParam(&param);
    if (bWithSpeakInterval && mix_method == 1) {
        static const wchar_t* const s_pwszSetting = L"speak_interval";
        SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_GET_CONFIG_VALUE, reinterpret_cast<WPARAM>(s_pwszSetting),
                     0, &param.speak_interval, sizeof(param.speak_interval));
        TRACE_INF_AS("CAudioCtrl::SetAudioParam",
                     "CAudioCtrl::SetAudioParam ==> the speaker timer interval is " << param.speak_interval << "s");
    }
    param.mix_method = mix_method;
    param.frame_len = m_CodecInfo.frame_len;
    // In unsigned arithmetic: a rate from a hostile ready text wraps to its
    // low 32 bits instead of overflowing.
    param.sample_rate = static_cast<int>(static_cast<uint32_t>(m_CodecInfo.sample_rate) * 1000u);
    param.codec_name = m_CodecInfo.codec_name;

    std::wstring wstrHostText;
    SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT, 0, reinterpret_cast<LPARAM>(&wstrHostText),
                 nullptr, 0);
    FillHostParam(param, wstrHostText);
}

// Fills the media-engine settings and the three folders of a cleared record.
void CAudioCtrl::GetOxaInitParam(AudioParam* pParam)
{
    char szFolder[FOLDER_BUFFER_SIZE];
    conf_memset_s(szFolder, sizeof(szFolder), 0, sizeof(szFolder));
    unicode_2_utf8(GetExeDirectory().c_str(), szFolder, sizeof(szFolder));

    conf_strncpy_s(pParam->LogPath, FOLDER_FIELD_ROOM, szFolder, FOLDER_FIELD_ROOM);
    conf_strcat_s(pParam->LogPath, FOLDER_FIELD_ROOM, "trace");
    conf_strncpy_s(pParam->DllPath, FOLDER_FIELD_ROOM, szFolder, FOLDER_FIELD_ROOM);
    conf_strncpy_s(pParam->szAppPath, FOLDER_FIELD_ROOM, szFolder, FOLDER_FIELD_ROOM);

    for (const OxaSetting& setting : OXA_SETTINGS)
        ConfigReadOxaParam(OXA_SECTION, setting.pwszKey, setting.nDefault, &(pParam->*setting.pField));

    TRACE_INF("CAudioCtrl::GetInitParam ==>, DllPath = " << pParam->DllPath << ", LogPath = " << pParam->LogPath
              << ", EC = " << pParam->EC << ", AGC = " << pParam->AGC << ", NR = " << pParam->NR
              << ", LogLevel = " << pParam->LogLevel << ", LogSize = " << pParam->LogSize
              << ", SampleTrace= " << pParam->SampleTrace);
}

// A key that is absent, or holds -1, is written back with its default.
void CAudioCtrl::ConfigReadOxaParam(const std::wstring& wstrSection, const std::wstring& wstrKey, int nDefault,
                                    int* pnValue)
{
    if (wstrSection.empty() || wstrKey.empty() || pnValue == nullptr) {
        TRACE_WARN("CAudioCtrl::ConfigReadAudioParam ==> invalid parameters!");
        return;
    }
    // A bare file name would be looked for in the Windows folder.
    const std::wstring wstrFolder = GetExeDirectory();
    if (wstrFolder.empty()) {
        TRACE_WARN("CAudioCtrl::ConfigReadAudioParam ==> no executable folder, default used for "
                   << wstrKey << ": " << nDefault);
        *pnValue = nDefault;
        return;
    }
    const std::wstring wstrPath = wstrFolder + OXA_FILE_NAME;
    int nValue = static_cast<int>(GetPrivateProfileIntW(wstrSection.c_str(), wstrKey.c_str(), OXA_MISSING,
                                                         wstrPath.c_str()));
    if (nValue == OXA_MISSING) {
        wchar_t wszDefault[OXA_DEFAULT_TEXT_UNITS];
        swprintf(wszDefault, OXA_DEFAULT_TEXT_UNITS, L"%d", nDefault);
        WritePrivateProfileStringW(wstrSection.c_str(), wstrKey.c_str(), wszDefault, wstrPath.c_str());
        nValue = nDefault;
    }
    *pnValue = nValue;
}
