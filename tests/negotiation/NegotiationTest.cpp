// Codec negotiation results and open-microphone results, as the SDK's
// events report them: the pre-voice phase, the devices started by the
// first success, the tips of a failure, the microphone counted open only by a success that
// was not withdrawn, and a refusal told to whoever ordered the opening.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using confhost::ReadyText;

const uint32_t PEER = 8;
const ReadyText MIX2_READY = ReadyText().MixMethod(2);
const ReadyText MIX2_SAVING_READY = ReadyText().MixMethod(2).SavingMode(1);
const int ABSENT = -1;
const wchar_t* const REACH_MAX_TEXT = L"\u8bed\u97f3\u7528\u6237\u5df2\u6ee1"; // "voice users full"
const wchar_t* const FAILED_TEXT = L"Negotiation failed";

// The negotiation's success and failure lines, with their Chinese words in
// code page 936.
const std::string SUCCESS_LINE =
    "CAudioCtrl::HandleMsgNegotiateCodecCfm ==> audio negotiate success! \xD2\xF4\xC6\xB5\xD0\xAD\xC9\xCC\xB3\xC9\xB9\xA6";
const std::string FAILURE_LINE = "CAudioCtrl::HandleMsgNegotiateCodecCfm ==> audio negotiate failed!"
                                 "\xD2\xF4\xC6\xB5\xD0\xAD\xC9\xCC\xCA\xA7\xB0\xDC\xA3\xA1iReason = ";
const std::string ALREADY_OPEN_LINE = "CAudioCtrl::HandleMsgOpenMicResult ==> "
                                      "\xC2\xF3\xBF\xCB\xB7\xE7\xD2\xD1\xB4\xA6\xD3\xDA\xB4\xF2\xBF\xAA\xD7\xB4\xCC"
                                      "\xAC\xA3\xA1";
const std::string WITHDRAWN_LINE =
    "CAudioCtrl::HandleMsgOpenMicResult ==> mic privilege withdrawn while opening, close mic";

// The host commands (by name) and SDK calls named in vecWanted, in the
// order they happened since SDK call nFirstCall: the host commands are
// stamped with the number of SDK calls made before them.
std::vector<std::string> Timeline(const ControllerHarness& h, int nFirstCall, const std::vector<std::string>& vecWanted)
{
    auto wanted = [&](const std::string& str) {
        for (const std::string& strWanted : vecWanted)
            if (str == strWanted)
                return true;
        return false;
    };
    std::vector<confhost::HostCommand> vecCommands = h.m_ComMgr.CommandsSnapshot();
    std::vector<std::string> vecTimeline;
    size_t nCommand = 0;
    const int nCalls = vako_sim_total_calls();
    for (int nCall = nFirstCall; nCall <= nCalls; ++nCall) {
        for (; nCommand < vecCommands.size() && static_cast<int>(vecCommands[nCommand].nStamp) <= nCall; ++nCommand) {
            if (static_cast<int>(vecCommands[nCommand].nStamp) < nFirstCall)
                continue;
            const std::string strCmd = confhost::CommandName(vecCommands[nCommand].nCmdID);
            if (wanted(strCmd))
                vecTimeline.push_back(strCmd);
        }
        if (nCall == nCalls)
            break;
        char szLine[256] = {0};
        vako_sim_get_call(nCall, szLine, sizeof(szLine), nullptr);
        const std::string strEntry(szLine, strcspn(szLine, "("));
        if (wanted(strEntry))
            vecTimeline.push_back(strEntry);
    }
    return vecTimeline;
}

const std::string PRE_VOICE_TYPE = "CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE";
const std::string QUIT_PRE_VOICE = "CONFMGR_CMD_ID_QUIT_PRE_VOICE";
const std::string MIC_STATUS_CHANGED = "AUDIO_CMD_ID_MIC_STATUS_CHANGED";
const std::string NEGOTIATE_RESULT = "AUDIO_CMD_ID_NEGOTIATE_RESULT";
const std::vector<std::string> NEGOTIATION_STEPS = {
    PRE_VOICE_TYPE,        QUIT_PRE_VOICE,     "vako_conf_audio_open_mic",
    "vako_conf_send_data", MIC_STATUS_CHANGED, NEGOTIATE_RESULT};

