/*
 * Draws the steps of a run from one seeded generator and puts them into words for the log. Next
 * takes a step from the queue of prepared sequences or has NewStep draw one from the weighted
 * tables, and then ScriptSdk adds the SDK failures. The text and device pools are shared by index:
 * a step carries a position in a pool, not the text itself. All choices advance the same
 * generator, so adding, dropping or reordering a draw, a table row or a listed value changes what
 * a seed yields from there on.
 */
#include "LongRunSteps.h"

#include "HostContract.h"

#include <climits>
#include <sstream>

namespace longrun {

namespace {

using OrderMaker = HostOrder (*)(Random&, uint32_t nActive);
using EventMaker = SdkEvent (*)(Random&);

const size_t DEVICE_RECORD_NAME_BYTES = 256;
// The codes a failing SDK entry answers.
const std::vector<int32_t> FAILURE_CODES = {1, 4, 124, 1406, -1, INT_MAX};
// Every this many steps the share of failing SDK calls changes.
const int STEPS_PER_FAILURE_PHASE = 200;

Arg Value(uint32_t nValue) { return {Arg::VALUE, nValue}; }

// A buffer of the given kind, sometimes a null pointer instead.
Arg Pointer(Random& random, Arg::Kind kind)
{
    // Four draws in five give the buffer. The draw does not depend on the order, so an order with
    // two pointers can get one null and the other not.
    return {random.Percent(80) ? kind : Arg::NULL_POINTER, 0};
}

// Four of the five values are non-zero, but only two are 1. 7 and 0x80000000 tell a test for
// non-zero from a comparison with 1 or from a look at the lowest bit.
uint32_t Flag(Random& random) { return random.Pick<uint32_t>({0, 1, 1, 7, 0x80000000u}); }

uint32_t User(Random& random)
{
    // Repeated values are weights: the local user takes four of eight places, and 0 and 0xFFFFFFFF
    // get one each.
    return random.Pick<uint32_t>({USER_SELF, USER_SELF, USER_SELF, USER_SELF, USER_PEER, USER_OTHER, 0, 0xFFFFFFFFu});
}

uint32_t NamedHandle(Random& random, uint32_t nActive)
{
    // Naming the conference that is already active must change nothing, a case the list below
    // would hit less often by itself. With no active conference the list decides alone, and it
    // holds 0 as well.
    if (nActive != 0 && random.Percent(30))
        return nActive;
    return random.Pick<uint32_t>({CONF_MAIN, CONF_MAIN, CONF_SUB, CONF_SUB, CONF_THIRD, 0, CONF_HUGE, CONF_STRANGER});
}

// Types 0 and 1 take three of nine places each; the remaining third is neither of the two types
// that Plug can draw.
uint32_t DeviceType(Random& random) { return random.Pick<uint32_t>({0, 0, 0, 1, 1, 1, 2, 0xFFFFFFFFu, INT_MAX}); }

HostOrder Order(uint32_t nCmdID, Arg w = Arg(), Arg l = Arg())
{
    HostOrder order;
    order.nCmdID = nCmdID;
    order.w = w;
    order.l = l;
    return order;
}

// A data buffer of a random length, or a null data pointer with or without
// a length.
void Data(Random& random, HostOrder& order, std::initializer_list<uint32_t> lengths)
{
    // Three draws in five give a buffer, whose length comes from the caller's list; repeats in
    // that list are weights, so {0, 1, 1, 4} gives length 1 half of the time. A list with 0 in it
    // also yields a real buffer of length 0, which is a different case from the null pointer with
    // length 0.
    switch (random.Below(5)) {
    case 0:
        order.bData = false;
        order.nDataLen = 0;
        break;
    case 1:
        // The length still says 4 although the pointer is null, so the length alone does not tell
        // whether there is data.
        order.bData = false;
        order.nDataLen = 4;
        break;
    default:
        order.bData = true;
        order.nDataLen = random.Pick<uint32_t>(lengths);
        break;
    }
}

// Every command id of the received table, and some the controller does not
// take.
const std::vector<Weighted<OrderMaker>>& OrderTable()
{
    // The weights are relative and add up to 64, so a weight of 5 is about 8 percent of the
    // orders. A new row lowers the share of the others. The lambdas must stay without captures, as
    // that is what lets them convert to the plain function pointer OrderMaker; the active
    // conference reaches them as an argument instead.
    static const std::vector<Weighted<OrderMaker>> s_table = {
        {5,
         [](Random& r, uint32_t) {
             // The index is drawn over the whole pool, so malformed texts come as often as
             // well-formed ones.
             return Order(confhost::CONF_MSG_ON_COMPONENT_LOAD,
                          r.Percent(90) ? Arg{Arg::READY_TEXT, r.Below(ReadyTexts().size())}
                                        : Arg{Arg::NULL_POINTER, 0});
         }},
        {3,
         [](Random& r, uint32_t a) {
             return Order(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, Value(NamedHandle(r, a)));
         }},
        {3,
         [](Random& r, uint32_t a) {
             return Order(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, Value(NamedHandle(r, a)),
                          Value(r.Pick<uint32_t>({0, 1, 1, 0xFFFFFFFFu})));
         }},
        {1,
         [](Random& r, uint32_t a) {
             return Order(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, Value(NamedHandle(r, a)));
         }},
        {1, [](Random&, uint32_t) { return Order(confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE); }},
        {1, [](Random&, uint32_t) { return Order(confhost::CONFMGR_CMD_ID_RECONNECT_CONF); }},
        {1, [](Random&, uint32_t) { return Order(confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE_EX); }},
        {4,
         [](Random& r, uint32_t a) {
             // The conference is 0 in six of ten draws, the value that the meeting mute in
             // QueueSequence uses too. The rest name the active conference, a fixed one, or
             // handles that may well not be active.
             return Order(confhost::CONFMGR_CMD_ID_MEETING_MUTE, Value(Flag(r)),
                          Value(r.Pick<uint32_t>({0, 0, 0, 0, 0, 0, a, CONF_MAIN, CONF_STRANGER, CONF_HUGE})));
         }},
        {1,
         [](Random& r, uint32_t) {
             return Order(confhost::CONFMGR_CMD_ID_SHOW_AUDIO_WIZARD, Value(r.Pick<uint32_t>({0, 1, 7})));
         }},
        {2, [](Random& r, uint32_t) { return Order(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, Value(Flag(r))); }},
        {5,
         [](Random& r, uint32_t) { return Order(confhost::AUDIO_CMD_ID_ACTION_MIC, Value(User(r)), Value(Flag(r))); }},
        {2, [](Random& r, uint32_t) { return Order(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, Value(User(r))); }},
        {2, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT); }},
        {3,
         [](Random& r, uint32_t) {
             // Below(101) covers 0 to 100 with both ends. The other branch still gives 0 or 100 in
             // two of six draws, so about 60 percent of the volumes lie within 0 to 100 (40 + 60 *
             // 2/6) and the rest lie beyond.
             uint32_t nVolume = r.Percent(40) ? r.Below(101)
                                              : r.Pick<uint32_t>({0, 100, 0xFFFFFFFFu, 101, INT_MAX, 0x80000000u});
             return Order(confhost::AUDIO_CMD_ID_SET_VOLUME, Value(nVolume), Value(DeviceType(r)));
         }},
        {2,
         [](Random& r, uint32_t) {
             return Order(confhost::AUDIO_CMD_ID_GET_VOLUME, Pointer(r, Arg::INT_BUFFER), Value(DeviceType(r)));
         }},
        {2, [](Random& r, uint32_t) { return Order(confhost::CMD_ID_MUTE_LOCAL_MIC, Value(Flag(r))); }},
        {2,
         [](Random& r, uint32_t) {
             // The two pointers are drawn independently, so both are buffers in 64 percent of
             // these orders (0.8 * 0.8). The data buffer is a third, separate draw.
             HostOrder order =
                 Order(confhost::AUDIO_CMD_ID_GET_MIC_STATE, Pointer(r, Arg::INT_BUFFER), Pointer(r, Arg::INT_BUFFER));
             Data(r, order, {0, 1, 1, 4});
             return order;
         }},
        {1,
         [](Random& r, uint32_t) {
             return Order(confhost::AUDIO_CMD_ID_HAS_AUDIO_DEVICE, Pointer(r, Arg::INT_BUFFER));
         }},
        {1, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_IS_SET_AUDIO); }},
        {4, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_START_AUDIO); }},
        {2, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_STOP_AUDIO); }},
        {1,
         [](Random& r, uint32_t) {
             HostOrder order = Order(confhost::AUDIO_CMD_ID_REQUEST_ASSISTANT,
                                     r.Percent(80) ? Arg{Arg::WIDE_TEXT, r.Below(AssistantTexts().size())}
                                                   : Arg{Arg::NULL_POINTER, 0});
             Data(r, order, {2, 3, 4, 8});
             return order;
         }},
        {1,
         [](Random& r, uint32_t) {
             HostOrder order = Order(confhost::AUDIO_CMD_ID_RELEASE_ASSISTANT);
             Data(r, order, {2, 4, 4});
             return order;
         }},
        {1, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_BROADCAST_MIC_STATE); }},
        {1,
         [](Random& r, uint32_t) {
             return Order(confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED, Pointer(r, Arg::BOOL_BUFFER));
         }},
        {1, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_REFRESH_MIC_STATUS); }},
        {4, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_OPEN_MIC); }},
        {1, [](Random& r, uint32_t) { return Order(confhost::AUDIO_CMD_ID_SEND_MIC_STATE_TO_USER, Value(User(r))); }},
        {1,
         [](Random& r, uint32_t) {
             return Order(confhost::ATTENDEE_CMD_ID_HOST_CHANGE, Value(User(r)), Value(User(r)));
         }},
        {1,
         [](Random& r, uint32_t) {
             return Order(confhost::ATTENDEE_CMD_ID_PRESENTER_CHANGE, Value(User(r)), Value(User(r)));
         }},
        {1, [](Random& r, uint32_t) { return Order(confhost::ATTENDEE_CMD_ID_USER_LEAVE, Value(0), Value(User(r))); }},
        {1, [](Random&, uint32_t) { return Order(confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM); }},
        {2,
         [](Random& r, uint32_t) {
             // The ids at the edges matter as well as the named ones: 0x80000000 and 0xFFFFFFFF
             // turn negative when an id is kept in a signed 32-bit integer.
             uint32_t nId = r.Pick<uint32_t>(
                 {0, 1, 1030, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED, confhost::AUDIO_CMD_ID_SPEAKER_STATUS,
                  confhost::AUDIO_CMD_ID_NO_AUDIO_DEVICE, confhost::AUDIO_CMD_ID_MIC_CLOSED_BY_REMOTE,
                  confhost::ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS, confhost::ATTENDEE_CMD_ID_MIC_OPENED, 65535,
                  0x80000000u, 0xFFFFFFFFu});
             return Order(nId, Value(Flag(r)), Value(Flag(r)));
         }},
    };
    return s_table;
}

