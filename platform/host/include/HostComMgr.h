// The host's component manager: routes commands to the components
// registered by id, logs every command with copies of the records and texts
// it points to, and lets a test script answers. Safe when several threads
// send commands at once.
#pragma once
#include "HostContract.h"
#include "HostTextResourceMgr.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace confhost {

// One command as it reached the manager.
struct HostCommand {
    unsigned int nSenderID = 0;
    unsigned int nTargetID = 0;
    unsigned int nCmdID = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void* pData = nullptr;
    unsigned int nDataLen = 0;

    unsigned long nSeq = 0;      // 1 for the first command the manager saw, then counting
    unsigned long nStamp = 0;    // the stamp source's value when the command arrived
    unsigned long nThreadID = 0; // the thread that sent it
    // Copied during the call: the setting's name of GET_CONFIG_VALUE, the
    // tip's text of SHOW_TIPS, the text the host answered to
    // GET_AUDIO_PARAM_TEXT.
    std::wstring wstrText;
    // Copied before the command was answered: the 8-byte status record of
    // USER_AUDIO_STATUS, the 16-byte record of the two negotiation results,
    // the 4-byte value preset at wParam of GET_PRE_VOICE_TYPE and
    // GET_CONF_FLAGS, the 4 bytes preset at the data pointer of
    // GET_CONFIG_VALUE (when the length allows).
    std::vector<unsigned char> vecRecord;

    // The record viewed as its type; zero when fewer bytes were copied.
    HostUserAudioStatus UserAudioStatus() const;
    HostNegotiateResult NegotiateResult() const;
    // The preset 32-bit value; -1 when none was copied.
    long long PresetValue() const;
};

// A scripted answer: may write through the command's pointers; its result
// is what SendComCmd returns.
using ScriptedAnswer = std::function<int(const HostCommand& cmd)>;
// The stamp given to each command (see HostCommand::nStamp).
using StampSource = std::function<unsigned long()>;

class ComMgr : public IComMgr {
public:
    ComMgr();

    void Reserved1() override {}
    TextResourceMgr* GetTextResourceMgr() override;
    int SendComCmd(unsigned int nSenderID, unsigned int nTargetID, unsigned int nCmdID, WPARAM wParam,
                   LPARAM lParam, void* pData, unsigned int nDataLen) override;

    // The text-resource manager handed out; null makes GetTextResourceMgr fail.
    void SetTextResourceMgr(TextResourceMgr* pTextResMgr) { m_pTextResMgr = pTextResMgr; }
    TextResourceMgr& OwnTextResourceMgr() { return m_TextResMgr; }

    void RegisterComponent(unsigned int nComID, HostComponent* pComponent);
    // A controller created by a component DLL, reached through its OnComCmd.
    void RegisterController(unsigned int nComID, ComponentView* pController);
    void Unregister(unsigned int nComID);

    // Answers (target, command) with the script instead of the component.
    void SetAnswer(unsigned int nTargetID, unsigned int nCmdID, ScriptedAnswer answer);
    // Answers by copying the bytes of a value into the data buffer (bounded
    // by the data length) and returning nResult.
    template <typename T>
    void SetAnswerValue(unsigned int nTargetID, unsigned int nCmdID, const T& value, int nResult = 0)
    {
        SetAnswer(nTargetID, nCmdID, [value, nResult](const HostCommand& cmd) {
            CopyAnswer(cmd, &value, sizeof(T));
            return nResult;
        });
    }
    void ClearAnswers();
    // Stamps every command from now on (null: stamp 0); for instance with
    // the number of SDK calls made so far, to put both logs in one order.
    void SetStampSource(StampSource source);

    // The log itself: read it only while no thread may be sending.
    const std::vector<HostCommand>& Commands() const { return m_vecCommands; }
    // A copy of the log, safe while other threads send.
    std::vector<HostCommand> CommandsSnapshot() const;
    // The commands sent to one target (and with one id, when nCmdID is not 0).
    std::vector<HostCommand> CommandsTo(unsigned int nTargetID, unsigned int nCmdID = 0) const;
    void ClearCommands();

    // Copies at most nDataLen bytes of the answer into the command's buffer.
    static void CopyAnswer(const HostCommand& cmd, const void* pAnswer, unsigned int nAnswerLen);

private:
    void Log(HostCommand& cmd);
    void KeepAnswerText(const HostCommand& cmd);

    TextResourceMgr m_TextResMgr;
    TextResourceMgr* m_pTextResMgr;
    mutable std::mutex m_mutex;
    std::map<unsigned int, HostComponent*> m_mapComponents;
    std::map<unsigned int, ComponentView*> m_mapControllers;
    std::map<std::pair<unsigned int, unsigned int>, ScriptedAnswer> m_mapAnswers;
    StampSource m_stampSource;
    unsigned long m_nLastSeq = 0;
    std::vector<HostCommand> m_vecCommands;
};

} // namespace confhost
