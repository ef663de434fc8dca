// The host's conference manager as a component: it answers the queries that
// the audio component sends it (conference flags, pre-voice type, settings
// by name, the audio-parameter text) with the values a test gives, and takes
// every other command without an answer. A query without a value given is
// left unanswered: nothing is written through its pointers.
#pragma once
#include "HostContract.h"

#include <map>
#include <mutex>
#include <string>

namespace confhost {

class ConfMgrComponent : public HostComponent {
public:
    // GET_CONF_FLAGS: the conference flags written through wParam.
    void AnswerConfFlags(int nFlags);
    // GET_PRE_VOICE_TYPE: the pre-voice type written through wParam.
    void AnswerPreVoiceType(int nType);
    // GET_CONFIG_VALUE: the value of a setting ("speak_interval",
    // "VorloLVC") written into the 4-byte data buffer.
    void AnswerConfigValue(const std::wstring& wstrName, int nValue);
    // GET_AUDIO_PARAM_TEXT: the text assigned to the wide string that lParam
    // points to.
    void AnswerAudioParamText(const std::wstring& wstrText);
    // Forgets every value given: all queries go unanswered again.
    void AnswerNothing();

    int OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                 unsigned int nDataLen) override;

private:
    struct IntAnswer {
        bool bGiven = false;
        int nValue = 0;
    };
    static void WriteInt(const IntAnswer& answer, void* pTarget);

    std::mutex m_mutex;
    IntAnswer m_confFlags;
    IntAnswer m_preVoiceType;
    std::map<std::wstring, int> m_mapConfigValues;
    bool m_bAudioParamTextGiven = false;
    std::wstring m_wstrAudioParamText;
};

} // namespace confhost
