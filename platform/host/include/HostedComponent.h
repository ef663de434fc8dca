// The audio component as the client hosts it: Amblex.dll loaded from the
// program's folder, its controller created with the host's component
// manager, attendee and conference-manager components and a parent window,
// registered as the audio component, and deleted through the exports.
#pragma once
#include "AmblexLoader.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "HostConfMgr.h"

#include <atomic>
#include <string>

namespace confhost {

class HostedComponent {
public:
    static const unsigned int AUDIO_ID = 4;

    // The DLL opens its skin relative to the current folder now. The host's
    // language folder (trailing backslash) holds the controller's
    // "Audio.elp".
    HostedComponent(const std::wstring& wstrLanguageFolder, HWND hParentWnd);
    ~HostedComponent();
    HostedComponent(const HostedComponent&) = delete;
    HostedComponent& operator=(const HostedComponent&) = delete;

    bool Ready() const { return m_pController.load() != nullptr; }
    // A command from the conference manager.
    void Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0);
    // Unregisters and deletes the controller, from any thread; once.
    void Delete();

    ComponentLibrary& Library() { return m_Library; }
    ComMgr& Mgr() { return m_ComMgr; }
    AttendeeComponent& Attendee() { return m_Attendee; }

private:
    ComponentLibrary m_Library;
    ComMgr m_ComMgr;
    AttendeeComponent m_Attendee;
    ConfMgrComponent m_ConfMgr;
    ComCreateInfo m_CreateInfo = {};
    std::atomic<ComponentView*> m_pController{nullptr};
};

} // namespace confhost
