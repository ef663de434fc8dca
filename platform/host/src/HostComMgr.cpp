/*
 * Routes commands between components by target id and keeps a numbered log of them for tests to
 * inspect. SendComCmd builds a record, looks up the target under the lock, copies what the command
 * points to, logs it and then delivers it unlocked. A scripted answer goes before a registered
 * component, and that before a controller; with none of them the result is 0. One mutex guards the
 * registrations, answers, stamp source and log, and the log is handed out as copies taken under
 * it.
 */
#include "HostComMgr.h"

#include <cstring>
#include <cwchar>

namespace confhost {

namespace {

// The longest setting name read from a command.
const size_t MAX_NAME_UNITS = 1024;

// A null source leaves the record as it was, empty for a new command, which readers can tell from
// a copied one by its size.
void CopyBytes(std::vector<unsigned char>& vecDest, const void* pSource, size_t nBytes)
{
    if (pSource == nullptr)
        return;
    const unsigned char* pBytes = static_cast<const unsigned char*>(pSource);
    vecDest.assign(pBytes, pBytes + nBytes);
}

// What a command points to, read as the command arrives.
void CopyPointedRecords(HostCommand& cmd)
{
    // The data is copied now because the sender's memory need not outlive the call.
    const void* pWParam = reinterpret_cast<const void*>(cmd.wParam);
    switch (cmd.nCmdID) {
    case CONFMGR_CMD_ID_GET_CONFIG_VALUE:
        if (pWParam != nullptr) {
            const wchar_t* pwszName = static_cast<const wchar_t*>(pWParam);
            cmd.wstrText.assign(pwszName, wcsnlen(pwszName, MAX_NAME_UNITS));
        }
        // The buffer's content before the answer is kept, which PresetValue returns later; a
        // buffer under four bytes is not read.
        if (cmd.nDataLen >= sizeof(int32_t))
            CopyBytes(cmd.vecRecord, cmd.pData, sizeof(int32_t));
        break;
    case CONFMGR_CMD_ID_USER_AUDIO_STATUS:
        CopyBytes(cmd.vecRecord, pWParam, sizeof(HostUserAudioStatus));
        break;
    case AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT:
    case AUDIO_CMD_ID_NEGOTIATE_RESULT:
        CopyBytes(cmd.vecRecord, pWParam, sizeof(HostNegotiateResult));
        break;
    case CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE:
    case CONFMGR_CMD_ID_GET_CONF_FLAGS:
        CopyBytes(cmd.vecRecord, pWParam, sizeof(int32_t));
        break;
    case CONFMGR_CMD_ID_SHOW_TIPS:
        if (pWParam != nullptr)
            cmd.wstrText = *static_cast<const std::wstring*>(pWParam);
        break;
    default:
        break;
    }
}

// Yields an all-zero value when the record is missing or too short, never a partly filled one.
template <typename T>
T RecordAs(const std::vector<unsigned char>& vecRecord)
{
    T value = {};
    if (vecRecord.size() >= sizeof(T))
        memcpy(&value, vecRecord.data(), sizeof(T));
    return value;
}

} // namespace

HostUserAudioStatus HostCommand::UserAudioStatus() const
{
    return RecordAs<HostUserAudioStatus>(vecRecord);
}

HostNegotiateResult HostCommand::NegotiateResult() const
{
    return RecordAs<HostNegotiateResult>(vecRecord);
}

// The result is -1 when there is no four-byte record, so an eight-byte status record gives -1 too;
// a preset of -1 reads the same.
long long HostCommand::PresetValue() const
{
    if (vecRecord.size() != sizeof(int32_t))
        return -1;
    return RecordAs<int32_t>(vecRecord);
}

ComMgr::ComMgr() : m_pTextResMgr(&m_TextResMgr) {}

TextResourceMgr* ComMgr::GetTextResourceMgr()
{
    return m_pTextResMgr;
}

// Numbers the caller's record too, before the copy is stored, so that KeepAnswerText can find the
// entry by nSeq.
void ComMgr::Log(HostCommand& cmd)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    cmd.nSeq = ++m_nLastSeq;
    m_vecCommands.push_back(cmd);
}