size_t Notices(const ControllerHarness& h)
{
    return h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size();
}

// A conference of mixing method 2 whose channel is requested and whose
// codec is not negotiated yet: the devices wait for the negotiation.
void AwaitNegotiation(ControllerHarness& h, const std::string& strReady, bool bSubConf)
{
    ControllerHarness::UseConferenceDevices();
    h.Native().m_nUserID = HARNESS_USER_ID;
    h.Send(confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE, CONF_A, bSubConf ? 1 : 0);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    h.Ready(strReady);
    h.ClearLogs();
}

} // namespace

// ---- negotiation ----

// The first success of a conference asks the pre-voice type, leaves the
// pre-voice phase unless the type is 1, starts the devices when they are
// not, tells everybody the microphone state and then the user interface;
// the phone component hears of the result last. In a sub-conference of
// type 3 with "attendee_sub_conf_mode" at 1 nothing follows the question.
// A later success only tells the user interface.
TEST(Negotiation, SuccessSteps)
{
    struct Case {
        const char* pszName;
        std::string strReady;
        bool bSubConf;
        int nSubConfMode;
        int nPreVoiceType; // ABSENT: unanswered
        bool bSecond;
        std::vector<std::string> vecSteps;
        bool bInitialised;
        bool bStayLine;
    };
    const std::vector<std::string> FULL = {PRE_VOICE_TYPE,     QUIT_PRE_VOICE,        "vako_conf_audio_open_mic",
                                           MIC_STATUS_CHANGED, "vako_conf_send_data", MIC_STATUS_CHANGED,
                                           NEGOTIATE_RESULT};
    const std::vector<std::string> STAY = {PRE_VOICE_TYPE,        "vako_conf_audio_open_mic", MIC_STATUS_CHANGED,
                                           "vako_conf_send_data", MIC_STATUS_CHANGED,         NEGOTIATE_RESULT};
    const std::vector<std::string> INITIALISED = {PRE_VOICE_TYPE, QUIT_PRE_VOICE, "vako_conf_send_data",
                                                  MIC_STATUS_CHANGED, NEGOTIATE_RESULT};
    const std::vector<std::string> REFRESH = {MIC_STATUS_CHANGED, NEGOTIATE_RESULT};
    const Case cases[] = {
        {"type unanswered", MIX2_READY, false, ABSENT, ABSENT, false, FULL, true, false},
        {"type 0", MIX2_READY, false, ABSENT, 0, false, FULL, true, false},
        {"type 1 stays in the pre-voice phase", MIX2_READY, false, ABSENT, 1, false, STAY, true, false},
        {"type 3, main conference", MIX2_READY, false, 1, 3, false, FULL, true, false},
        {"type 3, sub-conference, switch absent", MIX2_READY, true, ABSENT, 3, false, FULL, true, false},
        {"type 3, sub-conference, switch 2", MIX2_READY, true, 2, 3, false, FULL, true, false},
        {"type 3, sub-conference, switch 1", MIX2_READY, true, 1, 3, false, {PRE_VOICE_TYPE, NEGOTIATE_RESULT}, false,
         true},
        {"type 0, sub-conference, switch 1", MIX2_READY, true, 1, 0, false, FULL, true, false},
        {"second success", MIX2_READY, false, ABSENT, 0, true, REFRESH, true, false},
        {"second success after the sub-conference rule", MIX2_READY, true, 1, 3, true, REFRESH, false, false},
        {"saving mode: devices started already", MIX2_SAVING_READY, false, ABSENT, 0, false, INITIALISED, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        ScopedOemFile oem;
        if (c.nSubConfMode != ABSENT)
            oem.Set(L"attendee", L"attendee_sub_conf_mode", c.nSubConfMode);
        if (c.nPreVoiceType != ABSENT)
            h.m_ConfMgr.AnswerPreVoiceType(c.nPreVoiceType);
        h.m_ComMgr.SetStampSource([] { return static_cast<unsigned long>(vako_sim_total_calls()); });
        AwaitNegotiation(h, c.strReady, c.bSubConf);
        if (c.bSecond) {
            h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
            h.ClearLogs();
        }
        const int nFirstCall = vako_sim_total_calls();
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
        EXPECT_EQ(c.vecSteps, Timeline(h, nFirstCall, NEGOTIATION_STEPS)) << trace.Dump();
        EXPECT_EQ(2, trace.SingleLineLevel(SUCCESS_LINE));
        EXPECT_EQ(c.bStayLine ? 2 : -1,
                  trace.SingleLineLevel("CAudioCtrl::HandleMsgNegotiateCodecCfm ==> the PreVoiceType is MyNum in "
                                        "Audio SubConf,So don't quit Pre Voice!!"));
        EXPECT_TRUE(h.Ctrl().m_bNegotiated);
        EXPECT_EQ(c.bInitialised, h.Ctrl().m_bInitialize);
        std::vector<confhost::HostCommand> vecQuestions =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE);
        for (const confhost::HostCommand& cmd : vecQuestions) {
            EXPECT_EQ(0, cmd.PresetValue());
            EXPECT_EQ(0, cmd.lParam);
        }
        for (const confhost::HostCommand& cmd :
             h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_QUIT_PRE_VOICE)) {
            EXPECT_EQ(1u, cmd.wParam);
            EXPECT_EQ(0, cmd.lParam);
        }
    }
}

