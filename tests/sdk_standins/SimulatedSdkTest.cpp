// The simulated SDK's scripting: per-call results, the call and data logs,
// events on its own thread or from inside an entry, and held calls.
#include "HostContract.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Entry casts a raw address to these types and nothing checks the match, so parameter list and
// calling convention must agree with the DLL's entry. A mismatch compiles and then passes wrong
// arguments.
typedef void(__cdecl* Callback)(uint32_t, uint32_t, uint32_t, uint32_t, void*, int32_t);
typedef int32_t(__cdecl* PFN_Reg)(uint32_t, uint32_t, Callback);
typedef int32_t(__cdecl* PFN_Handle)(uint32_t);
typedef int32_t(__cdecl* PFN_HandleId)(uint32_t, uint32_t);
typedef int32_t(__cdecl* PFN_NoArgs)();
typedef int32_t(__cdecl* PFN_Level)(uint32_t*, int32_t);
typedef int32_t(__cdecl* PFN_SendData)(uint32_t, uint32_t, uint8_t, void*, uint32_t);

template <typename T>
T Entry(const char* pszName)
{
    // GetModuleHandleW finds the DLL without loading it, so the simulator must already be in the
    // process. A misspelled entry name gives a null pointer, which shows up as a crash at the
    // call.
    HMODULE hSdk = GetModuleHandleW(L"vako_conf_sdk.dll");
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hSdk, pszName)));
}

const uint32_t CONF = 5;

// What the callback saw of one event.
struct SeenEvent {
    uint32_t confHandle;
    uint32_t msgId;
    uint32_t param1;
    // Tells an event without a record from one whose record holds 0, since nRecordValue is 0 in
    // both cases.
    bool bHadRecord;
    uint32_t nRecordValue;
    DWORD dwThreadId;
    // The open-mic calls already logged when the callback ran. A value of 1 during the first call
    // shows that the call is logged before its armed events are delivered.
    int nOpenMicCallsBefore;
};

// Guards g_seen, which the callback fills on the simulator's event thread while the test thread
// reads it.
std::mutex g_mutex;
std::vector<SeenEvent> g_seen;
// While set, the callback of event id BLOCKING_EVENT waits for it to clear.
const uint32_t BLOCKING_EVENT = 9999;
// A manual-reset event, made unset for each test. Once set it stays set, so later blocking events
// pass straight through.
HANDLE g_hUnblock = nullptr;

void __cdecl RecordingCallback(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t, void* pVoid, int32_t)
{
    // The wait comes before the lock. A callback blocked while holding g_mutex would also block
    // Seen() on the test thread, and PostedEventsRunInOrderAndAreWaitedForLater calls it at just
    // that moment.
    if (msgId == BLOCKING_EVENT)
        WaitForSingleObject(g_hUnblock, VAKO_SIM_WAIT_DEFAULT);
    uint32_t nValue = 0;
    // Reads four bytes whatever length the event was fired with, so a test that passes a record
    // must make it at least that long.
    if (pVoid != nullptr)
        memcpy(&nValue, pVoid, sizeof(nValue));
    std::lock_guard<std::mutex> lock(g_mutex);
    g_seen.push_back({confHandle, msgId, param1, pVoid != nullptr, nValue, GetCurrentThreadId(),
                      vako_sim_call_count("vako_conf_audio_open_mic")});
}

// Returns a copy made under the lock, so a test can walk the list while the event thread may still
// add to it.
std::vector<SeenEvent> Seen()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_seen;
}

class SimulatedSdk : public ::testing::Test {
protected:
    void SetUp() override
    {
        vako_sim_reset();
        {
            // The lock covers the clearing alone. It is not held across simulator calls, because a
            // callback they run takes the same mutex.
            std::lock_guard<std::mutex> lock(g_mutex);
            g_seen.clear();
        }
        g_hUnblock = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ASSERT_EQ(0, Entry<PFN_Reg>("vako_conf_reg_component_callback")(CONF, 4, RecordingCallback));
    }
    void TearDown() override
    {
        // The order matters: the signal frees a callback still waiting on the event, the reset
        // lets a held call go on and drops queued events, and the handle is closed last because
        // the callback waits on it.
        SetEvent(g_hUnblock);
        vako_sim_reset();
        CloseHandle(g_hUnblock);
    }

