// Conference switching and readiness: the host names, switches and switches
// off conferences, sends the component-ready text and asks for audio; the
// controller loads itself into conferences through the simulated SDK, keeps
// each conference's flags and starts conference audio.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"
#include "wizard/AudioWiz.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using confhost::ReadyText;

const unsigned int CLASSROOM_FLAG = 0x40;
const unsigned int HOST_CHANGE = confhost::ATTENDEE_CMD_ID_HOST_CHANGE;
const unsigned int PRESENTER_CHANGE = confhost::ATTENDEE_CMD_ID_PRESENTER_CHANGE;

// The members the ready text sets, in its order.
struct ReadyMembers {
    int mix_method;
    int mic_status;
    int audio_max_num;
    int conf_type;
    int frame_len;
    int sample_rate;
    int codec_name;
    bool savingMode;
    bool bOpenClearsMute;
};

bool operator==(const ReadyMembers& a, const ReadyMembers& b)
{
    return a.mix_method == b.mix_method && a.mic_status == b.mic_status && a.audio_max_num == b.audio_max_num &&
           a.conf_type == b.conf_type && a.frame_len == b.frame_len && a.sample_rate == b.sample_rate &&
           a.codec_name == b.codec_name && a.savingMode == b.savingMode && a.bOpenClearsMute == b.bOpenClearsMute;
}

std::ostream& operator<<(std::ostream& os, const ReadyMembers& m)
{
    return os << m.mix_method << "," << m.mic_status << "," << m.audio_max_num << "," << m.conf_type << ","
              << m.frame_len << "," << m.sample_rate << "," << m.codec_name << "," << m.savingMode << ","
              << m.bOpenClearsMute;
}

ReadyMembers MembersOf(const CAudioCtrl& ctrl)
{
    return {ctrl.mix_method, ctrl.mic_status, ctrl.audio_max_num, ctrl.conf_type,
            ctrl.m_CodecInfo.frame_len, ctrl.m_CodecInfo.sample_rate, ctrl.m_CodecInfo.codec_name,
            ctrl.savingMode, ctrl.m_bOpenClearsMute};
}

// Values the numbers 1 to 7 hold before each text, so that a kept value shows.
const ReadyMembers BEFORE = {71, 72, 73, 74, 75, 76, 77, true, true};

void SetMembers(CAudioCtrl& ctrl, const ReadyMembers& m)
{
    ctrl.mix_method = m.mix_method;
    ctrl.mic_status = m.mic_status;
    ctrl.audio_max_num = m.audio_max_num;
    ctrl.conf_type = m.conf_type;
    ctrl.m_CodecInfo.frame_len = m.frame_len;
    ctrl.m_CodecInfo.sample_rate = m.sample_rate;
    ctrl.m_CodecInfo.codec_name = m.codec_name;
    ctrl.savingMode = m.savingMode;
    ctrl.m_bOpenClearsMute = m.bOpenClearsMute;
}

ConfAudioStatus StatusOf(const CAudioCtrl& ctrl, uint32_t confHandle)
{
    auto it = ctrl.m_mapConfAudioStatus.find(confHandle);
    return it == ctrl.m_mapConfAudioStatus.end() ? ConfAudioStatus{true, true, true, true, true} : *it->second;
}

std::string Flags(const ConfAudioStatus& s)
{
    return std::to_string(s.bInitialized) + std::to_string(s.bZqComReady) + std::to_string(s.confmute) +
           std::to_string(s.bAudioParamSet) + std::to_string(s.bMicPoolCreated);
}

std::string LiveFlags(const CAudioCtrl& ctrl)
{
    return std::to_string(ctrl.m_bInitialize) + std::to_string(ctrl.bZqComReady) + std::to_string(ctrl.confmute) +
           std::to_string(ctrl.bAudioParamSet) + std::to_string(ctrl.bMicPoolCreated);
}

void SetLiveFlags(CAudioCtrl& ctrl, const std::string& strFlags)
{
    ctrl.m_bInitialize = strFlags[0] == '1';
    ctrl.bZqComReady = strFlags[1] == '1';
    ctrl.confmute = strFlags[2] == '1';
    ctrl.bAudioParamSet = strFlags[3] == '1';
    ctrl.bMicPoolCreated = strFlags[4] == '1';
}

// The switch-off told the conference manager, for the conference still
// active then, that the local microphone is closed.
void ExpectReportedClosed(const ControllerHarness& h, uint32_t confHandle)
{
    std::vector<confhost::HostCommand> vecReports =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS);
    ASSERT_EQ(1u, vecReports.size());
    EXPECT_EQ(static_cast<LPARAM>(confHandle), vecReports[0].lParam);
    EXPECT_EQ(h.Ctrl().myUserID, vecReports[0].UserAudioStatus().nUserID);
    EXPECT_EQ(1u, vecReports[0].UserAudioStatus().nStatus);
}

} // namespace

// ---- the component-ready text ----

