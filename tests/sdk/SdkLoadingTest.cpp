// Loading and unloading of the SDK DLL, the shared table and error names.
#include "SdkTestSupport.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

namespace {

// Checks when the SDK module is loaded and freed, what that does to the function table, and how
// result codes become names. The module handle and the table are static members of CAudioSDK, so a
// load or a free through one place changes what every binding sees. Constructing a binding loads
// the module if it is not loaded, destroying one leaves it loaded, and FreeComAPIInterface empties
// the table even while bindings live. The error-name tests need no SDK call: they set m_nRetCode
// and read GetErrorDescription.
const char* const LOAD_SUCCESS = "CAudioSDK::InitComAPIInterface ==> Load vako_conf_sdk.dll success! ";

// Counts the non-null entries of the shared table: 0 after a free, AMBLEX_API_SLOT_COUNT after a
// complete load.
int FilledSlots()
{
    int n = 0;
    for (int nSlot = 0; nSlot < AMBLEX_API_SLOT_COUNT; ++nSlot)
        n += ApiSlot(nSlot) != nullptr;
    return n;
}

class SdkLoading : public ::testing::Test {
protected:
    // The free comes first so that each test starts with no module and an empty table. With a
    // module left from an earlier test, the first construction would load nothing and write no
    // load line.
    void SetUp() override
    {
        CAudioSDK::FreeComAPIInterface();
        vako_sim_reset();
        ScriptOneDeviceOfEachType();
    }
    // The table outlives the test, and some tests here end with it empty. Loading it again keeps
    // that state from reaching tests that run later in the same process.
    void TearDown() override { CAudioSDK::InitComAPIInterface(); }
};

} // namespace

TEST_F(SdkLoading, TwoConstructionsLoadOnceAndFillEverySlot)
{
    TraceCapture trace;
    CAudioSDK first;
    CAudioSDK second;
    std::vector<TraceLine> built = trace.WithMessage("CAudioSDK::CAudioSDK ");
    // ASSERT rather than EXPECT, because the indexing below is only valid with two entries.
    ASSERT_EQ(2u, built.size()) << trace.Dump();
    EXPECT_EQ(2, built[0].nLevel);
    EXPECT_EQ(2, built[1].nLevel);
    std::vector<TraceLine> loads = trace.Find(LOAD_SUCCESS);
    // One load line for two constructions: the second binding finds the module already loaded.
    ASSERT_EQ(1u, loads.size());
    EXPECT_EQ(2, loads[0].nLevel);
    // The module handle is printed as eight hex digits.
    char szHandle[16];
    // The cast keeps the low 32 bits of the handle, so in a 64-bit process 0x7FF812340000 gives
    // "12340000". Eight digits and the terminator fit in the 16 bytes.
    snprintf(szHandle, sizeof(szHandle), "%08X", static_cast<unsigned>(reinterpret_cast<uintptr_t>(CAudioSDK::m_hSdkModule)));
    EXPECT_EQ(1u, trace.WithMessage(std::string(LOAD_SUCCESS) + szHandle).size()) << trace.Dump();
    EXPECT_FALSE(trace.Contains("get a interface failed!"));
    EXPECT_EQ(AMBLEX_API_SLOT_COUNT, FilledSlots());
    EXPECT_EQ(0u, first.m_confHandle);
    EXPECT_EQ(0, first.m_nRetCode);
    EXPECT_FALSE(first.m_bAudioWizBegun);
}

TEST_F(SdkLoading, DestructionWritesItsLineAndLeavesTheTableLoaded)
{
    TraceCapture trace;
    {
        // The inner block makes the destructor run while the capture is still active.
        CAudioSDK sdk;
    }
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioSDK::~CAudioSDK")) << trace.Dump();
    // The last binding is gone and the module is still there: only FreeComAPIInterface unloads it,
    // not the end of a binding.
    EXPECT_NE(nullptr, CAudioSDK::m_hSdkModule);
    EXPECT_EQ(AMBLEX_API_SLOT_COUNT, FilledSlots());
}