// The broadcast of the first success carries the local state: closed until
// the SDK's open result, 3 without an input device.
TEST(Negotiation, SuccessBroadcastsTheMicrophoneState)
{
    for (bool bMicPresent : {true, false}) {
        SCOPED_TRACE(bMicPresent ? "microphone" : "no microphone");
        ControllerHarness h;
        AwaitNegotiation(h, MIX2_READY, false);
        if (!bMicPresent)
            SetSimDevices(0, {}, 21);
        const int nDataBefore = vako_sim_data_count();
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
        ASSERT_EQ(nDataBefore + 1, vako_sim_data_count());
        VakoSimDataMessage message = {};
        vako_sim_get_data(nDataBefore, &message);
        EXPECT_EQ(0u, message.destUserID);
        EXPECT_EQ(31u, message.msgType);
        EXPECT_EQ(bMicPresent ? 1u : 3u, message.nValue);
    }
}

// A failure shows a tip (kind 5) with the text for reason 515 or the
// general one, closes an open microphone in saving mode, tells the user
// interface, and leaves the first success to come.
TEST(Negotiation, FailureTipAndSavingModeClose)
{
    struct Case {
        const char* pszName;
        bool bReasonGiven;
        uint32_t nReason;
        bool bSaving;
        bool bMicOpen;
        const wchar_t* pwszTip;
        size_t nCloses;
    };
    const Case cases[] = {
        {"voice users at their maximum", true, 515, false, false, REACH_MAX_TEXT, 0},
        {"another reason", true, 7, false, false, FAILED_TEXT, 0},
        {"reason 516", true, 516, false, false, FAILED_TEXT, 0},
        {"no reason", false, 0, false, false, FAILED_TEXT, 0},
        {"saving mode, open microphone", true, 7, true, true, FAILED_TEXT, 1},
        {"saving mode, closed microphone", true, 515, true, false, REACH_MAX_TEXT, 0},
        {"open microphone outside saving mode", true, 7, false, true, FAILED_TEXT, 0},
    };
    ScopedLanguageFolder language({{L"strVoiceUserReachMax", REACH_MAX_TEXT}, {L"strNegotiateFaliled", FAILED_TEXT}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h(language.LanguagePath());
        AwaitNegotiation(h, MIX2_READY, false);
        h.Ctrl().savingMode = c.bSaving;
        if (c.bMicOpen) {
            h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
            h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
            h.ClearLogs();
        }
        uint32_t nReason = c.nReason;
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 1425, 0,
               c.bReasonGiven ? &nReason : nullptr);
        EXPECT_EQ(2, trace.SingleLineLevel(FAILURE_LINE + std::to_string(c.nReason))) << trace.Dump();
        std::vector<confhost::HostCommand> vecTips =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_SHOW_TIPS);
        ASSERT_EQ(1u, vecTips.size());
        EXPECT_EQ(c.pwszTip, vecTips[0].wstrText);
        EXPECT_EQ(5, vecTips[0].lParam);
        EXPECT_EQ(nullptr, vecTips[0].pData);
        EXPECT_EQ(c.nCloses, h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_EQ(c.nCloses > 0 || !c.bMicOpen ? LOCAL_DEVICE_CLOSED : LOCAL_DEVICE_OPENED,
                  h.Ctrl().micCurrentStatus);
        EXPECT_EQ(1u, Notices(h));
        EXPECT_FALSE(h.Ctrl().m_bNegotiated);
        EXPECT_FALSE(h.Ctrl().m_bInitialize);
        EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE).empty());

        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
        EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE).size());
        EXPECT_TRUE(h.Ctrl().m_bInitialize);
    }
}

