// Private voice chat, row by row of its states: entered and left on the
// host's order or the peer's, the SDK's calls, the peer told or not, the
// reports to the attendee component and the tip; and the voice assistant's
// request and release with their results handed back.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The digits of this id are also written out in the expected call texts, such as "(5,9)", and in
// the trace lines ending in "userid:9", so changing it means changing those strings too.
const unsigned int PEER = 9;
const unsigned int OTHER = 10;
// Serves as a nonzero result: the rows that use it expect the call to count as refused, while 0
// counts as success.
const int32_t SDK_FAILED = 1431;
const wchar_t* const STOP_TEXT = L"The private voice chat has ended";

using Action = std::function<void(ControllerHarness&)>;

// Delivers an order as it comes from the other side, through the conference's event path and not
// as a host command. The table passes action 5 to enter and 6 to leave. The user id goes by
// address of this function's own parameter, so the pointer is good only until Fire returns.
void PeerOrder(ControllerHarness& h, uint32_t nAction, uint32_t nUser)
{
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION, nAction, 0, &nUser);
}

// The private chat's calls to the SDK, in order.
std::vector<std::string> ChatCalls(const ControllerHarness& h)
{
    std::vector<std::string> vecCalls;
    // The filter keeps the order of the log but drops the SDK calls outside the chat, so a row
    // such as "audio stops" need not list whatever else its command calls.
    for (const std::string& strCall : h.SdkCalls())
        if (strCall.find("private_chat") != std::string::npos || strCall.find("notify_cmd") != std::string::npos)
            vecCalls.push_back(strCall);
    return vecCalls;
}

// The reports to the attendee component: (in a chat, peer).
std::vector<std::pair<WPARAM, LPARAM>> Reports(const ControllerHarness& h)
{
    std::vector<std::pair<WPARAM, LPARAM>> vecReports;
    for (const confhost::HostCommand& cmd :
         h.Sent(confhost::CONF_COM_IID_ATTENDEE, confhost::ATTENDEE_CMD_ID_PRIVATE_CHAT_STATUS))
        vecReports.push_back({cmd.wParam, cmd.lParam});
    return vecReports;
}

} // namespace

// ---- private voice chat ----

