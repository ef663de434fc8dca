#include "DemoHostCommands.h"

#include "DemoSdk.h"

#include <cstdio>

namespace demo {

namespace {

const unsigned int HOST_COM_IID_CONFMGR = 0x10000;
const unsigned int HOST_COM_IID_AUDIO = 4;

const unsigned int AUDIO_CMD_ID_SET_VOLUME = 11005;
const unsigned int AUDIO_CMD_ID_GET_VOLUME = 11006;
const unsigned int AUDIO_CMD_ID_GET_MIC_STATE = 11008;
const unsigned int AUDIO_CMD_ID_HAS_AUDIO_DEVICE = 11009;
const unsigned int AUDIO_CMD_ID_IS_AUDIO_STARTED = 11020;
const unsigned int UNKNOWN_CMD_ID = 12345;

const int AUDIO_DEVICE_MIC = 0;
const int AUDIO_DEVICE_SPEAKER = 1;

// Answers are preset to these values, so that an answer the component left
// alone shows as such.
const int UNWRITTEN_INT = -1;
const unsigned char UNWRITTEN_BYTE = 0xFF;

const char* DeviceTypeName(int nType)
{
    return nType == AUDIO_DEVICE_MIC ? "microphone" : "speaker";
}

void PrintIntAnswer(const char* pszName, int nValue)
{
    printf("     %s = %d%s\n", pszName, nValue, nValue == UNWRITTEN_INT ? " (not written)" : "");
}

void PrintByteAnswer(const char* pszName, unsigned char uchValue)
{
    if (uchValue == UNWRITTEN_BYTE)
        printf("     %s not written\n", pszName);
    else
        printf("     %s = %u\n", pszName, uchValue);
}

struct CommandName {
    unsigned int nCmdID;
    const char* pszName;
};

// The commands the component sends.
const CommandName SENT_COMMAND_NAMES[] = {
    {6139, "CONFMGR_CMD_ID_GET_CONFIG_VALUE"},   {6144, "CONFMGR_CMD_ID_USER_AUDIO_STATUS"},
    {6146, "CONFMGR_CMD_ID_QUIT_PRE_VOICE"},     {6147, "CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE"},
    {6267, "CONFMGR_CMD_ID_GET_CONF_FLAGS"},     {7020, "CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT"},
    {11010, "AUDIO_CMD_ID_MIC_STATUS_CHANGED"},  {11011, "AUDIO_CMD_ID_SPEAKER_STATUS"},
    {11017, "AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT"}, {11018, "AUDIO_CMD_ID_NEGOTIATE_RESULT"},
    {11022, "AUDIO_CMD_ID_NO_AUDIO_DEVICE"},     {11025, "AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE"},
    {14013, "ATTENDEE_CMD_ID_GET_ATTENDEE_MGR"}, {14019, "ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS"},
    {14039, "ATTENDEE_CMD_ID_MIC_OVER_MAX"},     {14065, "ATTENDEE_CMD_ID_MIC_OPENED"},
    {18011, "CONFMGR_CMD_ID_SHOW_TIPS"},
};

const char* SentCommandName(unsigned int nCmdID)
{
    for (const CommandName& name : SENT_COMMAND_NAMES) {
        if (name.nCmdID == nCmdID)
            return name.pszName;
    }
    return "?";
}

// Sends one command to the component as the conference manager would.
void Send(confhost::ComMgr& comMgr, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData = nullptr,
          unsigned int nDataLen = 0)
{
    comMgr.ClearCommands();
    int nResult = comMgr.SendComCmd(HOST_COM_IID_CONFMGR, HOST_COM_IID_AUDIO, nCmdID, wParam, lParam, pData, nDataLen);
    printf("     returned %d\n", nResult);
    PrintNewSdkCalls();
    PrintComponentCommands(comMgr);
}

void SetVolume(confhost::ComMgr& comMgr, int nVolume, int nType)
{
    printf("  %u AUDIO_CMD_ID_SET_VOLUME: %s volume %d\n", AUDIO_CMD_ID_SET_VOLUME, DeviceTypeName(nType), nVolume);
    Send(comMgr, AUDIO_CMD_ID_SET_VOLUME, static_cast<WPARAM>(nVolume), nType);
}

void GetVolume(confhost::ComMgr& comMgr, int nType)
{
    printf("  %u AUDIO_CMD_ID_GET_VOLUME: %s\n", AUDIO_CMD_ID_GET_VOLUME, DeviceTypeName(nType));
    int nVolume = UNWRITTEN_INT;
    Send(comMgr, AUDIO_CMD_ID_GET_VOLUME, reinterpret_cast<WPARAM>(&nVolume), nType);
    PrintIntAnswer("volume", nVolume);
}

void GetMicState(confhost::ComMgr& comMgr)
{
    printf("  %u AUDIO_CMD_ID_GET_MIC_STATE\n", AUDIO_CMD_ID_GET_MIC_STATE);
    int nHasMic = UNWRITTEN_INT;
    int nMicUsable = UNWRITTEN_INT;
    unsigned char uchMuted = UNWRITTEN_BYTE; // the component writes a one-byte bool
    Send(comMgr, AUDIO_CMD_ID_GET_MIC_STATE, reinterpret_cast<WPARAM>(&nHasMic), reinterpret_cast<LPARAM>(&nMicUsable),
         &uchMuted, sizeof(uchMuted));
    PrintIntAnswer("has microphone", nHasMic);
    PrintIntAnswer("microphone usable", nMicUsable);
    PrintByteAnswer("muted", uchMuted);
}

void HasAudioDevice(confhost::ComMgr& comMgr)
{
    printf("  %u AUDIO_CMD_ID_HAS_AUDIO_DEVICE\n", AUDIO_CMD_ID_HAS_AUDIO_DEVICE);
    int nHasDevice = UNWRITTEN_INT;
    Send(comMgr, AUDIO_CMD_ID_HAS_AUDIO_DEVICE, reinterpret_cast<WPARAM>(&nHasDevice), 0);
    PrintIntAnswer("has audio device", nHasDevice);
}

void IsAudioStarted(confhost::ComMgr& comMgr)
{
    printf("  %u AUDIO_CMD_ID_IS_AUDIO_STARTED\n", AUDIO_CMD_ID_IS_AUDIO_STARTED);
    unsigned char uchStarted = UNWRITTEN_BYTE; // the component writes a one-byte bool
    Send(comMgr, AUDIO_CMD_ID_IS_AUDIO_STARTED, reinterpret_cast<WPARAM>(&uchStarted), 0);
    PrintByteAnswer("audio started", uchStarted);
}

void UnknownCommand(confhost::ComMgr& comMgr)
{
    printf("  %u (a command the component does not know)\n", UNKNOWN_CMD_ID);
    Send(comMgr, UNKNOWN_CMD_ID, 0, 0);
}

// The records the host copied from a status report or a negotiation result.
void PrintRecord(const confhost::HostCommand& cmd)
{
    if (cmd.vecRecord.empty())
        return;
    if (cmd.nCmdID == confhost::HOST_CMD_USER_AUDIO_STATUS) {
        const confhost::HostUserAudioStatus status = cmd.UserAudioStatus();
        printf(", user %u microphone %u (0 none, 1 closed, 2 open)", status.nUserID, status.nStatus);
    } else if (cmd.nCmdID == confhost::HOST_CMD_NEGOTIATE_RESULT ||
               cmd.nCmdID == confhost::HOST_CMD_MGWVA_NEGOTIATE_RESULT) {
        const confhost::HostNegotiateResult result = cmd.NegotiateResult();
        printf(", result %u, second parameter %u, reason %u", result.nResult, result.nParam2, result.nReason);
    }
}

} // namespace

void PrintComponentCommands(const confhost::ComMgr& comMgr)
{
    for (const confhost::HostCommand& cmd : comMgr.CommandsSnapshot()) {
        if (cmd.nSenderID != HOST_COM_IID_AUDIO)
            continue;
        printf("     component sent %u %s to 0x%X, wParam %lu, lParam %ld, length %u", cmd.nCmdID,
               SentCommandName(cmd.nCmdID), cmd.nTargetID, static_cast<unsigned long>(cmd.wParam),
               static_cast<long>(cmd.lParam), cmd.nDataLen);
        if (!cmd.wstrText.empty())
            printf(", text \"%ls\"", cmd.wstrText.c_str());
        PrintRecord(cmd);
        printf("\n");
    }
}

void SendHostCommands(confhost::ComMgr& comMgr)
{
    printf("Host commands to component %u:\n", HOST_COM_IID_AUDIO);
    SetVolume(comMgr, 60, AUDIO_DEVICE_MIC);
    GetVolume(comMgr, AUDIO_DEVICE_MIC);
    SetVolume(comMgr, 70, AUDIO_DEVICE_SPEAKER);
    GetVolume(comMgr, AUDIO_DEVICE_SPEAKER);
    GetMicState(comMgr);
    HasAudioDevice(comMgr);
    IsAudioStarted(comMgr);
    UnknownCommand(comMgr);
}

} // namespace demo
