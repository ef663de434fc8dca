// The host stand-in: its command log under concurrent senders, the records
// and texts it copies during a call, the conference manager's answers and
// the attendee's counters.
#include "HostAttendee.h"
#include "HostComMgr.h"
#include "HostConfMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace confhost;

namespace {

// Registers the conference manager before each test, so commands sent to its id reach m_ConfMgr
// and can be answered there.
class HostStandIn : public ::testing::Test {
protected:
    void SetUp() override { m_ComMgr.RegisterComponent(CONF_COM_IID_CONFMGR, &m_ConfMgr); }

    // Sends as the audio component to the conference manager and returns the result of the
    // command.
    int Send(unsigned int nCmdID, WPARAM wParam, LPARAM lParam = 0, void* pData = nullptr,
             unsigned int nDataLen = 0)
    {
        return m_ComMgr.SendComCmd(CONF_COM_IID_AUDIO, CONF_COM_IID_CONFMGR, nCmdID, wParam, lParam, pData, nDataLen);
    }
    // Returns a copy, which stays usable after the snapshot is gone. At least one command must
    // have been logged before, since back() needs an element.
    HostCommand Last() const { return m_ComMgr.CommandsSnapshot().back(); }

    ComMgr m_ComMgr;
    ConfMgrComponent m_ConfMgr;
};

// Two threads send 400 commands each under different ids. A lost or doubly numbered entry would
// show in the size of the log or in the set of sequence numbers.
TEST_F(HostStandIn, TwoThreadsSendingAtOnceAreAllLogged)
{
    const int COUNT = 400;
    // Atomic, since the answer may run on a sender's thread while this one exists beside it.
    std::atomic<int> nAnswered(0);
    // Set for one of the two ids, so the counter must end at 400 and not at 800.
    m_ComMgr.SetAnswer(CONF_COM_IID_CONFMGR, AUDIO_CMD_ID_MIC_STATUS_CHANGED,
                       [&nAnswered](const HostCommand&) { return ++nAnswered; });
    auto sender = [this](unsigned int nCmdID) {
        for (int i = 0; i < COUNT; ++i)
            Send(nCmdID, i);
    };
    std::thread first(sender, AUDIO_CMD_ID_SPEAKER_STATUS);
    std::thread second(sender, AUDIO_CMD_ID_MIC_STATUS_CHANGED);
    // Both threads must finish before the log is read, and before the objects they use go out of
    // scope.
    first.join();
    second.join();

    std::vector<HostCommand> commands = m_ComMgr.CommandsSnapshot();
    ASSERT_EQ(2u * COUNT, commands.size());
    std::set<unsigned long> seqs, threads;
    for (const HostCommand& cmd : commands) {
        // A set drops duplicates, so 800 entries left in it prove that no number was given twice,
        // even across threads.
        seqs.insert(cmd.nSeq);
        threads.insert(cmd.nThreadID);
    }
    EXPECT_EQ(2u * COUNT, seqs.size());
    EXPECT_EQ(2u, threads.size());
    EXPECT_EQ(static_cast<size_t>(COUNT),
              m_ComMgr.CommandsTo(CONF_COM_IID_CONFMGR, AUDIO_CMD_ID_SPEAKER_STATUS).size());
    EXPECT_EQ(COUNT, nAnswered.load());
}

// The records a command points to live only during the call: the log keeps
// copies taken then.
TEST_F(HostStandIn, RecordsArePreservedAfterTheCall)
{
    {
        HostUserAudioStatus status = {1001, 2};
        Send(CONFMGR_CMD_ID_USER_AUDIO_STATUS, reinterpret_cast<WPARAM>(&status), 77);
        // Overwritten after the call: had the log kept the pointer, the checks below would read
        // zeros.
        status = {0, 0};
    }
    HostCommand statusCmd = Last();
    EXPECT_EQ(1001u, statusCmd.UserAudioStatus().nUserID);
    EXPECT_EQ(2u, statusCmd.UserAudioStatus().nStatus);
    EXPECT_EQ(77, statusCmd.lParam);

    // Both ids carry the same record type. They go to the phone component, for which this fixture
    // registers nothing, and are logged all the same.
    for (unsigned int nCmdID : {AUDIO_CMD_ID_NEGOTIATE_RESULT, AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT}) {
        HostNegotiateResult result = {1, 2, 515, 0};
        m_ComMgr.SendComCmd(CONF_COM_IID_AUDIO, CONF_COM_IID_PHONE, nCmdID, reinterpret_cast<WPARAM>(&result), 0, nullptr, 0);
        result = {9, 9, 9, 9};
        HostNegotiateResult copy = Last().NegotiateResult();
        EXPECT_EQ(1u, copy.nResult);
        EXPECT_EQ(2u, copy.nParam2);
        EXPECT_EQ(515u, copy.nReason);
        EXPECT_EQ(0u, copy.nReserved);
    }

    {
        std::wstring wstrTip = L"strNegotiateFaliled text";
        Send(CONFMGR_CMD_ID_SHOW_TIPS, reinterpret_cast<WPARAM>(&wstrTip), 5);
        // The same check for text: the log must hold the string as it was during the call.
        wstrTip = L"changed";
    }
    EXPECT_EQ(L"strNegotiateFaliled text", Last().wstrText);

    // A null pointer leaves nothing to copy.
    Send(CONFMGR_CMD_ID_USER_AUDIO_STATUS, 0, 77);
    // With no record copied, the accessor yields zeros instead of reading past an empty buffer.
    EXPECT_TRUE(Last().vecRecord.empty());
    EXPECT_EQ(0u, Last().UserAudioStatus().nUserID);
}

// A controller that only counts the commands it is given.
class CountingController : public ComponentView {
public:
    unsigned int GetComID() override { return CONF_COM_IID_AUDIO; }
    ComInfo* GetComInfo() override { return nullptr; }
    bool OnComEvent(unsigned int) override { return true; }
    bool OnComEventEx(unsigned int, unsigned int) override { return true; }
    // Returns the running count, so a caller can tell from the result that this very command
    // arrived here.
    int OnComCmd(unsigned int, unsigned int, WPARAM, LPARAM, void*, unsigned int) override { return ++m_nCommands; }
    bool CreateCtrlView(ComCreateInfo*) override { return true; }
    ComCreateInfo* GetComCreateInfo() override { return nullptr; }