// Numbers are read in order; the first missing, malformed or out-of-range
// one stops the reading, and no later one is taken: 1 to 7 keep their
// values, 8 and 9 become 0. Codec 6 sets the frame length to 0.
TEST(ReadyText, NumbersAreReadInOrderUpToTheFirstBadOne)
{
    struct Case {
        const char* pszText;
        ReadyMembers expected;
    };
    const Case cases[] = {
        {"2,1,4,0,20,16,6,1,1", {2, 1, 4, 0, 0, 16, 6, true, true}},
        {"1,0,4,1", {1, 0, 4, 1, 75, 76, 77, false, false}},
        {"1,1,4,0,20,16,8,0,1", {1, 1, 4, 0, 20, 16, 8, false, true}},
        {"", {71, 72, 73, 74, 75, 76, 77, false, false}},
        {"x,1,4", {71, 72, 73, 74, 75, 76, 77, false, false}},
        {"3,,5", {3, 72, 73, 74, 75, 76, 77, false, false}},
        {"3,x,5", {3, 72, 73, 74, 75, 76, 77, false, false}},
        {"12abc,3", {12, 72, 73, 74, 75, 76, 77, false, false}},
        {"1 ,2", {1, 72, 73, 74, 75, 76, 77, false, false}},
        {" +2, -1,\t4", {2, -1, 4, 74, 75, 76, 77, false, false}},
        {"- 2", {71, 72, 73, 74, 75, 76, 77, false, false}},
        {"2147483648,1,4,0,20,16,6,1,1", {71, 72, 73, 74, 75, 76, 77, false, false}},
        {"-2147483649,1", {71, 72, 73, 74, 75, 76, 77, false, false}},
        {"99999999999999999999,1", {71, 72, 73, 74, 75, 76, 77, false, false}},
        {"1,1,4,0,20,16,2147483648,1,1", {1, 1, 4, 0, 20, 16, 77, false, false}},
        {"2147483647,-2147483648,0,1", {2147483647, -2147483648, 0, 1, 75, 76, 77, false, false}},
        {"1,2,3,4,5,6,7,8,9,10", {1, 2, 3, 4, 5, 6, 7, true, true}},
        {"1,2,3,4,5,6,7,0,0 trailing text", {1, 2, 3, 4, 5, 6, 7, false, false}},
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.pszText + "\"");
        ControllerHarness h;
        SetMembers(h.Ctrl(), BEFORE);
        EXPECT_EQ(0, h.Send(confhost::CONF_MSG_ON_COMPONENT_LOAD, reinterpret_cast<WPARAM>(c.pszText)));
        EXPECT_EQ(c.expected, MembersOf(h.Ctrl()));
    }
}

// A codec 6 kept from an earlier text still clears the frame length that a
// later text gives.
TEST(ReadyText, CodecSixCarriedOverClearsTheNewFrameLength)
{
    ControllerHarness h;
    h.Ready("1,1,4,1,20,16,6");
    EXPECT_EQ(0, h.Ctrl().m_CodecInfo.frame_len);
    h.Ready("1,1,4,1,30");
    EXPECT_EQ(6, h.Ctrl().m_CodecInfo.codec_name);
    EXPECT_EQ(0, h.Ctrl().m_CodecInfo.frame_len);
}

// The lines of a ready text, the SDK's maximum, the flags query and the
// local user's id.
TEST(ReadyText, LogsTheValuesAndTellsTheSdkTheMaximum)
{
    ControllerHarness h;
    h.Native().m_nUserID = 1001;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.ClearLogs();
    TraceCapture trace;
    h.Ready(ReadyText().MixMethod(2).ConfType(1).SavingMode(1));
    const std::vector<std::string> vecExpected = {
        "CAudioCtrl::OnComReadyCMD ==> begin",
        "CAudioCtrl::OnComReadyCMD ==> mix_method = 2, mic_status = 1, frame_len = 20, sample_rate = 16, "
        "codec_name = 8, audio_max_num = 4, conf_type =1, savingMode = 1",
        "CAudioCtrl::OnComReadyCMD==>myUserID=1001",
        "CAudioCtrl::OnComReadyCMD ==> end",
    };
    EXPECT_EQ(vecExpected, trace.Messages()) << trace.Dump();
    EXPECT_EQ(1001u, h.Ctrl().myUserID);
    EXPECT_TRUE(h.Ctrl().bZqComReady);
    EXPECT_EQ(1, h.Ctrl().micprivilege);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_set_max_open_device(5,4)"}, h.SdkCalls());
    ASSERT_EQ(1u, h.Sent(confhost::CONF_COM_IID_CONFMGR).size());
    EXPECT_EQ(confhost::CONFMGR_CMD_ID_GET_CONF_FLAGS, h.Sent(confhost::CONF_COM_IID_CONFMGR)[0].nCmdID);
    EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
}

