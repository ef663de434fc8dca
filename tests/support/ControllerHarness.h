// A controller of the component's own code, linked to the host stand-in and
// bound to the simulated SDK beside the test program, with the
// configuration file beside the program and nothing else installed there.
#pragma once
#include "AudioCtrl.h"
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "HostConfMgr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The host's manager as the component's interface: the two sides agree only
// on the positions of the operations.
IComMgr* AsComponentMgr(confhost::ComMgr& comMgr);

// The local user in the conferences that StartConference starts.
const unsigned int HARNESS_USER_ID = 7;

// The conferences the tests join, the ready text they join most with
// (mixing method 1, audio started at once), and a result code the simulated
// SDK is made to refuse with.
const uint32_t CONF_A = 5;
const uint32_t CONF_B = 6;
const char* const MIX1_READY = "1,1,4,0,20,16,8,0,0";
const int32_t REFUSED = 1416;

class ControllerHarness {
public:
    // wstrLanguagePath: the host's language folder (trailing backslash), in
    // which the controller finds its "Audio.elp"; hParentWnd: the parent
    // window of the controller's modeless wizard.
    explicit ControllerHarness(const std::wstring& wstrLanguagePath = std::wstring(), HWND hParentWnd = nullptr);
    ~ControllerHarness();

    CAudioCtrl& Ctrl() { return *m_pCtrl; }
    const CAudioCtrl& Ctrl() const { return *m_pCtrl; }
    confhost::Attendee& Native() { return m_Attendee.m_Mgr.m_Native; }

    // A command from the conference manager, through the host.
    int Send(unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0, void* pData = nullptr,
             unsigned int nDataLen = 0);
    // An event through the callback the controller registered.
    void Fire(uint32_t confHandle, uint32_t msgId, uint32_t param1 = 0, uint32_t param2 = 0, void* pVoid = nullptr);

    // Names the conference, sends the ready text and, for the ready text's
    // conference type 0, so starts its audio.
    void Join(uint32_t confHandle, const char* pszReadyText);
    // A conference whose audio runs on one microphone "Mic A" (id 21) and
    // one speaker "Speaker A" (id 31), both named in "config.ini", for the
    // local user HARNESS_USER_ID: named, its pool reported (4 microphones),
    // joined with the ready text (conference type 0), and for mixing
    // method 2 its codec negotiated; the SDK then answers the microphone's
    // opening with nOpenResult. The logs are cleared afterwards.
    void StartConference(uint32_t confHandle, const char* pszReadyText, int32_t nOpenResult = 0);

    // The names of the settings asked of the conference manager (6139).
    std::vector<std::wstring> SettingsAsked() const;

    // The SDK calls and the host commands since the last ClearLogs.
    std::vector<std::string> SdkCalls() const;
    std::vector<std::string> SdkCallsOf(const std::string& strEntry) const;
    std::vector<confhost::HostCommand> Sent(unsigned int nTargetID, unsigned int nCmdID = 0) const;
    void ClearLogs();

    // Beside the program: no OEM file, no "confaudio.ini", a configuration
    // file with an empty [Audio] section.
    static void PrepareProgramFolder();
    // "config.ini" beside the program (UTF-16LE with a byte-order mark).
    static std::wstring ConfigPath();
    static void WriteConfig(const std::wstring& wstrBody);
    static std::wstring ConfigValue(const wchar_t* pwszKey);
    // "confaudio.ini" beside the program.
    static std::wstring OxaPath();

    confhost::ComMgr m_ComMgr;
    confhost::AttendeeComponent m_Attendee;
    confhost::ConfMgrComponent m_ConfMgr;

private:
    std::unique_ptr<CAudioCtrl> m_pCtrl;
    int m_nSdkCallMark = 0;
};

// The devices of a type in the simulated SDK, ids from nFirstId on.
void SetSimDevices(int nType, const std::vector<std::string>& vecNames, uint32_t nFirstId);