SdkEvent Event(uint32_t msgId, uint32_t param1 = 0, uint32_t param2 = 0)
{
    // The conference is not filled in here. NewStep, Next and ScriptSdk set confHandle once they
    // know which conference is meant, and code that builds an event elsewhere has to do the same.
    SdkEvent event;
    event.msgId = msgId;
    event.param1 = param1;
    event.param2 = param2;
    return event;
}

SdkEvent WithRecord(SdkEvent event, Random& random, std::initializer_list<uint32_t> values)
{
    // A null pointer about one time in five.
    if (random.Below(5) != 0) {
        // The record's value is drawn only when there is a record, so the number of draws an event
        // takes is not fixed.
        event.bRecord = true;
        event.nRecord = random.Pick<uint32_t>(values);
    }
    return event;
}

SdkEvent Negotiation(uint32_t msgId, Random& r)
{
    // Repeated zeros make the plain case common: param1 is 0 in five of eight draws and param2 in
    // four of five, so both are 0 half of the time. With the null record drawn one time in five,
    // 40 percent of these events have both zeros and a record.
    return WithRecord(Event(msgId, r.Pick<uint32_t>({0, 0, 0, 0, 0, 1, 515, 0xFFFFFFFFu}),
                            r.Pick<uint32_t>({0, 0, 0, 0, 1})),
                      r, {515, 7, 0});
}

