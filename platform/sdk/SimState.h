// Shared state of the simulated conference SDK: scripted devices, results,
// volumes and levels, registered callbacks and the log of every call.
#pragma once
#include "AudioSDKTypesSim.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

struct SimDevice {
    std::string strName; // UTF-8
    uint32_t uiId;
};

struct SimState {
    std::mutex mutex;
    std::vector<SimDevice> devices[2];
    int nReportedCount[2] = {-1, -1}; // -1: the count entries answer the number of devices
    std::map<std::string, int32_t> results;
    uint32_t ulVolume[2] = {0, 0};
    uint32_t ulLevel[2] = {0, 0};
    std::string strLog;
    std::map<std::string, int> callCounts;
    std::vector<uint8_t> lastParam;
    std::vector<uint8_t> lastData;
    std::map<uint32_t, SimCallback> callbacks;
};

SimState& Sim();

// Builds the argument list of one logged call: decimal numbers, pointers
// as their decimal address, texts in double quotes.
class SimArgs {
public:
    SimArgs& Num(long long n);
    SimArgs& Ptr(const void* p);
    SimArgs& Text(const char* psz);
    SimArgs& Real(double d);
    const std::string& Str() const { return m_str; }

private:
    void Sep();
    std::string m_str;
};

// Logs the call, then returns the entry's scripted result; only when that
// is 0 does the entry's effect run, and its value is returned instead.
int32_t SimCall(const char* pszEntry, const SimArgs& args, const std::function<int32_t(SimState&)>& effect = nullptr);

// The result code the simulation answers for a null out-pointer or an
// unknown device type.
const int32_t SIM_NULL_POINT = 4;
const int32_t SIM_PARAM_WRONG = 1406;
// Largest payload vako_conf_send_data accepts.
const uint32_t SIM_MAX_DATA_SIZE = 4096;
