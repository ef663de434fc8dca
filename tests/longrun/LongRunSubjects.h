// The host around the controller under test, and the two controllers the
// run drives: the one Amblex.dll creates through its exports, and, for the
// checks that need its members, one of the component's own code linked into
// the test program.
#pragma once
#include "AmblexLoader.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "HostConfMgr.h"

#include <atomic>

class CAudioCtrl;

namespace longrun {

// The host's component manager with the attendee and conference-manager
// components registered.
struct HostSide {
    HostSide();
    confhost::ComMgr comMgr;
    confhost::AttendeeComponent attendee;
    confhost::ConfMgrComponent confMgr;
};

class Subject {
public:
    explicit Subject(HostSide& host) : m_Host(host) {}
    virtual ~Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    virtual const char* Name() const = 0;
    // A new controller, made as the host makes one and registered as the
    // audio component; false when it could not be made.
    virtual bool Create() = 0;
    // Unregisters the controller and deletes it the way the host does; from
    // any thread, also from inside a handler of the controller.
    virtual void Delete() = 0;
    // The controller's members, where the build lets the run read them.
    virtual const CAudioCtrl* Members() const { return nullptr; }

protected:
    HostSide& m_Host;
};

// The controller of Amblex.dll, created and deleted through its exports.
class DllSubject : public Subject {
public:
    explicit DllSubject(HostSide& host);
    ~DllSubject() override;
    bool Loaded() const { return m_Library.IsLoaded(); }
    const char* Name() const override { return "Amblex.dll"; }
    bool Create() override;
    void Delete() override;

private:
    confhost::ComponentLibrary m_Library;
    confhost::ComCreateInfo m_CreateInfo = {};
    std::atomic<confhost::ComponentView*> m_pController{nullptr};
};

// A controller of the component's own code, whose members the run reads
// between steps; deleted through the same path as the DLL's exports.
class WhiteBoxSubject : public Subject {
public:
    explicit WhiteBoxSubject(HostSide& host) : Subject(host) {}
    ~WhiteBoxSubject() override;
    const char* Name() const override { return "white-box controller"; }
    bool Create() override;
    void Delete() override;
    const CAudioCtrl* Members() const override { return m_pCtrl.load(); }

private:
    std::atomic<CAudioCtrl*> m_pCtrl{nullptr};
};

} // namespace longrun
