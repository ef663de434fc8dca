// Test sound, wizard mode, voice assistant and volumes kept in the
// configuration file.
#include "SdkTestSupport.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Starts each test with one microphone and one speaker scripted, which the tests that open a
// device by its id rely on.
class SdkWizardOperations : public SdkBindingTest {
protected:
    SdkWizardOperations() : SdkBindingTest(true) {}
};

// Written in addition to the plain "CAudioSDK::PlayAudioFile" line, not in place of it.
const char* const INVALID_FORMAT = "CAudioSDK::PlayAudioFile ==> Invalid File Format!";

} // namespace

// Pins down how the format follows from the path: ".pcm" gives 0 and ".wav" gives 1, matched in
// lower case and anywhere in the path, with ".pcm" deciding when both occur. So test.wav.bak plays
// as 1, while sounds.pcm\test.wav plays as 0.
TEST_F(SdkWizardOperations, PlayAudioFileFormats)
{
    // A path of 200 UTF-8 bytes ending in ".wav".
    std::wstring wstrLong = L"C:\\" + std::wstring(193, L'x') + L".wav";
    // ASCII takes one byte per character in UTF-8, so the parts add up to 3 + 193 + 4 = 200. The
    // assertion stops the test if an edited path no longer has the length its case needs.
    ASSERT_EQ(200u, ToUtf8(wstrLong).size());
    // 127 bytes still fit the buffer.
    std::wstring wstrFits = L"C:\\" + std::wstring(120, L'x') + L".wav";
    // 3 + 120 + 4 = 127, which makes 128 bytes with a terminating null.
    ASSERT_EQ(127u, ToUtf8(wstrFits).size());
    const struct {
        const wchar_t* pwszPath;
        int nFormat; // -1: refused
    } cases[] = {
        {L"C:\\sounds\\test.wav", 1},
        {L"C:\\sounds\\test.pcm", 0},
        {L"C:\\sounds\\TEST.WAV", -1},
        {L"C:\\sounds\\test.Pcm", -1},
        {L"C:\\sounds\\test.wav.pcm", 0},
        {L"C:\\sounds.pcm\\test.wav", 0},
        {L"C:\\sounds\\test.wav.bak", 1},
        {L"C:\\sounds\\test.mp3", -1},
        {L"", -1},
        {wstrLong.c_str(), -1},
        {wstrFits.c_str(), 1},
        {L"C:\\\u58f0\u97f3\\test.wav", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.pwszPath));
        // Empties the log for each path, so the comparisons below can demand the whole log and not
        // just search in it.
        vako_sim_reset();
        TraceCapture trace;
        bool bPlayed = m_sdk.PlayAudioFile(c.pwszPath);
        // The information line is expected for refused paths too. A count of one there also shows
        // that WithMessage compares whole messages, because the refusal line begins with the same
        // words.
        EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::PlayAudioFile").size());
        if (c.nFormat < 0) {
            EXPECT_FALSE(bPlayed);
            std::vector<TraceLine> lines = trace.WithMessage(INVALID_FORMAT);
            ASSERT_EQ(1u, lines.size()) << trace.Dump();
            EXPECT_EQ(0, lines[0].nLevel);
            // A refused path must be turned away before the SDK is called.
            EXPECT_EQ("", SimLog());
        } else {
            EXPECT_TRUE(bPlayed);
            // The path reaches the SDK as UTF-8, which the case with Chinese characters checks;
            // the format is the one argument that changes with the file type.
            EXPECT_EQ("vako_conf_audio_play_file(77,\"" + ToUtf8(c.pwszPath) + "\"," + std::to_string(c.nFormat) +
                          ",-1,1)\n",
                      SimLog());
        }
    }
}

// The lines that some operations write before they call the SDK, each at
// level 2 and written also when the call then fails.
TEST_F(SdkWizardOperations, InformationLinesAreLevelTwo)
{
    // Makes BeginAudioWiz fail, so its information line has to appear although the call has no
    // success.
    vako_sim_set_result("vako_conf_audio_begin_wizard", 3);
    TraceCapture trace;
    m_sdk.PlayAudioFile(L"C:\\sounds\\test.wav");
    m_sdk.StopPlayAudioFile();
    m_sdk.BeginAudioWiz();
    // The begin above failed and left the flag down; raised by hand, it lets EndAudioWiz get as
    // far as its SDK call.
    m_sdk.m_bAudioWizBegun = true;
    m_sdk.EndAudioWiz();
    m_sdk.OpenAudioDevice(TEST_SPEAKER_ID, 1);
    const char* const messages[] = {
        "CAudioSDK::PlayAudioFile",
        "CAudioSDK::StopPlayAudioFile",
        "CAudioSDK::BeginAudioWiz",
        "CAudioSDK::EndAudioWiz",
        "CAudioSDK::OpenAudioDevice ==> device id :21",
    };
    for (const char* pszMessage : messages) {
        SCOPED_TRACE(pszMessage);
        EXPECT_EQ(2, trace.SingleLineLevel(pszMessage)) << trace.Dump();
    }
}

