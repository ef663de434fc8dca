// The attendee component of the host: it hands out its attendee manager,
// which knows the local participant.
#pragma once
#include "HostContract.h"

#include <atomic>

namespace confhost {

class Attendee : public IAttendee {
public:
    void Reserved1() override {}
    bool IsHost() override
    {
        ++m_nIsHostCalls;
        return m_bHost;
    }
    void Reserved3() override {}
    bool IsPresenter() override
    {
        ++m_nIsPresenterCalls;
        return m_bPresenter;
    }
    void Reserved5() override {}
    void Reserved6() override {}
    void Reserved7() override {}
    void Reserved8() override {}
    void Reserved9() override {}
    void Reserved10() override {}
    void Reserved11() override {}
    void Reserved12() override {}
    void Reserved13() override {}
    unsigned int GetUserID() override { return m_nUserID; }

    // Set by a test, read by the component on any thread.
    std::atomic<bool> m_bHost{false};
    std::atomic<bool> m_bPresenter{false};
    std::atomic<unsigned int> m_nUserID{0};
    // How often the component asked.
    std::atomic<int> m_nIsHostCalls{0};
    std::atomic<int> m_nIsPresenterCalls{0};
};

class AttendeeMgr : public IAttendeeMgr {
public:
    void Reserved1() override {}
    void Reserved2() override {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    IAttendee* GetNative() override;

    Attendee m_Native;
    std::atomic<bool> m_bNativeKnown{true}; // false: GetNative returns null
    std::atomic<int> m_nGetNativeCalls{0};
};

class AttendeeComponent : public HostComponent {
public:
    // ATTENDEE_CMD_ID_GET_ATTENDEE_MGR writes the manager's pointer into the data buffer unless
    // the component is set not to answer.
    int OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                 unsigned int nDataLen) override;

    AttendeeMgr m_Mgr;
    std::atomic<bool> m_bAnswersMgr{true};
};

} // namespace confhost
