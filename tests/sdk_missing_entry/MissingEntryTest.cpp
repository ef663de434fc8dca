// An SDK that lacks one entry which no operation calls: one line at load,
// and every operation works.
#include "SdkTestSupport.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

// The SDK used here has no entry for slot 10, which no row of the operation table names, so the
// gap may cost one trace line and nothing else.
TEST(SdkMissingEntry, OneLineForSlotTenAndEveryOperationWorks)
{
    TraceCapture trace;
    CAudioSDK sdk;
    sdk.m_confHandle = TEST_CONF_HANDLE;
    std::vector<TraceLine> missing = trace.Find("CAudioSDK::InitComAPIInterface ==> get a interface failed! index=");
    ASSERT_EQ(1u, missing.size()) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::InitComAPIInterface ==> get a interface failed! index=10").size());
    EXPECT_EQ(0, missing[0].nLevel);
    // Checks both directions: slot 10 must be null and each other slot must be filled.
    for (int nSlot = 0; nSlot < AMBLEX_API_SLOT_COUNT; ++nSlot)
        EXPECT_EQ(nSlot == 10, ApiSlot(nSlot) == nullptr) << nSlot;
    EXPECT_NE(nullptr, CAudioSDK::m_hSdkModule);

    ScopedConfigFile config;
    for (const SdkOperationCase& c : SdkOperationCases()) {
        SCOPED_TRACE(c.strName);
        // Clears the call counts, so each case can expect exactly one call; the devices are
        // scripted again afterwards.
        vako_sim_reset();
        ScriptOneDeviceOfEachType();
        EXPECT_TRUE(c.pfnCall(sdk));
        EXPECT_EQ(1, vako_sim_call_count(c.pszEntry));
    }
    EXPECT_EQ(0, sdk.RequestVoiceAssistant(L"hello"));
    EXPECT_EQ(TEST_MIC_ID, sdk.GetAudioDeviceId(L"Mic A", 0, nullptr, false));
}

// The missing entry does not make a later construction load the SDK again, so its trace line is
// not repeated.
TEST(SdkMissingEntry, ALaterConstructionChangesNothing)
{
    CAudioSDK first;
    TraceCapture trace;
    CAudioSDK second;
    EXPECT_FALSE(trace.Contains("InitComAPIInterface")) << trace.Dump();
    EXPECT_EQ(nullptr, ApiSlot(10));
}