TEST_F(SdkLoading, UnloadingEmptiesTheTableForALivingBindingUntilTheNextConstruction)
{
    CAudioSDK controllers;
    CAudioSDK wizards;
    wizards.m_confHandle = TEST_CONF_HANDLE;
    TraceCapture trace;
    // Freeing is a static call and does not wait for the two living bindings.
    CAudioSDK::FreeComAPIInterface();
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioSDK::FreeComAPIInterface() ==> free vako_conf_sdk.dll successfully")) << trace.Dump();
    EXPECT_EQ(nullptr, CAudioSDK::m_hSdkModule);
    EXPECT_EQ(0, FilledSlots());

    // The living binding finds every entry missing: refused results, no SDK call.
    vako_sim_reset();
    // Devices are scripted although no call should reach them. The invalid id below then comes
    // from the empty table and not from an empty device list.
    ScriptOneDeviceOfEachType();
    trace.Clear();
    for (const SdkOperationCase& c : SdkOperationCases()) {
        bool bResult = c.pfnCall(wizards);
        // For an operation without a result of its own, the value returned by pfnCall says nothing
        // about a refusal, so it is not checked.
        if (c.bHasResult) {
            EXPECT_FALSE(bResult) << c.strName;
        }
    }
    std::wstring wstrNew;
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, wizards.GetAudioDeviceId(L"Mic A", 0, &wstrNew, false));
    // This call reports its refusal as the number 2 rather than as false.
    EXPECT_EQ(2, wizards.RequestVoiceAssistant(L"hello"));
    EXPECT_EQ("", SimLog());
    // Lines are allowed here, but none at level 0: a missing entry is not reported as an error.
    for (const TraceLine& line : trace.Lines())
        EXPECT_GT(line.nLevel, 0) << line.strText;

    // A new construction loads again and refills all 32 slots.
    trace.Clear();
    CAudioSDK later;
    EXPECT_EQ(1u, trace.Find(LOAD_SUCCESS).size());
    EXPECT_EQ(AMBLEX_API_SLOT_COUNT, FilledSlots());
    // The old binding works again without being rebuilt, because it reads the shared table that
    // the new construction filled.
    EXPECT_TRUE(wizards.LoadComponent());
    EXPECT_EQ(TEST_MIC_ID, wizards.GetAudioDeviceId(L"Mic A", 0, &wstrNew, false));
}

// SetUp has already freed the module, so this second free finds none. The address of FilledSlots
// serves only as a non-null value and is not called through the table.
TEST_F(SdkLoading, FreeingWithNothingLoadedOnlyClearsTheTable)
{
    // Fill a slot by hand: the free must clear it without a module.
    CAudioSDK::m_AmblexAPITable.aSlots[SLOT_BEGIN_WIZARD] = reinterpret_cast<void*>(&FilledSlots);
    TraceCapture trace;
    CAudioSDK::FreeComAPIInterface();
    EXPECT_FALSE(trace.Contains("vako_conf_sdk.dll")) << trace.Dump();
    // The line about freeing belongs to unloading a module; clearing the table alone is silent.
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
    EXPECT_EQ(0, FilledSlots());
}

TEST(SdkErrorNames, UnknownCodesAreNamedUnknowReasonWithAnErrorLine)
{
    CAudioSDK sdk;
    // 1404 is the gap inside the range of named codes, 0 and 2 lie below the lowest named one, and
    // -1 is negative. Success, code 0, therefore has no name either.
    for (int32_t nCode : {1404, 0, 2, -1}) {
        TraceCapture trace;
        sdk.m_nRetCode = nCode;
        EXPECT_EQ("unknow reason!", sdk.GetErrorDescription()) << nCode;
        std::vector<TraceLine> lines =
            trace.WithMessage("CAudioSDK::GetErrorDescription ==> unknow reason! code= " + std::to_string(nCode));
        ASSERT_EQ(1u, lines.size()) << trace.Dump();
        EXPECT_EQ(0, lines[0].nLevel);
    }
}

