/*
 * Stores the answers a test sets and writes them into a query's buffers when the command arrives.
 * The setters and OnComCmd take the same mutex, so answers can change while commands come in on
 * another thread. Handled or not, a command returns 0, so a sender learns of an answer just from
 * its buffer.
 */
#include "HostConfMgr.h"

#include <cstring>

namespace confhost {

void ConfMgrComponent::AnswerConfFlags(int nFlags)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The flag is stored beside the value so that 0 counts as a given answer.
    m_confFlags = {true, nFlags};
}

void ConfMgrComponent::AnswerPreVoiceType(int nType)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_preVoiceType = {true, nType};
}

void ConfMgrComponent::AnswerConfigValue(const std::wstring& wstrName, int nValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapConfigValues[wstrName] = nValue;
}

void ConfMgrComponent::AnswerAudioParamText(const std::wstring& wstrText)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bAudioParamTextGiven = true;
    m_wstrAudioParamText = wstrText;
}

void ConfMgrComponent::AnswerNothing()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_confFlags = IntAnswer();
    m_preVoiceType = IntAnswer();
    m_mapConfigValues.clear();
    m_bAudioParamTextGiven = false;
    m_wstrAudioParamText.clear();
}

// The target keeps its old content when no value was given, so a default that the sender put there
// survives.
void ConfMgrComponent::WriteInt(const IntAnswer& answer, void* pTarget)
{
    if (answer.bGiven && pTarget != nullptr)
        memcpy(pTarget, &answer.nValue, sizeof(answer.nValue));
}

int ConfMgrComponent::OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam,
                               void* pData, unsigned int nDataLen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    switch (nCmdID) {
    case CONFMGR_CMD_ID_GET_CONF_FLAGS:
        WriteInt(m_confFlags, reinterpret_cast<void*>(wParam));
        break;
    case CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE:
        WriteInt(m_preVoiceType, reinterpret_cast<void*>(wParam));
        break;
    case CONFMGR_CMD_ID_GET_CONFIG_VALUE: {
        const wchar_t* pwszName = reinterpret_cast<const wchar_t*>(wParam);
        // Both a name and room for a full int are needed; a larger buffer gets just its first four
        // bytes written.
        if (pwszName == nullptr || nDataLen < sizeof(int))
            break;
        auto it = m_mapConfigValues.find(pwszName);
        if (it != m_mapConfigValues.end())
            WriteInt({true, it->second}, pData);
        break;
    }
    case CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT:
        if (m_bAudioParamTextGiven && lParam != 0)
            *reinterpret_cast<std::wstring*>(lParam) = m_wstrAudioParamText;
        break;
    default:
        break;
    }
    return 0;
}

} // namespace confhost
