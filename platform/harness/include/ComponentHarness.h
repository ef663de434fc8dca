// One audio controller with the host around it, as a test, a demo or a
// benchmark drives it: commands from the conference manager through the
// host's component manager, events through the callback that the
// controller registered with the simulated SDK, what the host was told and
// what the SDK was asked. A back end makes and deletes the controller: one
// of the component's own code linked into the program, or the one that
// Amblex.dll creates through its exports (LoadedHarness). A program uses
// one back end only: each holds the component's process-wide state.
#pragma once
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "HostConfMgr.h"
#include "HostReadyText.h"

#include <cstdint>
#include <string>
#include <vector>

// The local user in the conferences that StartConference starts.
const unsigned int HARNESS_USER_ID = 7;

// The conferences most tests join, and a result code the simulated SDK is
// made to refuse with.
const uint32_t CONF_A = 5;
const uint32_t CONF_B = 6;
const int32_t REFUSED = 1416;

class ComponentHarness {
public:
    // Whether the back end's constructor makes the controller.
    enum Creation { CREATE_NOW, CREATE_LATER };

    virtual ~ComponentHarness() = default;
    ComponentHarness(const ComponentHarness&) = delete;
    ComponentHarness& operator=(const ComponentHarness&) = delete;

    // A new controller, made as the host makes one (with the language
    // folder and the parent window the harness was given) and registered as
    // the audio component; false when it could not be made.
    virtual bool Create() = 0;
    // Unregisters the controller and deletes it the way the host does; from
    // any thread, also from inside a handler of the controller; once.
    virtual void Delete() = 0;
    virtual bool Exists() const = 0;

    // A command from the conference manager, through the host.
    int Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0, void* pData = nullptr,
             unsigned int nDataLen = 0);
    // An event through the callback the controller registered, on the
    // calling thread.
    void Fire(uint32_t confHandle, uint32_t msgId, uint32_t param1 = 0, uint32_t param2 = 0, void* pVoid = nullptr);
    // The component-ready text.
    void Ready(const std::string& strReadyText);
    // Names the conference and sends the ready text; a ready text of
    // conference type 0 so starts its audio.
    void Join(uint32_t confHandle, const std::string& strReadyText);
    // A conference whose audio runs for the local user HARNESS_USER_ID:
    // named, its pool reported (4 microphones), joined with the ready text,
    // and for mixing method 2 its codec negotiated; the SDK then answers the
    // microphone's opening with nOpenResult. The logs are cleared afterwards.
    // On the conference devices (UseConferenceDevices):
    void StartConference(uint32_t confHandle, const std::string& strReadyText = confhost::ReadyText(),
                         int32_t nOpenResult = 0);
    // On the devices the SDK lists and "config.ini" names now:
    void StartConferenceOnListedDevices(uint32_t confHandle, const std::string& strReadyText = confhost::ReadyText(),
                                        int32_t nOpenResult = 0);

    // The names of the settings asked of the conference manager.
    std::vector<std::wstring> SettingsAsked() const;
    // The SDK calls and the host commands since the last ClearLogs.
    std::vector<std::string> SdkCalls() const;
    std::vector<std::string> SdkCallsOf(const std::string& strEntry) const;
    size_t CallsOf(const std::string& strEntry) const { return SdkCallsOf(strEntry).size(); }
    std::vector<confhost::HostCommand> Sent(unsigned int nTargetID, unsigned int nCmdID = 0) const;
    void ClearLogs();

    confhost::Attendee& Native() { return m_Attendee.m_Mgr.m_Native; }

    // Beside the program: no OEM file, no "confaudio.ini", a configuration
    // file with an empty [Audio] section.
    static void PrepareProgramFolder();
    // "config.ini" beside the program (UTF-16LE with a byte-order mark).
    static std::wstring ConfigPath();
    static void WriteConfig(const std::wstring& wstrBody);
    static std::wstring ConfigValue(const wchar_t* pwszKey);
    // "confaudio.ini" beside the program.
    static std::wstring OxaPath();
    // The conference devices: the SDK lists one microphone "Mic A" (id 21)
    // and one speaker "Speaker A" (id 31), and "config.ini" names both.
    static void UseConferenceDevices();
    static const wchar_t* const CONFERENCE_DEVICES_CONFIG;

    confhost::ComMgr m_ComMgr;
    confhost::AttendeeComponent m_Attendee;
    confhost::ConfMgrComponent m_ConfMgr;

protected:
    // wstrLanguagePath: the host's language folder (trailing backslash), in
    // which the controller finds its "Audio.elp"; hParentWnd: the parent
    // window of the controller's modeless wizard.
    ComponentHarness(const std::wstring& wstrLanguagePath, HWND hParentWnd);
    HWND ParentWindow() const { return m_hParentWnd; }
    // The controller as the host reaches it, registered as the audio
    // component, and taken off again.
    void Register(confhost::ComponentView* pController);
    void Unregister();

private:
    HWND m_hParentWnd;
    int m_nSdkCallMark = 0;
};

// The devices of a type in the simulated SDK, ids from nFirstId on.
void SetSimDevices(int nType, const std::vector<std::string>& vecNames, uint32_t nFirstId);