// Every event id that the controller handles, and some it does not.
const std::vector<Weighted<EventMaker>>& EventTable()
{
    // The weights add up to 26, so the result of opening the microphone makes up about 23 percent
    // of the drawn events (6 of 26). The makers are given the generator and nothing else: they
    // know nothing of the run's state, and so results and notices also arrive that no order has
    // asked for.
    static const std::vector<Weighted<EventMaker>> s_table = {
        {3, [](Random&) { return Event(confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE); }},
        {2, [](Random& r) { return Negotiation(confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, r); }},
        {5,
         [](Random& r) {
             // Actions 1 and 2, which QueueSequence uses as another participant's orders to open
             // and to close, take three of nineteen places each. The record names the participant,
             // and a null record leaves the action without one.
             return WithRecord(
                 Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION,
                       r.Pick<uint32_t>({1, 1, 1, 2, 2, 2, 5, 5, 6, 6, 7, 8, 9, 10, 3, 4, 0, 11, 0xFFFFFFFFu})),
                 r, {USER_PEER, USER_PEER, USER_PEER, USER_SELF, USER_OTHER, 0});
         }},
        {3,
         [](Random& r) {
             // 4 is the number that join in QueueSequence reports too. 0 and 0xFFFFFFFF are the
             // extremes, and the latter is -1 if it is read as a signed number.
             return Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE,
                          r.Pick<uint32_t>({4, 4, 4, 1, 0, 0xFFFFFFFFu, 100}));
         }},
        {2,
         [](Random& r) {
             return WithRecord(Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE,
                                     r.Pick<uint32_t>({0, 0, 0, 0, 0, 1, 7}),
                                     r.Pick<uint32_t>({0, 1, 2, 3, 4, 0xFFFFFFFFu})),
                               r, {USER_SELF, USER_SELF, USER_PEER, USER_PEER, 0});
         }},
        {1, [](Random&) { return Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_MGW_EXCEPTION); }},
        {1, [](Random& r) { return Negotiation(confhost::COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC, r); }},
        {6,
         [](Random& r) {
             // Success, 0, takes six of ten places, so that openings often go through; the others
             // are refusals with differing codes.
             return Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC,
                          r.Pick<uint32_t>({0, 0, 0, 0, 0, 0, 124, 124, 1, 0xFFFFFFFFu}));
         }},
        {1,
         [](Random& r) {
             return Event(r.Pick<uint32_t>({confhost::COMPT_MSG_AUDIO_ON_SYSTEM_SPEAKER_VOLUME,
                                            confhost::COMPT_MSG_AUDIO_ON_SYSTEM_MIC_VOLUME}),
                          r.Below(101));
         }},
        {2,
         [](Random& r) {
             return WithRecord(
                 Event(r.Pick<uint32_t>({confhost::COMPT_MSG_AUDIO_ON_AUDIO_MUTE_ALL_ATTENDEE,
                                         confhost::COMPT_MSG_AUDIO_ON_ENGINE_RUNNING_ERR_NOTIFY,
                                         confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEV_PLUGIN_NOTIFY,
                                         confhost::COMPT_MSG_AUDIO_ON_ENGINE_ROUTE_CHANGE_NOTIFY,
                                         confhost::COMPT_MSG_AUDIO_ON_XML_MIC_VOLUME,
                                         confhost::COMPT_MSG_AUDIO_ON_XML_SPEAKER_VOLUME, 0, 9999, 0xFFFFFFFFu}),
                       Flag(r), Flag(r)),
                 r, {0, USER_PEER});
         }},
    };
    return s_table;
}