// The flag belongs to the binding, not to the process: a repeated begin answers true without a
// second SDK call, yet still writes its information line.
TEST_F(SdkWizardOperations, WizardModeIsBegunOncePerBinding)
{
    TraceCapture trace;
    EXPECT_TRUE(m_sdk.BeginAudioWiz());
    EXPECT_TRUE(m_sdk.BeginAudioWiz());
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_begin_wizard"));
    EXPECT_EQ(2u, trace.WithMessage("CAudioSDK::BeginAudioWiz").size());
    EXPECT_TRUE(m_sdk.m_bAudioWizBegun);

    // A second binding begins on its own account.
    CAudioSDK other;
    // The first binding's flag must not hold this one back, so the call count goes from 1 to 2.
    EXPECT_TRUE(other.BeginAudioWiz());
    EXPECT_EQ(2, vako_sim_call_count("vako_conf_audio_begin_wizard"));

    m_sdk.EndAudioWiz();
    EXPECT_FALSE(m_sdk.m_bAudioWizBegun);
    // The flag is down by now, so this end writes its line but calls nothing: two lines against
    // one call below.
    m_sdk.EndAudioWiz();
    EXPECT_EQ(1, vako_sim_call_count("vako_conf_audio_end_wizard"));
    EXPECT_EQ(2u, trace.WithMessage("CAudioSDK::EndAudioWiz").size());
    // Ending the wizard in one binding leaves the other one's flag up.
    EXPECT_TRUE(other.m_bAudioWizBegun);
}

// A new binding starts with the flag down, and that alone keeps EndAudioWiz from the SDK.
TEST_F(SdkWizardOperations, EndWithoutBeginCallsNothing)
{
    m_sdk.EndAudioWiz();
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_end_wizard"));
}

// Result 1407 counts as a failure even though its name says the function was already called. With
// the flag still down, the next begin calls the SDK again, so the count of 2 includes the failed
// attempt.
TEST_F(SdkWizardOperations, FailedBeginLeavesTheFlagDown)
{
    vako_sim_set_result("vako_conf_audio_begin_wizard", 1407);
    TraceCapture trace;
    EXPECT_FALSE(m_sdk.BeginAudioWiz());
    EXPECT_FALSE(m_sdk.m_bAudioWizBegun);
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::BeginAudioWiz ==> failed! err: ZQ_AUDIO_FUNC_ALREADY_CALLED").size());
    vako_sim_set_result("vako_conf_audio_begin_wizard", 0);
    EXPECT_TRUE(m_sdk.BeginAudioWiz());
    EXPECT_EQ(2, vako_sim_call_count("vako_conf_audio_begin_wizard"));
}

// Once the SDK's end entry was called, the flag falls whatever it answered. Otherwise the
// following begin would return true without a call and the count would stay at 1.
TEST_F(SdkWizardOperations, FailedEndStillClearsTheFlag)
{
    ASSERT_TRUE(m_sdk.BeginAudioWiz());
    vako_sim_set_result("vako_conf_audio_end_wizard", 3);
    TraceCapture trace;
    m_sdk.EndAudioWiz();
    EXPECT_FALSE(m_sdk.m_bAudioWizBegun);
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::EndAudioWiz ==> failed! error=ZQ_FAILURE, confhandle:77").size());
    EXPECT_TRUE(m_sdk.BeginAudioWiz());
    EXPECT_EQ(2, vako_sim_call_count("vako_conf_audio_begin_wizard"));
}

// Differs from a failed end: here no call was made, so the binding still counts as begun.
TEST_F(SdkWizardOperations, EndWithTheEntryMissingKeepsTheFlag)
{
    ASSERT_TRUE(m_sdk.BeginAudioWiz());
    {
        // Slot 27 is the end entry, as in the operation table; the inner block puts it back before
        // the checks.
        ScopedEmptySlot empty(27);
        m_sdk.EndAudioWiz();
    }
    EXPECT_TRUE(m_sdk.m_bAudioWizBegun);
    EXPECT_EQ(0, vako_sim_call_count("vako_conf_audio_end_wizard"));
}

// Slot 26 is the begin entry. Without it the flag must stay down, or a later begin would report
// success without a call.
TEST_F(SdkWizardOperations, BeginWithTheEntryMissingFails)
{
    ScopedEmptySlot empty(26);
    EXPECT_FALSE(m_sdk.BeginAudioWiz());
    EXPECT_FALSE(m_sdk.m_bAudioWizBegun);
}

