// Finding a device id by name, exactly or picking another device.
#include "SdkTestSupport.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

namespace {

// Looks devices up by name through m_sdk.GetAudioDeviceId, against device lists scripted in the
// simulated SDK. A test scripts its list with Devices and may then fake the reported count, the
// enumeration's result or an empty table slot. It checks the returned id, the name written back,
// the captured trace lines and the number of simulated SDK calls. The lookup runs in stages, count
// first, then enumeration, then comparison of names, and the failure tests stop it at each stage
// in turn. Types 0 and 1 are the input and output devices.
class SdkDeviceLookup : public SdkBindingTest {
protected:
    // NoDeviceOrUnknownTypeEndsAtTheCount scripts nothing and expects a count of 0, so the tests
    // rely on this fixture starting without devices.
    SdkDeviceLookup() : SdkBindingTest(false) {}

    // Entries pair up by index: names[i] has ids[i]. The count passed on is names.size() alone, so
    // ids must not be shorter than names.
    static void Devices(int nType, std::vector<std::string> names, std::vector<uint32_t> ids)
    {
        std::vector<const char*> pointers;
        // The loop must bind by reference. Each c_str() pointer then belongs to a string in names,
        // which lives until the function returns; a copy made per pass would leave its pointer
        // dangling.
        for (const std::string& strName : names)
            pointers.push_back(strName.c_str());
        vako_sim_set_devices(nType, static_cast<int>(names.size()), pointers.data(), ids.data());
    }
};

// The wanted name follows the colon directly, so the full message is FAILED + "Mic A". Tests use
// the bare prefix where the name does not matter.
const char* const FAILED = "CAudioSDK::GetAudioDeviceId ==> failed! device name :";

} // namespace