uint32_t EventHandle(Random& random, uint32_t nActive)
{
    // The active handle is passed on even when it is 0, so with no active conference about 80
    // percent of the events carry handle 0 (70, and a third of the other 30).
    if (random.Percent(70))
        return nActive;
    return random.Pick<uint32_t>({CONF_MAIN, CONF_SUB, CONF_STRANGER, CONF_STRANGER, 0, 0});
}

// Which of the two enters the component first, and by how much.
int EventLead(Random& random)
{
    // In microseconds: a positive lead lets the event go first, a negative one the host, as
    // Describe words it. Two of twelve draws give neither a head start, and the spread from 2 to
    // 600 lets the two calls meet at different depths.
    return random.Pick<int>({0, 0, 2, -2, 10, -10, 40, -40, 150, -150, 600, -600});
}

DevicePlug Plug(Random& random)
{
    DevicePlug plug;
    plug.nType = static_cast<int>(random.Below(2));
    const uint32_t nPool = static_cast<uint32_t>(DevicePool(plug.nType).size());
    const uint32_t nCount = random.Pick<uint32_t>({0, 1, 1, 1, 2, 2, 3});
    // Devices are drawn without putting them back, so none is plugged in twice. With positions 0
    // to 3 left and nAt drawn as 1 twice, the plug holds device 1 and then device 2, because
    // erasing moves the later ones up. The order of the draw is kept as the order in the plug.
    std::vector<int> vecLeft;
    for (uint32_t i = 0; i < nPool; ++i)
        vecLeft.push_back(static_cast<int>(i));
    // The second condition matters if a pool shrinks below the largest count, 3: Below(0) answers
    // 0, and the empty vector would be read at that position. A count of 0 leaves the plug without
    // devices, which stands for all of them being pulled out.
    for (uint32_t i = 0; i < nCount && !vecLeft.empty(); ++i) {
        uint32_t nAt = random.Below(static_cast<uint32_t>(vecLeft.size()));
        plug.vecDevices.push_back(vecLeft[nAt]);
        vecLeft.erase(vecLeft.begin() + nAt);
    }
    // A replugged device may come back with another id.
    plug.nIdBase = (plug.nType == 0 ? 200 : 300) + 10 * random.Below(3);
    // In one plug of five the devices change with no event to tell of it. NewStep fills in the
    // event all the same, so bEvent has to be looked at before the event is used.
    plug.bEvent = random.Percent(80);
    // Rarely the count that is answered is set apart from the devices that are there: -1, 0 or 3,
    // whatever the list holds. Otherwise the field keeps its default, and Describe takes -2 as the
    // sign that nothing was scripted.
    if (random.Percent(5))
        plug.nReportedCount = random.Pick<int>({-1, -1, 0, 3});
    return plug;
}

HostSettings Settings(Random& random)
{
    // These fields are drawn afresh together, so a settings step does not build on the previous
    // one and may change several of them at once.
    HostSettings settings;
    settings.bHost = random.Percent(20);
    settings.bPresenter = random.Percent(20);
    settings.bNativeKnown = random.Percent(95);
    settings.nConfFlags = random.Pick<int>({-1, 0, 0, 0, 0x40});
    settings.nPreVoiceType = random.Pick<int>({-1, 0, 0, 1, 3});
    settings.nVorloLVC = random.Pick<int>({0, 0, 1});
    settings.nSpeakInterval = random.Pick<int>({0, 5, 60});
    // A position in AudioParamTexts, so it has to stay below that pool's size.
    settings.nAudioParamText = random.Below(static_cast<uint32_t>(AudioParamTexts().size()));
    for (int& nSwitch : settings.nOemSwitch)
        nSwitch = random.Pick<int>({-1, 0, 1, 1});
    return settings;
}

std::string HandleText(uint32_t h)
{
    // Handles without a case, among them 0 and CONF_HUGE, are printed as numbers.
    switch (h) {
    case CONF_MAIN:
        return "main";
    case CONF_SUB:
        return "sub";
    case CONF_THIRD:
        return "third";
    case CONF_STRANGER:
        return "stranger";
    default:
        return std::to_string(h);
    }
}

