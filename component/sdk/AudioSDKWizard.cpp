// Operations the set-up wizard uses: wizard mode, levels and the test sound.
#include "AudioSDK.h"

#include "ConfGlobalUtil.h"
#include "ConfTrace.h"

#include <cstring>

bool CAudioSDK::BeginAudioWiz()
{
    m_nRetCode = 0;
    TRACE_INF("CAudioSDK::BeginAudioWiz");
    if (m_bAudioWizBegun)
        return true;
    if (m_AmblexAPITable.begin_wizard == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.begin_wizard();
    if (m_nRetCode != 0) {
        TRACE_ERR("CAudioSDK::BeginAudioWiz ==> failed! err: " << GetErrorDescription());
        return false;
    }
    m_bAudioWizBegun = true;
    return true;
}

void CAudioSDK::EndAudioWiz()
{
    m_nRetCode = 0;
    TRACE_INF("CAudioSDK::EndAudioWiz");
    if (!m_bAudioWizBegun || m_AmblexAPITable.end_wizard == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.end_wizard();
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::EndAudioWiz ==> failed! error=" << GetErrorDescription() << ", confhandle:"
                  << m_confHandle);
    m_bAudioWizBegun = false;
}

void CAudioSDK::GetVoiceLevel(uint32_t* pLevel, int nDeviceType)
{
    m_nRetCode = 0;
    if (pLevel == nullptr) {
        TRACE_ERR("CAudioSDK::GetVoiceLevel ==> pLevel = NULL!return");
        return;
    }
    if (m_AmblexAPITable.get_level == nullptr)
        return;
    m_nRetCode = m_AmblexAPITable.get_level(pLevel, nDeviceType);
    if (m_nRetCode != 0)
        TRACE_ERR("CAudioSDK::GetVoiceLevel ==> failed! retCode=" << GetErrorDescription() << ", confhandle:"
                  << m_confHandle);
}

bool CAudioSDK::PlayAudioFile(std::wstring wstrPath)
{
    m_nRetCode = 0;
    TRACE_INF("CAudioSDK::PlayAudioFile");
    // A path too long for the buffer leaves it empty, which no format matches.
    char szPath[128] = {0};
    unicode_2_utf8(wstrPath.c_str(), szPath, sizeof(szPath));
    int nFormat = 0;
    if (strstr(szPath, ".pcm") != nullptr) {
        nFormat = AUDIO_FILE_PCM;
    } else if (strstr(szPath, ".wav") != nullptr) {
        nFormat = AUDIO_FILE_WAV;
    } else {
        TRACE_ERR("CAudioSDK::PlayAudioFile ==> Invalid File Format!");
        return false;
    }
    if (m_AmblexAPITable.play_file == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.play_file(m_confHandle, szPath, nFormat, -1, 1.0f);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::PlayAudioFile ==> play audio file failed! retCode = " << GetErrorDescription()
              << ", confhandle:" << m_confHandle);
    return false;
}

bool CAudioSDK::StopPlayAudioFile()
{
    TRACE_INF("CAudioSDK::StopPlayAudioFile");
    m_nRetCode = 0;
    if (m_AmblexAPITable.stop_play_file == nullptr)
        return false;
    m_nRetCode = m_AmblexAPITable.stop_play_file(m_confHandle);
    if (m_nRetCode == 0)
        return true;
    TRACE_ERR("CAudioSDK::StopPlayAudioFile ==> stop playing audio file failed! retCode = " << GetErrorDescription()
              << ", confhandle:" << m_confHandle);
    return false;
}