TEST(ReadyText, NullTextIsRefusedWithAWarning)
{
    ControllerHarness h;
    TraceCapture trace;
    h.Send(confhost::CONF_MSG_ON_COMPONENT_LOAD, 0);
    EXPECT_EQ(1, trace.SingleLineLevel("CAudioCtrl::OnComReadyCMD ==> pAudioParam = NULL")) << trace.Dump();
    EXPECT_FALSE(h.Ctrl().bZqComReady);
    EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_CONFMGR).empty());
}

// Without a local attendee the id stays as it was, with a level-0 line;
// without an attendee manager nothing is said.
TEST(ReadyText, LocalUserIdNeedsTheNativeAttendee)
{
    ControllerHarness h;
    h.Ctrl().myUserID = 9;
    h.m_Attendee.m_Mgr.m_bNativeKnown = false;
    TraceCapture trace;
    h.Ready(ReadyText().ConfType(1));
    EXPECT_EQ(9u, h.Ctrl().myUserID);
    EXPECT_EQ(0, trace.SingleLineLevel("CAudioCtrl::OnComReadyCMD==> GetNative() = NULL!")) << trace.Dump();

    h.Ctrl().m_pIAttendeeMgr = nullptr;
    trace.Clear();
    h.Ready(ReadyText().ConfType(1));
    EXPECT_EQ(9u, h.Ctrl().myUserID);
    EXPECT_FALSE(trace.Contains("myUserID")) << trace.Dump();
    EXPECT_FALSE(trace.Contains("GetNative")) << trace.Dump();
}

// ---- classroom mode ----

// Bit 6 of the conference flags is classroom mode: only the presenter gets
// the privilege, and only while "VorloLVC" is 0; a non-zero setting spares
// the presenter question.
TEST(Classroom, PresenterSpeaksOnlyWhileTheSettingIsZero)
{
    struct Case {
        unsigned int nFlags;
        int nVorloLVC;
        bool bPresenter;
        int nMicStatus;
        int nPrivilege;
        bool bSettingAsked;
    };
    const Case cases[] = {
        {CLASSROOM_FLAG, 0, true, 0, 1, true},
        {CLASSROOM_FLAG, 0, false, 1, 0, true},
        {CLASSROOM_FLAG | 0x3, 2, true, 1, 0, true},
        {0xBF, 0, true, 0, 0, false},
        {0xBF, 0, false, 1, 1, false},
        {0, 0, false, 7, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.nFlags) + ", VorloLVC " + std::to_string(c.nVorloLVC) +
                     ", presenter " + std::to_string(c.bPresenter) + ", mic_status " + std::to_string(c.nMicStatus));
        ControllerHarness h;
        h.m_ConfMgr.AnswerConfFlags(static_cast<int>(c.nFlags));
        h.m_ConfMgr.AnswerConfigValue(L"VorloLVC", c.nVorloLVC);
        h.Native().m_bPresenter = c.bPresenter;
        TraceCapture trace;
        h.Ready(ReadyText().MicStatus(c.nMicStatus).ConfType(1));
        EXPECT_EQ((c.nFlags & CLASSROOM_FLAG) != 0, h.Ctrl().m_bVorloMode);
        EXPECT_EQ(c.nPrivilege, h.Ctrl().micprivilege);
        if (c.bSettingAsked) {
            EXPECT_EQ(std::vector<std::wstring>{L"VorloLVC"}, h.SettingsAsked());
            EXPECT_EQ(c.nVorloLVC, h.Ctrl().m_nVorloLVC);
            EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::ControlVorloLvcMic==> VorloLVC  = " +
                                            std::to_string(c.nVorloLVC)).size()) << trace.Dump();
            EXPECT_EQ(c.nVorloLVC == 0 ? 1 : 0, h.Native().m_nIsPresenterCalls.load());
        } else {
            EXPECT_TRUE(h.SettingsAsked().empty());
        }
    }
}

// An unanswered setting query keeps the value the controller had.
TEST(Classroom, UnansweredSettingKeepsTheEarlierValue)
{
    ControllerHarness h;
    h.m_ConfMgr.AnswerConfFlags(CLASSROOM_FLAG);
    h.Ctrl().m_nVorloLVC = 3;
    h.Native().m_bPresenter = true;
    h.Ready(ReadyText().ConfType(1));
    EXPECT_EQ(3, h.Ctrl().m_nVorloLVC);
    EXPECT_EQ(0, h.Ctrl().micprivilege);
    std::vector<confhost::HostCommand> vecAsked =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_CONFIG_VALUE);
    ASSERT_EQ(1u, vecAsked.size());
    EXPECT_EQ(L"VorloLVC", vecAsked[0].wstrText);
    EXPECT_EQ(4u, vecAsked[0].nDataLen);
    EXPECT_EQ(3, vecAsked[0].PresetValue());
}

// ---- naming, switching and switching off conferences ----

