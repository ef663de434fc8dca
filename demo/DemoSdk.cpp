#include "DemoSdk.h"

#include "vako_sim.h"

#include <cstdio>

namespace demo {

namespace {

const int DEVICE_TYPE_MIC = 0;
const int DEVICE_TYPE_SPEAKER = 1;

struct DeviceSet {
    int nType;
    const char* pszLabel;
    const char* apszNames[2];
    uint32_t aIds[2];
    uint32_t ulVolume;
};

const DeviceSet DEVICE_SETS[] = {
    {DEVICE_TYPE_MIC, "microphones", {"Headset Microphone (USB)", "Built-in Microphone"}, {101, 102}, 55},
    {DEVICE_TYPE_SPEAKER, "speakers", {"Headset Earphones (USB)", "Built-in Speakers"}, {201, 202}, 65},
};

void ScriptDeviceSet(const DeviceSet& set)
{
    vako_sim_set_devices(set.nType, 2, set.apszNames, set.aIds);
    vako_sim_set_volume(set.nType, set.ulVolume);
    printf("  %s: \"%s\" (id %u), \"%s\" (id %u); system volume %u\n", set.pszLabel, set.apszNames[0],
           set.aIds[0], set.apszNames[1], set.aIds[1], set.ulVolume);
}

} // namespace

void ScriptSdk()
{
    vako_sim_reset();
    printf("Simulated SDK:\n");
    for (const DeviceSet& set : DEVICE_SETS)
        ScriptDeviceSet(set);
}

void PrintNewSdkCalls()
{
    static int s_nPrinted = 0;
    const int nTotal = vako_sim_total_calls();
    for (; s_nPrinted < nTotal; ++s_nPrinted) {
        char szLine[512] = {0};
        vako_sim_get_call(s_nPrinted, szLine, sizeof(szLine), nullptr);
        printf("     SDK was asked %s\n", szLine);
    }
}

} // namespace demo
