// Every command of the host's protocol reaches its handler with its
// arguments, on a controller of the component's own code linked to the host
// stand-in and the simulated SDK.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using confhost::ReadyText;

// Kept without an id, so a substring search with it finds the complaint about an unknown command
// whichever number follows.
const std::string UNKNOWN_LINE = "CAudioCtrl::OnComCmd ==> unknown cmd type : ";

// One row of the protocol: the command, what the controller is given
// before it, and what the handler must then have done.
struct DispatchRow {
    // Serves as the label in the failure output; the controller never sees it.
    const char* pszName;
    unsigned int nCmdID;
    // Both parameters go out exactly as stored. A pointer argument is kept here as an integer, so
    // whatever it points to must outlive the table. A row has no place for a data buffer or its
    // length.
    WPARAM wParam;
    LPARAM lParam;
    // Runs before the trace is captured, so log lines it causes are not seen by check. SDK calls
    // and host commands it causes do stay recorded, unless it ends with ClearLogs.
    std::function<void(ControllerHarness&)> prepare;
    // Gets the same controller that took the command, plus the log lines written since the
    // preparation ended.
    std::function<void(ControllerHarness&, const TraceCapture&)> check;
};

// The loop calls prepare without testing it, and calling an empty std::function throws, so rows
// that need no setup name this function.
void NoPreparation(ControllerHarness&) {}

// Devices, a conference with its microphone pool, and audio initialised.
void InitialisedConference(ControllerHarness& h)
{
    // The devices exist before the conference is announced and before their names are selected
    // below.
    ControllerHarness::UseConferenceDevices();
    // Rows built on this setup expect 5, the handle behind CONF_A, as the first argument of their
    // SDK calls, as in vako_conf_audio_open_speaker(5,31).
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    // The flag is set directly, without the start command, so m_bConfAudioStarted is not touched
    // by this line.
    h.Ctrl().m_bInitialize = true;
    h.Ctrl().SetMicrophoneName(L"Mic A");
    h.Ctrl().SetSpeakerName(L"Speaker A");
    // Drops what the setup itself caused, since many rows compare complete call lists or exact
    // counts.
    h.ClearLogs();
}

// Ready, its audio not started: the microphone allowed.
void ReadyWithoutAudio(ControllerHarness& h)
{
    // Goes through the ready text instead of setting members, so bZqComReady and the microphone
    // privilege come from the controller's own handling.
    h.Ready(ReadyText().ConfType(1));
    h.ClearLogs();
}

// The one SDK data message sent: the local microphone state (type 31) to
// a destination.
void ExpectMicStateSent(uint32_t nDestUserID, uint32_t nState)
{
    // A failed ASSERT leaves this helper but not the row's check or the loop, so later rows still
    // run. It also keeps message 0 from being read when there is none.
    ASSERT_EQ(1, vako_sim_data_count());
    VakoSimDataMessage message = {};
    ASSERT_EQ(0, vako_sim_get_data(0, &message));
    // Destination 0 is what the broadcast row expects; the row that addresses user 12 expects 12.
    EXPECT_EQ(nDestUserID, message.destUserID);
    EXPECT_EQ(31u, message.msgType);
    // The payload is one 32-bit value, which the simulator hands back as nValue.
    EXPECT_EQ(4u, message.nLength);
    EXPECT_EQ(nState, message.nValue);
}