void DescribeArg(std::ostringstream& text, const char* pszName, const Arg& arg)
{
    text << pszName;
    // Texts are shown by their position in the pool, since some run to thousands of characters.
    // There is no default branch: a new kind of argument needs its own case here, or just its name
    // is printed.
    switch (arg.kind) {
    case Arg::VALUE:
        text << arg.nValue;
        break;
    case Arg::NULL_POINTER:
        text << "null";
        break;
    case Arg::INT_BUFFER:
        text << "&int";
        break;
    case Arg::BOOL_BUFFER:
        text << "&bool";
        break;
    case Arg::READY_TEXT:
        text << "ready text #" << arg.nValue;
        break;
    case Arg::WIDE_TEXT:
        text << "wide text #" << arg.nValue;
        break;
    }
}

void DescribeOrder(std::ostringstream& text, const HostOrder& order)
{
    // The pointer and the length are both printed, as they vary independently: "data=null/4" is a
    // null pointer that comes with a length of 4.
    text << "host " << order.nCmdID << "(";
    DescribeArg(text, "w=", order.w);
    DescribeArg(text, ", l=", order.l);
    text << ", data=" << (order.bData ? "buffer" : "null") << "/" << order.nDataLen << ")";
}

void DescribeEvent(std::ostringstream& text, const SdkEvent& event)
{
    text << "event " << event.msgId << " of " << HandleText(event.confHandle) << " [" << event.param1 << ","
         << event.param2 << "] pVoid=";
    if (event.bRecord)
        text << "&" << event.nRecord;
    else
        text << "null";
}

// An entry's name without the SDK's common prefix.
std::string ShortEntryName(const std::string& strEntry)
{
    // The longer prefix has to come first, because the shorter one also matches the audio entries.
    // In this order "vako_conf_audio_open_mic" becomes "open_mic"; the other way round it would
    // become "audio_open_mic". "vako_conf_send_data" falls through to the second prefix and gives
    // "send_data".
    for (const char* pszPrefix : {"vako_conf_audio_", "vako_conf_"}) {
        const std::string strPrefix = pszPrefix;
        if (strEntry.compare(0, strPrefix.size(), strPrefix) == 0)
            return strEntry.substr(strPrefix.size());
    }
    return strEntry;
}

} // namespace

// The names are the keys under which ScriptSdk enters failures in a step, so they have to match
// exactly what the step's readers look up; ConferenceModel looks for the load entry in this way.
// ScriptSdk draws once for each name, so a longer list also raises the number of failures in a
// step.
const std::vector<std::string>& SdkEntries()
{
    static const std::vector<std::string> s_entries = {
        "vako_conf_load_component", "vako_conf_reg_component_callback", "vako_conf_audio_setparam",
        "vako_conf_audio_set_max_open_device", "vako_conf_audio_request_mgw_channel",
        "vako_conf_audio_release_mgw_channel", "vako_conf_audio_enter_private_chat",
        "vako_conf_audio_leave_private_chat", "vako_conf_audio_notify_cmd", "vako_conf_audio_mute_mic",
        "vako_conf_audio_mute_speaker", "vako_conf_audio_mute_all_attendee", "vako_conf_audio_open_mic",
        "vako_conf_audio_open_speaker", "vako_conf_audio_close_mic", "vako_conf_audio_close_speaker",
        "vako_conf_audio_set_system_mic_volume", "vako_conf_audio_set_system_speaker_volume",
        "vako_conf_audio_get_system_mic_volume", "vako_conf_audio_get_system_speaker_volume",
        "vako_conf_audio_get_inputdevicecount", "vako_conf_audio_get_outputdevicecount",
        "vako_conf_audio_enum_inputdevice", "vako_conf_audio_enum_outputdevice", "vako_conf_audio_play_file",
        "vako_conf_audio_stop_play_file", "vako_conf_audio_begin_wizard", "vako_conf_audio_end_wizard",
        "vako_conf_audio_get_level", "vako_conf_audio_request_voice_assistant",
        "vako_conf_audio_release_voice_assistant", "vako_conf_send_data",
    };
    return s_entries;
}

// Positions have a meaning here: join in QueueSequence relies on the first text for a conference
// whose audio starts, and picks among 0, 1, 2 and 4 otherwise. New texts belong at the end, or
// those numbers have to follow. The plain strings differ in length and form: four fields, nine,
// twelve, none at all, numbers too large for 32 bits, signs and blanks, and one field of 4000
// digits.
const std::vector<std::string>& ReadyTexts()
{
    static const std::vector<std::string> s_texts = {
        confhost::ReadyText(),
        confhost::ReadyText().MixMethod(2).Codec(6).OpenClearsMute(1),
        confhost::ReadyText().MaxOpenMics(2).ConfType(1).SavingMode(1),
        confhost::ReadyText().MicStatus(0).OpenClearsMute(1),
        confhost::ReadyText().MixMethod(2).SavingMode(1).OpenClearsMute(1),
        "1,1,4,1",
        "",
        "abc",
        "99999999999,1,4,0",
        "-1,-1,-1,-1,-1,-1,-1,-1,-1",
        "1,1,4,0,20,16,8,0,0,7,7,7",
        " +1, 1 ,4,0,20,16,8",
        "2147483647,2147483647,2147483647,0,2147483647,2147483647,2147483647,2147483647,2147483647",
        "1,1,4,0," + std::string(4000, '9'),
    };
    return s_texts;
}

