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
    m_bAudioWizBegun = CallEntry(m_AmblexAPITable.Entry<SLOT_BEGIN_WIZARD>(), [this] {
        TRACE_ERR("CAudioSDK::BeginAudioWiz ==> failed! err: " << GetErrorDescription());
    });
    return m_bAudioWizBegun;
}

void CAudioSDK::EndAudioWiz()
{
    m_nRetCode = 0;
    TRACE_INF("CAudioSDK::EndAudioWiz");
    PFN_void pfnEnd = m_AmblexAPITable.Entry<SLOT_END_WIZARD>();
    if (!m_bAudioWizBegun || pfnEnd == nullptr)
        return;
    CallEntry(pfnEnd, [this] { TRACE_ERR("CAudioSDK::EndAudioWiz ==> failed! error=" << NameWithConfHandle()); });
    m_bAudioWizBegun = false;
}

void CAudioSDK::GetVoiceLevel(uint32_t* pLevel, int nDeviceType)
{
    m_nRetCode = 0;
    if (pLevel == nullptr) {
        TRACE_ERR("CAudioSDK::GetVoiceLevel ==> pLevel = NULL!return");
        return;
    }
    CallEntry(m_AmblexAPITable.Entry<SLOT_GET_LEVEL>(), [this] {
        TRACE_ERR("CAudioSDK::GetVoiceLevel ==> failed! retCode=" << NameWithConfHandle());
    }, pLevel, nDeviceType);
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
    return CallEntry(m_AmblexAPITable.Entry<SLOT_PLAY_FILE>(), [this] {
        TRACE_ERR("CAudioSDK::PlayAudioFile ==> play audio file failed! retCode = " << NameWithConfHandle());
    }, m_confHandle, static_cast<const char*>(szPath), nFormat, -1, 1.0f);
}

bool CAudioSDK::StopPlayAudioFile()
{
    TRACE_INF("CAudioSDK::StopPlayAudioFile");
    return CallEntry(m_AmblexAPITable.Entry<SLOT_STOP_PLAY_FILE>(), [this] {
        TRACE_ERR("CAudioSDK::StopPlayAudioFile ==> stop playing audio file failed! retCode = "
                  << NameWithConfHandle());
    }, m_confHandle);
}