    // Static, so that thread lambdas can call it without capturing the fixture. The entry runs on
    // the calling thread.
    static int32_t OpenMic(uint32_t nId = 11) { return Entry<PFN_HandleId>("vako_conf_audio_open_mic")(CONF, nId); }

    static std::string Call(int nIndex, uint32_t& confHandle, int& nKind)
    {
        // Zeroed, so an index without a call yields an empty string instead of stray bytes.
        char szLine[256] = {0};
        nKind = vako_sim_get_call(nIndex, szLine, sizeof(szLine), &confHandle);
        return szLine;
    }
};

TEST_F(SimulatedSdk, QueuedResultsServeOneCallEachBeforeTheEntryResult)
{
    // The fixed result stays until changed, and queued results go ahead of it even though they are
    // added later: the calls give 0, 1416, then 1423 from there on.
    vako_sim_set_result("vako_conf_audio_open_mic", 1423);
    vako_sim_queue_result("vako_conf_audio_open_mic", 0);
    vako_sim_queue_result("vako_conf_audio_open_mic", 1416);
    EXPECT_EQ(0, OpenMic());
    EXPECT_EQ(1416, OpenMic());
    EXPECT_EQ(1423, OpenMic());
    EXPECT_EQ(1423, OpenMic());
    // A queue belongs to its entry only.
    vako_sim_queue_result("vako_conf_audio_close_mic", 3);
    EXPECT_EQ(1423, OpenMic());
    EXPECT_EQ(3, Entry<PFN_Handle>("vako_conf_audio_close_mic")(CONF));
    EXPECT_EQ(0, Entry<PFN_Handle>("vako_conf_audio_close_mic")(CONF));
}

TEST_F(SimulatedSdk, EveryLoggedCallKeepsItsConferenceHandle)
{
    // Reset again, so that the registration made in SetUp cannot count in the totals and indexes
    // below.
    vako_sim_reset();
    Entry<PFN_HandleId>("vako_conf_load_component")(9, 4);
    Entry<PFN_NoArgs>("vako_conf_audio_begin_wizard")();
    uint32_t nLevel = 0;
    Entry<PFN_Level>("vako_conf_audio_get_level")(&nLevel, 0);
    // A call made with conference 0 still has kind 1. The kind is what separates it from an entry
    // without a conference argument, which also reports handle 0 but has kind 0.
    Entry<PFN_Handle>("vako_conf_audio_close_speaker")(0);
    ASSERT_EQ(4, vako_sim_total_calls());

    const struct {
        const char* pszLine;
        int nKind;
        uint32_t confHandle;
    } expected[] = {
        {"vako_conf_load_component(9,4)", 1, 9},
        {"vako_conf_audio_begin_wizard()", 0, 0},
        {nullptr, 0, 0}, // the level entry logs a pointer
        {"vako_conf_audio_close_speaker(0)", 1, 0},
    };
    for (int i = 0; i < 4; ++i) {
        // Start values that differ from the expected ones, so an output left unwritten fails the
        // checks.
        uint32_t confHandle = 12345;
        int nKind = -2;
        std::string strLine = Call(i, confHandle, nKind);
        EXPECT_EQ(expected[i].nKind, nKind) << i;
        EXPECT_EQ(expected[i].confHandle, confHandle) << i;
        if (expected[i].pszLine != nullptr) {
            EXPECT_EQ(expected[i].pszLine, strLine);
        }
    }
    uint32_t confHandle = 0;
    int nKind = 0;
    EXPECT_EQ("", Call(4, confHandle, nKind));
    EXPECT_EQ(-1, nKind);
    // An index out of range answers -1 and needs no output buffers.
    EXPECT_EQ(-1, vako_sim_get_call(-1, nullptr, 0, nullptr));
}