// A failure after the conference's first success leaves it negotiated: the
// next success only tells the user interface.
TEST(Negotiation, FailureAfterASuccessKeepsTheConferenceNegotiated)
{
    ControllerHarness h;
    AwaitNegotiation(h, MIX2_READY, false);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
    ASSERT_TRUE(h.Ctrl().m_bNegotiated);
    uint32_t nReason = 7;
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 1425, 0, &nReason);
    EXPECT_TRUE(h.Ctrl().m_bNegotiated);
    h.ClearLogs();
    h.m_ComMgr.SetStampSource([] { return static_cast<unsigned long>(vako_sim_total_calls()); });
    const int nFirstCall = vako_sim_total_calls();
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
    EXPECT_EQ((std::vector<std::string>{MIC_STATUS_CHANGED, NEGOTIATE_RESULT}),
              Timeline(h, nFirstCall, NEGOTIATION_STEPS));
}

// Without its text in the language file the tip is still shown, empty.
TEST(Negotiation, MissingTipTextIsSentEmpty)
{
    ScopedLanguageFolder language(IniKeys{{L"strStopPrivateVChat", L"x"}});
    ControllerHarness h(language.LanguagePath());
    AwaitNegotiation(h, MIX2_READY, false);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 3, 0);
    std::vector<confhost::HostCommand> vecTips =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_SHOW_TIPS);
    ASSERT_EQ(1u, vecTips.size());
    EXPECT_TRUE(vecTips[0].wstrText.empty());
}

// ---- open-microphone results ----

