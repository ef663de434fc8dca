/*
 * Runs the common path of the simulated entries and keeps the process-wide state they share. An
 * entry describes its arguments with SimArgs and hands them to SimCall, which logs the call, waits
 * on a hold, picks a result and may run the entry's effect, all under one mutex. Events armed for
 * the entry are then delivered after the mutex is released. The event thread uses the same
 * delivery function, so both routes find callbacks in the same way.
 */
#include "SimState.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

SimState& Sim()
{
    static SimState* s_pState = new SimState();
    return *s_pState;
}

void SimArgs::Sep()
{
    // An empty string marks the first argument. This works because each kind of argument writes at
    // least one character; even an empty text adds its two quotes.
    if (!m_str.empty())
        m_str += ',';
}

SimArgs& SimArgs::Handle(uint32_t h)
{
    m_bHasHandle = true;
    m_confHandle = h;
    return Num(h);
}

SimArgs& SimArgs::Num(long long n)
{
    Sep();
    m_str += std::to_string(n);
    return *this;
}

SimArgs& SimArgs::Ptr(const void* p)
{
    Sep();
    m_str += std::to_string(reinterpret_cast<uintptr_t>(p));
    return *this;
}

SimArgs& SimArgs::Text(const char* psz)
{
    Sep();
    // A null text is logged as a bare 0, which differs from the text "0" with its quotes.
    if (psz == nullptr) {
        m_str += "0";
        return *this;
    }
    m_str += '"';
    m_str += psz;
    m_str += '"';
    return *this;
}

SimArgs& SimArgs::Real(double d)
{
    Sep();
    char sz[32];
    // Keeps six significant digits and drops trailing zeros, so 1.0 is logged as 1 and the float
    // 0.1 as 0.1.
    snprintf(sz, sizeof(sz), "%g", d);
    m_str += sz;
    return *this;
}

namespace {

// Stops the call while its entry is held by a hold that no other call has
// taken; the lock is held again on return.
void WaitWhileHeld(SimState& sim, std::unique_lock<std::mutex>& lock, const std::string& strEntry)
{
    auto it = sim.holds.find(strEntry);
    // One hold stops one call; a second call of the same entry passes while the first is still
    // stopped.
    if (it == sim.holds.end() || it->second.bHeld)
        return;
    it->second.bHeld = true;
    // The id and generation are saved by value because the map entry may be replaced or erased
    // while the wait has released the lock.
    const unsigned long nHoldId = it->second.nId;
    const unsigned long nGeneration = sim.nGeneration;
    sim.changed.notify_all();
    auto stillHeld = [&] {
        if (sim.nGeneration != nGeneration)
            return false;
        auto itHold = sim.holds.find(strEntry);
        return itHold != sim.holds.end() && itHold->second.nId == nHoldId && !itHold->second.bReleased;
    };
    sim.changed.wait_for(lock, std::chrono::milliseconds(SIM_MAX_HOLD_MS), [&] { return !stillHeld(); });
    // Looked up again, since the earlier iterator may no longer be valid. Only the hold this call
    // stopped on is removed; a newer one armed meanwhile stays for the next call.
    auto itHold = sim.holds.find(strEntry);
    if (itHold != sim.holds.end() && itHold->second.nId == nHoldId)
        sim.holds.erase(itHold);
}

int32_t NextResult(SimState& sim, const std::string& strEntry)
{
    auto itQueue = sim.queuedResults.find(strEntry);
    // A queued 0 is a real answer and hides a standing error for that one call.
    if (itQueue != sim.queuedResults.end() && !itQueue->second.empty()) {
        int32_t nResult = itQueue->second.front();
        itQueue->second.pop_front();
        return nResult;
    }
    auto it = sim.results.find(strEntry);
    return it == sim.results.end() ? 0 : it->second;
}

} // namespace

int32_t SimCall(const char* pszEntry, const SimArgs& args, const std::function<int32_t(SimState&)>& effect)
{
    SimState& sim = Sim();
    const std::string strEntry = pszEntry;
    std::vector<SimEvent> events;
    int32_t nResult = 0;
    {
        std::unique_lock<std::mutex> lock(sim.mutex);
        // Logged and counted before the hold, so a test can already see a call that is stopped.
        sim.calls.push_back(
            {strEntry + '(' + args.Str() + ')', args.HasHandle(), args.ConfHandle(), GetCurrentThreadId()});
        ++sim.callCounts[strEntry];
        WaitWhileHeld(sim, lock, strEntry);
        nResult = NextResult(sim, strEntry);
        // The effect runs with the non-recursive mutex held, so it must not call an entry or a
        // scripting function.
        if (nResult == 0 && effect)
            nResult = effect(sim);
        auto itEvents = sim.entryEvents.find(strEntry);
        if (itEvents != sim.entryEvents.end()) {
            // Taken out under the lock, so each armed event fires once, even when its callback
            // calls the same entry again. They fire whether the call succeeded or failed.
            events.swap(itEvents->second);
            sim.entryEvents.erase(itEvents);
        }
    }
    for (SimEvent& event : events)
        DeliverSimEvent(event);
    return nResult;
}

SimEvent MakeSimEvent(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, const void* pData,
                      int nSize)
{
    SimEvent event = {confHandle, msgId, param1, param2, {}, false};
    // Without data or with a size of 0 or less the event has no record, and the callback gets a
    // null pointer.
    if (pData != nullptr && nSize > 0) {
        const uint8_t* pBytes = static_cast<const uint8_t*>(pData);
        event.record.assign(pBytes, pBytes + nSize);
        event.bHasRecord = true;
    }
    return event;
}

SimCallback FindCallback(const SimState& sim, uint32_t confHandle)
{
    auto it = sim.callbacks.find(confHandle);
    if (it != sim.callbacks.end())
        return it->second;
    // The map is ordered, so the fallback is the callback with the lowest handle.
    return sim.callbacks.empty() ? nullptr : sim.callbacks.begin()->second;
}

bool DeliverSimEvent(SimEvent& event)
{
    SimCallback pfn = nullptr;
    {
        SimState& sim = Sim();
        std::lock_guard<std::mutex> lock(sim.mutex);
        pfn = FindCallback(sim, event.confHandle);
    }
    if (pfn == nullptr)
        return false;
    // Without the lock: the callback may call back into the SDK.
    pfn(event.confHandle, event.msgId, event.param1, event.param2, event.bHasRecord ? event.record.data() : nullptr,
        0);
    return true;
}