// Each logged call names the thread that made it.
TEST_F(SimulatedSdk, EveryLoggedCallKeepsItsThread)
{
    vako_sim_reset();
    DWORD dwOther = 0;
    Entry<PFN_Handle>("vako_conf_audio_close_mic")(CONF);
    std::thread other([&dwOther] {
        dwOther = GetCurrentThreadId();
        Entry<PFN_Handle>("vako_conf_audio_close_speaker")(CONF);
    });
    // The join fixes the log order, this thread's call at 0 and the other's at 1, and makes
    // dwOther readable without a lock.
    other.join();
    ASSERT_EQ(2, vako_sim_total_calls());
    EXPECT_EQ(GetCurrentThreadId(), vako_sim_get_call_thread(0));
    EXPECT_EQ(dwOther, vako_sim_get_call_thread(1));
    EXPECT_NE(vako_sim_get_call_thread(0), vako_sim_get_call_thread(1));
    // An index outside the log gives 0, which Windows does not use as a thread's id.
    EXPECT_EQ(0u, vako_sim_get_call_thread(2));
    EXPECT_EQ(0u, vako_sim_get_call_thread(-1));
}

// A ramp moves the level of its type at each query and wraps; a fixed level
// stops it; the other type keeps its own.
TEST_F(SimulatedSdk, RampedLevelMovesAtEachQueryAndWraps)
{
    PFN_Level pfnLevel = Entry<PFN_Level>("vako_conf_audio_get_level");
    auto levels = [pfnLevel](int nType, int nQueries) {
        std::vector<uint32_t> vec;
        for (int i = 0; i < nQueries; ++i) {
            // A start value the expected levels do not contain, which shows that the query wrote
            // its output.
            uint32_t nLevel = 0xDEAD;
            EXPECT_EQ(0, pfnLevel(&nLevel, nType));
            vec.push_back(nLevel);
        }
        return vec;
    };
    vako_sim_set_level(1, 7);
    vako_sim_ramp_level(0, 10, 30, 10);
    EXPECT_EQ((std::vector<uint32_t>{10, 20, 30, 10, 20}), levels(0, 5));
    EXPECT_EQ((std::vector<uint32_t>{7, 7}), levels(1, 2));
    // The range need not be a multiple of the step: after 5 and 9 comes 13, which is past 12, so
    // the ramp starts over at 5.
    vako_sim_ramp_level(0, 5, 12, 4);
    EXPECT_EQ((std::vector<uint32_t>{5, 9, 5}), levels(0, 3));
    // A step of 0 or an empty range changes nothing.
    vako_sim_ramp_level(0, 0, 100, 0);
    vako_sim_ramp_level(0, 50, 40, 1);
    // The earlier ramp from 5 to 12 is still running. Its last level was 5, so 9 and 5 follow.
    EXPECT_EQ((std::vector<uint32_t>{9, 5}), levels(0, 2));
    vako_sim_set_level(0, 0x12345);
    EXPECT_EQ((std::vector<uint32_t>{0x12345, 0x12345}), levels(0, 2));
    // At the top of the range: after 0 and 0x80000000 the next sum is 0x100000000, which does not
    // fit 32 bits, and the ramp must be back at 0.
    vako_sim_ramp_level(1, 0, 0xFFFFFFFFu, 0x80000000u);
    EXPECT_EQ((std::vector<uint32_t>{0, 0x80000000u, 0}), levels(1, 3));
    vako_sim_reset();
    EXPECT_EQ((std::vector<uint32_t>{0, 0}), levels(0, 2));
}

