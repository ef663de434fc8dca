// The host's side of the component contract: the records it exchanges with
// a component DLL and the interfaces it offers, each operation at its fixed
// position. Positions the host never serves hold placeholders.
#pragma once
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace confhost {

// Description of a component, 224 bytes.
struct ComInfo {
    unsigned int nSize;
    unsigned int nComID;
    char szComName[128];
    char szComAlias[64];
    unsigned int nComFlag;
    unsigned char reserved[20];
};
static_assert(sizeof(ComInfo) == 224, "ComInfo is 224 bytes");

class IComMgr;
class ComponentView;

// Create information handed to a component, 76 bytes.
struct ComCreateInfo {
    unsigned int nReserved0;
    HWND hParentWnd;
    unsigned char reserved8[16];
    unsigned int nReserved24;
    unsigned int nReserved28;
    unsigned int nReserved32;
    std::wstring wstrReserved36;
    unsigned int nReserved60;
    IComMgr* pIComMgr;
    ComponentView* pComCtrl;
    unsigned int nReserved72;
};
static_assert(offsetof(ComCreateInfo, wstrReserved36) == 36, "wide string at 36");
static_assert(offsetof(ComCreateInfo, pIComMgr) == 64, "component manager at 64");
static_assert(offsetof(ComCreateInfo, pComCtrl) == 68, "controller at 68");
static_assert(sizeof(ComCreateInfo) == 76, "ComCreateInfo is 76 bytes");

class TextResourceMgr;

// Records that commands to the host point to.
// Microphone status of one participant, 8 bytes (command 6144, wParam).
struct HostUserAudioStatus {
    uint32_t nUserID;
    uint32_t nStatus; // 0 no microphone, 1 closed, 2 open
};
static_assert(offsetof(HostUserAudioStatus, nStatus) == 4, "status at 4");
static_assert(sizeof(HostUserAudioStatus) == 8, "HostUserAudioStatus is 8 bytes");

// Result of a codec negotiation, 16 bytes (commands 11017 and 11018, wParam).
struct HostNegotiateResult {
    uint32_t nResult;
    uint32_t nParam2;
    uint32_t nReason;
    uint32_t nReserved;
};
static_assert(offsetof(HostNegotiateResult, nParam2) == 4, "second parameter at 4");
static_assert(offsetof(HostNegotiateResult, nReason) == 8, "reason at 8");
static_assert(offsetof(HostNegotiateResult, nReserved) == 12, "reserved at 12");
static_assert(sizeof(HostNegotiateResult) == 16, "HostNegotiateResult is 16 bytes");

// Commands whose pointed-to records or texts the host reads.
const unsigned int HOST_CMD_GET_CONFIG_VALUE = 6139;     // wParam: setting name; data: int answer
const unsigned int HOST_CMD_USER_AUDIO_STATUS = 6144;    // wParam: HostUserAudioStatus
const unsigned int HOST_CMD_GET_PRE_VOICE_TYPE = 6147;   // wParam: int answer
const unsigned int HOST_CMD_GET_CONF_FLAGS = 6267;       // wParam: int answer
const unsigned int HOST_CMD_GET_AUDIO_PARAM_TEXT = 7020; // lParam: std::wstring answer
const unsigned int HOST_CMD_MGWVA_NEGOTIATE_RESULT = 11017; // wParam: HostNegotiateResult
const unsigned int HOST_CMD_NEGOTIATE_RESULT = 11018;    // wParam: HostNegotiateResult
const unsigned int HOST_CMD_SHOW_TIPS = 18011;           // wParam: std::wstring text

// The component manager as components see it.
class IComMgr {
public:
    virtual void Reserved1() = 0;
    virtual TextResourceMgr* GetTextResourceMgr() = 0; // 2
    virtual int SendComCmd(unsigned int nSenderID, unsigned int nTargetID, unsigned int nCmdID, WPARAM wParam,
                           LPARAM lParam, void* pData, unsigned int nDataLen) = 0; // 3
};

// The local participant.
class IAttendee {
public:
    virtual void Reserved1() = 0;
    virtual bool IsHost() = 0; // 2
    virtual void Reserved3() = 0;
    virtual bool IsPresenter() = 0; // 4
    virtual void Reserved5() = 0;
    virtual void Reserved6() = 0;
    virtual void Reserved7() = 0;
    virtual void Reserved8() = 0;
    virtual void Reserved9() = 0;
    virtual void Reserved10() = 0;
    virtual void Reserved11() = 0;
    virtual void Reserved12() = 0;
    virtual void Reserved13() = 0;
    virtual unsigned int GetUserID() = 0; // 14
};

// The attendee component's manager.
class IAttendeeMgr {
public:
    virtual void Reserved1() = 0;
    virtual void Reserved2() = 0;
    virtual void Reserved3() = 0;
    virtual void Reserved4() = 0;
    virtual void Reserved5() = 0;
    virtual IAttendee* GetNative() = 0; // 6
};

// The host's view of a controller that a component DLL created: its
// virtual operations by position. Only the DLL destroys it.
class ComponentView {
public:
    virtual unsigned int GetComID() = 0;                               // 1
    virtual ComInfo* GetComInfo() = 0;                                 // 2
    virtual bool OnComEvent(unsigned int nValue) = 0;                  // 3
    virtual bool OnComEventEx(unsigned int nValue1, unsigned int nValue2) = 0; // 4
    virtual int OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                         unsigned int nDataLen) = 0;                   // 5
protected:
    virtual ~ComponentView() {}                                        // 6
public:
    virtual bool CreateCtrlView(ComCreateInfo* pComCreateInfo) = 0;    // 7
    virtual ComCreateInfo* GetComCreateInfo() = 0;                     // 8
};

// A component that lives inside the host and takes commands.
class HostComponent {
public:
    virtual ~HostComponent() {}
    virtual int OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                         unsigned int nDataLen) = 0;
};

} // namespace confhost
