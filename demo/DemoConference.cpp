/*
 * Plays one scripted conference against the component and prints what follows each step. A step
 * clears the host's command log, sends a host command or fires an SDK event, then prints the new
 * SDK calls and the commands the component sent. The conference manager's answers are preset
 * before the first step. The steps build on one another through the state the component and the
 * simulator keep between them, so moving or dropping one changes what later ones print. Nothing is
 * compared with an expected result: the printed text is the whole outcome.
 */
#include "DemoConference.h"

#include "DemoHostCommands.h"
#include "DemoSdk.h"
#include "vako_sim.h"

#include <cstdio>
#include <string>

namespace demo {

namespace {

using namespace confhost;

const uint32_t MAIN_CONFERENCE = 1001;
const uint32_t SUB_CONFERENCE = 1002;
const uint32_t OTHER_USER = 2002;
// Sent as the record of the failed negotiation, apart from that event's own result number 1425.
const uint32_t REASON_VOICE_USERS_AT_MAXIMUM = 515;

// The host's view of one step: the command or event, then what followed.
class ConferenceSteps {
public:
    // Keeps a reference only, so the harness must outlive the steps.
    explicit ConferenceSteps(ComponentHarness& host) : m_Host(host) {}

    // An empty pszWhat also drops the colon after the command's name; null is not allowed, as the
    // first character is read.
    void Command(const char* pszWhat, unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        printf("  host: %u %s%s%s\n", nCmdID, CommandName(nCmdID), *pszWhat != '\0' ? ": " : "", pszWhat);
        // Clearing comes before sending, so that the report holds this step's commands and none
        // from an earlier one.
        m_Host.m_ComMgr.ClearCommands();
        m_Host.Send(nCmdID, wParam, lParam);
        Report();
    }

    // The command carries the address of the narrow text in wParam. strText lives until Command
    // has returned, so the address stays valid for the whole of the sending.
    void Ready(const char* pszWhat, const ReadyText& readyText)
    {
        const std::string strText = readyText.Text();
        const std::string strWhat = "ready text \"" + strText + "\" (" + pszWhat + ")";
        Command(strWhat.c_str(), CONF_MSG_ON_COMPONENT_LOAD, reinterpret_cast<WPARAM>(strText.c_str()));
    }

    // An event from the SDK's own thread, as the real SDK delivers them,
    // with a 32-bit value as its record when one is given.
    void Event(const char* pszWhat, uint32_t confHandle, uint32_t msgId, uint32_t param1,
               const uint32_t* pValue = nullptr)
    {
        printf("  SDK event %u on its own thread: %s: %s\n", msgId, EventName(msgId), pszWhat);
        m_Host.m_ComMgr.ClearCommands();
        // With a value the record is its four bytes; without one it is a null pointer of length 0.
        vako_sim_fire_event_on_thread(confHandle, msgId, param1, 0, pValue, pValue != nullptr ? sizeof(*pValue) : 0);
        Report();
    }

    // The SDK's device-change event after the headset microphone was
    // plugged in or out.
    void PlugHeadsetMicrophone(const char* pszWhat, uint32_t confHandle, bool bPlugged)
    {
        // The device list changes before the event is fired, so a component that lists the devices
        // on hearing of the change finds the new list.
        SetHeadsetMicrophone(bPlugged);
        Event(pszWhat, confHandle, COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE, 0);
    }

private:
    // Calls and commands come from two separate logs, so the output shows the order within each
    // log but not how the two interleaved.
    void Report()
    {
        PrintNewSdkCalls();
        PrintComponentCommands(m_Host.m_ComMgr);
    }