TEST(PrivateChat, StateTableRowByRow)
{
    // One row is a starting state, one event and everything expected afterwards. The vectors are
    // compared whole, so an extra, missing or reordered call or report fails the row. Id 0 stands
    // for no chat in both peer fields and can't be used as a peer here.
    struct Row {
        const char* pszName;
        unsigned int nPeerBefore; // 0: not in a chat
        Action event;
        int32_t nEnterResult;
        int32_t nLeaveResult;
        std::vector<std::string> vecCalls;
        unsigned int nPeerAfter;
        std::vector<std::pair<WPARAM, LPARAM>> vecReports;
        size_t nTips;
    };
    const Action hostEnter = [](ControllerHarness& h) { h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, PEER); };
    const Action hostEnterOther = [](ControllerHarness& h) {
        h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, OTHER);
    };
    const Action peerEnter = [](ControllerHarness& h) { PeerOrder(h, 5, PEER); };
    const Action otherEnter = [](ControllerHarness& h) { PeerOrder(h, 5, OTHER); };
    const Action hostLeave = [](ControllerHarness& h) { h.Send(confhost::AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT); };
    const Action audioStop = [](ControllerHarness& h) { h.Send(confhost::AUDIO_CMD_ID_STOP_AUDIO); };
    // The leaving user travels in lParam here, whereas the host's enter order carries its peer in
    // wParam.
    const Action peerLeftConference = [](ControllerHarness& h) {
        h.Send(confhost::ATTENDEE_CMD_ID_USER_LEAVE, 0, PEER);
    };
    const Action reconnect = [](ControllerHarness& h) { h.Send(confhost::CONFMGR_CMD_ID_RECONNECT_CONF); };
    const Action peerLeave = [](ControllerHarness& h) { PeerOrder(h, 6, PEER); };
    const Action otherLeave = [](ControllerHarness& h) { PeerOrder(h, 6, OTHER); };
    const std::string ENTER = "vako_conf_audio_enter_private_chat(5,9)";
    const std::string LEAVE = "vako_conf_audio_leave_private_chat(5,9)";
    // The last argument is the same action code that PeerOrder sends: 5 for entering, 6 for
    // leaving.
    const std::string TELL_ENTER = "vako_conf_audio_notify_cmd(5,9,5)";
    const std::string TELL_LEAVE = "vako_conf_audio_notify_cmd(5,9,6)";
    // The peer is told only after a successful enter or leave that came from the host's order or
    // from audio stopping. When the peer ordered it or has left the conference, or on reconnect,
    // the SDK call stands alone. A refused leave keeps the chat: with peer 9 and result 1431 the
    // calls are just LEAVE, the peer stays 9 and nothing is reported. A refused enter is reported
    // as {0, 9} to the host who asked, but not when the peer asked. The tip appears only when the
    // peer's own leave order succeeds.
    const Row rows[] = {
        {"host enters", 0, hostEnter, 0, 0, {ENTER, TELL_ENTER}, PEER, {{1, PEER}}, 0},
        {"host enters, the SDK refuses", 0, hostEnter, SDK_FAILED, 0, {ENTER}, 0, {{0, PEER}}, 0},
        {"host enters while chatting", PEER, hostEnterOther, 0, 0, {}, PEER, {{1, OTHER}}, 0},
        {"peer enters", 0, peerEnter, 0, 0, {ENTER}, PEER, {{1, PEER}}, 0},
        {"peer enters, the SDK refuses", 0, peerEnter, SDK_FAILED, 0, {ENTER}, 0, {}, 0},
        {"another peer enters while chatting", PEER, otherEnter, 0, 0, {}, PEER, {}, 0},
        {"host leaves", PEER, hostLeave, 0, 0, {LEAVE, TELL_LEAVE}, 0, {{0, PEER}}, 0},
        {"audio stops", PEER, audioStop, 0, 0, {LEAVE, TELL_LEAVE}, 0, {{0, PEER}}, 0},
        {"peer left the conference", PEER, peerLeftConference, 0, 0, {LEAVE}, 0, {{0, PEER}}, 0},
        {"reconnect", PEER, reconnect, 0, 0, {LEAVE}, 0, {{0, PEER}}, 0},
        {"peer leaves", PEER, peerLeave, 0, 0, {LEAVE}, 0, {{0, PEER}}, 1},
        {"another user's leave order", PEER, otherLeave, 0, 0, {}, PEER, {}, 0},
        {"host leaves, the SDK refuses", PEER, hostLeave, 0, SDK_FAILED, {LEAVE}, PEER, {}, 0},
        {"audio stops, the SDK refuses", PEER, audioStop, 0, SDK_FAILED, {LEAVE}, PEER, {}, 0},
        {"peer left the conference, the SDK refuses", PEER, peerLeftConference, 0, SDK_FAILED, {LEAVE}, PEER, {}, 0},
        {"peer leaves, the SDK refuses", PEER, peerLeave, 0, SDK_FAILED, {LEAVE}, PEER, {}, 0},
        {"host leaves, not chatting", 0, hostLeave, 0, 0, {}, 0, {}, 0},
        {"audio stops, not chatting", 0, audioStop, 0, 0, {}, 0, {}, 0},
        {"peer leaves, not chatting", 0, peerLeave, 0, 0, {}, 0, {}, 0},
    };
    ScopedLanguageFolder language(IniKeys{{L"strStopPrivateVChat", STOP_TEXT}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        // A new controller for each row keeps the chat state of one row out of the next.
        ControllerHarness h(language.LanguagePath());
        h.StartConference(CONF_A, confhost::ReadyText());
        if (row.nPeerBefore != 0) {
            // This enter must succeed, yet it runs before the row's own results are set. The row
            // that follows a refused enter therefore relies on the new harness not carrying over
            // the 1431 set before it.
            h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, row.nPeerBefore);
            // Drops the setup's own enter, notice and report. Otherwise "host leaves" would find
            // four chat calls instead of its two.
            h.ClearLogs();
        }
        vako_sim_set_result("vako_conf_audio_enter_private_chat", row.nEnterResult);
        vako_sim_set_result("vako_conf_audio_leave_private_chat", row.nLeaveResult);
        row.event(h);
        EXPECT_EQ(row.vecCalls, ChatCalls(h));
        EXPECT_EQ(row.nPeerAfter != 0, h.Ctrl().m_bInPrivateChat);
        // Flag and id are checked separately, so a leave that clears the flag but keeps the old id
        // fails.
        EXPECT_EQ(row.nPeerAfter, h.Ctrl().m_nPrivateChatUserID);
        EXPECT_EQ(row.vecReports, Reports(h));
        std::vector<confhost::HostCommand> vecTips =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_SHOW_TIPS);
        // A wrong count ends the whole test, so the rows after it are not run; the EXPECT checks
        // above let the loop go on.
        ASSERT_EQ(row.nTips, vecTips.size());
        if (!vecTips.empty()) {
            EXPECT_EQ(STOP_TEXT, vecTips[0].wstrText);
            EXPECT_EQ(0, vecTips[0].lParam);
        }
    }
}

// The lines of the host's orders name the peer asked for and the peer
// being left.
TEST(PrivateChat, Lines)
{
    ControllerHarness h;
    h.StartConference(CONF_A, confhost::ReadyText());
    // Capturing starts after the conference has started, which keeps the start's own lines out.
    TraceCapture trace;
    h.Send(confhost::AUDIO_CMD_ID_ENTER_PRIVATE_CHAT, PEER);
    h.Send(confhost::AUDIO_CMD_ID_LEAVE_PRIVATE_CHAT);
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::EnterPrivateVoiceChat ==>  userid:9")) << trace.Dump();
    // The leave order carries no user id, so the 9 has to come from the stored peer and must be
    // read before leaving resets it to 0. This text has one blank after the arrow, the enter line
    // two.
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::LeavePrivateVoiceChat ==> userid:9"));
}

// ---- the voice assistant ----

