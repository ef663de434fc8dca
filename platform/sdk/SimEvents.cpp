// Scripting exports for events and held calls: the SDK's own event thread,
// events delivered from inside an entry, and entries that stop mid-call.
#define VAKO_SIM_BUILD
#include "vako_sim.h"
#include "SimState.h"

#include <windows.h>

#include <chrono>
#include <thread>

namespace {

// Delivers posted events one at a time, for the life of the process. It has
// no message loop, like the real SDK's callback thread.
void EventThreadMain()
{
    SimState& sim = Sim();
    std::unique_lock<std::mutex> lock(sim.mutex);
    // Set under the lock and then signalled, because StartEventThread waits for a nonzero id
    // before it goes on.
    sim.ulEventThreadId = GetCurrentThreadId();
    sim.changed.notify_all();
    for (;;) {
        sim.changed.wait(lock, [&] { return !sim.postedEvents.empty(); });
        // The event leaves the queue before the lock is dropped, so a reset during delivery can't
        // destroy it.
        SimPostedEvent posted = std::move(sim.postedEvents.front());
        sim.postedEvents.pop_front();
        // The hooks and the callback run without the lock, since they may call entries or
        // scripting functions that take the same mutex.
        lock.unlock();
        if (posted.pfnHook != nullptr)
            posted.pfnHook(posted.pHookContext, 0);
        DeliverSimEvent(posted.event);
        if (posted.pfnHook != nullptr)
            posted.pfnHook(posted.pHookContext, 1);
        lock.lock();
        // The ticket goes only after the second hook has returned, so a finished wait means that
        // the callback and both hooks are done.
        sim.pendingTickets.erase(posted.nTicket);
        sim.changed.notify_all();
    }
}

void StartEventThread(SimState& sim, std::unique_lock<std::mutex>& lock)
{
    // The flag is read and set under the lock, so concurrent first callers start one thread
    // between them.
    if (!sim.bEventThreadStarted) {
        sim.bEventThreadStarted = true;
        std::thread(EventThreadMain).detach();
    }
    // Waiting releases the lock, which the new thread needs before it can publish its id. Zero can
    // mean "not yet" because Windows gives no thread the id 0.
    sim.changed.wait(lock, [&] { return sim.ulEventThreadId != 0; });
}

template <typename Predicate>
bool WaitFor(SimState& sim, std::unique_lock<std::mutex>& lock, uint32_t ulTimeoutMs, Predicate done)
{
    // Needs the lock held on entry and holds it again on return. The result is the predicate's
    // last value, so a condition met right at the timeout still counts as met.
    return sim.changed.wait_for(lock, std::chrono::milliseconds(ulTimeoutMs), done);
}

} // namespace

extern "C" {

int __cdecl vako_sim_post_event_hooked(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                       const void* pData, int nSize, VakoSimDeliveryHook pfnHook, void* pContext)
{
    SimState& sim = Sim();
    std::unique_lock<std::mutex> lock(sim.mutex);
    // Refuses the post when no callback is registered at all. The lookup is repeated at delivery,
    // so the callback that runs is the one registered then.
    if (FindCallback(sim, confHandle) == nullptr)
        return -1;
    StartEventThread(sim, lock);
    // Tickets count up from 1, which leaves zero and negative values free for errors.
    int nTicket = ++sim.nLastTicket;
    sim.pendingTickets.insert(nTicket);
    sim.postedEvents.push_back(
        {nTicket, MakeSimEvent(confHandle, msgId, param1, param2, pData, nSize), pfnHook, pContext});
    sim.changed.notify_all();
    return nTicket;
}

int __cdecl vako_sim_post_event(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                const void* pData, int nSize)
{
    return vako_sim_post_event_hooked(confHandle, msgId, param1, param2, pData, nSize, nullptr, nullptr);
}

int __cdecl vako_sim_wait_event(int nTicket, uint32_t ulTimeoutMs)
{
    SimState& sim = Sim();
    std::unique_lock<std::mutex> lock(sim.mutex);
    // Answers -1 for a ticket that was never issued, 0 once it is no longer pending and 1 on
    // timeout. A ticket whose queued event was dropped by a reset also answers 0.
    if (nTicket <= 0 || nTicket > sim.nLastTicket)
        return -1;
    bool bDone = WaitFor(sim, lock, ulTimeoutMs, [&] { return sim.pendingTickets.count(nTicket) == 0; });
    return bDone ? 0 : 1;
}

int __cdecl vako_sim_fire_event_on_thread(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                          const void* pData, int nSize)
{
    int nTicket = vako_sim_post_event(confHandle, msgId, param1, param2, pData, nSize);
    if (nTicket < 0)
        return -1;
    // Don't call this from a callback on the event thread: the ticket stays pending until that
    // callback returns, so the wait could only time out.
    return vako_sim_wait_event(nTicket, VAKO_SIM_WAIT_DEFAULT);
}

uint32_t __cdecl vako_sim_event_thread_id()
{
    SimState& sim = Sim();
    std::unique_lock<std::mutex> lock(sim.mutex);
    StartEventThread(sim, lock);
    return sim.ulEventThreadId;
}

int __cdecl vako_sim_fire_in_entry(const char* pszEntry, uint32_t confHandle, uint32_t msgId, uint32_t param1,
                                   uint32_t param2, const void* pData, int nSize)
{
    if (pszEntry == nullptr)
        return -1;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Armed events add up in order and are all delivered by the next call of the entry, on the
    // calling thread. No callback is needed yet; if there is none at delivery, the event is
    // dropped silently.
    sim.entryEvents[pszEntry].push_back(MakeSimEvent(confHandle, msgId, param1, param2, pData, nSize));
    return 0;
}

void __cdecl vako_sim_hold_entry(const char* pszEntry)
{
    if (pszEntry == nullptr)
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    SimHold hold;
    // A fresh id replaces any earlier hold of the entry. A call stopped on the old one sees the id
    // change and goes on, which is why waiters are signalled.
    hold.nId = ++sim.nLastHoldId;
    sim.holds[pszEntry] = hold;
    sim.changed.notify_all();
}

int __cdecl vako_sim_wait_held(const char* pszEntry, uint32_t ulTimeoutMs)
{
    if (pszEntry == nullptr)
        return -1;
    SimState& sim = Sim();
    std::unique_lock<std::mutex> lock(sim.mutex);
    const std::string strEntry = pszEntry;
    // The hold needn't exist yet when the wait begins; it is looked up afresh at each wake-up.
    bool bHeld = WaitFor(sim, lock, ulTimeoutMs, [&] {
        auto it = sim.holds.find(strEntry);
        return it != sim.holds.end() && it->second.bHeld && !it->second.bReleased;
    });
    return bHeld ? 0 : -1;
}

void __cdecl vako_sim_release_entry(const char* pszEntry)
{
    if (pszEntry == nullptr)
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    auto it = sim.holds.find(pszEntry);
    if (it == sim.holds.end())
        return;
    // A stopped call is only flagged, and removes the hold itself when it wakes. If no call has
    // stopped yet, the hold is removed here and the next call runs straight through.
    if (it->second.bHeld)
        it->second.bReleased = true;
    else
        sim.holds.erase(it);
    sim.changed.notify_all();
}

} // extern "C"