// The first naming loads the component into the conference, registers the
// callback once and keeps an all-false record; the live flags start false.
TEST(Switching, FirstJoinLoadsRegistersAndKeepsARecord)
{
    ControllerHarness h;
    SetLiveFlags(h.Ctrl(), "11111");
    h.Ctrl().micCurrentStatus = LOCAL_DEVICE_OPENED;
    h.Ctrl().speakerCurrentStatus = LOCAL_DEVICE_OPENED;
    h.Ctrl().m_bMicMuted = true;
    h.Ctrl().m_bNegotiated = true;
    h.Ctrl().m_bMicClosedByMuteAll = true;
    TraceCapture trace;
    h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, 1);

    const std::vector<std::string> vecCalls = h.SdkCalls();
    ASSERT_EQ(2u, vecCalls.size());
    EXPECT_EQ("vako_conf_load_component(5,4)", vecCalls[0]);
    EXPECT_EQ(0u, vecCalls[1].find("vako_conf_reg_component_callback(5,4,"));
    EXPECT_EQ(CONF_A, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ(CONF_A, h.Ctrl().m_AudioSDK.m_confHandle);
    ASSERT_EQ(1u, h.Ctrl().m_mapConfAudioStatus.size());
    EXPECT_EQ("00000", Flags(StatusOf(h.Ctrl(), CONF_A)));
    EXPECT_EQ("00000", LiveFlags(h.Ctrl()));
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().speakerCurrentStatus);
    EXPECT_TRUE(h.Ctrl().m_bSpeakerWanted);
    EXPECT_FALSE(h.Ctrl().m_bMicMuted);
    EXPECT_FALSE(h.Ctrl().m_bNegotiated);
    EXPECT_FALSE(h.Ctrl().m_bMicClosedByMuteAll);
    EXPECT_TRUE(h.Ctrl().bSubConf);
    // The join's own lines, and no other.
    const std::vector<std::string> vecLines = {
        "CAudioCtrl::OnNoticeConfHandle ==> begin, confHandle=5, ActiveconfHandle:0",
        "CAudioCtrl::OnNoticeConfHandle ==> first join the conference, confhandle:5",
        "CAudioCtrl::OnNoticeConfHandle ==> end ,ActiveconfHandle=5",
    };
    EXPECT_EQ(vecLines, trace.Messages()) << trace.Dump();
}

// A conference the SDK cannot load gets no record and does not become
// active; the SDK's calls stay with the active conference, and the next
// naming tries again.
TEST(Switching, FailedLoadLeavesTheActiveConferenceAndIsTriedAgain)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    SetLiveFlags(h.Ctrl(), "01101");
    vako_sim_set_result("vako_conf_load_component", 1408);
    h.ClearLogs();
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_load_component(6,4)"}, h.SdkCalls());
    EXPECT_EQ(CONF_A, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ(CONF_A, h.Ctrl().m_AudioSDK.m_confHandle);
    EXPECT_EQ(0u, h.Ctrl().m_mapConfAudioStatus.count(CONF_B));
    EXPECT_EQ("01101", LiveFlags(h.Ctrl()));

    // The still-active conference's calls go to it.
    h.ClearLogs();
    h.Ctrl().speakerCurrentStatus = LOCAL_DEVICE_OPENED;
    h.Send(confhost::AUDIO_CMD_ID_ACTION_SPEAKER, 1);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_close_speaker(5)"},
              h.SdkCallsOf("vako_conf_audio_close_speaker"));

    vako_sim_set_result("vako_conf_load_component", 0);
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    EXPECT_EQ(CONF_B, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ(1u, h.Ctrl().m_mapConfAudioStatus.count(CONF_B));
}

// While the host names a new conference and the SDK loads the component
// into it, an event of the active conference handled on the SDK's thread
// still calls the SDK for the active conference; when the load fails, no
// call but the load itself ever went to the new one.
TEST(Switching, EventsDuringALoadCallTheActiveConference)
{
    for (int32_t nLoadResult : {1408, 0}) {
        SCOPED_TRACE(nLoadResult == 0 ? "load succeeds" : "load fails");
        ControllerHarness h;
        SetSimDevices(0, {"Mic A"}, 21);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        vako_sim_set_result("vako_conf_load_component", nLoadResult);
        vako_sim_hold_entry("vako_conf_load_component");
        h.ClearLogs();
        std::thread host([&h] { h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B); });
        ASSERT_EQ(0, vako_sim_wait_held("vako_conf_load_component", VAKO_SIM_WAIT_DEFAULT));
        const int nFirstEventCall = vako_sim_total_calls();
        EXPECT_EQ(
            0, vako_sim_fire_event_on_thread(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 1416, 0, nullptr, 0));
        const int nLastEventCall = vako_sim_total_calls();
        vako_sim_release_entry("vako_conf_load_component");
        host.join();
        ASSERT_GT(nLastEventCall, nFirstEventCall) << "the event asked the SDK something";
        for (int nCall = nFirstEventCall; nCall < nLastEventCall; ++nCall) {
            uint32_t confHandle = 0;
            char szLine[256] = {0};
            vako_sim_get_call(nCall, szLine, sizeof(szLine), &confHandle);
            EXPECT_EQ(CONF_A, confHandle) << szLine;
        }
        EXPECT_EQ(nLoadResult == 0 ? CONF_B : CONF_A, h.Ctrl().m_AudioSDK.m_confHandle);
    }
}

