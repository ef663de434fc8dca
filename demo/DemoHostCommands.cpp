/*
 * Sends a fixed series of commands to the component and prints the return value, the answer, the
 * SDK calls and the commands the component sent meanwhile. Questions are answered through
 * pointers: a local variable is preset to a value that means "not written", its address travels in
 * the command's parameters, and the variable is printed after Send has returned. The printing of
 * component commands is shared with the conference steps, which clear the same log before each
 * step.
 */
#include "DemoHostCommands.h"

#include "DemoSdk.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

const unsigned int UNKNOWN_CMD_ID = 12345;

const int AUDIO_DEVICE_MIC = 0;
const int AUDIO_DEVICE_SPEAKER = 1;

// Answers are preset to these values, so that an answer the component left
// alone shows as such.
const int UNWRITTEN_INT = -1;
// A bool is written as 0 or 1, so 255 remains distinct. The holder must be one byte wide: an int
// preset to -1 whose low byte alone became 1 would read as -255.
const unsigned char UNWRITTEN_BYTE = 0xFF;

// Every type other than 0 is named a speaker.
const char* DeviceTypeName(int nType)
{
    return nType == AUDIO_DEVICE_MIC ? "microphone" : "speaker";
}

// A component that really answered -1 would also be shown as not having written.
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

// Sends one command to the component as the conference manager would.
void Send(ComponentHarness& host, const char* pszWhat, unsigned int nCmdID, WPARAM wParam, LPARAM lParam,
          void* pData = nullptr, unsigned int nDataLen = 0)
{
    printf("  %u %s%s%s\n", nCmdID, confhost::CommandName(nCmdID), *pszWhat != '\0' ? ": " : "", pszWhat);
    // The log is cleared first, so that the commands printed below belong to this one.
    host.m_ComMgr.ClearCommands();
    // The answers are written into the caller's locals during this call, which is why callers
    // print them only afterwards.
    int nResult = host.Send(nCmdID, wParam, lParam, pData, nDataLen);
    printf("     returned %d\n", nResult);
    PrintNewSdkCalls();
    PrintComponentCommands(host.m_ComMgr);
}

void SetVolume(ComponentHarness& host, int nVolume, int nType)
{
    const std::string strWhat = std::string(DeviceTypeName(nType)) + " volume " + std::to_string(nVolume);
    // For example, 60 and type 0 print "microphone volume 60" and send wParam 60, lParam 0.
    Send(host, strWhat.c_str(), confhost::AUDIO_CMD_ID_SET_VOLUME, static_cast<WPARAM>(nVolume), nType);
}

void GetVolume(ComponentHarness& host, int nType)
{
    int nVolume = UNWRITTEN_INT;
    // Unlike the set command, wParam holds the address for the answer here; lParam is still the
    // device type.
    Send(host, DeviceTypeName(nType), confhost::AUDIO_CMD_ID_GET_VOLUME, reinterpret_cast<WPARAM>(&nVolume), nType);
    PrintIntAnswer("volume", nVolume);
}

void GetMicState(ComponentHarness& host)
{
    int nHasMic = UNWRITTEN_INT;
    int nMicUsable = UNWRITTEN_INT;
    unsigned char uchMuted = UNWRITTEN_BYTE; // the component writes a one-byte bool
    // Three answers take three routes: wParam and lParam point to ints, and the data pointer, with
    // length 1, to the muted flag.
    Send(host, "", confhost::AUDIO_CMD_ID_GET_MIC_STATE, reinterpret_cast<WPARAM>(&nHasMic),
         reinterpret_cast<LPARAM>(&nMicUsable), &uchMuted, sizeof(uchMuted));
    PrintIntAnswer("has microphone", nHasMic);
    PrintIntAnswer("microphone usable", nMicUsable);
    PrintByteAnswer("muted", uchMuted);
}

void HasAudioDevice(ComponentHarness& host)
{
    int nHasDevice = UNWRITTEN_INT;
    Send(host, "", confhost::AUDIO_CMD_ID_HAS_AUDIO_DEVICE, reinterpret_cast<WPARAM>(&nHasDevice), 0);
    PrintIntAnswer("has audio device", nHasDevice);
}

void IsAudioStarted(ComponentHarness& host)
{
    unsigned char uchStarted = UNWRITTEN_BYTE; // the component writes a one-byte bool
    Send(host, "", confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED, reinterpret_cast<WPARAM>(&uchStarted), 0);
    PrintByteAnswer("audio started", uchStarted);
}

void UnknownCommand(ComponentHarness& host)
{
    Send(host, "a command the component does not know", UNKNOWN_CMD_ID, 0, 0);
}

// The records the host copied from a status report or a negotiation result.
void PrintRecord(const confhost::HostCommand& cmd)
{
    // Without a copied record there is nothing to decode, so this test comes before the record is
    // read as either type.
    if (cmd.vecRecord.empty())
        return;
    if (cmd.nCmdID == confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS) {
        const confhost::HostUserAudioStatus status = cmd.UserAudioStatus();
        printf(", user %u microphone %u (0 none, 1 closed, 2 open)", status.nUserID, status.nStatus);
    } else if (cmd.nCmdID == confhost::AUDIO_CMD_ID_NEGOTIATE_RESULT ||
               cmd.nCmdID == confhost::AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT) {
        const confhost::HostNegotiateResult result = cmd.NegotiateResult();
        printf(", result %u, second parameter %u, reason %u", result.nResult, result.nParam2, result.nReason);
    }
}

} // namespace

void PrintComponentCommands(const confhost::ComMgr& comMgr)
{
    for (const confhost::HostCommand& cmd : comMgr.CommandsSnapshot()) {
        // The log may hold commands of other senders; they are skipped.
        if (cmd.nSenderID != confhost::CONF_COM_IID_AUDIO)
            continue;
        printf("     component sent %u %s to 0x%X, wParam %lu, lParam %ld, length %u", cmd.nCmdID,
               confhost::CommandName(cmd.nCmdID), cmd.nTargetID, static_cast<unsigned long>(cmd.wParam),
               static_cast<long>(cmd.lParam), cmd.nDataLen);
        // The text and the record are optional parts of the same line, which is why the line break
        // is printed last.
        if (!cmd.wstrText.empty())
            printf(", text \"%ls\"", cmd.wstrText.c_str());
        PrintRecord(cmd);
        printf("\n");
    }
}

// Each volume is set just before it is asked for, so the answer can be held against it: 60 for the
// microphone, 70 for the speaker.
void SendHostCommands(ComponentHarness& host)
{
    printf("Host commands to component %u:\n", confhost::CONF_COM_IID_AUDIO);
    SetVolume(host, 60, AUDIO_DEVICE_MIC);
    GetVolume(host, AUDIO_DEVICE_MIC);
    SetVolume(host, 70, AUDIO_DEVICE_SPEAKER);
    GetVolume(host, AUDIO_DEVICE_SPEAKER);
    GetMicState(host);
    HasAudioDevice(host);
    IsAudioStarted(host);
    UnknownCommand(host);
}

} // namespace demo
