// Scripting interface of the simulated conference SDK (vako_conf_sdk.dll).
// Tests and the demo link it to set up devices and results, read the log of
// the calls the component made, and fire events at the registered callback.
#pragma once
#include <cstdint>

#ifdef VAKO_SIM_BUILD
#define VAKO_SIM_API __declspec(dllexport)
#else
#define VAKO_SIM_API __declspec(dllimport)
#endif

extern "C" {
// Forgets every setting, registered callback and logged call.
VAKO_SIM_API void __cdecl vako_sim_reset();
// The devices of a type (0 input, 1 output): UTF-8 names and ids, in
// enumeration order.
VAKO_SIM_API void __cdecl vako_sim_set_devices(int nType, int nCount, const char* const* ppszNames, const uint32_t* pIds);
// The result that the named entry ("vako_conf_audio_open_mic") returns from
// now on; 0 until set.
VAKO_SIM_API void __cdecl vako_sim_set_result(const char* pszEntry, int32_t nResult);
// From now on the count entry of the type answers nCount whatever the number
// of devices (-1: the number of devices again); enumeration still fills only
// as many records as there are devices.
VAKO_SIM_API void __cdecl vako_sim_set_reported_count(int nType, int nCount);
// System volume and current level of a device type.
VAKO_SIM_API void __cdecl vako_sim_set_volume(int nType, uint32_t ulVolume);
VAKO_SIM_API uint32_t __cdecl vako_sim_get_volume(int nType);
VAKO_SIM_API void __cdecl vako_sim_set_level(int nType, uint32_t ulLevel);
// The call log, one line per call: "<entry>(<arg>,<arg>,...)", arguments in
// decimal, texts in double quotes. Copies at most nSize - 1 bytes and a zero;
// returns the length of the whole log.
VAKO_SIM_API int __cdecl vako_sim_get_log(char* pszBuffer, int nSize);
// Calls of one entry logged since the last reset.
VAKO_SIM_API int __cdecl vako_sim_call_count(const char* pszEntry);
// The bytes of the last record handed to vako_conf_audio_setparam; returns
// how many were copied (0 before any call).
VAKO_SIM_API int __cdecl vako_sim_get_last_param(void* pBuffer, int nSize);
// The bytes of the last payload handed to vako_conf_send_data; returns how
// many were copied (0 before any call).
VAKO_SIM_API int __cdecl vako_sim_get_last_data(void* pBuffer, int nSize);
// Calls the callback registered for confHandle (any registered one when
// confHandle has none); 0 when a callback was called, -1 when none exists.
VAKO_SIM_API int __cdecl vako_sim_fire_event(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                             void* pVoid, int32_t reserved);
}