// Handle 0 writes the first line only; the active conference named again
// changes nothing.
TEST(Switching, HandleZeroAndTheActiveConferenceChangeNothing)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.Ctrl().micCurrentStatus = LOCAL_DEVICE_OPENED;
    h.Ctrl().m_bConfAudioStarted = true;
    for (uint32_t confHandle : {0u, CONF_A}) {
        SCOPED_TRACE(confHandle);
        h.ClearLogs();
        TraceCapture trace;
        h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, confHandle, 1);
        EXPECT_EQ(std::vector<std::string>{"CAudioCtrl::OnNoticeConfHandle ==> begin, confHandle=" +
                                           std::to_string(confHandle) + ", ActiveconfHandle:5"},
                  trace.Messages());
        EXPECT_TRUE(h.SdkCalls().empty());
        EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_CONFMGR).empty());
        EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
        EXPECT_FALSE(h.Ctrl().bSubConf);
    }
}

// Switching off saves the live flags (the devices counted as not
// initialised) into the active conference's record and leaves no conference
// active; naming the conference again restores them.
TEST(Switching, SwitchOffSavesTheActiveFlagsAndNamingAgainRestoresThem)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    SetLiveFlags(h.Ctrl(), "11111");
    h.ClearLogs();
    TraceCapture trace;
    h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_A);
    EXPECT_EQ(0u, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ("01111", Flags(StatusOf(h.Ctrl(), CONF_A)));
    ExpectReportedClosed(h, CONF_A);
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnNoticeConfSwitchOff ==> bZqComReady: 1, bInitialized:1, "
                                    "confhandle:5, confmute:1").size()) << trace.Dump();
    // Devices are neither closed nor is audio stopped.
    EXPECT_TRUE(h.SdkCalls().empty());
    EXPECT_EQ(CONF_A, h.Ctrl().m_AudioSDK.m_confHandle);

    SetLiveFlags(h.Ctrl(), "00000");
    // The privilege and the mute come back from the ready text and the main
    // conference's memory.
    h.Ctrl().micprivilege = 1;
    h.Ctrl().m_bMainMute = true;
    trace.Clear();
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    EXPECT_EQ(CONF_A, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ("01111", LiveFlags(h.Ctrl()));
    EXPECT_TRUE(h.SdkCallsOf("vako_conf_load_component").empty());
    EXPECT_EQ(0, h.Ctrl().micprivilege);
    EXPECT_TRUE(h.Ctrl().m_bMicMuted);
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnNoticeConfHandle ==> bZqComReady: 1, bInitialized:0, "
                                    "confhandle:5, confmute:1").size()) << trace.Dump();
}

// Switching off a known conference that is not the active one leaves its
// record alone; the live flags go into the record of the conference that
// was active, and the line names the conference switched off.
TEST(Switching, SwitchOffOfAnotherConferenceSavesTheActiveOnesFlags)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    SetLiveFlags(h.Ctrl(), "01111");
    h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_A);
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    SetLiveFlags(h.Ctrl(), "11010");
    TraceCapture trace;
    h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_A);
    EXPECT_EQ(0u, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ("01111", Flags(StatusOf(h.Ctrl(), CONF_A)));
    EXPECT_EQ("01010", Flags(StatusOf(h.Ctrl(), CONF_B)));
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::OnNoticeConfSwitchOff ==> bZqComReady: 1, bInitialized:1, "
                                    "confhandle:5, confmute:0").size()) << trace.Dump();
}

// Naming another conference while one is active keeps the active one's live
// flags in its record, as a switch-off would: coming back finds its
// microphone pool and parameters, and the microphone may open there
// without the SDK's report of the maximum, which comes once a conference.
TEST(Switching, NamingAnotherConferenceKeepsTheActiveOnesFlags)
{
    for (bool bKnown : {false, true}) {
        SCOPED_TRACE(bKnown ? "to a known conference" : "to a new conference");
        ControllerHarness h;
        if (bKnown) {
            h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
            h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, CONF_B);
        }
        h.StartConference(CONF_A, confhost::ReadyText(), REFUSED);
        ASSERT_EQ("11011", LiveFlags(h.Ctrl()));
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
        EXPECT_EQ("01011", Flags(StatusOf(h.Ctrl(), CONF_A)));
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        EXPECT_EQ("11011", LiveFlags(h.Ctrl()));
        h.ClearLogs();
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1);
        EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"},
                  h.SdkCallsOf("vako_conf_audio_open_mic"));
    }
}

