// The host's component manager: routes commands to the components
// registered by id, logs every command, and lets a test script answers.
#pragma once
#include "HostContract.h"
#include "HostTextResourceMgr.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace confhost {

// One command as it reached the manager.
struct HostCommand {
    unsigned int nSenderID;
    unsigned int nTargetID;
    unsigned int nCmdID;
    WPARAM wParam;
    LPARAM lParam;
    void* pData;
    unsigned int nDataLen;
};

// A scripted answer: may write through the command's data pointer; its
// result is what SendComCmd returns.
using ScriptedAnswer = std::function<int(const HostCommand& cmd)>;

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

    const std::vector<HostCommand>& Commands() const { return m_vecCommands; }
    // The commands sent to one target (and with one id, when nCmdID is not 0).
    std::vector<HostCommand> CommandsTo(unsigned int nTargetID, unsigned int nCmdID = 0) const;
    void ClearCommands() { m_vecCommands.clear(); }

    // Copies at most nDataLen bytes of the answer into the command's buffer.
    static void CopyAnswer(const HostCommand& cmd, const void* pAnswer, unsigned int nAnswerLen);

private:
    TextResourceMgr m_TextResMgr;
    TextResourceMgr* m_pTextResMgr;
    std::map<unsigned int, HostComponent*> m_mapComponents;
    std::map<unsigned int, ComponentView*> m_mapControllers;
    std::map<std::pair<unsigned int, unsigned int>, ScriptedAnswer> m_mapAnswers;
    std::vector<HostCommand> m_vecCommands;
};

} // namespace confhost
