// Framework base of every component controller.
#include "ComCtrlBase.h"

// The component's description table: one entry, the audio component.
const ComInfo g_ComInfoTable[] = {
    {sizeof(ComInfo), CONF_COM_IID_AUDIO, "Audio", "Audio", 1, {}},
};
const int g_nComInfoCount = sizeof(g_ComInfoTable) / sizeof(g_ComInfoTable[0]);

const ComInfo* FindComInfo(unsigned int nComID)
{
    for (int i = 0; i < g_nComInfoCount; ++i) {
        if (g_ComInfoTable[i].nComID == nComID)
            return &g_ComInfoTable[i];
    }
    return nullptr;
}

// Both copies start zero-filled; the wide string starts empty.
CComCtrlBase::CComCtrlBase() : m_ComInfo(), m_ComCreateInfo() {}

CComCtrlBase::~CComCtrlBase() {}

unsigned int CComCtrlBase::GetComID()
{
    return m_ComInfo.nComID;
}

ComInfo* CComCtrlBase::GetComInfo()
{
    return &m_ComInfo;
}

ComCreateInfo* CComCtrlBase::GetComCreateInfo()
{
    return &m_ComCreateInfo;
}
