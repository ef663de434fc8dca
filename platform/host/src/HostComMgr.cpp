#include "HostComMgr.h"

#include <cstring>

namespace confhost {

ComMgr::ComMgr() : m_pTextResMgr(&m_TextResMgr) {}

TextResourceMgr* ComMgr::GetTextResourceMgr()
{
    return m_pTextResMgr;
}

int ComMgr::SendComCmd(unsigned int nSenderID, unsigned int nTargetID, unsigned int nCmdID, WPARAM wParam,
                       LPARAM lParam, void* pData, unsigned int nDataLen)
{
    HostCommand cmd = {nSenderID, nTargetID, nCmdID, wParam, lParam, pData, nDataLen};
    m_vecCommands.push_back(cmd);

    auto itAnswer = m_mapAnswers.find(std::make_pair(nTargetID, nCmdID));
    if (itAnswer != m_mapAnswers.end())
        return itAnswer->second(cmd);
    auto itComponent = m_mapComponents.find(nTargetID);
    if (itComponent != m_mapComponents.end())
        return itComponent->second->OnComCmd(nSenderID, nCmdID, wParam, lParam, pData, nDataLen);
    auto itController = m_mapControllers.find(nTargetID);
    if (itController != m_mapControllers.end())
        return itController->second->OnComCmd(nSenderID, nCmdID, wParam, lParam, pData, nDataLen);
    return 0;
}

void ComMgr::RegisterComponent(unsigned int nComID, HostComponent* pComponent)
{
    m_mapComponents[nComID] = pComponent;
}

void ComMgr::RegisterController(unsigned int nComID, ComponentView* pController)
{
    m_mapControllers[nComID] = pController;
}

void ComMgr::Unregister(unsigned int nComID)
{
    m_mapComponents.erase(nComID);
    m_mapControllers.erase(nComID);
}

void ComMgr::SetAnswer(unsigned int nTargetID, unsigned int nCmdID, ScriptedAnswer answer)
{
    m_mapAnswers[std::make_pair(nTargetID, nCmdID)] = std::move(answer);
}

void ComMgr::ClearAnswers()
{
    m_mapAnswers.clear();
}

std::vector<HostCommand> ComMgr::CommandsTo(unsigned int nTargetID, unsigned int nCmdID) const
{
    std::vector<HostCommand> vecFound;
    for (const HostCommand& cmd : m_vecCommands) {
        if (cmd.nTargetID == nTargetID && (nCmdID == 0 || cmd.nCmdID == nCmdID))
            vecFound.push_back(cmd);
    }
    return vecFound;
}

void ComMgr::CopyAnswer(const HostCommand& cmd, const void* pAnswer, unsigned int nAnswerLen)
{
    if (cmd.pData == nullptr || pAnswer == nullptr)
        return;
    memcpy(cmd.pData, pAnswer, nAnswerLen < cmd.nDataLen ? nAnswerLen : cmd.nDataLen);
}

} // namespace confhost