// Exact mode returns the first device with the wanted name. Pick-other mode with a count of one
// returns that device even if it has the wanted name; with more, it returns the first whose name
// is neither empty nor the wanted one. For Mic A, Mic B, Mic C and wanted Mic A, that is Mic B
// with id 2.
TEST_F(SdkDeviceLookup, Cases)
{
    // 256 characters fill a record's name completely and leave no room for a terminator; 255 leave
    // exactly one byte for it. The two lengths test both sides of that edge.
    const std::string strLong256(256, 'n');
    const std::string strLong255(255, 'n');
    const struct {
        const char* pszName;
        std::vector<std::string> names;
        std::vector<uint32_t> ids;
        int nReportedCount; // -1: the number of devices
        std::wstring wstrWanted;
        bool bPickOther;
        unsigned int uiExpected;
        // L"unchanged" is the text the output string starts with, so a row with it demands that
        // the lookup did not write a new name.
        std::wstring wstrExpectedNew; // in pick-other mode
    } cases[] = {
        {"exact match", {"Mic A", "Mic B"}, {1, 2}, -1, L"Mic B", false, 2, L"unchanged"},
        {"exact, no such name", {"Mic A", "Mic B"}, {1, 2}, -1, L"Mic C", false, AUDIO_INVALID_DEVICE_ID, L"unchanged"},
        {"exact is byte for byte", {"mic a"}, {1}, -1, L"Mic A", false, AUDIO_INVALID_DEVICE_ID, L"unchanged"},
        {"exact, duplicates give the first", {"Mic A", "Mic A"}, {7, 8}, -1, L"Mic A", false, 7, L"unchanged"},
        {"exact, UTF-8 name", {"\xe9\xba\xa6\xe5\x85\x8b"}, {5}, -1, L"\u9ea6\u514b", false, 5, L"unchanged"},
        {"pick other, one device of that name", {"Mic A"}, {3}, -1, L"Mic A", true, 3, L"Mic A"},
        {"pick other, one device of another name", {"Mic Z"}, {3}, -1, L"Mic A", true, 3, L"Mic Z"},
        {"pick other, several", {"Mic A", "Mic B", "Mic C"}, {1, 2, 3}, -1, L"Mic A", true, 2, L"Mic B"},
        {"pick other, the wanted one later", {"Mic B", "Mic A"}, {1, 2}, -1, L"Mic A", true, 1, L"Mic B"},
        {"pick other, all of that name", {"Mic A", "Mic A"}, {1, 2}, -1, L"Mic A", true, AUDIO_INVALID_DEVICE_ID,
         L"unchanged"},
        {"exact, empty device name never matches", {"", "Mic A"}, {9, 4}, -1, L"Mic A", false, 4, L"unchanged"},
        {"pick other, empty device name is skipped", {"Mic A", "", "Mic B"}, {1, 9, 2}, -1, L"Mic A", true, 2,
         L"Mic B"},
        {"pick other, only an empty device", {""}, {9}, -1, L"Mic A", true, AUDIO_INVALID_DEVICE_ID, L"unchanged"},
        // The count promises more devices than the enumeration fills.
        {"pick other, records left empty", {"Mic A"}, {1}, 3, L"Mic A", true, AUDIO_INVALID_DEVICE_ID, L"unchanged"},
        {"pick other, one promised, none filled", {}, {}, 1, L"Mic A", true, AUDIO_INVALID_DEVICE_ID, L"unchanged"},
        {"exact, records left empty", {"Mic A"}, {1}, 2, L"Mic A", false, 1, L"unchanged"},
        // A record's name is read within its 256 bytes even when the SDK
        // left no terminator, and a name is compared as a record would hold
        // it: by its first 256 bytes, so a name that fills its record
        // matches that record.
        {"exact, 255 bytes", {strLong255}, {6}, -1, FromUtf8(strLong255), false, 6, L"unchanged"},
        {"exact, unterminated record matches its own name", {strLong256}, {6}, -1, FromUtf8(strLong256), false, 6,
         L"unchanged"},
        {"exact, longer name compared by 256 bytes", {strLong256}, {6}, -1, FromUtf8(strLong256 + "tail"), false, 6,
         L"unchanged"},
        {"exact, 255 bytes are not the 256 of a record", {strLong256}, {6}, -1, FromUtf8(strLong255), false,
         AUDIO_INVALID_DEVICE_ID, L"unchanged"},
        {"pick other, a record filled to the last byte is the same name", {strLong256}, {6}, -1,
         FromUtf8(strLong256), true, 6, FromUtf8(strLong256)},
        {"pick other, unterminated record read to 256 bytes", {strLong255, strLong256}, {6, 7}, -1,
         FromUtf8(strLong255), true, 7, FromUtf8(strLong256)},
        {"no device", {}, {}, -1, L"Mic A", false, AUDIO_INVALID_DEVICE_ID, L"unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Devices(0, c.names, c.ids);
        // Set for each row, including -1, because the rows share one simulator: a faked count of 3
        // from one row would otherwise still apply to the next.
        vako_sim_set_reported_count(0, c.nReportedCount);
        std::wstring wstrNew = L"unchanged";
        TraceCapture trace;
        // The output string is passed in exact mode too, which shows that this mode leaves it
        // alone.
        EXPECT_EQ(c.uiExpected, m_sdk.GetAudioDeviceId(c.wstrWanted, 0, &wstrNew, c.bPickOther));
        EXPECT_EQ(c.wstrExpectedNew, wstrNew);
        // An invalid id and a failure text must come together, in both directions. Two texts are
        // accepted because a count of 0 ends the lookup earlier, with its own line, as in the "no
        // device" row.
        EXPECT_EQ(c.uiExpected == AUDIO_INVALID_DEVICE_ID, trace.Contains(FAILED) || trace.Contains("The count of device is 0"))
            << trace.Dump();
    }
}

// A count no machine has is a failed lookup, with a level-0 line: nothing
// is allocated for it and nothing is enumerated.
TEST_F(SdkDeviceLookup, CountAboveTheCapIsAFailedLookup)
{
    Devices(0, {"Mic A"}, {1});
    // 4097 is the first count above the limit and 0x7FFFFFFF the largest 32-bit int, where a size
    // computed from the count could overflow.
    for (int nCount : {4000000, 0x7FFFFFFF, 4097}) {
        SCOPED_TRACE(nCount);
        vako_sim_set_reported_count(0, nCount);
        // Calls add up over the passes, so the number is taken before each lookup and must be the
        // same after it.
        const int nEnumerations = vako_sim_call_count("vako_conf_audio_enum_inputdevice");
        TraceCapture trace;
        std::wstring wstrNew = L"unchanged";
        EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true));
        EXPECT_EQ(L"unchanged", wstrNew);
        // A refused count writes two lines: this one at level 0 from the allocation step, then the
        // lookup's usual failure line at level 1.
        EXPECT_EQ(0, trace.SingleLineLevel("NewDeviceRecords ==> device count too large: " + std::to_string(nCount) +
                                           ", at most 4096"))
            << trace.Dump();
        EXPECT_EQ(1, trace.SingleLineLevel(std::string(FAILED) + "Mic A")) << trace.Dump();
        EXPECT_EQ(nEnumerations, vako_sim_call_count("vako_conf_audio_enum_inputdevice"));
    }
    // The limit itself is still accepted. Only one of the 4096 promised records gets filled, and
    // the lookup finds Mic A in it.
    vako_sim_set_reported_count(0, 4096);
    EXPECT_EQ(1u, m_sdk.GetAudioDeviceId(L"Mic A", 0, nullptr, false));
}

