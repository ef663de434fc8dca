// Shared by the SDK binding's test programs: the simulated SDK's log and
// the table of the binding's operations with their SDK calls and failure
// lines.
#pragma once
#include "sdk/AudioSDK.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The conference handle every operation case runs with.
const uint32_t TEST_CONF_HANDLE = 77;
// The result the failure cases script, and its name.
const int32_t TEST_FAILURE_CODE = 1423;
extern const char* const TEST_FAILURE_NAME;

// Devices the operation cases expect: one of each type.
const uint32_t TEST_MIC_ID = 11;
const uint32_t TEST_SPEAKER_ID = 21;
void ScriptOneDeviceOfEachType();

// The simulated SDK's whole call log, and its lines.
std::string SimLog();
std::vector<std::string> SimLogLines();

struct SdkOperationCase {
    std::string strName;
    const char* pszEntry;     // the SDK entry the operation calls
    int nSlot;                // its slot in the entry table
    std::function<bool(CAudioSDK&)> pfnCall; // the operation's result; true for those without one
    bool bHasResult;
    std::string strCallLog;   // the SDK call as the simulation logs it
    int nFailureLevel;
    std::string strFailureMessage; // for TEST_FAILURE_CODE
};

// Every operation that calls the SDK through the common pattern.
const std::vector<SdkOperationCase>& SdkOperationCases();

// Empties one slot of the shared table for the lifetime of the object.
class ScopedEmptySlot {
public:
    explicit ScopedEmptySlot(int nSlot);
    ~ScopedEmptySlot();

private:
    int m_nSlot;
    void* m_pSaved;
};

// An empty configuration file "config.ini" beside the test program (where
// the configuration lives without an OEM file), removed with the object.
class ScopedConfigFile {
public:
    ScopedConfigFile();
    ~ScopedConfigFile();
    const std::wstring& Path() const { return m_wstrPath; }
    int Stored(const wchar_t* pwszKey) const; // section "Audio"; -1 when missing

private:
    std::wstring m_wstrPath;
};

// Slot of the shared table, as a plain pointer.
void* ApiSlot(int nSlot);

// A binding on the test conference handle, with the SDK loaded and its
// simulation reset; bScriptDevices adds one device of each type.
class SdkBindingTest : public ::testing::Test {
protected:
    explicit SdkBindingTest(bool bScriptDevices) : m_bScriptDevices(bScriptDevices) {}
    void SetUp() override;

    CAudioSDK m_sdk;

private:
    bool m_bScriptDevices;
};