// The text limit is 63 bytes of UTF-8, not 63 characters: 21 * 3 = 63 fits and 22 * 3 = 66 does
// not. Text over the limit gets 1406 from the binding itself, since the simulation is scripted to
// answer 0 in those cases.
TEST_F(SdkWizardOperations, VoiceAssistant)
{
    std::wstring wstrFits(63, L'a');
    std::wstring wstrTooLong(64, L'a');
    // Three bytes each in UTF-8: 21 fit, 22 do not.
    std::wstring wstrWideFits(21, L'\u4e2d');
    std::wstring wstrWideTooLong(22, L'\u4e2d');
    std::wstring wstrEmpty;
    const struct {
        const char* pszName;
        const std::wstring* pwstrText;
        int32_t nScripted;
        int32_t nExpected;
        bool bCalled;
    } cases[] = {
        {"fits", &wstrFits, 0, 0, true},
        {"SDK result handed back unchanged", &wstrFits, 1427, 1427, true},
        {"unnamed SDK result unchanged", &wstrFits, 1404, 1404, true},
        {"wide text fits", &wstrWideFits, 0, 0, true},
        {"empty text goes to the SDK empty", &wstrEmpty, 0, 0, true},
        {"too long", &wstrTooLong, 0, 1406, false},
        {"wide text too long", &wstrWideTooLong, 0, 1406, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        vako_sim_reset();
        vako_sim_set_result("vako_conf_audio_request_voice_assistant", c.nScripted);
        // A marker that no case uses as a result, so any write to m_nRetCode by this operation
        // would show.
        m_sdk.m_nRetCode = 55;
        TraceCapture trace;
        EXPECT_EQ(c.nExpected, m_sdk.RequestVoiceAssistant(*c.pwstrText));
        EXPECT_EQ(55, m_sdk.m_nRetCode);
        std::vector<TraceLine> lines = trace.Find("CAudioSDK::");
        if (c.bCalled) {
            EXPECT_EQ("vako_conf_audio_request_voice_assistant(77,\"" + ToUtf8(*c.pwstrText) + "\")\n", SimLog());
            // Unlike the operations in the table, this one logs nothing when the SDK fails; the
            // caller gets the number and no trace line.
            EXPECT_TRUE(lines.empty()) << trace.Dump();
        } else {
            EXPECT_EQ("", SimLog());
            ASSERT_EQ(1u, lines.size()) << trace.Dump();
            EXPECT_EQ(0, lines[0].nLevel);
        }
    }
}

// The answer 2 comes from the binding, and it comes quietly, whereas text over the limit is logged
// at level 0.
TEST_F(SdkWizardOperations, VoiceAssistantWithoutTheEntryAnswersTwo)
{
    ScopedEmptySlot empty(29);
    TraceCapture trace;
    EXPECT_EQ(2, m_sdk.RequestVoiceAssistant(L"hello"));
    EXPECT_TRUE(trace.Find("CAudioSDK::").empty()) << trace.Dump();
}

namespace {

// Each test gets a fresh config.ini, so a value found there was written by that test.
class SdkVolumeConfig : public SdkWizardOperations {
protected:
    int Stored(const wchar_t* pwszKey) const { return m_config.Stored(pwszKey); }
    ScopedConfigFile m_config;
};

} // namespace

// The SDK refuses the microphone volume with 1423, yet 50 is stored. The two device types use
// separate keys, so each call must leave the other key as it was.
TEST_F(SdkVolumeConfig, VolumeIsWrittenWhateverTheSdkAnswered)
{
    vako_sim_set_result("vako_conf_audio_set_system_mic_volume", 1423);
    TraceCapture trace;
    m_sdk.SetAudioDevVolume(50, 0);
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioSDK::SetAudioDevVolume ==> set mic volume 50")) << trace.Dump();
    EXPECT_EQ(1u, trace.WithMessage("CAudioSDK::SetAudioDevVolume ==> set device volume failed! retCode = "
                                    "ZQ_AUDIO_ERROR_DEVICE_INOPERABLE, confhandle:77")
                      .size())
        << trace.Dump();
    EXPECT_EQ(50, Stored(L"Mic_Volume"));
    EXPECT_EQ(-1, Stored(L"Speaker_Volume"));

    m_sdk.SetAudioDevVolume(65, 1);
    EXPECT_EQ(2, trace.SingleLineLevel("CAudioSDK::SetAudioDevVolume ==> set speaker volume 65")) << trace.Dump();
    EXPECT_EQ(65, Stored(L"Speaker_Volume"));
    EXPECT_EQ(65u, vako_sim_get_volume(1));
    EXPECT_EQ(50, Stored(L"Mic_Volume"));
}

// Storing depends on reaching the SDK call, not on its result: an unknown type, an emptied slot
// and an unloaded SDK each leave both keys missing.
TEST_F(SdkVolumeConfig, NothingIsWrittenForAnUnknownTypeOrAMissingEntry)
{
    m_sdk.SetAudioDevVolume(50, 2);
    {
        // Slot 16 is the microphone volume entry. The block has to end before the SDK is freed
        // below, because the guard writes its saved pointer back into the table.
        ScopedEmptySlot empty(16);
        m_sdk.SetAudioDevVolume(40, 0);
    }
    CAudioSDK::FreeComAPIInterface();
    m_sdk.SetAudioDevVolume(30, 1);
    // Loads the SDK again so that the shared table is filled when the test ends.
    CAudioSDK::InitComAPIInterface();
    EXPECT_EQ(-1, Stored(L"Mic_Volume"));
    EXPECT_EQ(-1, Stored(L"Speaker_Volume"));
    EXPECT_EQ("", SimLog());
}
