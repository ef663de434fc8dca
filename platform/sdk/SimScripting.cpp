// Scripting exports: tests set up the simulated SDK and read what it saw.
#define VAKO_SIM_BUILD
#include "vako_sim.h"
#include "SimState.h"

#include <algorithm>
#include <cstring>

namespace {

// Guards the two-element arrays: setters ignore another type, and the volume getter answers 0.
bool ValidType(int nType) { return nType == 0 || nType == 1; }

int CopyBytes(const std::vector<uint8_t>& bytes, void* pBuffer, int nSize)
{
    if (pBuffer == nullptr || nSize <= 0)
        return 0;
    size_t n = std::min(bytes.size(), static_cast<size_t>(nSize));
    // The data pointer of an empty vector may be null, which memcpy doesn't allow even for zero
    // bytes.
    if (n > 0)
        memcpy(pBuffer, bytes.data(), n);
    return static_cast<int>(n);
}

void CopyText(const std::string& strText, char* pszBuffer, int nSize)
{
    if (pszBuffer == nullptr || nSize <= 0)
        return;
    // One byte is kept for the terminator: "abcdef" into a buffer of 4 gives "abc", and into a
    // buffer of 1 an empty string.
    size_t n = std::min(strText.size(), static_cast<size_t>(nSize - 1));
    memcpy(pszBuffer, strText.data(), n);
    pszBuffer[n] = '\0';
}

} // namespace

extern "C" {

// Returns the scripted state to its defaults, registered callbacks included, so the component must
// register again before events can reach it. The event thread and the ticket and hold counters
// live on, so old tickets and hold ids are never given out twice.
void __cdecl vako_sim_reset()
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    for (int nType = 0; nType < 2; ++nType) {
        sim.devices[nType].clear();
        sim.nReportedCount[nType] = -1;
        sim.ulVolume[nType] = 0;
        sim.ulLevel[nType] = 0;
        sim.levelRamp[nType] = SimLevelRamp();
    }
    sim.results.clear();
    sim.queuedResults.clear();
    sim.calls.clear();
    sim.callCounts.clear();
    sim.lastParam.clear();
    sim.sentData.clear();
    sim.callbacks.clear();
    sim.holds.clear();
    sim.entryEvents.clear();
    // Queued events will not be delivered now, so their tickets are cleared to let waiters finish.
    // An event already being delivered has left the queue and keeps its ticket until the event
    // thread is done with it.
    for (const SimPostedEvent& posted : sim.postedEvents)
        sim.pendingTickets.erase(posted.nTicket);
    sim.postedEvents.clear();
    // Calls stopped in a held entry compare this number with the one they saved and go on when it
    // differs.
    ++sim.nGeneration;
    sim.changed.notify_all();
}

void __cdecl vako_sim_set_devices(int nType, int nCount, const char* const* ppszNames, const uint32_t* pIds)
{
    if (!ValidType(nType))
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.devices[nType].clear();
    // The list is replaced, not extended. A null array or a count of 0 or less leaves no devices,
    // and a null name becomes an empty one.
    for (int i = 0; i < nCount && ppszNames != nullptr && pIds != nullptr; ++i)
        sim.devices[nType].push_back({ppszNames[i] ? ppszNames[i] : "", pIds[i]});
}

void __cdecl vako_sim_set_reported_count(int nType, int nCount)
{
    if (!ValidType(nType))
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Any negative count goes back to reporting the real number of devices, while 0 reports none
    // even if the list has some.
    sim.nReportedCount[nType] = nCount < 0 ? -1 : nCount;
}

void __cdecl vako_sim_set_result(const char* pszEntry, int32_t nResult)
{
    if (pszEntry == nullptr)
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Stays in force until it is changed or reset, but queued results are used first. A nonzero
    // value also keeps the entry's effect from running.
    sim.results[pszEntry] = nResult;
}

void __cdecl vako_sim_queue_result(const char* pszEntry, int32_t nResult)
{
    if (pszEntry == nullptr)
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Each queued result serves one call. With 5 and 0 queued and a standing result of 7, three
    // calls take 5, 0 and 7, and only the second runs the entry's effect.
    sim.queuedResults[pszEntry].push_back(nResult);
}

void __cdecl vako_sim_set_volume(int nType, uint32_t ulVolume)
{
    if (!ValidType(nType))
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.ulVolume[nType] = ulVolume;
}

uint32_t __cdecl vako_sim_get_volume(int nType)
{
    if (!ValidType(nType))
        return 0;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Reads the same value that the SDK's volume entries set, without adding to the call log.
    return sim.ulVolume[nType];
}

void __cdecl vako_sim_set_level(int nType, uint32_t ulLevel)
{
    if (!ValidType(nType))
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.ulLevel[nType] = ulLevel;
    // Ends a running ramp, which would otherwise move the fixed level after the next query.
    sim.levelRamp[nType] = SimLevelRamp();
}