// Every command of the protocol reaches its handler with the arguments taken
// from the right parameters, and every one returns 0: row by row, what the
// handler did with them (SDK calls, host commands, members).
TEST(CommandRows, EveryCommandReachesItsHandler)
{
    // Static, because the first row stores the address of its characters as a WPARAM and the text
    // must still be there when the loop sends it.
    static const std::string s_strReady = ReadyText().MixMethod(2).ConfType(1).Codec(6).SavingMode(1);
    // Static, so that the row can hold its address and the check can read it without a capture.
    // The preset -7 differs from the expected 33, so a handler that writes nothing is noticed.
    static int s_nVolume = -7;
    const std::vector<DispatchRow> rows = {
        {"ready text", confhost::CONF_MSG_ON_COMPONENT_LOAD, reinterpret_cast<WPARAM>(s_strReady.c_str()), 0,
         NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             // Mix method 2, conference type 1, codec 6 and the saving mode were chosen in
             // s_strReady. The 4, the 16 and the frame length 0 were not, so those expectations
             // also depend on the defaults in use.
             EXPECT_EQ(2, h.Ctrl().mix_method);
             EXPECT_EQ(1, h.Ctrl().mic_status);
             EXPECT_EQ(4, h.Ctrl().audio_max_num);
             EXPECT_EQ(1, h.Ctrl().conf_type);
             EXPECT_EQ(16, h.Ctrl().m_CodecInfo.sample_rate);
             EXPECT_EQ(6, h.Ctrl().m_CodecInfo.codec_name);
             EXPECT_EQ(0, h.Ctrl().m_CodecInfo.frame_len);
             EXPECT_TRUE(h.Ctrl().savingMode);
             EXPECT_TRUE(h.Ctrl().bZqComReady);
             EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_CONF_FLAGS).size());
             // The first argument is 0 because no conference has been announced to this
             // controller; the 4 equals audio_max_num.
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_max_open_device(0,4)"},
                       h.SdkCallsOf("vako_conf_audio_set_max_open_device"));
         }},
        {"conference handle", confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, 77, 1, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(77u, h.Ctrl().ActiveconfHandle);
             // The row sends lParam 1, yet no sub-conference is marked: for this command lParam
             // does not carry that meaning, unlike in the switch command below.
             EXPECT_FALSE(h.Ctrl().bSubConf);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_load_component(77,4)"},
                       h.SdkCallsOf("vako_conf_load_component"));
         }},
        {"sub-conference", confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, 78, 1, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(78u, h.Ctrl().ActiveconfHandle);
             // Here lParam decides: 1 marks a sub-conference, and the next row sends 0 and expects
             // false.
             EXPECT_TRUE(h.Ctrl().bSubConf);
         }},
        {"switched conference", confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, 79, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(79u, h.Ctrl().ActiveconfHandle);
             EXPECT_FALSE(h.Ctrl().bSubConf);
         }},
        {"switch-off", confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, 80, 0,
         [](ControllerHarness& h) {
             // Makes 80 the active conference, the same handle the row then switches off, and
             // makes it ready so that there is a state worth keeping.
             h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, 80);
             ReadyWithoutAudio(h);
         },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(0u, h.Ctrl().ActiveconfHandle);
             // Tested before the lookup below, because operator[] would add an empty entry for a
             // missing handle and the arrow would then dereference it.
             ASSERT_EQ(1u, h.Ctrl().m_mapConfAudioStatus.count(80));
             // The ready flag is found in the entry kept for conference 80, while the active
             // handle has gone back to 0.
             EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus[80]->bZqComReady);
         }},
        {"console close", confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture& trace) {
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnBeforeConsoleClose").size());
         }},
        {"console close, second form", confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE_EX, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture& trace) {
             // The same log line as in the row above: both command ids end in one handler.
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnBeforeConsoleClose").size());
         }},
        {"reconnect", confhost::CONFMGR_CMD_ID_RECONNECT_CONF, 0, 0,
         [](ControllerHarness& h) {
             // Gives the reconnect something to undo: a known conference and started audio.
             // Without them the empty map and the cleared flag would prove little.
             h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, 81);
             h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
         },
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
             EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus.empty());
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnComCmd ==> CONFMGR_CMD_ID_RECONNECT_CONF").size());
         }},
        {"meeting mute", confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0, ReadyWithoutAudio,
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_TRUE(h.Ctrl().confmute);
             // The preparation had allowed the microphone, so 0 shows that the mute took the
             // privilege away.
             EXPECT_EQ(0, h.Ctrl().micprivilege);
             EXPECT_EQ(1u,
                       trace
                           .WithMessage("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = 1, "
                                        "m_bInitialize:0")
                           .size());
         }},
        {"meeting unmute", confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, 0,
         [](ControllerHarness& h) { h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0); },
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_FALSE(h.Ctrl().confmute);
             // The unmute gives the privilege back as well as clearing the flag; the preparation
             // had muted the meeting first.
             EXPECT_EQ(1, h.Ctrl().micprivilege);
             EXPECT_EQ(1u,
                       trace
                           .WithMessage("CAudioCtrl::HandleMsgMuteAllInd ==> meeting mute ind, bMute = 0, "
                                        "m_bInitialize:0")
                           .size());
         }},
        {"stored mute of a conference", confhost::CONFMGR_CMD_ID_MEETING_MUTE, 5, 42,
         [](ControllerHarness& h) { h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, 42); },
         [](ControllerHarness& h, const TraceCapture& trace) {
             // With lParam 42 the command addresses the stored state of that conference. The
             // wParam is 5, so a non-zero value other than 1 counts as mute too.
             EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus[42]->confmute);
             // The controller's live flag stays clear and the live mute handler is not entered,
             // although 42 was announced as the conference. With lParam 0, as in the two rows
             // above, the live state changes instead.
             EXPECT_FALSE(h.Ctrl().confmute);
             EXPECT_FALSE(trace.Contains("HandleMsgMuteAllInd"));
         }},
        {"close speaker", confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 1, 0,
         [](ControllerHarness& h) {
             InitialisedConference(h);
             // Opens the speaker with 0 so that the row's 1 has something to close; the logs are
             // then cleared, so the counts below cover the close alone.
             h.Send(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 0);
             h.ClearLogs();
         },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().speakerCurrentStatus);
             // The wish for an open speaker is dropped together with the device, not just the
             // device state.
             EXPECT_FALSE(h.Ctrl().m_bSpeakerWanted);
             EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_close_speaker").size());
             EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS).size());
         }},
        {"open speaker", confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 0, 1, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().speakerCurrentStatus);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_speaker(5,31)"},
                       h.SdkCallsOf("vako_conf_audio_open_speaker"));
         }},
        {"open own microphone", confhost::AUDIO_CMD_ID_ACTION_MIC, 5, 1,
         [](ControllerHarness& h) {
             InitialisedConference(h);
             // Equals the row's wParam, which makes the command concern the local user. The next
             // row names user 6 and gets a notification instead of a device call.
             h.Native().m_nUserID = 5;
             ReadyWithoutAudio(h);
         },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(1, h.Ctrl().micprivilege);
             EXPECT_EQ(5u, h.Ctrl().operator_id);
             // This 5 is the conference handle, while the 5 in operator_id is the user; the two
             // merely coincide.
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"},
                       h.SdkCallsOf("vako_conf_audio_open_mic"));
         }},
        {"close another's microphone", confhost::AUDIO_CMD_ID_ACTION_MIC, 6, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             // Compares the whole SDK log, so closing someone else's microphone must touch no
             // local device. The user arrives as the second argument, and the handle is 0 without
             // a conference.
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_notify_cmd(0,6,2)"}, h.SdkCalls());
         }},
        {"enter private chat", confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, 9, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             // The vector comparison fixes the order too: the chat is entered first, then user 9
             // is notified.
             const std::vector<std::string> vecCalls = {"vako_conf_audio_enter_private_chat(0,9)",
                                                        "vako_conf_audio_notify_cmd(0,9,5)"};
             EXPECT_EQ(vecCalls, h.SdkCalls());
             EXPECT_TRUE(h.Ctrl().m_bInPrivateChat);
             std::vector<confhost::HostCommand> vecReport =
                 h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS);
             ASSERT_EQ(1u, vecReport.size());
             // The attendee component learns both the new state, 1 for entered, and the partner,
             // 9.
             EXPECT_EQ(1u, vecReport[0].wParam);
             EXPECT_EQ(9, vecReport[0].lParam);
         }},
        {"leave private chat", confhost::AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT, 0, 0,
         [](ControllerHarness& h) {
             // The leave command carries no user id, so the 9 in the expected calls must be
             // remembered from this entry.
             h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, 9);
             h.ClearLogs();
         },
         [](ControllerHarness& h, const TraceCapture&) {
             const std::vector<std::string> vecCalls = {"vako_conf_audio_leave_private_chat(0,9)",
                                                        "vako_conf_audio_notify_cmd(0,9,6)"};
             // The order mirrors entering: leave first, then notify the partner, with 6 where
             // entering sent 5.
             EXPECT_EQ(vecCalls, h.SdkCalls());
             EXPECT_FALSE(h.Ctrl().m_bInPrivateChat);
             EXPECT_EQ(1u,
                       h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS).size());
         }},
        {"speaker volume", confhost::AUDIO_CMD_ID_SET_VOLUME, 55, 1, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture&) {
             // lParam 1 selects the speaker. The value 55 must arrive in three places: the member,
             // the SDK call and, as text, the configuration.
             EXPECT_EQ(55, h.Ctrl().m_nSpeakerVolume);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_system_speaker_volume(5,55)"},
                       h.SdkCallsOf("vako_conf_audio_set_system_speaker_volume"));
             EXPECT_EQ(L"55", ControllerHarness::ConfigValue(L"Speaker_Volume"));
         }},
        {"microphone volume query", confhost::AUDIO_CMD_ID_GET_VOLUME, reinterpret_cast<WPARAM>(&s_nVolume), 0,
         [](ControllerHarness&) { ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Volume=33\r\n"); },
         [](ControllerHarness& h, const TraceCapture&) {
             // The 33 comes from the configuration written by the preparation and is returned
             // through the pointer in wParam; lParam 0 selects the microphone. The member takes
             // the same value.
             EXPECT_EQ(33, s_nVolume);
             EXPECT_EQ(33, h.Ctrl().m_nMicVolume);
         }},
        {"mute", confhost::CMD_ID_MUTE_LOCAL_MIC, 3, 0, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture& trace) {
             EXPECT_TRUE(h.Ctrl().m_bMicMuted);
             // The log shows the value as sent, 3, although the member merely records that the
             // microphone is muted.
             EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnComCmd ==> CMD_ID_MUTE_LOCAL_MIC :3").size());
             EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
         }},
        {"unmute", confhost::CMD_ID_MUTE_LOCAL_MIC, 0, 0,
         [](ControllerHarness& h) {
             InitialisedConference(h);
             // Muted beforehand, so that the false afterwards is the effect of the row's own
             // command.
             h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
         },
         [](ControllerHarness& h, const TraceCapture&) { EXPECT_FALSE(h.Ctrl().m_bMicMuted); }},
        {"audio settings", confhost::AUDIO_CMD_ID_IS_SET_AUDIO, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture& trace) {
             EXPECT_EQ(1u, trace.Find("CAudioCtrl::OnAudioCmdIsSetAudio").size());
         }},
        {"start audio", confhost::AUDIO_CMD_ID_START_AUDIO, 0, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture& trace) {
             // The start is recorded although no ready text has arrived; the second log line below
             // reports that the component is not ready.
             EXPECT_TRUE(h.Ctrl().m_bConfAudioStarted);
             EXPECT_EQ(1u, trace.WithMessage("AUDIO_CMD_ID_START_AUDIO ").size());
             EXPECT_EQ(1u, trace.WithMessage("audio component is not ready!").size());
         }},
        {"stop audio", confhost::AUDIO_CMD_ID_STOP_AUDIO, 0, 0,
         [](ControllerHarness& h) {
             InitialisedConference(h);
             // Together with the flag set by InitialisedConference, this makes both members true
             // before the stop has to clear them.
             h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
         },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
             EXPECT_FALSE(h.Ctrl().m_bInitialize);
             EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_release_mgw_channel(5)"},
                       h.SdkCallsOf("vako_conf_audio_release_mgw_channel"));
         }},
        {"broadcast microphone state", confhost::AUDIO_CMD_ID_BROADCAST_MIC_STATE, 0, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture&) { ExpectMicStateSent(0, 3); }},
        {"refresh microphone status", confhost::AUDIO_CMD_ID_REFRESH_MIC_STATUS, 0, 0, NoPreparation,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
         }},
        {"open microphone", confhost::AUDIO_CMD_ID_OPEN_MIC, 0, 0, InitialisedConference,
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_open_mic").size());
             // The attendee component is told because the microphone really opened here; with no
             // device set up, the dispatch test expects no such message.
             EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_MIC_OPENED).size());
         }},
        {"microphone state to a user", confhost::AUDIO_CMD_ID_SEND_MIC_STATE_TO_USER, 12, 0, NoPreparation,
         [](ControllerHarness&, const TraceCapture&) { ExpectMicStateSent(12, 3); }},
        {"audio parameters", confhost::AUDIO_CMD_ID_SET_AUDIO_PARAM, 0, 0,
         [](ControllerHarness& h) { h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, 6); },
         [](ControllerHarness& h, const TraceCapture&) {
             EXPECT_TRUE(h.Ctrl().bAudioParamSet);
             EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_setparam").size());
         }},
    };
    for (const DispatchRow& row : rows) {
        SCOPED_TRACE(std::string(row.pszName) + ": command " + std::to_string(row.nCmdID));
        // A new controller for each row, so members, the conference map and open devices do not
        // carry over and the rows can be reordered.
        ControllerHarness harness;
        row.prepare(harness);
        // Created after the preparation, so a count of one log line is not disturbed by earlier
        // commands. The meeting unmute row, for instance, sends a mute first.
        TraceCapture trace;
        EXPECT_EQ(0, harness.Send(row.nCmdID, row.wParam, row.lParam));
        row.check(harness, trace);
        // Guards against an id that falls through to the default branch, which also returns 0 and
        // would pass the result check above.
        EXPECT_FALSE(trace.Contains(UNKNOWN_LINE)) << trace.Dump();
    }
}

} // namespace