// Success marks the microphone open (a mute chosen meanwhile is applied
// through the SDK) and ends the pending order. Refusal 124 is told to whoever
// ordered the opening: the local user through the attendee component, another
// participant as an SDK data message, a TP order nobody; any other refusal
// keeps the order. A result for a microphone already open writes its level 0
// line first. The user interface is told in every case.
TEST(OpenMicResult, ResultsAndWhomARefusalIsTold)
{
    struct Case {
        const char* pszName;
        uint32_t nResult;
        unsigned int nOperator;
        bool bMuted;
        bool bAlreadyOpen;
        int nStatus;
        size_t nMuteCalls;
        unsigned int nOperatorAfter;
        size_t nOverMaxToAttendee;
        size_t nOverMaxToPeer;
    };
    const Case cases[] = {
        {"success", 0, 0, false, false, LOCAL_DEVICE_OPENED, 0, 0, 0, 0},
        {"success, muted meanwhile", 0, 0, true, false, LOCAL_DEVICE_OPENED, 1, 0, 0, 0},
        {"success on the own order", 0, HARNESS_USER_ID, false, false, LOCAL_DEVICE_OPENED, 0, 0, 0, 0},
        {"success on another's order", 0, PEER, false, false, LOCAL_DEVICE_OPENED, 0, 0, 0, 0},
        {"success, already open", 0, 0, false, true, LOCAL_DEVICE_OPENED, 0, 0, 0, 0},
        {"too many, own order", 124, HARNESS_USER_ID, false, false, LOCAL_DEVICE_CLOSED, 0, 0, 1, 0},
        {"too many, another's order", 124, PEER, false, false, LOCAL_DEVICE_CLOSED, 0, 0, 0, 1},
        {"too many, TP order", 124, 0, false, false, LOCAL_DEVICE_CLOSED, 0, 0, 0, 0},
        {"too many, already open", 124, PEER, false, true, LOCAL_DEVICE_OPENED, 0, 0, 0, 1},
        {"other refusal, another's order", 1416, PEER, true, false, LOCAL_DEVICE_CLOSED, 0, PEER, 0, 0},
        {"other refusal, own order", 125, HARNESS_USER_ID, false, false, LOCAL_DEVICE_CLOSED, 0, HARNESS_USER_ID, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText(), c.bAlreadyOpen ? 0 : REFUSED);
        h.Ctrl().operator_id = c.nOperator;
        if (c.bMuted) {
            h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
            h.ClearLogs();
        }
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, c.nResult);
        EXPECT_EQ(c.bAlreadyOpen ? 0 : -1, trace.SingleLineLevel(ALREADY_OPEN_LINE)) << trace.Dump();
        EXPECT_EQ(c.nResult != 0 ? 2 : -1,
                  trace.SingleLineLevel("CAudioCtrl::HandleMsgOpenMicResult ==> open mic failed! reason= " +
                                        std::to_string(c.nResult) + ", operator_id: " + std::to_string(c.nOperator)));
        EXPECT_EQ(c.nStatus, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(c.nMuteCalls, h.SdkCallsOf("vako_conf_audio_mute_mic").size());
        if (c.nMuteCalls > 0) {
            EXPECT_EQ("vako_conf_audio_mute_mic(5,1)", h.SdkCallsOf("vako_conf_audio_mute_mic")[0]);
        }
        EXPECT_EQ(c.nOperatorAfter, h.Ctrl().operator_id);
        std::vector<confhost::HostCommand> vecOverMax =
            h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_MIC_OVER_MAX);
        ASSERT_EQ(c.nOverMaxToAttendee, vecOverMax.size());
        if (!vecOverMax.empty()) {
            EXPECT_EQ(4u, vecOverMax[0].wParam);
            EXPECT_EQ(0, vecOverMax[0].lParam);
        }
        std::vector<std::string> vecData = h.SdkCallsOf("vako_conf_send_data");
        ASSERT_EQ(c.nOverMaxToPeer, vecData.size());
        if (!vecData.empty()) {
            VakoSimDataMessage message = {};
            vako_sim_get_data(vako_sim_data_count() - 1, &message);
            EXPECT_EQ(PEER, message.destUserID);
            EXPECT_EQ(2u, message.msgType);
            EXPECT_EQ(4u, message.nValue);
        }
        EXPECT_EQ(1u, Notices(h));
    }
}

// An opening whose privilege is withdrawn while it is pending (the SDK
// accepted it, its result has not come) does not leave the microphone open:
// its success closes the microphone again and the user interface is told.
// A later open order, or the privilege given back with a new request, lets
// the success open it.
TEST(OpenMicResult, WithdrawnWhilePending)
{
    struct Case {
        const char* pszName;
        std::function<void(ControllerHarness&)> withdraw;
        std::function<void(ControllerHarness&)> afterwards;
        bool bOpened;
    };
    auto meetingMute = [](ControllerHarness& h) { h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0); };
    auto remoteClose = [](ControllerHarness& h) {
        uint32_t nUser = PEER;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION, 2, 0, &nUser);
    };
    auto ownClose = [](ControllerHarness& h) { h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 0); };
    auto hostChange = [](ControllerHarness& h) {
        h.Ctrl().savingMode = true;
        h.Send(confhost::ATTENDEE_CMD_ID_HOST_CHANGE, 9, HARNESS_USER_ID);
    };
    auto nothing = [](ControllerHarness&) {};
    const Case cases[] = {
        {"meeting mute", meetingMute, nothing, false},
        {"remote close", remoteClose, nothing, false},
        {"own close", ownClose, nothing, false},
        {"host change", hostChange, nothing, false},
        {"no withdrawal", nothing, nothing, true},
        {"meeting mute, then the own open order", meetingMute,
         [](ControllerHarness& h) { h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1); }, true},
        {"remote close, then the host opens", remoteClose,
         [](ControllerHarness& h) { h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC); }, true},
        {"meeting mute, then unmute", meetingMute,
         [](ControllerHarness& h) { h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 0, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText(), REFUSED);
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1);
        ASSERT_EQ(1u, h.SdkCallsOf("vako_conf_audio_open_mic").size());
        c.withdraw(h);
        c.afterwards(h);
        h.ClearLogs();
        TraceCapture trace;
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
        EXPECT_EQ(c.bOpened ? LOCAL_DEVICE_OPENED : LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(c.bOpened ? 0u : 1u, h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_EQ(c.bOpened ? -1 : 1, trace.SingleLineLevel(WITHDRAWN_LINE)) << trace.Dump();
        EXPECT_EQ(0u, h.Ctrl().operator_id);
        EXPECT_EQ(1u, Notices(h));
        std::vector<confhost::HostCommand> vecReports =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS);
        ASSERT_EQ(1u, vecReports.size());
        EXPECT_EQ(c.bOpened ? 2u : 1u, vecReports[0].UserAudioStatus().nStatus);
    }
}