void __cdecl vako_sim_ramp_level(int nType, uint32_t ulFrom, uint32_t ulTo, uint32_t ulStep)
{
    // Refused arguments leave the current level and ramp as they were. A zero step would never
    // move, and an end below the start would make the unsigned subtraction in AdvanceLevel wrap.
    if (!ValidType(nType) || ulStep == 0 || ulTo < ulFrom)
        return;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    sim.levelRamp[nType] = SimLevelRamp{true, ulFrom, ulTo, ulStep};
    sim.ulLevel[nType] = ulFrom;
}

int __cdecl vako_sim_get_log(char* pszBuffer, int nSize)
{
    std::string strLog;
    {
        SimState& sim = Sim();
        std::lock_guard<std::mutex> lock(sim.mutex);
        for (const SimCallRecord& call : sim.calls)
            strLog += call.strLine + '\n';
    }
    CopyText(strLog, pszBuffer, nSize);
    // Returns the full length without the terminator, even if the text was cut or the buffer is
    // null. A caller can ask with a null buffer first and then allocate one byte more than the
    // answer.
    return static_cast<int>(strLog.size());
}

int __cdecl vako_sim_total_calls()
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Includes calls still stopped on a hold, because they are logged before they stop.
    return static_cast<int>(sim.calls.size());
}

int __cdecl vako_sim_get_call(int nIndex, char* pszLine, int nSize, uint32_t* pConfHandle)
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= sim.calls.size())
        return -1;
    const SimCallRecord& call = sim.calls[nIndex];
    CopyText(call.strLine, pszLine, nSize);
    // Both a missing handle and a handle of 0 are written as 0; the return value, 1 with a handle
    // and 0 without, tells them apart. For a bad index the outputs stay untouched.
    if (pConfHandle != nullptr)
        *pConfHandle = call.bHasHandle ? call.confHandle : 0;
    return call.bHasHandle ? 1 : 0;
}

uint32_t __cdecl vako_sim_get_call_thread(int nIndex)
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= sim.calls.size())
        return 0;
    return sim.calls[nIndex].ulThreadId;
}

int __cdecl vako_sim_call_count(const char* pszEntry)
{
    if (pszEntry == nullptr)
        return 0;
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    auto it = sim.callCounts.find(pszEntry);
    // Counts attempts, whatever result the entry answered.
    return it == sim.callCounts.end() ? 0 : it->second;
}

int __cdecl vako_sim_get_last_param(void* pBuffer, int nSize)
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // Answers the number of bytes copied: 0 before the first successful vako_conf_audio_setparam,
    // otherwise at most 952.
    return CopyBytes(sim.lastParam, pBuffer, nSize);
}

int __cdecl vako_sim_get_last_data(void* pBuffer, int nSize)
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    // An empty payload also answers 0; vako_sim_data_count shows whether a message was sent at
    // all.
    if (sim.sentData.empty())
        return 0;
    return CopyBytes(sim.sentData.back().payload, pBuffer, nSize);
}

int __cdecl vako_sim_data_count()
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    return static_cast<int>(sim.sentData.size());
}

int __cdecl vako_sim_get_data(int nIndex, VakoSimDataMessage* pMessage)
{
    SimState& sim = Sim();
    std::lock_guard<std::mutex> lock(sim.mutex);
    if (pMessage == nullptr || nIndex < 0 || static_cast<size_t>(nIndex) >= sim.sentData.size())
        return -1;
    const SimSentData& sent = sim.sentData[nIndex];
    // Starts at zero so that payloads shorter than four bytes still give a defined value.
    uint8_t value[4] = {0, 0, 0, 0};
    CopyBytes(sent.payload, value, sizeof(value));
    pMessage->confHandle = sent.confHandle;
    pMessage->destUserID = sent.destUserID;
    pMessage->msgType = sent.msgType;
    pMessage->nLength = static_cast<uint32_t>(sent.payload.size());
    // Reads the first four bytes with the lowest first: a payload of 01 02 gives 0x0201, or 513.
    // The top byte is widened to unsigned before the shift, since a value of 0x80 or more would
    // reach the sign bit of an int.
    pMessage->nValue = value[0] | (value[1] << 8) | (value[2] << 16) | (static_cast<uint32_t>(value[3]) << 24);
    return 0;
}

int __cdecl vako_sim_fire_event(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, void* pVoid,
                                int32_t reserved)
{
    // Runs the callback on the calling thread and passes pVoid and reserved through unchanged,
    // with no copy, ticket or hook. The posted events instead carry their own copy of the record
    // and a reserved value of 0.
    SimCallback pfn = nullptr;
    {
        SimState& sim = Sim();
        std::lock_guard<std::mutex> lock(sim.mutex);
        pfn = FindCallback(sim, confHandle);
    }
    if (pfn == nullptr)
        return -1;
    // Called without the lock: the callback may call back into the SDK.
    pfn(confHandle, msgId, param1, param2, pVoid, reserved);
    return 0;
}

} // extern "C"
