// Shared state of the simulated conference SDK: scripted devices, results,
// volumes and levels, registered callbacks, the log of every call, held
// calls and the events waiting to be delivered.
#pragma once
#include "AudioSDKTypesSim.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct SimDevice {
    std::string strName; // UTF-8
    uint32_t uiId;
};

struct SimCallRecord {
    std::string strLine; // "<entry>(<args>)"
    bool bHasHandle;
    uint32_t confHandle;
    uint32_t ulThreadId; // the thread that called the entry
};

// A level that moves: each query of the type answers the next value, from
// ulFrom up to ulTo by ulStep, then from ulFrom again.
struct SimLevelRamp {
    bool bOn = false;
    uint32_t ulFrom = 0;
    uint32_t ulTo = 0;
    uint32_t ulStep = 0;
};

struct SimSentData {
    uint32_t confHandle;
    uint32_t destUserID;
    uint8_t msgType;
    std::vector<uint8_t> payload;
};

// An event to deliver: the callback is looked up when it is delivered.
struct SimEvent {
    uint32_t confHandle;
    uint32_t msgId;
    uint32_t param1;
    uint32_t param2;
    std::vector<uint8_t> record;
    bool bHasRecord;
};

// A call that stops inside its entry until the test lets it go on.
struct SimHold {
    unsigned long nId = 0;  // tells a hold from a later one of the same entry
    bool bHeld = false;     // a call has stopped on it
    bool bReleased = false; // the test let it go on
};

// Called around a posted event's delivery (VakoSimDeliveryHook).
typedef void(__cdecl* SimDeliveryHook)(void* pContext, int nAfter);

struct SimPostedEvent {
    int nTicket;
    SimEvent event;
    SimDeliveryHook pfnHook; // null: none
    void* pHookContext;
};

struct SimState {
    std::mutex mutex;
    // Signalled on every change that a waiting function may wait for.
    std::condition_variable changed;
    // Raised by a reset, so that held calls and waits see it.
    unsigned long nGeneration = 0;

    std::vector<SimDevice> devices[2];
    int nReportedCount[2] = {-1, -1}; // -1: the count entries answer the number of devices
    std::map<std::string, int32_t> results;
    std::map<std::string, std::deque<int32_t>> queuedResults;
    uint32_t ulVolume[2] = {0, 0};
    uint32_t ulLevel[2] = {0, 0};
    SimLevelRamp levelRamp[2];
    std::vector<SimCallRecord> calls;
    std::map<std::string, int> callCounts;
    std::vector<uint8_t> lastParam;
    std::vector<SimSentData> sentData;
    std::map<uint32_t, SimCallback> callbacks;

    std::map<std::string, SimHold> holds;
    unsigned long nLastHoldId = 0;
    std::map<std::string, std::vector<SimEvent>> entryEvents;

    std::deque<SimPostedEvent> postedEvents;
    std::set<int> pendingTickets; // posted and not yet returned
    int nLastTicket = 0;
    bool bEventThreadStarted = false;
    uint32_t ulEventThreadId = 0;
};

// The one state of the process. It is never destroyed, so that the event
// thread may still wait on it while the process ends.
SimState& Sim();

// Builds the argument list of one logged call: decimal numbers, pointers
// as their decimal address, texts in double quotes.
class SimArgs {
public:
    // The conference handle, logged as a number and kept with the call.
    SimArgs& Handle(uint32_t h);
    SimArgs& Num(long long n);
    SimArgs& Ptr(const void* p);
    SimArgs& Text(const char* psz);
    SimArgs& Real(double d);
    const std::string& Str() const { return m_str; }
    bool HasHandle() const { return m_bHasHandle; }
    uint32_t ConfHandle() const { return m_confHandle; }

private:
    void Sep();
    std::string m_str;
    bool m_bHasHandle = false;
    uint32_t m_confHandle = 0;
};

// Logs the call, stops while the entry is held, then takes the entry's
// scripted result; only when that is 0 does the entry's effect run (under
// the state's lock), and its value is returned instead. Events armed for the
// entry are delivered last, without the lock, before the result is returned.
int32_t SimCall(const char* pszEntry, const SimArgs& args, const std::function<int32_t(SimState&)>& effect = nullptr);

// Makes an event with a copy of nSize bytes at pData as its record.
SimEvent MakeSimEvent(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, const void* pData,
                      int nSize);
// The callback for an event of confHandle: its own, else any registered
// one, else null. Called with the state's lock held.
SimCallback FindCallback(const SimState& sim, uint32_t confHandle);
// Calls the callback for the event on the calling thread; false when no
// callback is registered. Called without the lock.
bool DeliverSimEvent(SimEvent& event);

// The result code the simulation answers for a null out-pointer or an
// unknown device type.
const int32_t SIM_NULL_POINT = 4;
const int32_t SIM_PARAM_WRONG = 1406;
// Largest payload vako_conf_send_data accepts.
const uint32_t SIM_MAX_DATA_SIZE = 4096;
// The longest time a call stays held when nobody lets it go on, in ms.
const unsigned long SIM_MAX_HOLD_MS = 60000;
