// The conference SDK's 32 C entries, answering from the scripted state.
#include "SimState.h"

#include <algorithm>
#include <cstring>

// The entry bodies pass __func__ on, so a function's exact name is the key under which its calls
// are logged, counted, scripted and held. Renaming an entry breaks the scripts that name it.
#define SIM_ENTRY extern "C" int32_t __cdecl

namespace {

// Type 0 is the microphone or input side and 1 the speaker or output side; the number indexes the
// two-element arrays of SimState.
bool ValidType(int nType) { return nType == 0 || nType == 1; }

uint32_t DeviceCount(const SimState& sim, int nType)
{
    // A scripted count wins over the real list, and 0 is a valid scripted count. With two devices
    // and a scripted 5, the count entry answers 5 while enumeration still fills two records.
    if (sim.nReportedCount[nType] >= 0)
        return static_cast<uint32_t>(sim.nReportedCount[nType]);
    return static_cast<uint32_t>(sim.devices[nType].size());
}

int32_t WriteCount(const char* pszEntry, uint32_t h, uint32_t* pCount, int nType)
{
    // The null check sits inside the effect, so a call with a null pointer is still logged, can be
    // held and can take a scripted error first. On a nonzero scripted result *pCount stays
    // untouched.
    return SimCall(pszEntry, SimArgs().Handle(h).Ptr(pCount), [&](SimState& sim) {
        if (pCount == nullptr)
            return SIM_NULL_POINT;
        *pCount = DeviceCount(sim, nType);
        return 0;
    });
}

// Fills at most nCount records; a name of 256 bytes or more fills the
// whole name field without a terminator, as a faulty driver might.
int32_t Enumerate(const char* pszEntry, uint32_t h, SimDeviceInfo* pInfo, uint32_t nCount, int nType)
{
    return SimCall(pszEntry, SimArgs().Handle(h).Ptr(pInfo).Num(nCount), [&](SimState& sim) {
        if (pInfo == nullptr)
            return SIM_NULL_POINT;
        const std::vector<SimDevice>& devices = sim.devices[nType];
        // Asking for 5 records with 2 devices fills 2, leaves the other 3 as they were and still
        // answers 0; the caller isn't told how many were written.
        size_t nFill = std::min<size_t>(nCount, devices.size());
        for (size_t i = 0; i < nFill; ++i) {
            SimDeviceInfo& rec = pInfo[i];
            // Clearing the field first terminates names shorter than 256 bytes and removes what
            // the caller's buffer held before.
            memset(rec.szName, 0, sizeof(rec.szName));
            memcpy(rec.szName, devices[i].strName.data(), std::min(devices[i].strName.size(), sizeof(rec.szName)));
            rec.uiDeviceId = devices[i].uiId;
        }
        return 0;
    });
}

int32_t SetVolume(const char* pszEntry, uint32_t h, int32_t nVolume, int nType)
{
    // The volume changes only when the scripted result is 0. No range is enforced: -1 is logged as
    // -1 but stored as 4294967295.
    return SimCall(pszEntry, SimArgs().Handle(h).Num(nVolume), [&](SimState& sim) {
        sim.ulVolume[nType] = static_cast<uint32_t>(nVolume);
        return 0;
    });
}

int32_t GetVolume(const char* pszEntry, uint32_t h, uint32_t* pVolume, int nType)
{
    return SimCall(pszEntry, SimArgs().Handle(h).Ptr(pVolume), [&](SimState& sim) {
        if (pVolume == nullptr)
            return SIM_NULL_POINT;
        *pVolume = sim.ulVolume[nType];
        return 0;
    });
}

// The next value of a moving level, once the current one was answered.
void AdvanceLevel(SimState& sim, int nType)
{
    const SimLevelRamp& ramp = sim.levelRamp[nType];
    if (!ramp.bOn)
        return;
    uint32_t& ulLevel = sim.ulLevel[nType];
    // Subtracting from ulTo, rather than adding to the level first, keeps the test from
    // overflowing near the top of the range. It relies on the level never being above ulTo, which
    // vako_sim_ramp_level sets up. From 10 to 20 by 4 the answers are 10, 14, 18, then 10 again,
    // because 20 - 18 is less than 4; by 5 they are 10, 15, 20, 10.
    ulLevel = ramp.ulTo - ulLevel < ramp.ulStep ? ramp.ulFrom : ulLevel + ramp.ulStep;
}

} // namespace