TEST_F(SdkDeviceLookup, SpeakersAreLookedUpAmongOutputDevices)
{
    // Both lists hold the same name under different ids, so a search in the wrong list would
    // return 1 instead of 2.
    Devices(0, {"Same"}, {1});
    Devices(1, {"Same"}, {2});
    EXPECT_EQ(2u, m_sdk.GetAudioDeviceId(L"Same", 1, nullptr, false));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_enum_outputdevice"));
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_enum_inputdevice"));
}

TEST_F(SdkDeviceLookup, LinesOfAnExactFind)
{
    Devices(0, {"Mic A", "Mic B"}, {1, 2});
    TraceCapture trace;
    EXPECT_EQ(2u, m_sdk.GetAudioDeviceId(L"Mic B", 0, nullptr, false));
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDeviceId ==> device name :Mic B").size());
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDeviceId ==> the target device name=Mic B, id = 2").size());
    // The pointer line has level 3, unlike the lookup's information lines at level 2, and is
    // expected with eight zeros as its value.
    EXPECT_EQ(3, trace.SingleLineLevel("CAudioSDK::GetAudioDeviceId ==>pDeviceInfo=00000000")) << trace.Dump();
    EXPECT_FALSE(trace.Contains(FAILED));
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_enum_inputdevice"));
    // Some logged SDK call must end with the argument 2, which is the number of devices scripted
    // here.
    EXPECT_TRUE(SimLog().find(",2)\n") != std::string::npos) << SimLog();
}

TEST_F(SdkDeviceLookup, LinesOfPickingAnother)
{
    Devices(0, {"Mic A"}, {3});
    TraceCapture trace;
    std::wstring wstrNew;
    // With a single device the wanted one itself is returned, and its name is still written to
    // wstrNew.
    EXPECT_EQ(3u, m_sdk.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true));
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDeviceId ==> have one device ,the target device name = Mic A, "
                                    "id = 3, wstrNewDeviceName = Mic A")
                      .size())
        << trace.Dump();

    Devices(0, {"Mic A", "Mic B"}, {1, 2});
    // Drops the lines of the first lookup, so that the check below sees only those of the second.
    trace.Clear();
    EXPECT_EQ(2u, m_sdk.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true));
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDeviceId ==> the new target device name = Mic B, id = 2, "
                                    "wstrNewDeviceName = Mic B")
                      .size())
        << trace.Dump();
}

TEST_F(SdkDeviceLookup, NothingFoundWritesAWarning)
{
    Devices(0, {"Mic A", "Mic A"}, {1, 2});
    TraceCapture trace;
    // Both devices have the wanted name, so there is no other to pick. The output pointer may be
    // null here, as it is in the exact lookups.
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 0, nullptr, true));
    EXPECT_EQ(1, trace.SingleLineLevel(std::string(FAILED) + "Mic A")) << trace.Dump();
}

