// Scripting interface of the simulated conference SDK (vako_conf_sdk.dll).
// Tests and the demo link it to set up devices and results, read the log of
// the calls the component made, and fire events at the registered callback.
// Every function may be called from any thread, also while another thread is
// inside an SDK entry or inside the callback.
//
// The simulation never fires an event by itself: the open-microphone result
// in particular comes only when a test fires it, so that an order or
// another event can come between vako_conf_audio_open_mic and its result.
#pragma once
#include <cstdint>

#ifdef VAKO_SIM_BUILD
#define VAKO_SIM_API __declspec(dllexport)
#else
#define VAKO_SIM_API __declspec(dllimport)
#endif

// The longest time the waiting functions below wait when told to wait with
// VAKO_SIM_WAIT_DEFAULT, in ms.
#define VAKO_SIM_WAIT_DEFAULT 10000u

// One message handed to vako_conf_send_data and accepted by it.
struct VakoSimDataMessage {
    uint32_t confHandle;
    uint32_t destUserID;
    uint32_t msgType;  // the 8-bit type, widened
    uint32_t nLength;  // the payload length the caller gave
    uint32_t nValue;   // the first 4 payload bytes, little-endian (missing bytes 0)
};

extern "C" {
// Forgets every setting, registered callback, logged call and sent message,
// lets a held call go on, and drops events posted but not yet started.
VAKO_SIM_API void __cdecl vako_sim_reset();
// The devices of a type (0 input, 1 output): UTF-8 names and ids, in
// enumeration order.
VAKO_SIM_API void __cdecl vako_sim_set_devices(int nType, int nCount, const char* const* ppszNames, const uint32_t* pIds);
// The result that the named entry ("vako_conf_audio_open_mic") returns from
// now on; 0 until set.
VAKO_SIM_API void __cdecl vako_sim_set_result(const char* pszEntry, int32_t nResult);
// Queues a result for one call of the entry: each call takes the oldest
// queued result; when the queue is empty, the result of vako_sim_set_result.
VAKO_SIM_API void __cdecl vako_sim_queue_result(const char* pszEntry, int32_t nResult);
// From now on the count entry of the type answers nCount whatever the number
// of devices (-1: the number of devices again); enumeration still fills only
// as many records as there are devices.
VAKO_SIM_API void __cdecl vako_sim_set_reported_count(int nType, int nCount);
// System volume and current level of a device type.
VAKO_SIM_API void __cdecl vako_sim_set_volume(int nType, uint32_t ulVolume);
VAKO_SIM_API uint32_t __cdecl vako_sim_get_volume(int nType);
// A fixed level; it stops a ramp of that type.
VAKO_SIM_API void __cdecl vako_sim_set_level(int nType, uint32_t ulLevel);
// A moving level of a type: the next query answers ulFrom, each one after it
// ulStep more, and after the last value not above ulTo ulFrom again. Ignored
// for a step of 0 or an empty range.
VAKO_SIM_API void __cdecl vako_sim_ramp_level(int nType, uint32_t ulFrom, uint32_t ulTo, uint32_t ulStep);

// ---- what the component called ----
// The call log, one line per call: "<entry>(<arg>,<arg>,...)", arguments in
// decimal, texts in double quotes; an entry that takes a conference handle
// has it as its first argument. Copies at most nSize - 1 bytes and a zero;
// returns the length of the whole log.
VAKO_SIM_API int __cdecl vako_sim_get_log(char* pszBuffer, int nSize);
// Calls of one entry logged since the last reset.
VAKO_SIM_API int __cdecl vako_sim_call_count(const char* pszEntry);
// Calls of all entries logged since the last reset.
VAKO_SIM_API int __cdecl vako_sim_total_calls();
// Call nIndex of the log (0 the first): its line without the line break
// (at most nSize - 1 bytes and a zero), and its conference handle through
// pConfHandle (0 for an entry that takes none). 1 when the entry takes a
// conference handle, 0 when it takes none, -1 when there is no such call.
VAKO_SIM_API int __cdecl vako_sim_get_call(int nIndex, char* pszLine, int nSize, uint32_t* pConfHandle);
// The id of the thread that made call nIndex; 0 when there is no such call.
VAKO_SIM_API uint32_t __cdecl vako_sim_get_call_thread(int nIndex);
// The bytes of the last record handed to vako_conf_audio_setparam; returns
// how many were copied (0 before any call).
VAKO_SIM_API int __cdecl vako_sim_get_last_param(void* pBuffer, int nSize);
// The bytes of the last payload handed to vako_conf_send_data; returns how
// many were copied (0 before any call).
VAKO_SIM_API int __cdecl vako_sim_get_last_data(void* pBuffer, int nSize);
// Messages accepted by vako_conf_send_data since the last reset, in order.
VAKO_SIM_API int __cdecl vako_sim_data_count();
// Message nIndex (0 the first); 0 when copied, -1 when there is none.
VAKO_SIM_API int __cdecl vako_sim_get_data(int nIndex, VakoSimDataMessage* pMessage);

// ---- events ----
// In every form below, the callback is the one registered for confHandle,
// or any registered one when confHandle has none. pData and nSize give the
// event's record: the simulation copies it, and the callback's pVoid points
// to that copy (null when pData is null or nSize is 0 or less).

// Calls the callback on the calling thread with pVoid as given, unchanged;
// 0 when a callback was called, -1 when none exists.
VAKO_SIM_API int __cdecl vako_sim_fire_event(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                             void* pVoid, int32_t reserved);
// Calls the callback on the SDK's own event thread, which has no message
// loop, and waits until it has returned. 0 when it returned, -1 when no
// callback exists, 1 when it had not returned after VAKO_SIM_WAIT_DEFAULT.
VAKO_SIM_API int __cdecl vako_sim_fire_event_on_thread(uint32_t confHandle, uint32_t msgId, uint32_t param1,
                                                       uint32_t param2, const void* pData, int nSize);
// The same without waiting: the event is queued for the event thread, which
// delivers queued events one at a time, in order. Returns a ticket for
// vako_sim_wait_event (above 0), or -1 when no callback exists.
VAKO_SIM_API int __cdecl vako_sim_post_event(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                             const void* pData, int nSize);
// A function of the poster's that the event thread calls just before it
// delivers a posted event (nAfter 0) and once the callback has returned
// (nAfter 1), for instance to make the delivery meet another thread's call.
typedef void(__cdecl* VakoSimDeliveryHook)(void* pContext, int nAfter);
// vako_sim_post_event, with the hook called around this event's delivery.
VAKO_SIM_API int __cdecl vako_sim_post_event_hooked(uint32_t confHandle, uint32_t msgId, uint32_t param1,
                                                    uint32_t param2, const void* pData, int nSize,
                                                    VakoSimDeliveryHook pfnHook, void* pContext);
// Waits until the callback of a posted event has returned: 0 when it has
// (or was dropped by a reset), 1 when it still runs or waits after
// ulTimeoutMs, -1 for an unknown ticket.
VAKO_SIM_API int __cdecl vako_sim_wait_event(int nTicket, uint32_t ulTimeoutMs);
// Thread id of the event thread (started on first use).
VAKO_SIM_API uint32_t __cdecl vako_sim_event_thread_id();
// At the next call of the entry, once its result is known and before it
// returns, the event is delivered to the callback on the thread that called
// the entry (as an SDK that reports from inside a call). Events armed for one
// entry are all delivered at that call, in the order armed. 0 when armed.
VAKO_SIM_API int __cdecl vako_sim_fire_in_entry(const char* pszEntry, uint32_t confHandle, uint32_t msgId,
                                                uint32_t param1, uint32_t param2, const void* pData, int nSize);

// ---- holding a call ----
// The next call of the entry is logged and then stops, before it answers,
// until vako_sim_release_entry (or a reset) lets it go on.
VAKO_SIM_API void __cdecl vako_sim_hold_entry(const char* pszEntry);
// Waits until a call of the entry is being held: 0 when it is, -1 when none
// was held within ulTimeoutMs.
VAKO_SIM_API int __cdecl vako_sim_wait_held(const char* pszEntry, uint32_t ulTimeoutMs);
// Lets the held call of the entry go on; a hold whose call has not come yet
// is taken back.
VAKO_SIM_API void __cdecl vako_sim_release_entry(const char* pszEntry);
}