TEST_F(SimulatedSdk, EveryAcceptedDataMessageIsLogged)
{
    PFN_SendData pfnSend = Entry<PFN_SendData>("vako_conf_send_data");
    uint32_t nState = 1;
    uint32_t nMax = 4;
    uint16_t nShort = 0x0102;
    EXPECT_EQ(0, pfnSend(CONF, 0, 31, &nState, 4));
    EXPECT_EQ(0, pfnSend(CONF, 77, 2, &nMax, 4));
    // A null body with a length of 4 is refused and leaves no trace in the data log.
    EXPECT_NE(0, pfnSend(CONF, 78, 2, nullptr, 4));
    EXPECT_EQ(0, pfnSend(6, 79, 31, &nShort, 2));
    vako_sim_queue_result("vako_conf_send_data", 3);
    // The scripted failure also keeps the message out of the log, so five sends leave three
    // entries.
    EXPECT_EQ(3, pfnSend(CONF, 80, 31, &nState, 4));

    ASSERT_EQ(3, vako_sim_data_count());
    // The last field is the body read as a number. The two-byte body 0x0102 is widened with zeros.
    const VakoSimDataMessage expected[] = {
        {CONF, 0, 31, 4, 1},
        {CONF, 77, 2, 4, 4},
        {6, 79, 31, 2, 0x0102},
    };
    for (int i = 0; i < 3; ++i) {
        VakoSimDataMessage message = {};
        ASSERT_EQ(0, vako_sim_get_data(i, &message));
        EXPECT_EQ(0, memcmp(&expected[i], &message, sizeof(message))) << i;
    }
    VakoSimDataMessage none = {};
    EXPECT_EQ(-1, vako_sim_get_data(3, &none));
    uint16_t nLast = 0;
    // Answers the length of the last accepted message: the two bytes sent for conference 6, not
    // the four of the failed send after it.
    EXPECT_EQ(2, vako_sim_get_last_data(&nLast, sizeof(nLast)));
    EXPECT_EQ(0x0102, nLast);
    vako_sim_reset();
    EXPECT_EQ(0, vako_sim_data_count());
}

TEST_F(SimulatedSdk, EventsOnTheEventThreadCarryACopyOfTheirRecord)
{
    uint32_t nValue = 124;
    EXPECT_EQ(0,
              vako_sim_fire_event_on_thread(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 7, 0, &nValue,
                                            sizeof(nValue)));
    // Changing the source afterwards must not alter what was delivered, so 124 is still expected
    // below.
    nValue = 0;
    // A null pointer with a length, and below a pointer with length 0, both count as no record:
    // the callback gets null.
    EXPECT_EQ(
        0, vako_sim_fire_event_on_thread(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4, 0, nullptr, 4));
    EXPECT_EQ(
        0,
        vako_sim_fire_event_on_thread(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, 1, &nValue, 0));

    // Read without waiting, which relies on vako_sim_fire_event_on_thread returning after the
    // callback has run.
    std::vector<SeenEvent> seen = Seen();
    ASSERT_EQ(3u, seen.size());
    DWORD dwEventThread = vako_sim_event_thread_id();
    EXPECT_NE(GetCurrentThreadId(), dwEventThread);
    for (const SeenEvent& event : seen)
        EXPECT_EQ(dwEventThread, event.dwThreadId);
    EXPECT_TRUE(seen[0].bHadRecord);
    EXPECT_EQ(124u, seen[0].nRecordValue);
    EXPECT_EQ(7u, seen[0].param1);
    EXPECT_FALSE(seen[1].bHadRecord);
    EXPECT_FALSE(seen[2].bHadRecord);
}

TEST_F(SimulatedSdk, PostedEventsRunInOrderAndAreWaitedForLater)
{
    // Posting returns a ticket above 0 that grows with each post. Waiting on a ticket answers 0
    // when the event is finished, 1 when the time ran out first and -1 for a ticket not handed
    // out.
    int nFirst = vako_sim_post_event(CONF, BLOCKING_EVENT, 1, 0, nullptr, 0);
    int nSecond = vako_sim_post_event(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 2, 0, nullptr, 0);
    ASSERT_GT(nFirst, 0);
    ASSERT_GT(nSecond, nFirst);
    // The first one's callback is still running, the second waits behind it.
    EXPECT_EQ(1, vako_sim_wait_event(nSecond, 50));
    EXPECT_EQ(1, vako_sim_wait_event(nFirst, 0));
    EXPECT_TRUE(Seen().empty());
    SetEvent(g_hUnblock);
    // Events run one after another, so once the second is finished the first is too, and a wait of
    // 0 ms is enough for it.
    EXPECT_EQ(0, vako_sim_wait_event(nSecond, VAKO_SIM_WAIT_DEFAULT));
    EXPECT_EQ(0, vako_sim_wait_event(nFirst, 0));
    std::vector<SeenEvent> seen = Seen();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(BLOCKING_EVENT, seen[0].msgId);
    EXPECT_EQ(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, seen[1].msgId);
    EXPECT_EQ(-1, vako_sim_wait_event(nSecond + 1, 0));
    EXPECT_EQ(-1, vako_sim_wait_event(0, 0));
}

