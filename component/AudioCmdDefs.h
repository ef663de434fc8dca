// Command ids of the host protocol: those the controller receives through
// OnComCmd and those it sends through SendCmdToCom.
#pragma once

// Received.
const unsigned int CONF_MSG_ON_COMPONENT_LOAD = 1031;
const unsigned int CONFMGR_CMD_ID_NOTICE_CONF_HANDLE = 6051;
const unsigned int CONFMGR_CMD_ID_SWITCH_CONF_HANDLE = 6052;
const unsigned int CONFMGR_CMD_ID_CONF_SWITCH_OFF = 6053;
const unsigned int CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE = 6056;
const unsigned int CONFMGR_CMD_ID_RECONNECT_CONF = 6057;
const unsigned int CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE_EX = 6058;
const unsigned int CONFMGR_CMD_ID_MEETING_MUTE = 6093;
const unsigned int CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD = 6113;
// Ids in the 11000 range are split between this list and the sent list below, for instance 11009
// and 11012 here but 11010 and 11011 there. A new id has to be checked against both lists, or two
// commands would share a number.
const unsigned int AUDIO_CMD_ID_ACTION_SPEAKER = 11001;
const unsigned int AUDIO_CMD_ID_ACTION_MIC = 11002;
const unsigned int AUDIO_CMD_ID_ENTER_PRIVATE_CHAT = 11003;
const unsigned int AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT = 11004;
const unsigned int AUDIO_CMD_ID_SET_VOLUME = 11005;
const unsigned int AUDIO_CMD_ID_GET_VOLUME = 11006;
const unsigned int CMD_ID_MUTE_LOCAL_MIC = 11007;
const unsigned int AUDIO_CMD_ID_GET_MIC_STATE = 11008;
const unsigned int AUDIO_CMD_ID_HAS_AUDIO_DEVICE = 11009;
const unsigned int AUDIO_CMD_ID_IS_SET_AUDIO = 11012;
const unsigned int AUDIO_CMD_ID_START_AUDIO = 11013;
const unsigned int AUDIO_CMD_ID_STOP_AUDIO = 11014;
const unsigned int AUDIO_CMD_ID_REQUEST_ASSISTANT = 11015;
const unsigned int AUDIO_CMD_ID_RELEASE_ASSISTANT = 11016;
const unsigned int AUDIO_CMD_ID_BROADCAST_MIC_STATE = 11019;
const unsigned int AUDIO_CMD_ID_IS_AUDIO_STARTED = 11020;
const unsigned int AUDIO_CMD_ID_REFRESH_MIC_STATUS = 11021;
const unsigned int AUDIO_CMD_ID_OPEN_MIC = 11024;
const unsigned int AUDIO_CMD_ID_SEND_MIC_STATE_TO_USER = 11027;
const unsigned int ATTENDEE_CMD_ID_HOST_CHANGE = 14005;
const unsigned int ATTENDEE_CMD_ID_PRESENTER_CHANGE = 14006;
const unsigned int ATTENDEE_CMD_ID_USER_LEAVE = 14011;
// Despite its AUDIO prefix this id lies outside the 11000 range, so a test on that range would
// miss it.
const unsigned int AUDIO_CMD_ID_SET_AUDIO_PARAM = 17005;

// Sent.
const unsigned int CONFMGR_CMD_ID_GET_CONFIG_VALUE = 6139;
const unsigned int CONFMGR_CMD_ID_USER_AUDIO_STATUS = 6144;
const unsigned int CONFMGR_CMD_ID_QUIT_PRE_VOICE = 6146;
const unsigned int CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE = 6147;
const unsigned int CONFMGR_CMD_ID_GET_CONF_FLAGS = 6267;
// The answer comes back through lParam, which carries the address of a std::wstring for the
// receiver to fill; pData is null. Both sides must therefore agree on the string's layout and
// allocator.
const unsigned int CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT = 7020;
const unsigned int AUDIO_CMD_ID_MIC_STATUS_CHANGED = 11010;
const unsigned int AUDIO_CMD_ID_SPEAKER_STATUS = 11011;
const unsigned int AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT = 11017;
const unsigned int AUDIO_CMD_ID_NEGOTIATE_RESULT = 11018;
const unsigned int AUDIO_CMD_ID_NO_AUDIO_DEVICE = 11022;
const unsigned int AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE = 11025;
// pData is the address of an IAttendeeMgr pointer that the attendee component fills in. A pointer
// still null afterwards makes CreateCtrlView fail.
const unsigned int ATTENDEE_CMD_ID_GET_ATTENDEE_MGR = 14013;
const unsigned int ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS = 14019;
const unsigned int ATTENDEE_CMD_ID_MIC_OVER_MAX = 14039;
const unsigned int ATTENDEE_CMD_ID_MIC_OPENED = 14065;
// wParam carries the address of a std::wstring with the finished text, not its key, and lParam the
// kind of tip. The string is a local of ShowTip, so the receiver must copy what it wants to keep
// before returning.
const unsigned int CONFMGR_CMD_ID_SHOW_TIPS = 18011;
