/*
 * Answers one query, the one for the attendee manager, by writing a pointer to its own member, and
 * counts the requests for the local participant.
 */
#include "HostAttendee.h"

namespace confhost {

IAttendee* AttendeeMgr::GetNative()
{
    ++m_nGetNativeCalls;
    return m_bNativeKnown ? &m_Native : nullptr;
}

int AttendeeComponent::OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam,
                                void* pData, unsigned int nDataLen)
{
    if (nCmdID != ATTENDEE_CMD_ID_GET_ATTENDEE_MGR || !m_bAnswersMgr)
        return 0;
    // A buffer too small for a pointer is left untouched.
    if (pData == nullptr || nDataLen < sizeof(IAttendeeMgr*))
        return 0;
    *static_cast<IAttendeeMgr**>(pData) = &m_Mgr;
    return 0;
}

} // namespace confhost