// What the delivery hook of a posted event saw: when it was called, on
// which thread, and how many events the callback had seen by then.
struct HookCalls {
    std::vector<int> vecAfter;
    std::vector<DWORD> vecThreads;
    std::vector<size_t> vecSeen;
};

// Fills the caller's HookCalls on the event thread without a lock. The object must outlive the
// event, and the test may read it only after waiting for the ticket.
void __cdecl RecordingHook(void* pContext, int nAfter)
{
    HookCalls& calls = *static_cast<HookCalls*>(pContext);
    calls.vecAfter.push_back(nAfter);
    calls.vecThreads.push_back(GetCurrentThreadId());
    // Seen() takes g_mutex, which works here because the hook runs outside the callback and its
    // lock.
    calls.vecSeen.push_back(Seen().size());
}

TEST_F(SimulatedSdk, DeliveryHookRunsOnTheEventThreadAroundTheCallback)
{
    HookCalls calls;
    int nTicket = vako_sim_post_event_hooked(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0,
                                             RecordingHook, &calls);
    ASSERT_GT(nTicket, 0);
    ASSERT_EQ(0, vako_sim_wait_event(nTicket, VAKO_SIM_WAIT_DEFAULT));
    // The hook gets 0 before the callback and 1 after it, so the callback's list has grown from no
    // events to one between the two calls.
    EXPECT_EQ((std::vector<int>{0, 1}), calls.vecAfter);
    EXPECT_EQ((std::vector<size_t>{0, 1}), calls.vecSeen);
    const DWORD dwEventThread = vako_sim_event_thread_id();
    EXPECT_EQ((std::vector<DWORD>{dwEventThread, dwEventThread}), calls.vecThreads);
}