// The steps and the log know these texts by position alone, so reordering them gives the numbers
// in an earlier log another meaning.
const std::vector<std::wstring>& AssistantTexts()
{
    static const std::vector<std::wstring> s_texts = {L"", L"help", std::wstring(3000, L'x'), L"\x8BED\x97F3"};
    return s_texts;
}

const std::vector<std::wstring>& AudioParamTexts()
{
    static const std::vector<std::wstring> s_texts = {L"", L"host text", std::wstring(200, L'p'), L"\x53C2\x6570"};
    return s_texts;
}

const std::vector<std::wstring>& OemSwitchKeys()
{
    static const std::vector<std::wstring> s_keys = {L"attendee_handle_meeting_unmuted_msg_enable",
                                                     L"attendee_restore_mic_status_after_unmute_all_enable",
                                                     L"attendee_sub_conf_mode"};
    return s_keys;
}

// The devices of a plug are positions in this list, so a position is of use only together with the
// type it was drawn for. Any type other than 0 gets the speakers. The lists are static, and the
// reference that is returned stays valid for the whole run.
const std::vector<std::string>& DevicePool(int nType)
{
    // A hex escape runs on for as long as hex digits follow, so the blank before the "D" also ends
    // the escape in front of it.
    static const std::vector<std::string> s_mics = {
        "Mic A", "Mic B", "\xD0\x9C\xD0\xB8\xD0\xBA\xD1\x80\xD0\xBE\xD1\x84\xD0\xBE\xD0\xBD \xD0\xA6",
        "\xE9\xBA\xA6\xE5\x85\x8B\xE9\xA3\x8E D", "Mic " + std::string(300, 'L')};
    static const std::vector<std::string> s_speakers = {"Speaker A", "Speaker B", "Haut-parleur \xC3\xA9",
                                                        "Speaker " + std::string(300, 'S')};
    return nType == 0 ? s_mics : s_speakers;
}

// The name as it comes out of a device record: anything beyond 256 bytes is cut off. The
// microphone with 300 letters after "Mic " is 304 bytes long and keeps 252 of those letters. The
// cut counts bytes, not characters; the names in the pools that exceed it are plain ASCII, and a
// long name with multi-byte characters could be split inside one.
std::string EnumeratedName(const std::string& strName)
{
    return strName.substr(0, DEVICE_RECORD_NAME_BYTES);
}

// The text begins with what the kind of step uses and leaves out the fields it does not use.
// Scripted failures and an armed result are added at the end, as they can go with any kind.
std::string Describe(const Step& step)
{
    std::ostringstream text;
    switch (step.kind) {
    case Step::HOST:
        DescribeOrder(text, step.order);
        break;
    case Step::EVENT:
        DescribeEvent(text, step.event);
        break;
    case Step::HOST_AND_EVENT:
        DescribeOrder(text, step.order);
        text << " with ";
        DescribeEvent(text, step.event);
        // A lead of 0 adds nothing to the text. The sign picks who goes first, and the number is
        // printed without it: -40 reads "the host first by 40 us".
        if (step.nEventLeadUs != 0)
            text << ", " << (step.nEventLeadUs > 0 ? "the event" : "the host") << " first by "
                 << (step.nEventLeadUs > 0 ? step.nEventLeadUs : -step.nEventLeadUs) << " us";
        break;
    case Step::PLUG:
        text << (step.plug.nType == 0 ? "microphones" : "speakers") << " [";
        for (int nDevice : step.plug.vecDevices)
            text << " " << nDevice;
        text << " ] ids from " << step.plug.nIdBase << (step.plug.bEvent ? ", reported" : ", not reported");
        // -2 means that no count was scripted; -1 cannot serve as that mark, because Plug uses it
        // as an answer.
        if (step.plug.nReportedCount != -2)
            text << ", count answered " << step.plug.nReportedCount;
        if (step.plug.bEvent) {
            text << ": ";
            DescribeEvent(text, step.event);
        }
        break;
    case Step::SETTINGS:
        text << "host settings: host " << step.settings.bHost << ", presenter " << step.settings.bPresenter
             << ", native " << step.settings.bNativeKnown << ", flags " << step.settings.nConfFlags
             << ", pre-voice " << step.settings.nPreVoiceType << ", VorloLVC " << step.settings.nVorloLVC
             << ", OEM " << step.settings.nOemSwitch[0] << "/" << step.settings.nOemSwitch[1] << "/"
             << step.settings.nOemSwitch[2];
        break;
    case Step::DELETE_CONTROLLER:
        // The phrases end so that the event can follow straight on, since a deletion of any sort
        // has an event with it.
        text << "delete the controller "
             << (step.deletion == Deletion::PLAIN            ? "with "
                 : step.deletion == Deletion::IN_HOST_CALL   ? "while the host holds the handler of "
                 : step.deletion == Deletion::IN_SDK_CALL    ? "while the SDK holds the handler of "
                                                             : "from inside the handler of ");
        DescribeEvent(text, step.event);
        break;
    }
    if (!step.failures.empty()) {
        text << "; failing:";
        for (const auto& failure : step.failures)
            text << " " << ShortEntryName(failure.first) << "=" << failure.second;
    }
    if (step.bArmOpenResult) {
        text << "; armed in the open entry: ";
        DescribeEvent(text, step.armed);
    }
    return text.str();
}

