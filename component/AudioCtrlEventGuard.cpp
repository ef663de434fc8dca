#include "AudioCtrlEventGuard.h"

#include "AudioCtrl.h"
#include "ConfTrace.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Long enough for any handler, short enough not to hang the host.
const std::chrono::milliseconds EVENT_LEAVE_TIMEOUT(3000);

std::mutex s_lock;
std::condition_variable s_eventsLeft;
int s_nEventsInFlight = 0;
std::vector<CAudioCtrl*> s_vecPendingDeletes;
thread_local int t_nCallbackDepth = 0;

// A controller withdrawn late (its deletion deferred to the end of an
// event) must not take away a newer controller made meanwhile.
void ClearGlobalIfItIs(CAudioCtrl* pCtrl)
{
    if (g_AudioCtrl == pCtrl)
        g_AudioCtrl = nullptr;
}

} // namespace

CAudioCtrl* g_AudioCtrl = nullptr;

void CAudioCtrlEventGuard::Publish(CAudioCtrl* pCtrl)
{
    std::lock_guard<std::mutex> lock(s_lock);
    g_AudioCtrl = pCtrl;
}

void CAudioCtrlEventGuard::Unpublish(CAudioCtrl* pCtrl)
{
    std::lock_guard<std::mutex> lock(s_lock);
    ClearGlobalIfItIs(pCtrl);
    s_vecPendingDeletes.erase(std::remove(s_vecPendingDeletes.begin(), s_vecPendingDeletes.end(), pCtrl),
                              s_vecPendingDeletes.end());
}

CAudioCtrlEventGuard::Event::Event()
{
    ++t_nCallbackDepth;
    std::lock_guard<std::mutex> lock(s_lock);
    ++s_nEventsInFlight;
    m_pCtrl = g_AudioCtrl;
}

// The last event to leave completes a deletion that waited for it.
CAudioCtrlEventGuard::Event::~Event()
{
    std::vector<CAudioCtrl*> vecDeletes;
    {
        std::lock_guard<std::mutex> lock(s_lock);
        if (--s_nEventsInFlight == 0) {
            vecDeletes.swap(s_vecPendingDeletes);
            s_eventsLeft.notify_all();
        }
    }
    for (CAudioCtrl* pCtrl : vecDeletes)
        delete pCtrl;
    --t_nCallbackDepth;
}

bool CAudioCtrlEventGuard::InsideCallback()
{
    return t_nCallbackDepth > 0;
}

CAudioCtrlEventGuard::Withdrawal CAudioCtrlEventGuard::Withdraw(CAudioCtrl* pCtrl)
{
    std::unique_lock<std::mutex> lock(s_lock);
    ClearGlobalIfItIs(pCtrl);
    if (InsideCallback()) {
        s_vecPendingDeletes.push_back(pCtrl);
        return DELETE_DEFERRED;
    }
    if (s_nEventsInFlight == 0)
        return WITHDRAWN;
    TRACE_INF("CAudioCtrlEventGuard::Withdraw ==> waiting for SDK events in flight: " << s_nEventsInFlight);
    if (s_eventsLeft.wait_for(lock, EVENT_LEAVE_TIMEOUT, [] { return s_nEventsInFlight == 0; }))
        return WITHDRAWN;
    TRACE_ERR("CAudioCtrlEventGuard::Withdraw ==> SDK events still in flight: " << s_nEventsInFlight
              << ", the controller stays allocated");
    return STILL_IN_USE;
}