// Switching off a conference never loaded still reports the microphone
// closed and clears the active conference, but saves and logs nothing.
TEST(Switching, SwitchOffOfAnUnknownConferenceSavesNothing)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    SetLiveFlags(h.Ctrl(), "01111");
    TraceCapture trace;
    h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, 99);
    EXPECT_EQ(0u, h.Ctrl().ActiveconfHandle);
    EXPECT_EQ("00000", Flags(StatusOf(h.Ctrl(), CONF_A)));
    ExpectReportedClosed(h, CONF_A);
    EXPECT_FALSE(trace.Contains("bZqComReady")) << trace.Dump();

    trace.Clear();
    h.Send(confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF, 0);
    EXPECT_EQ(std::vector<std::string>{"CAudioCtrl::OnNoticeConfSwitchOff ==> confHandle: 0"}, trace.Messages());
}

// A known conference that becomes active while audio runs sets its
// parameters when they were not set, initialises its devices for mixing 1
// or saving mode, and reports the speaker.
TEST(Switching, KnownConferenceWhileAudioRunsIsSetUpAgain)
{
    struct Case {
        int nMixMethod;
        bool bSavingMode;
        bool bParamSet;
        bool bMainSpeakerWanted;
        int32_t nParamResult;
        int nParamCalls;
        bool bInitialised;
    };
    // The devices are initialised whatever the parameters' set returned.
    const Case cases[] = {
        {1, false, false, true, 0, 1, true},   {1, false, true, true, 0, 0, true},
        {2, false, false, true, 0, 1, false},  {2, true, true, false, 0, 0, true},
        {2, false, true, false, 0, 0, false},  {1, false, false, true, 1406, 1, true},
        {2, true, false, true, 1406, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mix " + std::to_string(c.nMixMethod) + ", saving " + std::to_string(c.bSavingMode) +
                     ", param set " + std::to_string(c.bParamSet) + ", main speaker wanted " +
                     std::to_string(c.bMainSpeakerWanted) + ", parameters answered " + std::to_string(c.nParamResult));
        ControllerHarness h;
        SetSimDevices(1, {"Speaker A"}, 31);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
        h.Ctrl().m_mapConfAudioStatus[CONF_A]->bAudioParamSet = c.bParamSet;
        h.Ctrl().mix_method = c.nMixMethod;
        h.Ctrl().savingMode = c.bSavingMode;
        h.Ctrl().m_bMainSpeakerWanted = c.bMainSpeakerWanted;
        h.Ctrl().m_bConfAudioStarted = true;
        vako_sim_set_result("vako_conf_audio_setparam", c.nParamResult);
        h.ClearLogs();
        TraceCapture trace;
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        EXPECT_EQ(c.nParamCalls, static_cast<int>(h.SdkCallsOf("vako_conf_audio_setparam").size()));
        EXPECT_EQ(c.bParamSet || c.nParamResult == 0, h.Ctrl().bAudioParamSet);
        EXPECT_EQ(c.bInitialised, h.Ctrl().m_bInitialize);
        EXPECT_EQ(c.bInitialised, trace.Contains("CAudioCtrl::InitAudioDevice==>begin"));
        EXPECT_EQ(c.bMainSpeakerWanted, h.Ctrl().m_bSpeakerWanted);
        std::vector<confhost::HostCommand> vecSpeaker =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
        ASSERT_FALSE(vecSpeaker.empty());
        EXPECT_EQ(1u, vecSpeaker.back().wParam);
        EXPECT_EQ(c.bMainSpeakerWanted ? 1 : 0, vecSpeaker.back().lParam);
    }
}

// Without audio started, a first join reports nothing about the speaker.
TEST(Switching, NoSpeakerReportBeforeAudioStarts)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS).empty());
    h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS).size());
}

// A reconnect forgets every conference and the start request; the active
// conference stays, so naming it again does nothing, while another one is a
// first join.
TEST(Switching, ReconnectForgetsTheConferences)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    h.Ready(ReadyText());
    h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, 9);
    ASSERT_TRUE(h.Ctrl().m_bInPrivateChat);
    h.ClearLogs();
    h.Send(confhost::CONFMGR_CMD_ID_RECONNECT_CONF);
    EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
    EXPECT_TRUE(h.Ctrl().m_mapConfAudioStatus.empty());
    EXPECT_EQ(CONF_B, h.Ctrl().ActiveconfHandle);
    EXPECT_TRUE(h.Ctrl().bZqComReady);
    // The chat is left without telling the peer.
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_leave_private_chat(6,9)"}, h.SdkCalls());
    EXPECT_FALSE(h.Ctrl().m_bInPrivateChat);

    h.ClearLogs();
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
    EXPECT_TRUE(h.SdkCalls().empty());
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_load_component").size());
    EXPECT_EQ("00000", LiveFlags(h.Ctrl()));
}

// The meeting's mute of a named conference changes only that conference's
// record, also for the active one, without a line.
TEST(Switching, StoredMuteChangesOnlyTheRecord)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    TraceCapture trace;
    h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, CONF_A);
    EXPECT_TRUE(StatusOf(h.Ctrl(), CONF_A).confmute);
    EXPECT_FALSE(h.Ctrl().confmute);
    h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, CONF_A);
    EXPECT_FALSE(StatusOf(h.Ctrl(), CONF_A).confmute);
    h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 77);
    EXPECT_EQ(0u, h.Ctrl().m_mapConfAudioStatus.count(77));
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