// The SDK opened the microphone and refuses to close it: the microphone
// counts as open, the user interface hears so, and a mute chosen meanwhile
// is applied to it as to every opened microphone.
TEST(OpenMicResult, WithdrawnSuccessWhoseCloseIsRefusedStaysOpen)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText(), REFUSED);
    h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1);
    h.Send(confhost::CMD_ID_MUTE_LOCAL_MIC, 1);
    h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
    vako_sim_set_result("vako_conf_audio_close_mic", 1423);
    h.ClearLogs();
    TraceCapture trace;
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    EXPECT_EQ(1, trace.SingleLineLevel(WITHDRAWN_LINE)) << trace.Dump();
    EXPECT_EQ(1u, h.CallsOf("vako_conf_audio_close_mic"));
    EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_mute_mic(5,1)"}, h.SdkCallsOf("vako_conf_audio_mute_mic"));
    std::vector<confhost::HostCommand> vecReports =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS);
    ASSERT_EQ(1u, vecReports.size());
    EXPECT_EQ(2u, vecReports[0].UserAudioStatus().nStatus);

    // A later close that the SDK takes closes it.
    vako_sim_set_result("vako_conf_audio_close_mic", 0);
    h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 0);
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
}

// The SDK may report the result of an opening from inside the open call.
// The opening is counted before the call, so its result is matched to it:
// the host's own open order gives back an opening withdrawn before and
// ends with the microphone open; a refused call is taken back.
TEST(OpenMicResult, ResultFromInsideTheOpenCallIsMatchedToItsRequest)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText(), REFUSED);
    h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1);
    h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
    h.ClearLogs();
    vako_sim_fire_in_entry("vako_conf_audio_open_mic", CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0,
                           nullptr, 0);
    TraceCapture trace;
    h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
    EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    EXPECT_EQ(0u, h.CallsOf("vako_conf_audio_close_mic"));
    EXPECT_FALSE(trace.Contains(WITHDRAWN_LINE)) << trace.Dump();
    EXPECT_EQ(1u, h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_MIC_OPENED).size());

    // A refused request is no opening: the withdrawal of the one still
    // pending stands, and its success closes the microphone again.
    h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 0);
    ASSERT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
    vako_sim_queue_result("vako_conf_audio_open_mic", REFUSED);
    h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
}

// Every pending opening that the withdrawal found is closed again; a
// refusal among them is only a refusal; an opening asked for after the
// withdrawal opens.
TEST(OpenMicResult, WithdrawalCoversEveryPendingOpening)
{
    {
        SCOPED_TRACE("two openings pending");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText(), REFUSED);
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1);
        h.Send(confhost::AUDIO_CMD_ID_OPEN_MIC);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 124);
        EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
        EXPECT_EQ(LOCAL_DEVICE_CLOSED, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(1u, h.SdkCallsOf("vako_conf_audio_close_mic").size());
        // No opening is pending any more: a stray success is a success.
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
        EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    }
    {
        SCOPED_TRACE("a switch forgets the openings of the conference left");
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText(), REFUSED);
        h.Send(confhost::AUDIO_CMD_ID_ACTION_MIC, HARNESS_USER_ID, 1);
        h.Send(confhost::CONFMGR_CMD_ID_MEETING_MUTE, 1, 0);
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_B);
        h.Fire(CONF_B, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
        EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    }
}
