// No SDK DLL beside the executable: every construction tries again and
// fails, until the DLL is copied in and the next construction loads it.
#include "sdk/AudioSDK.h"
#include "TestSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

const char* const LOAD_FAILED = "CAudioSDK::InitComAPIInterface ==> Load vako_conf_sdk.dll failed! error: ";
const char* const LOAD_SUCCESS = "CAudioSDK::InitComAPIInterface ==> Load vako_conf_sdk.dll success! ";

std::wstring SdkBesideExe()
{
    return support::ExeFolder() + L"vako_conf_sdk.dll";
}
// The folder one level up holds the SDK.
std::wstring SdkInParentFolder()
{
    return support::ExeFolder() + L"..\\vako_conf_sdk.dll";
}

template <typename T>
T SimFunction(const char* pszName)
{
    return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(CAudioSDK::m_hSdkModule, pszName)));
}

} // namespace

TEST(SdkAbsent, EachConstructionRetriesUntilTheDllIsCopiedIn)
{
    DeleteFileW(SdkBesideExe().c_str());
    ASSERT_FALSE(FileExists(SdkBesideExe()));
    ASSERT_TRUE(FileExists(SdkInParentFolder()));
    // A copy in the current folder must not be taken: the SDK is loaded
    // from the executable's folder only.
    wchar_t wszOldCurrent[MAX_PATH] = {0};
    GetCurrentDirectoryW(MAX_PATH, wszOldCurrent);
    ASSERT_TRUE(SetCurrentDirectoryW((support::ExeFolder() + L"..").c_str()));

    TraceCapture trace;
    CAudioSDK first;
    CAudioSDK second;
    std::vector<TraceLine> failures = trace.Find(LOAD_FAILED);
    ASSERT_EQ(2u, failures.size()) << trace.Dump();
    EXPECT_EQ(0, failures[0].nLevel);
    EXPECT_EQ(2u, trace.WithMessage(std::string(LOAD_FAILED) + std::to_string(ERROR_MOD_NOT_FOUND)).size())
        << trace.Dump();
    EXPECT_EQ(nullptr, CAudioSDK::m_hSdkModule);
    EXPECT_EQ(nullptr, GetModuleHandleW(L"vako_conf_sdk.dll"));

    // The trace library may call the system before it takes the message
    // (here it looks up a setting that is not there): the code logged is
    // still the load's own.
    SetEnvironmentVariableW(L"MC_TRACE_FILE_LINE", nullptr);
    trace.Clear();
    {
        CAudioSDK again;
    }
    EXPECT_EQ(1u, trace.WithMessage(std::string(LOAD_FAILED) + std::to_string(ERROR_MOD_NOT_FOUND)).size())
        << trace.Dump();

    // Without the SDK every operation answers its refused result quietly.
    trace.Clear();
    first.m_confHandle = 5;
    std::wstring wstrNew = L"unchanged";
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, first.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true));
    EXPECT_EQ(L"unchanged", wstrNew);
    EXPECT_EQ(2, first.RequestVoiceAssistant(L"hello"));
    EXPECT_FALSE(first.LoadComponent());
    EXPECT_FALSE(first.OpenAudioDevice(1, 0));
    EXPECT_FALSE(first.BeginAudioWiz());
    EXPECT_FALSE(first.PlayAudioFile(L"C:\\test.wav"));
    unsigned long ulCount = 77;
    first.GetAudioDevicesNum(&ulCount, 0);
    EXPECT_EQ(77u, ulCount);
    for (const TraceLine& line : trace.Find("]CAudioSDK::"))
        EXPECT_GT(line.nLevel, 0) << line.strText;

    // Copied in: the next construction loads it, for every binding.
    SetCurrentDirectoryW(wszOldCurrent);
    ASSERT_TRUE(CopyFileW(SdkInParentFolder().c_str(), SdkBesideExe().c_str(), FALSE));
    trace.Clear();
    CAudioSDK third;
    EXPECT_EQ(1u, trace.Find(LOAD_SUCCESS).size()) << trace.Dump();
    EXPECT_FALSE(trace.Contains("get a interface failed!"));
    ASSERT_NE(nullptr, CAudioSDK::m_hSdkModule);
    wchar_t wszModule[MAX_PATH] = {0};
    GetModuleFileNameW(CAudioSDK::m_hSdkModule, wszModule, MAX_PATH);
    EXPECT_EQ(SdkBesideExe(), std::wstring(wszModule));

    typedef int(__cdecl * PFN_call_count)(const char*);
    PFN_call_count pfnCallCount = SimFunction<PFN_call_count>("vako_sim_call_count");
    ASSERT_NE(nullptr, pfnCallCount);
    EXPECT_TRUE(first.LoadComponent());
    EXPECT_EQ(1, pfnCallCount("vako_conf_load_component"));

    CAudioSDK::FreeComAPIInterface();
    EXPECT_EQ(nullptr, CAudioSDK::m_hSdkModule);
    DeleteFileW(SdkBesideExe().c_str());
}