// ---- starting conference audio ----

// Audio starts once the ready text and a start request are both there, in
// either order; the parameters go to the SDK once per conference (a refused
// set is tried again at the next start), and then mixing 1 or saving mode
// initialises the devices while otherwise the gateway channel is asked for.
TEST(AudioStart, BothOrdersTypesMixingSavingAndRefusedParameters)
{
    for (bool bReadyFirst : {true, false})
        for (int nConfType : {0, 1})
            for (int nMix : {1, 2})
                for (bool bSaving : {false, true})
                    for (bool bRefused : {false, true}) {
                        SCOPED_TRACE(std::string(bReadyFirst ? "ready first" : "start first") + ", type " +
                                     std::to_string(nConfType) + ", mix " + std::to_string(nMix) + ", saving " +
                                     std::to_string(bSaving) + ", refused " + std::to_string(bRefused));
                        ControllerHarness h;
                        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
                        if (bRefused)
                            vako_sim_set_result("vako_conf_audio_setparam", 1402);
                        const std::string strText =
                            ReadyText().MixMethod(nMix).ConfType(nConfType).SavingMode(bSaving ? 1 : 0);
                        TraceCapture trace;
                        if (bReadyFirst) {
                            h.Ready(strText);
                            h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
                        } else {
                            h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
                            EXPECT_EQ(1u, trace.WithMessage("audio component is not ready!").size());
                            h.Ready(strText);
                        }
                        const int nStarts = bReadyFirst && nConfType == 0 ? 2 : 1;
                        EXPECT_TRUE(h.Ctrl().m_bConfAudioStarted);
                        EXPECT_EQ(static_cast<size_t>(nStarts),
                                  trace.WithMessage("CAudioCtrl::StartConfAudioSend").size());
                        EXPECT_EQ(static_cast<size_t>(bRefused ? nStarts : 1),
                                  h.SdkCallsOf("vako_conf_audio_setparam").size());
                        EXPECT_EQ(!bRefused, h.Ctrl().bAudioParamSet);
                        const bool bDirect = nMix == 1 || bSaving;
                        const size_t nRoads = bRefused ? 0 : nStarts;
                        EXPECT_EQ(bDirect ? nRoads : 0, trace.WithMessage("CAudioCtrl::InitAudioDevice==>begin").size());
                        EXPECT_EQ(bDirect ? 0 : nRoads, h.SdkCallsOf("vako_conf_audio_request_mgw_channel").size());
                        EXPECT_EQ(static_cast<size_t>(nStarts) * (bDirect && !bRefused ? 2 : 1),
                                  trace.Find("CAudioCtrl::NoticeMyStatusToUIWnd").size());
                    }
}

// A ready text of type 1 waits for the start request.
TEST(AudioStart, TypeOneWaitsForTheStartRequest)
{
    ControllerHarness h;
    h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    TraceCapture trace;
    h.Ready(ReadyText().MicStatus(0).ConfType(1));
    EXPECT_FALSE(h.Ctrl().m_bConfAudioStarted);
    EXPECT_FALSE(trace.Contains("StartConfAudioSend"));
    EXPECT_EQ(0, h.Ctrl().micprivilege);
    h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
    EXPECT_EQ(1u, trace.WithMessage("CAudioCtrl::StartConfAudioSend").size());
}

// ---- host and presenter changes in saving mode ----