TEST_F(SdkDeviceLookup, NoDeviceOrUnknownTypeEndsAtTheCount)
{
    TraceCapture trace;
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 0, nullptr, false));
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioSDK::GetAudioDeviceId ==> The count of device is 0, deviceType:0")) << trace.Dump();

    trace.Clear();
    // For the unknown type 2 the count step writes its own complaint and yields no devices, so the
    // lookup ends with the same count line as for an empty list.
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 2, nullptr, false));
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDevicesNum ==> Invalid device type!").size());
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDeviceId ==> The count of device is 0, deviceType:2").size());
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_enum_inputdevice"));
}

TEST_F(SdkDeviceLookup, FailedEnumerationTakesNoDevice)
{
    Devices(0, {"Mic A"}, {1});
    // The count still reports one device, so the lookup gets past that stage and fails at the
    // enumeration. Code 3 appears in the line by its name, ZQ_FAILURE.
    vako_sim_set_result("vako_conf_audio_enum_inputdevice", 3);
    TraceCapture trace;
    EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 0, nullptr, false));
    EXPECT_TRUE(trace.Contains("enum input device  failed! retCode = ZQ_FAILURE, confhandle:77"));
    EXPECT_TRUE(trace.Contains(FAILED));
}

// Without the count entry the lookup ends at the count; without the
// enumeration entry it takes no device; both with their own lines only.
TEST_F(SdkDeviceLookup, MissingEntriesTakeNoDevice)
{
    Devices(0, {"Mic A"}, {1});
    {
        // Slot 20 holds the input count entry and slot 22, used below, the input enumeration. The
        // block ends before the second case because the lookup needs a working count to reach the
        // enumeration at all.
        ScopedEmptySlot empty(20);
        TraceCapture trace;
        EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 0, nullptr, false));
        EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::GetAudioDeviceId ==> The count of device is 0, deviceType:0").size())
            << trace.Dump();
        // The count line is the only one: a missing entry adds no error line of its own.
        EXPECT_EQ(1u, trace.Lines().size()) << trace.Dump();
    }
    {
        ScopedEmptySlot empty(22);
        TraceCapture trace;
        std::wstring wstrNew = L"unchanged";
        EXPECT_EQ(AUDIO_INVALID_DEVICE_ID, m_sdk.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true));
        EXPECT_EQ(L"unchanged", wstrNew);
        EXPECT_EQ(1, trace.SingleLineLevel(std::string(FAILED) + "Mic A")) << trace.Dump();
        // This is where a missing entry differs from a failing one: a failed call writes an "enum
        // input device" line, a missing entry does not.
        EXPECT_FALSE(trace.Contains("enum input device")) << trace.Dump();
    }
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_enum_inputdevice"));
}

// The information lines of a lookup, each at level 2.
TEST_F(SdkDeviceLookup, InformationLinesAreLevelTwo)
{
    Devices(0, {"Mic A", "Mic B"}, {1, 2});
    TraceCapture trace;
    std::wstring wstrNew;
    m_sdk.GetAudioDeviceId(L"Mic B", 0, nullptr, false);
    m_sdk.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true);
    // Cutting the list down to one device makes the next lookup take the "have one device" path,
    // now with id 1.
    Devices(0, {"Mic A"}, {1});
    m_sdk.GetAudioDeviceId(L"Mic A", 0, &wstrNew, true);
    const char* const messages[] = {
        "CAudioSDK::GetAudioDeviceId ==> device name :Mic B",
        "CAudioSDK::GetAudioDeviceId ==> the target device name=Mic B, id = 2",
        "CAudioSDK::GetAudioDeviceId ==> the new target device name = Mic B, id = 2, wstrNewDeviceName = Mic B",
        "CAudioSDK::GetAudioDeviceId ==> have one device ,the target device name = Mic A, id = 1, "
        "wstrNewDeviceName = Mic A",
    };
    // All three lookups share one capture, so each message must belong to just one of them.
    for (const char* pszMessage : messages) {
        SCOPED_TRACE(pszMessage);
        EXPECT_EQ(2, trace.SingleLineLevel(pszMessage)) << trace.Dump();
    }
}