StepGenerator::StepGenerator(uint64_t nSeed) : m_random(nSeed) {}

// Gives the next step; nActive is the conference that is active before it runs. Sequences are
// begun only when the queue is empty, so no fresh step or second sequence comes between the steps
// of one.
Step StepGenerator::Next(uint32_t nActive)
{
    if (m_queue.empty()) {
        if (m_random.Percent(5))
            QueueSequence(nActive);
    }
    Step step;
    if (!m_queue.empty()) {
        step = m_queue.front().first;
        // The flag marks steps whose event belongs to the active conference. It is filled in now
        // and not when queued, because an earlier step of the same sequence may have changed the
        // conference: after a join from the main to the sub conference, the result must name the
        // sub conference.
        if (m_queue.front().second)
            step.event.confHandle = nActive;
        m_queue.pop_front();
    } else {
        step = NewStep(nActive);
    }
    // Queued steps get scripted failures too, so a sequence makes its state likely but does not
    // guarantee it. When the load fails in a join, the rest of the sequence runs on the conference
    // that was active before.
    ScriptSdk(step, nActive);
    return step;
}

Step StepGenerator::NewStep(uint32_t nActive)
{
    // The weights add up to 100 and so read as percentages: one fresh step in a hundred deletes
    // the controller.
    static const std::vector<Weighted<Step::Kind>> s_kinds = {
        {40, Step::HOST}, {30, Step::EVENT}, {22, Step::HOST_AND_EVENT},
        {4, Step::PLUG},  {3, Step::SETTINGS}, {1, Step::DELETE_CONTROLLER},
    };
    Step step;
    step.kind = PickWeighted(m_random, s_kinds);
    // The table gives a function, which is then called to draw the order's arguments from the same
    // generator.
    if (step.kind == Step::HOST || step.kind == Step::HOST_AND_EVENT)
        step.order = PickWeighted(m_random, OrderTable())(m_random, nActive);
    if (step.kind == Step::EVENT || step.kind == Step::HOST_AND_EVENT) {
        step.event = PickWeighted(m_random, EventTable())(m_random);
        // The handle is chosen before the host's order has run. When that order switches the
        // conference in the same step, the event may name the one being left.
        step.event.confHandle = EventHandle(m_random, nActive);
    }
    if (step.kind == Step::HOST_AND_EVENT)
        step.nEventLeadUs = EventLead(m_random);
    if (step.kind == Step::PLUG) {
        step.plug = Plug(m_random);
        // The event is prepared also for a plug that is not reported; plug.bEvent decides whether
        // it counts.
        step.event = Event(confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE);
        step.event.confHandle = nActive;
    }
    if (step.kind == Step::SETTINGS)
        step.settings = Settings(m_random);
    if (step.kind == Step::DELETE_CONTROLLER) {
        step.deletion = m_random.Pick<Deletion>({Deletion::PLAIN, Deletion::PLAIN, Deletion::IN_HOST_CALL,
                                                 Deletion::IN_SDK_CALL, Deletion::INSIDE_HANDLER});
        // The handler of the voice assistant's negotiation forwards it to the
        // host; that of a device change first
        // counts the devices.
        switch (step.deletion) {
        // A plain deletion has no need of a particular handler, so any event from the table will
        // do. The other deletions depend on what the handler calls, and so their events are fixed.
        case Deletion::PLAIN:
            step.event = PickWeighted(m_random, EventTable())(m_random);
            break;
        case Deletion::IN_SDK_CALL:
            step.event = Event(confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE);
            break;
        default:
            step.event = Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC);
            break;
        }
        step.event.confHandle = nActive;
    }
    return step;
}