TEST_F(SimulatedSdk, WithoutCallbackNothingIsFiredOrPosted)
{
    // The reset drops the callback that SetUp registered.
    vako_sim_reset();
    EXPECT_EQ(-1, vako_sim_fire_event(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
    EXPECT_EQ(-1, vako_sim_fire_event_on_thread(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
    EXPECT_EQ(-1, vako_sim_post_event(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0));
    HookCalls calls;
    EXPECT_EQ(-1,
              vako_sim_post_event_hooked(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0,
                                         RecordingHook, &calls));
    EXPECT_TRUE(Seen().empty());
    EXPECT_TRUE(calls.vecAfter.empty());
}

TEST_F(SimulatedSdk, EventArmedForAnEntryArrivesInsideItsNextCall)
{
    uint32_t nResult = 0;
    // Arming answers 0 and delivers nothing yet. Events armed for the same entry pile up and
    // arrive in the order they were armed.
    ASSERT_EQ(0,
              vako_sim_fire_in_entry("vako_conf_audio_open_mic", CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0,
                                     0, &nResult, 4));
    ASSERT_EQ(0,
              vako_sim_fire_in_entry("vako_conf_audio_open_mic", CONF,
                                     confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, 0, 1, nullptr, 0));
    EXPECT_TRUE(Seen().empty());
    EXPECT_EQ(0, OpenMic());
    std::vector<SeenEvent> seen = Seen();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, seen[0].msgId);
    EXPECT_EQ(confhost::COMPT_MSG_AUDIO_ON_AUDIO_DEVICE_STATUS_CHANGE, seen[1].msgId);
    for (const SeenEvent& event : seen) {
        // Unlike posted events, these run on the thread that calls the entry, before the entry
        // returns.
        EXPECT_EQ(GetCurrentThreadId(), event.dwThreadId);
        EXPECT_EQ(1, event.nOpenMicCallsBefore);
    }
    // Delivered once: the next call brings nothing.
    EXPECT_EQ(0, OpenMic());
    EXPECT_EQ(2u, Seen().size());
}

TEST_F(SimulatedSdk, HeldCallAnswersOnlyWhenReleased)
{
    vako_sim_queue_result("vako_conf_audio_open_mic", 1416);
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    // The hold is armed but no call has reached it, so there is nothing to wait for.
    EXPECT_EQ(-1, vako_sim_wait_held("vako_conf_audio_open_mic", 0));
    std::atomic<bool> bReturned(false);
    // A plain variable is enough, since it is read after the join.
    int32_t nResult = 0;
    std::thread caller([&] {
        nResult = OpenMic();
        bReturned = true;
    });
    // Without this wait the checks below could run before the other thread has entered the call.
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));
    // Logged, and other entries and other threads go on meanwhile.
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_open_mic"));
    EXPECT_EQ(0, Entry<PFN_Handle>("vako_conf_audio_close_mic")(CONF));
    EXPECT_EQ(
        0, vako_sim_fire_event_on_thread(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4, 0, nullptr, 0));
    EXPECT_FALSE(bReturned);
    vako_sim_release_entry("vako_conf_audio_open_mic");
    caller.join();
    // The hold delays the call but does not replace its answer: the queued 1416 still comes out.
    EXPECT_EQ(1416, nResult);
    // The hold served one call.
    EXPECT_EQ(0, OpenMic());
}

TEST_F(SimulatedSdk, HoldTakenBackBeforeItsCallStopsNothing)
{
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    vako_sim_release_entry("vako_conf_audio_open_mic");
    // Runs on the test's own thread, so a hold that survived the release would stop the test here.
    EXPECT_EQ(0, OpenMic());
    EXPECT_EQ(-1, vako_sim_wait_held("vako_conf_audio_open_mic", 0));
}

TEST_F(SimulatedSdk, HoldArmedRightAfterAReleaseHoldsTheNextCall)
{
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    std::thread first([] { OpenMic(); });
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));
    vako_sim_release_entry("vako_conf_audio_open_mic");
    // Armed while the first call may still be on its way out. The new hold must not catch that
    // call again, or the join below would not return.
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    first.join();
    std::atomic<bool> bReturned(false);
    std::thread second([&] {
        OpenMic();
        bReturned = true;
    });
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));
    EXPECT_FALSE(bReturned);
    vako_sim_release_entry("vako_conf_audio_open_mic");
    second.join();
}

TEST_F(SimulatedSdk, ResetLetsAHeldCallGoOnAndDropsWaitingEvents)
{
    vako_sim_hold_entry("vako_conf_audio_open_mic");
    std::thread caller([] { OpenMic(); });
    ASSERT_EQ(0, vako_sim_wait_held("vako_conf_audio_open_mic", VAKO_SIM_WAIT_DEFAULT));
    // Keeps the event thread busy, so that the next event is still in the queue when the reset
    // comes.
    int nBlocked = vako_sim_post_event(CONF, BLOCKING_EVENT, 0, 0, nullptr, 0);
    int nWaiting = vako_sim_post_event(CONF, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0, 0, nullptr, 0);
    vako_sim_reset();
    caller.join();
    // A dropped event counts as finished at once: its ticket answers 0, not 1 or -1.
    EXPECT_EQ(0, vako_sim_wait_event(nWaiting, 0));
    // The reset does not end a callback that is already running, so the blocked one has to be
    // freed here.
    SetEvent(g_hUnblock);
    EXPECT_EQ(0, vako_sim_wait_event(nBlocked, VAKO_SIM_WAIT_DEFAULT));
    for (const SeenEvent& event : Seen())
        EXPECT_NE(confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, event.msgId);
}

} // namespace