TEST(SdkErrorNames, EveryKnownCodeIsNamedWithoutALine)
{
    const struct {
        int32_t nCode;
        const char* pszName;
    } names[] = {
        {4, "ZQ_NULL_POINT"},
        {3, "ZQ_FAILURE"},
        {403, "ZQ_CONF_ERROR_NO_JOIN"},
        {1401, "ZQ_AUDIO_ERROR_NOT_INITIALIZATION"},
        {1402, "ZQ_AUDIO_ERROR_PARAM_NOTEXIST"},
        {1403, "ZQ_AUDIO_ERROR_FILE_NOT_SUPPORT"},
        {1405, "ZQ_AUDIO_CREATE_SEND_THREAD_FAIL"},
        {1406, "ZQ_AUDIO_PARAM_WRONG"},
        {1407, "ZQ_AUDIO_FUNC_ALREADY_CALLED"},
        {1408, "ZQ_AUDIO_ENGINE_INIT_FAILED"},
        {1409, "ZQ_AUDIO_PARAM_NOT_INITIALIZATION"},
        {1410, "ZQ_AUDIO_ERROR_SESSION_NOT_READY"},
        {1411, "ZQ_AUDIO_ERROR_MIC_NOT_OPEN"},
        {1412, "ZQ_AUDIO_ERROR_SPEAKER_NOT_OPEN"},
        {1413, "ZQ_AUDIO_MIC_ALREADY_OPEN"},
        {1414, "ZQ_AUDIO_MIC_ALREADY_MUTE"},
        {1415, "ZQ_AUDIO_MIC_ALREADY_UMUTE"},
        {1416, "ZQ_AUDIO_OVER_MAX_DEVICE_OPEN"},
        {1417, "ZQ_AUDIO_SPEAKER_ALREADY_OPEN"},
        {1418, "ZQ_AUDIO_SPEAKER_ALREADY_MUTE"},
        {1419, "ZQ_AUDIO_SPEAKER_ALREADY_UMUTE"},
        {1420, "ZQ_AUDIO_IS_NOT_SUPPORTED"},
        {1421, "ZQ_AUDIO_ERROR_ALREADY_IN_PRIVATE"},
        {1422, "ZQ_AUDIO_ERROR_ALREADY_NOT_IN_PRIVATE"},
        {1423, "ZQ_AUDIO_ERROR_DEVICE_INOPERABLE"},
        {1424, "ZQ_AUDIO_ERROR_CONF_SUPPEND"},
        {1425, "ZQ_AUDIO_ERROR_PHONE_MGW_CODEC_FAIL"},
        {1426, "ZQ_AUDIO_ERROR_PHONE_MGW_VA_ALREADY_NOTIFY"},
        {1427, "ZQ_AUDIO_ERROR_PHONE_MGW_VA_ALREADY_TALK"},
        {1428, "ZQ_AUDIO_ERROR_PHONE_SESSION_NOT_READY"},
        {1429, "ZQ_AUDIO_ERROR_PHONE_MGW_VA_NOT_NOTIFY"},
        {1430, "ZQ_AUDIO_ERROR_PHONE_MGW_NOT_RESPONSE"},
        {1431, "ZQ_AUDIO_ERROR_TRY_LATER"},
        {1432, "ZQ_AUDIO_ERROR_MGW_CODEC_ALREADY_SUCCESS"},
        {1433, "ZQ_AUDIO_ERROR_SAME_VALUE"},
    };
    CAudioSDK sdk;
    // The capture starts after the construction, whose own line would otherwise make the final
    // check for an empty trace fail.
    TraceCapture trace;
    for (const auto& entry : names) {
        sdk.m_nRetCode = entry.nCode;
        EXPECT_EQ(entry.pszName, sdk.GetErrorDescription());
    }
    EXPECT_TRUE(trace.Lines().empty()) << trace.Dump();
}

TEST(SdkErrorNames, EveryCodeFrom1401To1433ButOneIsNamed)
{
    CAudioSDK sdk;
    int nUnknown = 0;
    // Walks the whole range, so a name lost for 1420, say, would take the first branch and fail
    // against 1404. Every other code must give a text that begins with ZQ_.
    for (int32_t nCode = 1401; nCode <= 1433; ++nCode) {
        sdk.m_nRetCode = nCode;
        std::string strName = sdk.GetErrorDescription();
        if (strName == "unknow reason!")
            EXPECT_EQ(1404, nCode) << ++nUnknown;
        else
            EXPECT_EQ(0u, strName.find("ZQ_")) << nCode;
    }
}
