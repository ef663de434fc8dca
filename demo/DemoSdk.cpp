/*
 * Fills the simulated SDK with devices and volumes, and turns its logs into readable lines.
 * ScriptSdk resets the simulator, so it runs before the component is loaded. PrintNewSdkCalls
 * remembers how far it has printed in two logs, the calls and the data messages, and continues
 * from there the next time.
 */
#include "DemoSdk.h"

#include "vako_sim.h"

#include <cstdio>
#include <string>
#include <vector>

namespace demo {

namespace {

const int DEVICE_TYPE_MIC = 0;
const int DEVICE_TYPE_SPEAKER = 1;

// The names and ids are parallel arrays: a device has the same index in both.
struct DeviceSet {
    int nType;
    const char* pszLabel;
    const char* apszNames[2];
    uint32_t aIds[2];
    uint32_t ulVolume;
};

// The order matters: SetHeadsetMicrophone takes the first row as the microphones and the first
// device in it as the headset.
const DeviceSet DEVICE_SETS[] = {
    {DEVICE_TYPE_MIC, "microphones", {"Headset Microphone (USB)", "Built-in Microphone"}, {101, 102}, 55},
    {DEVICE_TYPE_SPEAKER, "speakers", {"Headset Earphones (USB)", "Built-in Speakers"}, {201, 202}, 65},
};

void ScriptDeviceSet(const DeviceSet& set)
{
    // The count 2 matches the size of both arrays in DeviceSet.
    vako_sim_set_devices(set.nType, 2, set.apszNames, set.aIds);
    vako_sim_set_volume(set.nType, set.ulVolume);
    printf("  %s: \"%s\" (id %u), \"%s\" (id %u); system volume %u\n", set.pszLabel, set.apszNames[0],
           set.aIds[0], set.apszNames[1], set.aIds[1], set.ulVolume);
}

// The remote orders the component sends to another participant.
std::string OrderName(int nCode)
{
    switch (nCode) {
    case 1:
        return "open your microphone (1)";
    case 2:
        return "close your microphone (2)";
    case 5:
        return "a private voice chat begins (5)";
    case 6:
        return "the private voice chat ends (6)";
    default:
        return "order " + std::to_string(nCode);
    }
}

const char* DataName(uint32_t nType)
{
    switch (nType) {
    case 2:
        return "no microphone may open beyond the maximum of";
    case 31:
        return "my microphone state is (0 open, 1 closed, 3 none)";
    default:
        return "data of an unknown type:";
    }
}

} // namespace

void ScriptSdk()
{
    vako_sim_reset();
    printf("Simulated SDK:\n");
    for (const DeviceSet& set : DEVICE_SETS)
        ScriptDeviceSet(set);
}

void SetHeadsetMicrophone(bool bPlugged)
{
    const DeviceSet& mics = DEVICE_SETS[0];
    if (bPlugged)
        vako_sim_set_devices(mics.nType, 2, mics.apszNames, mics.aIds);
    else
        vako_sim_set_devices(mics.nType, 1, &mics.apszNames[1], &mics.aIds[1]);
}

void PrintNewSdkCalls()
{
    // Both positions are static and last for the whole process, so a call is printed once,
    // whichever step asks.
    static int s_nPrinted = 0;
    static int s_nDataPrinted = 0;
    std::vector<std::string> vecOrders;
    // Read once, so calls logged while this loop prints wait for the next time.
    const int nTotal = vako_sim_total_calls();
    for (; s_nPrinted < nTotal; ++s_nPrinted) {
        char szLine[512] = {0};
        vako_sim_get_call(s_nPrinted, szLine, sizeof(szLine), nullptr);
        printf("     SDK was asked %s\n", szLine);
        unsigned int nHandle = 0;
        unsigned int nUser = 0;
        int nCode = 0;
        // All three numbers must be read, which other calls fail at the name.
        // "vako_conf_audio_notify_cmd(1001,2002,2)" gives user 2002 and code 2, told as "close
        // your microphone (2)".
        if (sscanf(szLine, "vako_conf_audio_notify_cmd(%u,%u,%d)", &nHandle, &nUser, &nCode) == 3)
            vecOrders.push_back("     participant " + std::to_string(nUser) + " was told: " + OrderName(nCode));
    }
    // The orders were held back so that the list of SDK calls stays unbroken above them.
    for (const std::string& strOrder : vecOrders)
        printf("%s\n", strOrder.c_str());
    for (; s_nDataPrinted < vako_sim_data_count(); ++s_nDataPrinted) {
        VakoSimDataMessage message = {};
        // A destination of 0 stands for everyone. Type 31 with value 1 to user 0 prints that every
        // participant was told the microphone state 1, closed.
        vako_sim_get_data(s_nDataPrinted, &message);
        const std::string strWhom =
            message.destUserID == 0 ? "every participant was" : "participant " + std::to_string(message.destUserID) + " was";
        printf("     %s told: %s %u\n", strWhom.c_str(), DataName(message.msgType), message.nValue);
    }
}

} // namespace demo