// The text the host answered to GET_AUDIO_PARAM_TEXT, read once the answer is written.
void ComMgr::KeepAnswerText(const HostCommand& cmd)
{
    const std::wstring* pwstrAnswer = reinterpret_cast<const std::wstring*>(cmd.lParam);
    if (pwstrAnswer == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The entry is searched by number, since nested or parallel commands may have been logged
    // after it; when ClearCommands ran meanwhile, nothing matches and the text is dropped.
    for (HostCommand& logged : m_vecCommands) {
        if (logged.nSeq == cmd.nSeq)
            logged.wstrText = *pwstrAnswer;
    }
}

int ComMgr::SendComCmd(unsigned int nSenderID, unsigned int nTargetID, unsigned int nCmdID, WPARAM wParam,
                       LPARAM lParam, void* pData, unsigned int nDataLen)
{
    HostCommand cmd;
    cmd.nSenderID = nSenderID;
    cmd.nTargetID = nTargetID;
    cmd.nCmdID = nCmdID;
    cmd.wParam = wParam;
    cmd.lParam = lParam;
    cmd.pData = pData;
    cmd.nDataLen = nDataLen;
    cmd.nThreadID = GetCurrentThreadId();

    StampSource stampSource;
    ScriptedAnswer answer;
    HostComponent* pComponent = nullptr;
    ComponentView* pController = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stampSource = m_stampSource;
        auto itAnswer = m_mapAnswers.find(std::make_pair(nTargetID, nCmdID));
        if (itAnswer != m_mapAnswers.end())
            answer = itAnswer->second;
        auto itComponent = m_mapComponents.find(nTargetID);
        if (itComponent != m_mapComponents.end())
            pComponent = itComponent->second;
        auto itController = m_mapControllers.find(nTargetID);
        if (itController != m_mapControllers.end())
            pController = itController->second;
    }
    // Only commands to the host's own side carry the records it reads; what
    // a command to a component's controller points to is the controller's.
    bool bToController = (pController != nullptr && pComponent == nullptr);
    if (!bToController)
        CopyPointedRecords(cmd);
    // The source runs outside the lock, so it may itself call this manager.
    if (stampSource)
        cmd.nStamp = stampSource();
    // Logging comes before delivery, so a command sent from within the target's handler gets a
    // higher number: outer 1, nested 2.
    Log(cmd);

    // Delivered without the lock: the target may send commands in turn.
    int nResult = 0;
    if (answer)
        nResult = answer(cmd);
    else if (pComponent != nullptr)
        nResult = pComponent->OnComCmd(nSenderID, nCmdID, wParam, lParam, pData, nDataLen);
    else if (pController != nullptr)
        nResult = pController->OnComCmd(nSenderID, nCmdID, wParam, lParam, pData, nDataLen);

    if (nCmdID == CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT && !bToController)
        KeepAnswerText(cmd);
    return nResult;
}

void ComMgr::RegisterComponent(unsigned int nComID, HostComponent* pComponent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapComponents[nComID] = pComponent;
}

void ComMgr::RegisterController(unsigned int nComID, ComponentView* pController)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapControllers[nComID] = pController;
}

// Drops both kinds of registration under the id without deleting the objects; the log and the
// scripted answers stay.
void ComMgr::Unregister(unsigned int nComID)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapComponents.erase(nComID);
    m_mapControllers.erase(nComID);
}

// Replaces an earlier answer for the same target and command; an empty function lets commands
// through to the registered target again.
void ComMgr::SetAnswer(unsigned int nTargetID, unsigned int nCmdID, ScriptedAnswer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapAnswers[std::make_pair(nTargetID, nCmdID)] = std::move(answer);
}

void ComMgr::ClearAnswers()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapAnswers.clear();
}

void ComMgr::SetStampSource(StampSource source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stampSource = std::move(source);
}

std::vector<HostCommand> ComMgr::CommandsSnapshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vecCommands;
}

// A command id of 0 matches every command to the target; the result keeps the order of the log.
std::vector<HostCommand> ComMgr::CommandsTo(unsigned int nTargetID, unsigned int nCmdID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<HostCommand> vecFound;
    for (const HostCommand& cmd : m_vecCommands) {
        if (cmd.nTargetID == nTargetID && (nCmdID == 0 || cmd.nCmdID == nCmdID))
            vecFound.push_back(cmd);
    }
    return vecFound;
}

// Numbering goes on after clearing, so an old command cannot be mistaken for a new one.
void ComMgr::ClearCommands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecCommands.clear();
}

// Copies the shorter of the two lengths: a 4-byte answer into an 8-byte buffer writes 4 bytes and
// leaves the rest alone.
void ComMgr::CopyAnswer(const HostCommand& cmd, const void* pAnswer, unsigned int nAnswerLen)
{
    if (cmd.pData == nullptr || pAnswer == nullptr)
        return;
    memcpy(cmd.pData, pAnswer, nAnswerLen < cmd.nDataLen ? nAnswerLen : cmd.nDataLen);
}

} // namespace confhost