    int m_nCommands = 0;
};

// The ids whose records the host reads are commands to the host's side; sent
// to a component's controller, their parameters are the controller's to
// read, so plain numbers there are passed on untouched.
TEST_F(HostStandIn, CommandsToAControllerAreNotReadAsRecords)
{
    // Registered by address while it lives on this test's stack, which is why it is unregistered
    // at the end, before it goes out of scope.
    CountingController controller;
    m_ComMgr.RegisterController(CONF_COM_IID_AUDIO, &controller);
    const unsigned int ids[] = {CONFMGR_CMD_ID_GET_CONFIG_VALUE,   CONFMGR_CMD_ID_USER_AUDIO_STATUS,
                                AUDIO_CMD_ID_NEGOTIATE_RESULT,     AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT,
                                CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE, CONFMGR_CMD_ID_GET_CONF_FLAGS,
                                CONFMGR_CMD_ID_SHOW_TIPS,          CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT};
    for (unsigned int nCmdID : ids) {
        int nResult = m_ComMgr.SendComCmd(CONF_COM_IID_CONFMGR, CONF_COM_IID_AUDIO, nCmdID, 1, 1, nullptr, 4);
        // The result equals the controller's count after the command, so it was passed on once and
        // its answer came back unchanged.
        EXPECT_EQ(controller.m_nCommands, nResult) << nCmdID;
        EXPECT_TRUE(Last().vecRecord.empty()) << nCmdID;
        EXPECT_TRUE(Last().wstrText.empty()) << nCmdID;
    }
    EXPECT_EQ(8, controller.m_nCommands);
    m_ComMgr.Unregister(CONF_COM_IID_AUDIO);
}

// A query without a configured answer must leave the asker's variable alone, so the asker's own
// preset acts as the default.
TEST_F(HostStandIn, QueriesAreAnsweredOnlyWithTheValuesGiven)
{
    int nFlags = 0;
    int nPreVoice = 0;
    // Starts at a value other than 0 so that the configured answer 0 below can be told from no
    // answer at all.
    int nVorlo = 8;
    std::wstring wstrText;
    // The order of these four queries fixes the indexes 0 to 3 used on the log further down.
    auto askAll = [&] {
        Send(CONFMGR_CMD_ID_GET_CONF_FLAGS, reinterpret_cast<WPARAM>(&nFlags));
        Send(CONFMGR_CMD_ID_GET_PRE_VOICE_TYPE, reinterpret_cast<WPARAM>(&nPreVoice));
        Send(CONFMGR_CMD_ID_GET_CONFIG_VALUE, reinterpret_cast<WPARAM>(L"VorloLVC"), 0, &nVorlo, 4);
        Send(CONFMGR_CMD_ID_GET_AUDIO_PARAM_TEXT, 0, reinterpret_cast<LPARAM>(&wstrText));
    };
    askAll();
    EXPECT_EQ(0, nFlags);
    EXPECT_EQ(0, nPreVoice);
    EXPECT_EQ(8, nVorlo);
    EXPECT_EQ(L"", wstrText);

    m_ConfMgr.AnswerConfFlags(0x40);
    m_ConfMgr.AnswerPreVoiceType(3);
    m_ConfMgr.AnswerConfigValue(L"VorloLVC", 0);
    m_ConfMgr.AnswerConfigValue(L"speak_interval", 30);
    m_ConfMgr.AnswerAudioParamText(L"host text \u4e2d");
    // Drops the unanswered round, so the log holds just the second one.
    m_ComMgr.ClearCommands();
    askAll();
    EXPECT_EQ(0x40, nFlags);
    EXPECT_EQ(3, nPreVoice);
    EXPECT_EQ(0, nVorlo);
    EXPECT_EQ(L"host text \u4e2d", wstrText);

    // The log holds the presets found before the answer and the texts.
    std::vector<HostCommand> commands = m_ComMgr.CommandsSnapshot();
    ASSERT_EQ(4u, commands.size());
    EXPECT_EQ(0, commands[0].PresetValue());
    EXPECT_EQ(0, commands[1].PresetValue());
    // The log keeps 8, the value from before the answer, although the variable itself is 0 by now.
    EXPECT_EQ(8, commands[2].PresetValue());
    EXPECT_EQ(L"VorloLVC", commands[2].wstrText);
    EXPECT_EQ(L"host text \u4e2d", commands[3].wstrText);
    // The text query passes no number to preset, which reads as -1.
    EXPECT_EQ(-1, commands[3].PresetValue());

    int nInterval = 0;
    Send(CONFMGR_CMD_ID_GET_CONFIG_VALUE, reinterpret_cast<WPARAM>(L"speak_interval"), 0, &nInterval, 4);
    EXPECT_EQ(30, nInterval);
    // A short buffer is not written.
    int nShort = 5;
    // The length says 2 bytes where an int needs 4, so the answer is withheld as a whole and 5
    // remains.
    Send(CONFMGR_CMD_ID_GET_CONFIG_VALUE, reinterpret_cast<WPARAM>(L"speak_interval"), 0, &nShort, 2);
    EXPECT_EQ(5, nShort);

    // Withdraws the answers given above: the flags query leaves 1 in place where it wrote 0x40
    // before.
    m_ConfMgr.AnswerNothing();
    nFlags = 1;
    Send(CONFMGR_CMD_ID_GET_CONF_FLAGS, reinterpret_cast<WPARAM>(&nFlags));
    EXPECT_EQ(1, nFlags);
    EXPECT_EQ(1, Last().PresetValue());
}

// The source is asked once for each command, so the stamps run 40, 41; without a source the stamp
// is 0. Sequence numbers do not depend on it.
TEST_F(HostStandIn, CommandsCarryTheStampOfTheirArrival)
{
    unsigned long nClock = 40;
    m_ComMgr.SetStampSource([&nClock] { return nClock++; });
    Send(AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0);
    Send(AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0);
    // The source refers to the local nClock, so it is removed while that variable still exists.
    m_ComMgr.SetStampSource(nullptr);
    Send(AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0);
    std::vector<HostCommand> commands = m_ComMgr.CommandsSnapshot();
    ASSERT_EQ(3u, commands.size());
    EXPECT_EQ(40u, commands[0].nStamp);
    EXPECT_EQ(41u, commands[1].nStamp);
    EXPECT_EQ(0u, commands[2].nStamp);
    EXPECT_LT(commands[0].nSeq, commands[1].nSeq);
}

// Each query made through the interface adds to its own counter, whatever it answers.
TEST(HostAttendeeStandIn, RoleQueriesAreCounted)
{
    AttendeeMgr mgr;
    IAttendee* pNative = mgr.GetNative();
    ASSERT_NE(nullptr, pNative);
    mgr.m_Native.m_bPresenter = true;
    EXPECT_FALSE(pNative->IsHost());
    EXPECT_TRUE(pNative->IsPresenter());
    EXPECT_TRUE(pNative->IsPresenter());
    EXPECT_EQ(1, mgr.m_Native.m_nIsHostCalls.load());
    EXPECT_EQ(2, mgr.m_Native.m_nIsPresenterCalls.load());
    // GetNative now returns null, but the call still counts, which makes it 2 together with the
    // one at the top.
    mgr.m_bNativeKnown = false;
    EXPECT_EQ(nullptr, mgr.GetNative());
    EXPECT_EQ(2, mgr.m_nGetNativeCalls.load());
}

} // namespace