SIM_ENTRY vako_conf_load_component(uint32_t h, uint32_t comID)
{
    // Entries that pass no effect, like this one, change no state of their own: they log the call,
    // honour a hold and answer the scripted result, or 0 when there is none.
    return SimCall(__func__, SimArgs().Handle(h).Num(comID));
}

SIM_ENTRY vako_conf_reg_component_callback(uint32_t h, uint32_t comID, SimCallback pfn)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(comID).Ptr(reinterpret_cast<const void*>(pfn)), [&](SimState& sim) {
        if (pfn == nullptr)
            return SIM_NULL_POINT;
        // Callbacks are kept by conference handle alone; comID is logged but isn't part of the
        // key. Registering again for the same handle replaces the earlier callback.
        sim.callbacks[h] = pfn;
        return 0;
    });
}

SIM_ENTRY vako_conf_audio_setparam(uint32_t h, const void* pParam)
{
    return SimCall(__func__, SimArgs().Handle(h).Ptr(pParam), [&](SimState& sim) {
        if (pParam == nullptr)
            return SIM_NULL_POINT;
        const uint8_t* pBytes = static_cast<const uint8_t*>(pParam);
        // Copies a fixed 952 bytes, so pParam must point to at least that many readable bytes.
        // Each successful call replaces the previous copy, which vako_sim_get_last_param reads.
        sim.lastParam.assign(pBytes, pBytes + SIM_AUDIO_PARAM_SIZE);
        return 0;
    });
}

SIM_ENTRY vako_conf_audio_set_max_open_device(uint32_t h, int32_t nMax)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(nMax));
}

SIM_ENTRY vako_conf_audio_request_mgw_channel(uint32_t h) { return SimCall(__func__, SimArgs().Handle(h)); }
SIM_ENTRY vako_conf_audio_release_mgw_channel(uint32_t h) { return SimCall(__func__, SimArgs().Handle(h)); }

SIM_ENTRY vako_conf_audio_enter_private_chat(uint32_t h, uint32_t userID)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(userID));
}

SIM_ENTRY vako_conf_audio_leave_private_chat(uint32_t h, uint32_t userID)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(userID));
}

SIM_ENTRY vako_conf_audio_notify_cmd(uint32_t h, uint32_t userID, int32_t nCode)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(userID).Num(nCode));
}

SIM_ENTRY vako_conf_audio_mute_mic(uint32_t h, int32_t nMute) { return SimCall(__func__, SimArgs().Handle(h).Num(nMute)); }
SIM_ENTRY vako_conf_audio_mute_speaker(uint32_t h, int32_t nMute) { return SimCall(__func__, SimArgs().Handle(h).Num(nMute)); }

SIM_ENTRY vako_conf_audio_mute_all_attendee(uint32_t h, int32_t nMute)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(nMute));
}

SIM_ENTRY vako_conf_audio_open_mic(uint32_t h, uint32_t id) { return SimCall(__func__, SimArgs().Handle(h).Num(id)); }
SIM_ENTRY vako_conf_audio_open_speaker(uint32_t h, uint32_t id) { return SimCall(__func__, SimArgs().Handle(h).Num(id)); }
SIM_ENTRY vako_conf_audio_close_mic(uint32_t h) { return SimCall(__func__, SimArgs().Handle(h)); }
SIM_ENTRY vako_conf_audio_close_speaker(uint32_t h) { return SimCall(__func__, SimArgs().Handle(h)); }