// The request goes to the SDK with the text only when a text and a buffer
// of at least 4 bytes are given, and the buffer receives the SDK's 32-bit
// result; otherwise nothing is asked and nothing written.
TEST(VoiceAssistant, RequestNeedsTextAndBuffer)
{
    struct Case {
        const char* pszName;
        bool bText;
        bool bBuffer;
        unsigned int nLen;
        bool bAsked;
    };
    // Lengths 4 and 3 sit on either side of the limit, the size of one 32-bit result.
    const Case cases[] = {
        {"text and buffer", true, true, 4, true}, {"longer buffer", true, true, 16, true},
        {"short buffer", true, true, 3, false},   {"no buffer", true, false, 4, false},
        {"no text", false, true, 4, false},        {"nothing", false, false, 0, false},
    };
    wchar_t wszText[] = L"hi";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText());
        vako_sim_set_result("vako_conf_audio_request_voice_assistant", -1425);
        // The 77s mark untouched memory. The second element shows that only four bytes are
        // written, even when the given length is 16.
        int32_t nResult[2] = {77, 77};
        h.Send(confhost::AUDIO_CMD_ID_REQUEST_ASSISTANT, c.bText ? reinterpret_cast<WPARAM>(wszText) : 0, 0,
               c.bBuffer ? nResult : nullptr, c.nLen);
        // The whole log is compared without clearing it first, so starting the conference must
        // leave no SDK call in it.
        EXPECT_EQ(c.bAsked ? std::vector<std::string>{"vako_conf_audio_request_voice_assistant(5,\"hi\")"}
                           : std::vector<std::string>{},
                  h.SdkCalls());
        EXPECT_EQ(c.bAsked ? -1425 : 77, nResult[0]);
        EXPECT_EQ(77, nResult[1]);
    }
}

// The release is made whether or not a buffer is given; the result is
// copied only into a buffer of at least 4 bytes.
TEST(VoiceAssistant, ReleaseAlwaysCopiesOnlyIntoAUsableBuffer)
{
    struct Case {
        bool bBuffer;
        unsigned int nLen;
        bool bCopied;
    };
    // The last case has a sufficient length but no buffer: the release must still reach the SDK,
    // with its result dropped.
    const Case cases[] = {{true, 4, true}, {true, 5, true}, {true, 3, false}, {true, 0, false}, {false, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("buffer " + std::to_string(c.bBuffer) + ", length " + std::to_string(c.nLen));
        ControllerHarness h;
        h.StartConference(CONF_A, confhost::ReadyText());
        vako_sim_set_result("vako_conf_audio_release_voice_assistant", 1426);
        int32_t nResult[2] = {77, 77};
        h.Send(confhost::AUDIO_CMD_ID_RELEASE_ASSISTANT, 0, 0, c.bBuffer ? nResult : nullptr, c.nLen);
        EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_release_voice_assistant(5)"}, h.SdkCalls());
        EXPECT_EQ(c.bCopied ? 1426 : 77, nResult[0]);
        EXPECT_EQ(77, nResult[1]);
    }
}

// With the SDK's entry missing both answer 2 without a call.
TEST(VoiceAssistant, MissingEntriesAnswerTwo)
{
    ControllerHarness h;
    h.StartConference(CONF_A, confhost::ReadyText());
    // The table is static and outlives this harness, so both entries are saved here and put back
    // below. Left null, they would make later tests in the same process get 2 as well.
    void* pRequest = CAudioSDK::m_AmblexAPITable.aSlots[SLOT_REQUEST_VOICE_ASSISTANT];
    void* pRelease = CAudioSDK::m_AmblexAPITable.aSlots[SLOT_RELEASE_VOICE_ASSISTANT];
    CAudioSDK::m_AmblexAPITable.aSlots[SLOT_REQUEST_VOICE_ASSISTANT] = nullptr;
    CAudioSDK::m_AmblexAPITable.aSlots[SLOT_RELEASE_VOICE_ASSISTANT] = nullptr;
    wchar_t wszText[] = L"hi";
    int32_t nRequest = 77;
    int32_t nRelease = 77;
    h.Send(confhost::AUDIO_CMD_ID_REQUEST_ASSISTANT, reinterpret_cast<WPARAM>(wszText), 0, &nRequest, sizeof(nRequest));
    h.Send(confhost::AUDIO_CMD_ID_RELEASE_ASSISTANT, 0, 0, &nRelease, sizeof(nRelease));
    // Restored before the checks, so that a check turned into an ASSERT could not return early and
    // leave the entries null.
    CAudioSDK::m_AmblexAPITable.aSlots[SLOT_REQUEST_VOICE_ASSISTANT] = pRequest;
    CAudioSDK::m_AmblexAPITable.aSlots[SLOT_RELEASE_VOICE_ASSISTANT] = pRelease;
    // Both variables started at 77, so a 2 shows that the answer was written to the caller's
    // buffer even though no call was made.
    EXPECT_EQ(2, nRequest);
    EXPECT_EQ(2, nRelease);
    EXPECT_TRUE(h.SdkCalls().empty());
}