    ComponentHarness& m_Host;
};

} // namespace

// The harness must already hold a created controller, since the first step sends it a command at
// once.
void PlayConference(ComponentHarness& host)
{
    // The conference manager's answers to the component's questions.
    host.m_ConfMgr.AnswerConfFlags(0);
    host.m_ConfMgr.AnswerConfigValue(L"speak_interval", 5);
    host.m_ConfMgr.AnswerAudioParamText(L"demo-media-server=10.0.0.7");

    ConferenceSteps steps(host);
    printf("A conference:\n");
    // The handle named here is the one the following SDK events carry, up to the switch to the
    // sub-conference.
    steps.Command("main conference 1001", CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, MAIN_CONFERENCE);
    steps.Ready("mixing 1, type 1", ReadyText().ConfType(1).OpenClearsMute(1));
    steps.Command("", AUDIO_CMD_ID_START_AUDIO);
    steps.Event("at most 4 open microphones", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    steps.Event("opened", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    // wParam 1 mutes the meeting and 0 unmutes it.
    steps.Command("the meeting is muted", CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
    steps.Command("the meeting is unmuted (no OEM switch: the microphone comes back)", CONFMGR_CMD_ID_MEETING_MUTE, 0,
                  0);
    steps.Event("opened", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    // The first parameter is the action and the record names who asked for it: here 2 (close) with
    // the user id 2002.
    steps.Event("user 2002 closes my microphone (1 open, 2 close)", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_ACTION, 2,
                &OTHER_USER);
    steps.Event("user 2002 opens my microphone", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_ACTION, 1, &OTHER_USER);
    // The same event reports success and refusal: 0 means opened, another number is the error,
    // here 124.
    steps.Event("refused, too many open microphones (124)", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 124);
    // Unplugging leaves the built-in microphone as the only one in the simulator's list; the next
    // step restores both.
    steps.PlugHeadsetMicrophone("the headset microphone in use is unplugged", MAIN_CONFERENCE, false);
    steps.PlugHeadsetMicrophone("the headset microphone is plugged back", MAIN_CONFERENCE, true);
    steps.Event("opened", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    // The result 1425 travels as the first parameter and the reason 515 as the record; the success
    // that follows has result 0 and no record.
    steps.Event("failed, the voice users are at their maximum (515)", MAIN_CONFERENCE,
                COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 1425, &REASON_VOICE_USERS_AT_MAXIMUM);
    steps.Event("success", MAIN_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0);
    steps.Command("with user 2002", AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, OTHER_USER);
    steps.Event("user 2002 leaves the private chat (5 enter, 6 leave)", MAIN_CONFERENCE,
                COMPT_MSG_AUDIO_ON_AUDIO_ACTION, 6, &OTHER_USER);
    // The volume goes in wParam and the device type in lParam, where 0 is the microphone.
    steps.Command("microphone volume 65", AUDIO_CMD_ID_SET_VOLUME, 65, 0);
    steps.Command("mute", CMD_ID_MUTE_LOCAL_MIC, 1);
    steps.Command("unmute", CMD_ID_MUTE_LOCAL_MIC, 0);
    // The conference being left is switched off before the next handle is given; the way back
    // keeps the same order.
    steps.Command("main conference, for the sub-conference", CONFMGR_CMD_ID_CONF_SWITCH_OFF, MAIN_CONFERENCE);
    // lParam is 1 when the new handle is a sub-conference and 0 when it is the main one.
    steps.Command("sub-conference 1002", CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, SUB_CONFERENCE, 1);
    steps.Ready("type 0", ReadyText().MaxOpenMics(2).OpenClearsMute(1));
    // Fired for handle 1002, as the sub-conference is the current one by now.
    steps.Event("at most 2 open microphones", SUB_CONFERENCE, COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 2);
    steps.Command("sub-conference", CONFMGR_CMD_ID_CONF_SWITCH_OFF, SUB_CONFERENCE);
    steps.Command("back to the main conference", CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, MAIN_CONFERENCE, 0);
    steps.Command("main conference", CONFMGR_CMD_ID_CONF_SWITCH_OFF, MAIN_CONFERENCE);
}

} // namespace demo
