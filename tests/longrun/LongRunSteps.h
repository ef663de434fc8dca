// The steps of the long randomized run: host commands with valid, boundary
// and hostile arguments, SDK events of every kind, devices plugged and
// unplugged, changes of what the host answers, and deletions of the
// controller; each with the SDK calls that fail during it. A step depends
// only on the seed and on the steps before it, never on what the
// controller did, so that a seed replays the same steps.
#pragma once
#include "HostReadyText.h"
#include "LongRunRandom.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace longrun {

// The conferences of the run: three that the host names, one it never
// names (its events come from another conference), and the largest handle.
const uint32_t CONF_MAIN = 0x101;
const uint32_t CONF_SUB = 0x102;
const uint32_t CONF_THIRD = 0x103;
const uint32_t CONF_STRANGER = 0x999;
const uint32_t CONF_HUGE = 0xFFFFFFFFu;

// The local participant and two others.
const uint32_t USER_SELF = 1001;
const uint32_t USER_PEER = 2002;
const uint32_t USER_OTHER = 2003;

// The SDK entries, each of which a step may make fail.
const std::vector<std::string>& SdkEntries();
const char* const ENTRY_LOAD_COMPONENT = "vako_conf_load_component";
const char* const ENTRY_REGISTER_CALLBACK = "vako_conf_reg_component_callback";
const char* const ENTRY_OPEN_MIC = "vako_conf_audio_open_mic";
const char* const ENTRY_CLOSE_MIC = "vako_conf_audio_close_mic";
const char* const ENTRY_INPUT_DEVICE_COUNT = "vako_conf_audio_get_inputdevicecount";
const char* const ENTRY_SEND_DATA = "vako_conf_send_data";

// The open-microphone result that refuses for too many open microphones,
// and the SDK data messages of the microphone's state and of that refusal.
const uint32_t OPEN_MIC_OVER_MAX = 124;
const uint32_t DATA_MIC_STATE = 31;
const uint32_t DATA_MIC_OVER_MAX = 2;
const uint32_t MIC_STATE_OPEN = 0;

// One argument of a host command: a plain value, or a pointer to something
// that the run owns for the duration of the call.
struct Arg {
    enum Kind { VALUE, NULL_POINTER, INT_BUFFER, BOOL_BUFFER, READY_TEXT, WIDE_TEXT };
    Kind kind = VALUE;
    uint32_t nValue = 0; // VALUE: the value; READY_TEXT, WIDE_TEXT: the text's index in its pool
};

struct HostOrder {
    uint32_t nCmdID = 0;
    Arg w;
    Arg l;
    bool bData = false;    // a data buffer of nDataLen bytes; otherwise a null data pointer
    uint32_t nDataLen = 0; // given also with a null data pointer
};

struct SdkEvent {
    uint32_t confHandle = 0;
    uint32_t msgId = 0;
    uint32_t param1 = 0;
    uint32_t param2 = 0;
    bool bRecord = false; // pVoid points to the 32-bit value nRecord
    uint32_t nRecord = 0;
};

struct DevicePlug {
    int nType = 0;
    std::vector<int> vecDevices; // indexes into the device pool of the type, in enumeration order
    uint32_t nIdBase = 0;
    bool bEvent = false;         // the SDK reports the change for the active conference
    int nReportedCount = -2;     // -2: unchanged; -1: the number of devices; else what the count entry answers
};

// What the host answers and the OEM switches, from this step on.
struct HostSettings {
    bool bHost = false;
    bool bPresenter = false;
    bool bNativeKnown = true;
    int nConfFlags = -1;       // -1: left unanswered
    int nPreVoiceType = -1;    // -1: left unanswered
    int nVorloLVC = 0;
    int nSpeakInterval = 0;
    size_t nAudioParamText = 0; // index into AudioParamTexts()
    int nOemSwitch[3] = {-1, -1, -1}; // OemSwitchKeys(); -1: absent
};

enum class Deletion {
    PLAIN,          // with an event posted at the same moment
    IN_HOST_CALL,   // while an event's handler waits for the host's answer on the SDK's thread
    IN_SDK_CALL,    // while an event's handler waits inside an SDK call on the SDK's thread
    INSIDE_HANDLER, // by the host, in answer to a command that a handler sent
};

struct Step {
    enum Kind { HOST, EVENT, HOST_AND_EVENT, PLUG, SETTINGS, DELETE_CONTROLLER };
    Kind kind = HOST;
    HostOrder order;
    SdkEvent event;
    DevicePlug plug;
    HostSettings settings;
    Deletion deletion = Deletion::PLAIN;
    // HOST_AND_EVENT: the host's command and the event's delivery start
    // together; this many microseconds later comes the other one (above 0:
    // the event enters the component first, below 0: the host's command).
    int nEventLeadUs = 0;
    // The SDK entries that fail during the step, with the code they answer.
    std::map<std::string, int32_t> failures;
    // An open-microphone result delivered during the next call of the open
    // entry, on the thread that calls it.
    bool bArmOpenResult = false;
    SdkEvent armed;
};

std::string Describe(const Step& step);

// Pools of the texts the host hands over and of the devices the SDK lists.
const std::vector<std::string>& ReadyTexts();
const std::vector<std::wstring>& AssistantTexts();
const std::vector<std::wstring>& AudioParamTexts();
const std::vector<std::wstring>& OemSwitchKeys();
// UTF-8 names; some need more than the 256 bytes of a device record.
const std::vector<std::string>& DevicePool(int nType);
// A name as the SDK enumerates it: at most the 256 bytes of its record.
std::string EnumeratedName(const std::string& strName);

// The steps of one run.
class StepGenerator {
public:
    explicit StepGenerator(uint64_t nSeed);
    // The next step; nActive is the conference that the steps so far have
    // made active (0 when none), so that most events are the active one's.
    Step Next(uint32_t nActive);

private:
    Step NewStep(uint32_t nActive);
    void QueueSequence(uint32_t nActive);
    void ScriptSdk(Step& step, uint32_t nActive);

    Random m_random;
    // Steps of a sequence in progress; true: the event goes to the
    // conference active when the step comes.
    std::deque<std::pair<Step, bool>> m_queue;
    double m_dFailShare = 0;
    int m_nStepsInPhase = 0;
};

} // namespace longrun