// Short sequences that reach states a uniform draw rarely reaches: a
// conference joined with its audio started and its microphone open; a
// microphone whose privilege is withdrawn while its opening is pending,
// also with the withdrawal and the result meeting in one step; and an
// opening that the local user or another participant ordered, refused for
// too many open microphones.
void StepGenerator::QueueSequence(uint32_t nActive)
{
    // The flag is false as there is no event whose conference would have to be filled in.
    auto hostStep = [](HostOrder order) {
        Step step;
        step.kind = Step::HOST;
        step.order = order;
        return std::make_pair(step, false);
    };
    auto eventStep = [](SdkEvent event) {
        Step step;
        step.kind = Step::EVENT;
        step.event = event;
        // The flag is true: Next sets the event's conference when the step's turn comes.
        return std::make_pair(step, true);
    };
    auto peerOrder = [](uint32_t nAction) {
        SdkEvent order = Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION, nAction);
        order.bRecord = true;
        order.nRecord = USER_PEER;
        return order;
    };
    // A conference named and ready, its pool reported; with the first ready
    // text its audio starts on initialised devices with the privilege.
    auto join = [&](bool bStarted) {
        const uint32_t h = m_random.Pick<uint32_t>({CONF_MAIN, CONF_MAIN, CONF_SUB, CONF_THIRD});
        m_queue.push_back(hostStep(Order(m_random.Percent(70) ? confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE
                                                              : confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE,
                                         Value(h), Value(1))));
        // Text 0 is the one that starts the audio, so callers that need an opening to be possible
        // pass true. With false it comes up in two of five draws, and the others vary the
        // settings.
        const uint32_t nReady = bStarted ? 0 : m_random.Pick<uint32_t>({0, 0, 1, 2, 4});
        m_queue.push_back(hostStep(Order(confhost::CONF_MSG_ON_COMPONENT_LOAD, Arg{Arg::READY_TEXT, nReady})));
        m_queue.push_back(eventStep(Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4)));
    };
    const HostOrder ownOpen = Order(confhost::AUDIO_CMD_ID_ACTION_MIC, Value(USER_SELF), Value(1));
    const HostOrder ownClose = Order(confhost::AUDIO_CMD_ID_ACTION_MIC, Value(USER_SELF), Value(0));
    const HostOrder meetingMute = Order(confhost::CONFMGR_CMD_ID_MEETING_MUTE, Value(1), Value(0));
    // The withdrawal sequences take two of six draws, the meeting in one step and the refusal one
    // each, and the plain join the remaining two.
    switch (m_random.Below(6)) {
    case 0:
    case 1: {
        // Without the join the sequence runs in whatever state the run is in, possibly with no
        // active conference or with the microphone already open.
        if (m_random.Percent(50))
            join(false);
        m_queue.push_back(hostStep(m_random.Percent(70) ? ownOpen : Order(confhost::AUDIO_CMD_ID_OPEN_MIC)));
        // 0 is the meeting mute, 1 another participant's order to close, 2 the local user's own
        // close, and 3 a change of host. 1 is handled apart because it reaches the controller as
        // an event from the SDK, while the others are orders of the host.
        const uint32_t nWithdrawal = m_random.Below(4);
        if (nWithdrawal == 1)
            m_queue.push_back(eventStep(peerOrder(2)));
        else
            m_queue.push_back(hostStep(nWithdrawal == 0       ? meetingMute
                                           : nWithdrawal == 2 ? ownClose
                                                              : Order(confhost::ATTENDEE_CMD_ID_HOST_CHANGE,
                                                                      Value(USER_PEER), Value(USER_SELF))));
        // The success comes after the withdrawal, so a controller that acts on the result alone
        // would leave the microphone open.
        m_queue.push_back(eventStep(Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0)));
        break;
    }
    case 2: {
        // The withdrawal and the result of the pending opening meet.
        join(true);
        // The request has a step of its own, so that the opening is already pending when the next
        // step sends the withdrawal and the result together.
        m_queue.push_back(hostStep(ownOpen));
        Step step;
        step.kind = Step::HOST_AND_EVENT;
        step.order = m_random.Percent(50) ? meetingMute : ownClose;
        step.event = Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
        step.nEventLeadUs = EventLead(m_random);
        // The step has a host order as well, but its event still needs the active conference,
        // hence true.
        m_queue.push_back(std::make_pair(step, true));
        break;
    }
    case 3:
        join(true);
        // The same refusal follows either way; what differs is who ordered the opening and
        // therefore has to be told.
        m_queue.push_back(m_random.Percent(50) ? hostStep(ownOpen) : eventStep(peerOrder(1)));
        m_queue.push_back(eventStep(Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, OPEN_MIC_OVER_MAX)));
        break;
    default:
        join(false);
        // No order to open is queued before this result, unlike in the sequences above.
        m_queue.push_back(eventStep(Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0)));
        break;
    }
}

// A share of the SDK's calls fail, the share changing from phase to phase;
// now and then an open-microphone result is delivered from inside the next
// open call.
void StepGenerator::ScriptSdk(Step& step, uint32_t nActive)
{
    // The first call has to draw a share before it is used. A new phase may draw the same share as
    // the last one, and with 0.0 no SDK call is made to fail for the whole phase.
    if (m_nStepsInPhase-- <= 0) {
        m_dFailShare = m_random.Pick<double>({0.0, 0.02, 0.08, 0.25});
        m_nStepsInPhase = STEPS_PER_FAILURE_PHASE;
    }
    // The entries are drawn independently, whether or not the step will call them. With 32
    // entries, a share of 0.25 scripts about eight failures in a step, while at 0.02 roughly half
    // of the steps have none. None of the codes is 0.
    for (const std::string& strEntry : SdkEntries()) {
        if (m_random.Chance(m_dFailShare))
            step.failures[strEntry] = m_random.Pick(FAILURE_CODES);
    }
    // The armed result comes on top of the step's own event. It may stay undelivered if the step
    // does not reach the open entry, and so it is drawn for steps of any kind.
    if (m_random.Percent(4)) {
        step.bArmOpenResult = true;
        step.armed = Event(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, m_random.Pick<uint32_t>({0, 0, 0, 124, 1}));
        // This is the conference that was active before the step; an order that switches the
        // conference and then opens the microphone gets a result for the old one.
        step.armed.confHandle = nActive;
    }
}

} // namespace longrun
