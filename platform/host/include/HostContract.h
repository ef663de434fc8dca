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
// Microphone status of one participant, 8 bytes (CONFMGR_CMD_ID_USER_AUDIO_STATUS, wParam).
struct HostUserAudioStatus {
    uint32_t nUserID;
    uint32_t nStatus; // 0 no microphone, 1 closed, 2 open
};
static_assert(offsetof(HostUserAudioStatus, nStatus) == 4, "status at 4");
static_assert(sizeof(HostUserAudioStatus) == 8, "HostUserAudioStatus is 8 bytes");

// Result of a codec negotiation, 16 bytes (the two negotiation results, wParam).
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

// Components of the host, by id: the audio component and the targets of
// its commands.
const unsigned int CONF_COM_IID_AUDIO = 4;
const unsigned int CONF_COM_IID_CONFMGR = 0x10000;
const unsigned int CONF_COM_IID_UIWND = 0x10203;
const unsigned int CONF_COM_IID_ATTENDEE = 0x20000;
const unsigned int CONF_COM_IID_PHONE = 0x200000;

// Commands the host sends the audio component.
const unsigned int CONF_MSG_ON_COMPONENT_LOAD = 1031;        // wParam: the ready text (HostReadyText.h)
const unsigned int CONFMGR_CMD_ID_NOTICE_CONF_HANDLE = 6051; // wParam: conference
const unsigned int CONFMGR_CMD_ID_SWITCH_CONF_HANDLE = 6052; // wParam: conference; lParam: a sub-conference
const unsigned int CONFMGR_CMD_ID_CONF_SWITCH_OFF = 6053;    // wParam: conference
const unsigned int CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE = 6056;
const unsigned int CONFMGR_CMD_ID_RECONNECT_CONF = 6057;
const unsigned int CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE_EX = 6058;
const unsigned int CONFMGR_CMD_ID_MEETING_MUTE = 6093;      // wParam: mute; lParam: conference, or 0
const unsigned int CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD = 6113; // wParam: show
const unsigned int AUDIO_CMD_ID_ACTION_SPEAKER = 11001;     // wParam: close
const unsigned int AUDIO_CMD_ID_ACTION_MIC = 11002;         // wParam: user; lParam: open
const unsigned int AUDIO_CMD_ID_ENTER_PRIVATE_CHAT = 11003; // wParam: peer
const unsigned int AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT = 11004;
const unsigned int AUDIO_CMD_ID_SET_VOLUME = 11005;       // wParam: volume; lParam: device type
const unsigned int AUDIO_CMD_ID_GET_VOLUME = 11006;       // wParam: int answer; lParam: device type
const unsigned int CMD_ID_MUTE_LOCAL_MIC = 11007;         // wParam: mute
const unsigned int AUDIO_CMD_ID_GET_MIC_STATE = 11008;    // wParam, lParam: int answers; data: bool answer
const unsigned int AUDIO_CMD_ID_HAS_AUDIO_DEVICE = 11009; // wParam: int answer
const unsigned int AUDIO_CMD_ID_IS_SET_AUDIO = 11012;
const unsigned int AUDIO_CMD_ID_START_AUDIO = 11013;
const unsigned int AUDIO_CMD_ID_STOP_AUDIO = 11014;
const unsigned int AUDIO_CMD_ID_REQUEST_ASSISTANT = 11015; // wParam: wide text; data: int answer
const unsigned int AUDIO_CMD_ID_RELEASE_ASSISTANT = 11016; // data: int answer
const unsigned int AUDIO_CMD_ID_BROADCAST_MIC_STATE = 11019;
const unsigned int AUDIO_CMD_ID_IS_AUDIO_STARTED = 11020; // wParam: bool answer
const unsigned int AUDIO_CMD_ID_REFRESH_MIC_STATUS = 11021;
const unsigned int AUDIO_CMD_ID_OPEN_MIC = 11024;
const unsigned int AUDIO_CMD_ID_SEND_MIC_STATE_TO_USER = 11027; // wParam: user
const unsigned int ATTENDEE_CMD_ID_HOST_CHANGE = 14005;         // wParam: new host; lParam: previous host
const unsigned int ATTENDEE_CMD_ID_PRESENTER_CHANGE = 14006;    // wParam: new presenter; lParam: previous one
const unsigned int ATTENDEE_CMD_ID_USER_LEAVE = 14011;          // lParam: the user who left
const unsigned int AUDIO_CMD_ID_SET_AUDIO_PARAM = 17005;

