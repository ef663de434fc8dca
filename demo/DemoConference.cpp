#include "DemoConference.h"

#include "DemoHostCommands.h"
#include "DemoSdk.h"
#include "HostConfMgr.h"
#include "vako_sim.h"

#include <cstdio>

namespace demo {

namespace {

const unsigned int HOST_COM_IID_AUDIO = 4;
const uint32_t MAIN_CONFERENCE = 1001;
const uint32_t SUB_CONFERENCE = 1002;
const uint32_t OTHER_USER = 2002;
const uint32_t REASON_VOICE_USERS_AT_MAXIMUM = 515;
const uint32_t COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE = 2702;

// The host's view of one step: the command or event, then what followed.
class ConferenceSteps {
public:
    explicit ConferenceSteps(confhost::ComMgr& comMgr) : m_ComMgr(comMgr) {}

    void Command(const char* pszWhat, unsigned int nCmdID, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        printf("  host: %u %s\n", nCmdID, pszWhat);
        m_ComMgr.ClearCommands();
        m_ComMgr.SendComCmd(confhost::HOST_COM_IID_CONFMGR, HOST_COM_IID_AUDIO, nCmdID, wParam, lParam, nullptr, 0);
        Report();
    }

    // An event from the SDK's own thread, as the real SDK delivers them,
    // with a 32-bit value as its record when one is given.
    void Event(const char* pszWhat, uint32_t confHandle, uint32_t msgId, uint32_t param1,
               const uint32_t* pValue = nullptr)
    {
        printf("  SDK event %u on its own thread: %s\n", msgId, pszWhat);
        m_ComMgr.ClearCommands();
        vako_sim_fire_event_on_thread(confHandle, msgId, param1, 0, pValue, pValue != nullptr ? sizeof(*pValue) : 0);
        Report();
    }

    // The SDK's device-change event after the headset microphone was
    // plugged in or out.
    void PlugHeadsetMicrophone(const char* pszWhat, uint32_t confHandle, bool bPlugged)
    {
        SetHeadsetMicrophone(bPlugged);
        Event(pszWhat, confHandle, COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE, 0);
    }

private:
    void Report()
    {
        PrintNewSdkCalls();
        PrintComponentCommands(m_ComMgr);
    }

    confhost::ComMgr& m_ComMgr;
};

} // namespace

void PlayConference(confhost::ComMgr& comMgr)
{
    // The conference manager's answers to the component's questions.
    confhost::ConfMgrComponent confMgr;
    confMgr.AnswerConfFlags(0);
    confMgr.AnswerConfigValue(L"speak_interval", 5);
    confMgr.AnswerAudioParamText(L"demo-media-server=10.0.0.7");
    comMgr.RegisterComponent(confhost::HOST_COM_IID_CONFMGR, &confMgr);

    static char s_szMainReady[] = "1,1,4,1,20,16,8,0,1";
    static char s_szSubReady[] = "1,1,2,0,20,16,8,0,1";
    ConferenceSteps steps(comMgr);
    printf("A conference:\n");
    steps.Command("CONFMGR_CMD_ID_NOTICE_CONF_HANDLE: main conference 1001", 6051, MAIN_CONFERENCE);
    steps.Command("CONF_MSG_ON_COMPONENT_LOAD: ready text \"1,1,4,1,20,16,8,0,1\" (mixing 1, type 1)", 1031,
                  reinterpret_cast<WPARAM>(s_szMainReady));
    steps.Command("AUDIO_CMD_ID_START_AUDIO", 11013);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE: at most 4 open microphones", MAIN_CONFERENCE, 2708, 4);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC: opened", MAIN_CONFERENCE, 2712, 0);
    steps.Command("CONFMGR_CMD_ID_MEETING_MUTE: the meeting is muted", 6093, 1, 0);
    steps.Command("CONFMGR_CMD_ID_MEETING_MUTE: the meeting is unmuted (no OEM switch: the microphone comes back)",
                  6093, 0, 0);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC: opened", MAIN_CONFERENCE, 2712, 0);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_ACTION: user 2002 closes my microphone (1 open, 2 close)", MAIN_CONFERENCE,
                2707, 2, &OTHER_USER);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_ACTION: user 2002 opens my microphone", MAIN_CONFERENCE, 2707, 1,
                &OTHER_USER);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC: refused, too many open microphones (124)", MAIN_CONFERENCE, 2712,
                124);
    steps.PlugHeadsetMicrophone("COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE: the headset microphone in use is unplugged",
                                MAIN_CONFERENCE, false);
    steps.PlugHeadsetMicrophone("COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE: the headset microphone is plugged back",
                                MAIN_CONFERENCE, true);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC: opened", MAIN_CONFERENCE, 2712, 0);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC: failed, the voice users are at their maximum (515)",
                MAIN_CONFERENCE, 2706, 1425, &REASON_VOICE_USERS_AT_MAXIMUM);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC: success", MAIN_CONFERENCE, 2706, 0);
    steps.Command("AUDIO_CMD_ID_ENTER_PRIVATE_CHAT: with user 2002", 11003, OTHER_USER);
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_ACTION: user 2002 leaves the private chat (5 enter, 6 leave)",
                MAIN_CONFERENCE, 2707, 6, &OTHER_USER);
    steps.Command("AUDIO_CMD_ID_SET_VOLUME: microphone volume 65", 11005, 65, 0);
    steps.Command("CMD_ID_MUTE_LOCAL_MIC: mute", 11007, 1);
    steps.Command("CMD_ID_MUTE_LOCAL_MIC: unmute", 11007, 0);
    steps.Command("CONFMGR_CMD_ID_CONF_SWITCH_OFF: main conference, for the sub-conference", 6053, MAIN_CONFERENCE);
    steps.Command("CONFMGR_CMD_ID_SWITCH_CONF_HANDLE: sub-conference 1002", 6052, SUB_CONFERENCE, 1);
    steps.Command("CONF_MSG_ON_COMPONENT_LOAD: ready text \"1,1,2,0,20,16,8,0,1\" (type 0)", 1031,
                  reinterpret_cast<WPARAM>(s_szSubReady));
    steps.Event("COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE: at most 2 open microphones", SUB_CONFERENCE, 2708, 2);
    steps.Command("CONFMGR_CMD_ID_CONF_SWITCH_OFF: sub-conference", 6053, SUB_CONFERENCE);
    steps.Command("CONFMGR_CMD_ID_SWITCH_CONF_HANDLE: back to the main conference", 6052, MAIN_CONFERENCE, 0);
    steps.Command("CONFMGR_CMD_ID_CONF_SWITCH_OFF: main conference", 6053, MAIN_CONFERENCE);

    comMgr.Unregister(confhost::HOST_COM_IID_CONFMGR);
}

} // namespace demo