SIM_ENTRY vako_conf_audio_set_system_mic_volume(uint32_t h, int32_t nVolume) { return SetVolume(__func__, h, nVolume, 0); }
SIM_ENTRY vako_conf_audio_set_system_speaker_volume(uint32_t h, int32_t nVolume) { return SetVolume(__func__, h, nVolume, 1); }
SIM_ENTRY vako_conf_audio_get_system_mic_volume(uint32_t h, uint32_t* pVolume) { return GetVolume(__func__, h, pVolume, 0); }
SIM_ENTRY vako_conf_audio_get_system_speaker_volume(uint32_t h, uint32_t* pVolume) { return GetVolume(__func__, h, pVolume, 1); }

SIM_ENTRY vako_conf_audio_get_inputdevicecount(uint32_t h, uint32_t* pCount)
{
    return WriteCount(__func__, h, pCount, 0);
}

SIM_ENTRY vako_conf_audio_get_outputdevicecount(uint32_t h, uint32_t* pCount)
{
    return WriteCount(__func__, h, pCount, 1);
}

SIM_ENTRY vako_conf_audio_enum_inputdevice(uint32_t h, SimDeviceInfo* pInfo, uint32_t nCount)
{
    return Enumerate(__func__, h, pInfo, nCount, 0);
}

SIM_ENTRY vako_conf_audio_enum_outputdevice(uint32_t h, SimDeviceInfo* pInfo, uint32_t nCount)
{
    return Enumerate(__func__, h, pInfo, nCount, 1);
}

SIM_ENTRY vako_conf_audio_play_file(uint32_t h, const char* pszPath, int32_t nFormat, int32_t nLoop, float fVolume)
{
    // A null path isn't refused; it appears in the log as an unquoted 0.
    return SimCall(__func__, SimArgs().Handle(h).Text(pszPath).Num(nFormat).Num(nLoop).Real(fVolume));
}

SIM_ENTRY vako_conf_audio_stop_play_file(uint32_t h) { return SimCall(__func__, SimArgs().Handle(h)); }
// The wizard entries take no conference handle, so their log records are marked as having none.
SIM_ENTRY vako_conf_audio_begin_wizard() { return SimCall(__func__, SimArgs()); }
SIM_ENTRY vako_conf_audio_end_wizard() { return SimCall(__func__, SimArgs()); }

SIM_ENTRY vako_conf_audio_get_level(uint32_t* pLevel, int32_t nType)
{
    return SimCall(__func__, SimArgs().Ptr(pLevel).Num(nType), [&](SimState& sim) {
        if (pLevel == nullptr)
            return SIM_NULL_POINT;
        // Here the type comes from the caller, unlike in the count, enumeration and volume
        // entries, so it must be checked before it is used as an index.
        if (!ValidType(nType))
            return SIM_PARAM_WRONG;
        *pLevel = sim.ulLevel[nType];
        // The level moves after it has been answered, so the first query of a new ramp gets ulFrom
        // itself.
        AdvanceLevel(sim, nType);
        return 0;
    });
}

SIM_ENTRY vako_conf_audio_request_voice_assistant(uint32_t h, const char* pszText)
{
    return SimCall(__func__, SimArgs().Handle(h).Text(pszText));
}

SIM_ENTRY vako_conf_audio_release_voice_assistant(uint32_t h) { return SimCall(__func__, SimArgs().Handle(h)); }

SIM_ENTRY vako_conf_send_data(uint32_t h, uint32_t destUserID, uint8_t msgType, void* pData, uint32_t nLen)
{
    return SimCall(__func__, SimArgs().Handle(h).Num(destUserID).Num(msgType).Ptr(pData).Num(nLen), [&](SimState& sim) {
        // A null pointer is refused even when nLen is 0.
        if (pData == nullptr)
            return SIM_NULL_POINT;
        // The limit is inclusive: 4096 bytes are accepted, 4097 are refused. A refused message is
        // in the call log but not in sentData.
        if (nLen > SIM_MAX_DATA_SIZE)
            return SIM_PARAM_WRONG;
        const uint8_t* pBytes = static_cast<const uint8_t*>(pData);
        // The payload is copied, so the caller may reuse its buffer once the entry returns.
        // Messages pile up in sending order until a reset.
        sim.sentData.push_back({h, destUserID, msgType, std::vector<uint8_t>(pBytes, pBytes + nLen)});
        return 0;
    });
}