// Commands the audio component sends; the host reads the records and texts
// of those marked.
const unsigned int CONFMGR_CMD_ID_GET_CONFIG_VALUE = 6139;  // wParam: setting name; data: int answer
const unsigned int CONFMGR_CMD_ID_USER_AUDIO_STATUS = 6144; // wParam: HostUserAudioStatus
const unsigned int CONFMGR_CMD_ID_QUIT_PRE_VOICE = 6146;
const unsigned int CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE = 6147;   // wParam: int answer
const unsigned int CONFMGR_CMD_ID_GET_CONF_FLAGS = 6267;       // wParam: int answer
const unsigned int CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT = 7020; // lParam: std::wstring answer
const unsigned int AUDIO_CMD_ID_MIC_STATUS_CHANGED = 11010;
const unsigned int AUDIO_CMD_ID_SPEAKER_STATUS = 11011;
const unsigned int AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT = 11017; // wParam: HostNegotiateResult
const unsigned int AUDIO_CMD_ID_NEGOTIATE_RESULT = 11018;       // wParam: HostNegotiateResult
const unsigned int AUDIO_CMD_ID_NO_AUDIO_DEVICE = 11022;
const unsigned int AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE = 11025;
const unsigned int ATTENDEE_CMD_ID_GET_ATTENDEE_MGR = 14013; // data: the attendee manager's pointer
const unsigned int ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS = 14019;
const unsigned int ATTENDEE_CMD_ID_MIC_OVER_MAX = 14039;
const unsigned int ATTENDEE_CMD_ID_MIC_OPENED = 14065;
const unsigned int CONFMGR_CMD_ID_SHOW_TIPS = 18011; // wParam: std::wstring text

// Audio events of the conference SDK, delivered to the component's callback.
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE = 2701;
const uint32_t COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE = 2702;
const uint32_t COMPT_MSG_AUDIO_ON_ENGINE_RUNNING_ERR_NOTIFY = 2703;
const uint32_t COMPT_MSG_AUDIO_ON_ENGINE_DEV_PLUGIN_NOTIFY = 2704;
const uint32_t COMPT_MSG_AUDIO_ON_ENGINE_ROUTE_CHANGE_NOTIFY = 2705;
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC = 2706;      // param1: result; param2; pVoid: reason
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_ACTION = 2707;               // param1: action; pVoid: ordering user
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE = 2708;      // param1: most open microphones
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE = 2709; // param1: type; param2: status; pVoid: user
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_MGW_EXCEPTION = 2710;
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC = 2711; // as ..._NEGOTIATE_CODEC
const uint32_t COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC = 2712;              // param1: result
const uint32_t COMPT_MSG_AUDIO_ON_SYSTEM_SPEAKER_VOLUME = 2713;
const uint32_t COMPT_MSG_AUDIO_ON_SYSTEM_MIC_VOLUME = 2714;
const uint32_t COMPT_MSG_AUDIO_ON_XML_MIC_VOLUME = 2780;
const uint32_t COMPT_MSG_AUDIO_ON_XML_SPEAKER_VOLUME = 2781;

// The names above by id ("CONFMGR_CMD_ID_NOTICE_CONF_HANDLE"); "?" for an
// id that has none.
const char* CommandName(unsigned int nCmdID);
const char* EventName(uint32_t nMsgID);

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