// A new host or presenter who is the local user gets the privilege; the
// local user stepping down loses it unless still presenter (for a host
// change) or host (for a presenter change). While audio runs the
// microphone follows the privilege.
TEST(SavingMode, HostAndPresenterChangesMoveThePrivilege)
{
    struct Case {
        const char* pszName;
        unsigned int nCmdID;
        unsigned int nNew;
        unsigned int nOld;
        bool bOtherRole;
        bool bStarted;
        int nMicStatus;
        int nPrivilegeBefore;
        int nPrivilegeAfter;
        size_t nOpens;
        size_t nCloses;
    };
    const unsigned int ME = 7;
    const Case cases[] = {
        {"new host is me, mic closed", HOST_CHANGE, ME, 3, false, true, LOCAL_DEVICE_CLOSED, 0, 1, 1, 0},
        {"new host is me, mic open", HOST_CHANGE, ME, 3, false, true, LOCAL_DEVICE_OPENED, 0, 1, 0, 0},
        {"I stop being host", HOST_CHANGE, 3, ME, false, true, LOCAL_DEVICE_OPENED, 1, 0, 0, 1},
        {"I stop being host but present", HOST_CHANGE, 3, ME, true, true, LOCAL_DEVICE_OPENED, 1, 1, 0, 0},
        {"host change of others", HOST_CHANGE, 3, 4, false, true, LOCAL_DEVICE_OPENED, 1, 1, 0, 0},
        {"host change to 0", HOST_CHANGE, 0, ME, false, true, LOCAL_DEVICE_OPENED, 1, 1, 0, 0},
        {"new host is me, audio not started", HOST_CHANGE, ME, 3, false, false, LOCAL_DEVICE_CLOSED, 0, 1, 0, 0},
        {"new presenter is me", PRESENTER_CHANGE, ME, 3, false, true, LOCAL_DEVICE_CLOSED, 0, 1, 1, 0},
        {"I stop presenting", PRESENTER_CHANGE, 3, ME, false, true, LOCAL_DEVICE_OPENED, 1, 0, 0, 1},
        {"I stop presenting but host", PRESENTER_CHANGE, 3, ME, true, true, LOCAL_DEVICE_OPENED, 1, 1, 0, 0},
        {"presenter 0 after me", PRESENTER_CHANGE, 0, ME, false, true, LOCAL_DEVICE_OPENED, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        SetSimDevices(0, {"Mic A"}, 21);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
        h.Ctrl().savingMode = true;
        h.Ctrl().myUserID = ME;
        h.Ctrl().SetMicrophoneName(L"Mic A");
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        h.Ctrl().micCurrentStatus = c.nMicStatus;
        h.Ctrl().micprivilege = c.nPrivilegeBefore;
        h.Native().m_bHost = c.nCmdID == PRESENTER_CHANGE && c.bOtherRole;
        h.Native().m_bPresenter = c.nCmdID == HOST_CHANGE && c.bOtherRole;
        h.ClearLogs();
        TraceCapture trace;
        h.Send(c.nCmdID, c.nNew, c.nOld);
        EXPECT_EQ(c.nPrivilegeAfter, h.Ctrl().micprivilege);
        EXPECT_EQ(c.nOpens, h.SdkCallsOf("vako_conf_audio_open_mic").size());
        EXPECT_EQ(c.nCloses, h.SdkCallsOf("vako_conf_audio_close_mic").size());
        if (c.nCloses > 0) {
            EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
            EXPECT_EQ(1u, trace.Find("CAudioCtrl::NoticeMyStatusToUIWnd").size());
        }
        const std::string strNotStarted = c.nCmdID == HOST_CHANGE
            ? "CAudioCtrl::OnHostChange ==> not start conference Audio."
            : "CAudioCtrl::OnPresenterChange ==> not start conference Audio.";
        EXPECT_EQ(!c.bStarted, trace.Contains(strNotStarted)) << trace.Dump();
    }
}

// An opening that succeeds clears the mute when the ready text asked so.
TEST(SavingMode, OpeningClearsTheMuteOnlyWhenAsked)
{
    for (bool bOpenClearsMute : {false, true}) {
        SCOPED_TRACE(bOpenClearsMute);
        ControllerHarness h;
        // In saving mode the participant who is not host starts without the
        // privilege: the microphone stays closed.
        h.StartConference(CONF_A, ReadyText().SavingMode(1).OpenClearsMute(bOpenClearsMute ? 1 : 0), REFUSED);
        ASSERT_EQ(0, h.Ctrl().micprivilege);
        h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
        h.Send(HOST_CHANGE, HARNESS_USER_ID, 3);
        EXPECT_EQ(!bOpenClearsMute, h.Ctrl().m_bMicMuted);
    }
}

// ---- console close ----

// A wizard whose window records the messages it gets.
class RecordingWizard : public CAudioWiz {
public:
    explicit RecordingWizard(CAudioCtrl* pCtrl) : CAudioWiz(pCtrl, false)
    {
        m_hWnd = CreateWindowExW(0, L"STATIC", L"wizard", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_pfnOld = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingWizard::Proc)));
    }
    int m_nCloses = 0;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        RecordingWizard* pSelf = reinterpret_cast<RecordingWizard*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (uMsg == WM_CLOSE && wParam == 0 && lParam == 0) {
            ++pSelf->m_nCloses;
            return 0;
        }
        return CallWindowProcW(pSelf->m_pfnOld, hWnd, uMsg, wParam, lParam);
    }
    WNDPROC m_pfnOld = nullptr;
};

// Console close sends the shown wizard its close request and waits for it.
TEST(ConsoleClose, ClosesTheShownWizardOnly)
{
    for (unsigned int nCmdID :
         {confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE, confhost::CONFMGR_CMD_ID_BEFORE_CONSOLE_CLOSE_EX}) {
        for (bool bShown : {false, true}) {
            SCOPED_TRACE(std::to_string(nCmdID) + (bShown ? " shown" : " not shown"));
            ControllerHarness h;
            RecordingWizard* pWizard = new RecordingWizard(&h.Ctrl());
            h.Ctrl().m_pAudioWiz = pWizard;
            h.Ctrl().m_bAudioWizShown = bShown;
            TraceCapture trace;
            h.Send(nCmdID);
            EXPECT_EQ(bShown ? 1 : 0, pWizard->m_nCloses);
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::OnBeforeConsoleClose"));
        }
    }
}
