// Device plug events (the SDK's device-change event): the counts, the device chosen and
// saved in "config.ini", the microphone opened or closed as the privilege
// says, the speaker opened as its wish says, and what the host is told.
#include "ControllerHarness.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using confhost::ReadyText;

const ReadyText SAVING_READY = ReadyText().SavingMode(1);
const int32_t COUNT_FAILED = 1430;

void FireDeviceChange(ControllerHarness& h)
{
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE);
}

// The microphone states sent to all participants from message nFirst on.
std::vector<uint32_t> MicStatesBroadcast(int nFirst)
{
    std::vector<uint32_t> vecStates;
    for (int i = nFirst; i < vako_sim_data_count(); ++i) {
        VakoSimDataMessage message = {};
        vako_sim_get_data(i, &message);
        if (message.msgType == 31 && message.destUserID == 0)
            vecStates.push_back(message.nValue);
    }
    return vecStates;
}

// The local user's microphone statuses reported to the conference manager.
std::vector<uint32_t> OwnStatusesReported(const ControllerHarness& h)
{
    std::vector<uint32_t> vecStatuses;
    for (const confhost::HostCommand& cmd :
         h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS))
        if (cmd.UserAudioStatus().nUserID == HARNESS_USER_ID)
            vecStatuses.push_back(cmd.UserAudioStatus().nStatus);
    return vecStatuses;
}

// A device of the type whose name fills its whole 256-byte record, plugged
// first beside another while no name is held: it is taken, saved whole and
// shown in the plug line cut to its first 255 bytes.
void ExpectNameThatFillsItsRecordTaken(ControllerHarness& h, int nType, const std::vector<std::string>& vecDevices,
                                       const std::string& strLine, const wchar_t* pwszKey)
{
    SetSimDevices(nType, vecDevices, nType == 0 ? 21 : 31);
    if (nType == 0)
        h.Ctrl().SetMicrophoneName(L"");
    else
        h.Ctrl().SetSpeakerName(L"");
    TraceCapture trace;
    FireDeviceChange(h);
    EXPECT_EQ(2, trace.SingleLineLevel(strLine + vecDevices[0].substr(0, 255))) << trace.Dump();
    EXPECT_EQ(FromUtf8(vecDevices[0].substr(0, 256)), ControllerHarness::ConfigValue(pwszKey));
}

} // namespace

// ---- the microphone ----

// On a changed input count: with none left an open microphone is closed;
// otherwise the held device is kept, or another present one taken (pick
// other) and saved, or the first enumerated one when no name is held or none
// is taken; then the microphone is opened with the privilege and closed
// without it. While audio runs the host is told; in saving mode a
// participant without the privilege tells everybody.
TEST(MicrophonePlug, ChoiceSaveOpenAndClose)
{
    struct Case {
        const char* pszName;
        std::string strReady;
        int32_t nOpenResult; // the SDK's answer to the start's opening
        unsigned int nCountBefore;
        const wchar_t* pwszHeldName;
        std::vector<std::string> vecMics;
        int nPrivilege;
        bool bStarted;
        const wchar_t* pwszInFile;
        const wchar_t* pwszUsed;
        size_t nOpens;
        size_t nCloses;
        int nStatus;
        bool bDefaultLine;
        std::vector<uint32_t> vecBroadcast;
        std::vector<uint32_t> vecReported;
    };
    const Case cases[] = {
        {"second microphone plugged", ReadyText(), 0, 1, L"Mic A", {"Mic A", "Mic B"}, 1, true, L"Mic B", L"Mic B", 2,
         1, LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"microphone in use unplugged, another left", ReadyText(), 0, 2, L"Mic A", {"Mic B"}, 1, true, L"Mic B",
         L"Mic B", 2, 1, LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"last microphone unplugged while open", ReadyText(), 0, 1, L"Mic A", {}, 1, true, L"Mic A", L"Mic A", 0, 1,
         LOCAL_DEVICE_CLOSED, false, {}, {0}},
        {"last microphone unplugged, audio not started", ReadyText(), 0, 1, L"Mic A", {}, 1, false, L"Mic A", L"Mic A",
         0, 1, LOCAL_DEVICE_CLOSED, false, {}, {}},
        {"last microphone unplugged while closed", ReadyText(), REFUSED, 1, L"Mic A", {}, 1, true, L"Mic A", L"Mic A",
         0, 0, LOCAL_DEVICE_CLOSED, false, {}, {0}},
        {"microphone plugged back", ReadyText(), REFUSED, 0, L"Mic A", {"Mic A"}, 1, true, L"Mic A", L"Mic A", 1, 0,
         LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"no name held", ReadyText(), 0, 1, L"", {"Mic A", "Mic B"}, 1, true, L"Mic A", L"Mic A", 0, 0,
         LOCAL_DEVICE_OPENED, true, {}, {2}},
        {"no other device to take", ReadyText(), 0, 1, L"Mic A", {"Mic A", "Mic A"}, 1, true, L"Mic A", L"Mic A", 0, 0,
         LOCAL_DEVICE_OPENED, true, {}, {2}},
        {"held name gone, the first other taken", ReadyText(), 0, 1, L"Mic Z", {"Mic A", "Mic A"}, 1, true, L"Mic A",
         L"Mic A", 2, 1, LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"no privilege, device plugged while open", ReadyText(), 0, 1, L"Mic A", {"Mic A", "Mic B"}, 0, true, L"Mic B",
         L"Mic B", 0, 1, LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"no privilege, same device, open", ReadyText(), 0, 2, L"Mic A", {"Mic A"}, 0, true, L"Mic A", L"Mic A", 0, 1,
         LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"no privilege, saving mode", SAVING_READY, REFUSED, 1, L"Mic A", {"Mic A", "Mic B"}, 0, true, L"Mic B",
         L"Mic B", 0, 0, LOCAL_DEVICE_CLOSED, false, {1}, {1}},
        {"no privilege, saving mode, last one unplugged", SAVING_READY, REFUSED, 1, L"Mic A", {}, 0, true, L"Mic A",
         L"Mic A", 0, 0, LOCAL_DEVICE_CLOSED, false, {3}, {0}},
        {"privilege, saving mode", SAVING_READY, REFUSED, 1, L"Mic A", {"Mic A", "Mic B"}, 1, true, L"Mic B", L"Mic B",
         2, 0, LOCAL_DEVICE_CLOSED, false, {}, {1}},
        {"saving mode, audio not started", SAVING_READY, REFUSED, 1, L"Mic A", {"Mic A", "Mic B"}, 0, false, L"Mic B",
         L"Mic B", 0, 0, LOCAL_DEVICE_CLOSED, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, c.strReady, c.nOpenResult);
        const int nDataBefore = vako_sim_data_count();
        ControllerHarness::WriteConfig(std::wstring(L"[Audio]\r\nMic_Device=") + c.pwszHeldName +
                                       L"\r\nSpeaker_Device=Speaker A\r\n");
        h.Ctrl().SetMicrophoneName(c.pwszHeldName);
        h.Ctrl().m_ulMicCount = c.nCountBefore;
        h.Ctrl().micprivilege = c.nPrivilege;
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        SetSimDevices(0, c.vecMics, 21);
        SetSimDevices(1, {"Speaker A"}, 31);
        const int nStatusBefore = h.Ctrl().micCurrentStatus;
        TraceCapture trace;
        FireDeviceChange(h);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldMicNum: " +
                                           std::to_string(c.nCountBefore) +
                                           ", newMicNum: " + std::to_string(c.vecMics.size())))
            << trace.Dump();
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldSpeakerNum: 1, "
                                           "newSpeakerNum: 1"));
        if (!c.vecMics.empty()) {
            EXPECT_EQ(2, trace.SingleLineLevel(" CAudioCtrl::HandleMicrophoneHotPlugging ==>  micprivilege: " +
                                               std::to_string(c.nPrivilege) + ", current mic status:" +
                                               std::to_string(nStatusBefore)));
        }
        EXPECT_EQ(c.bDefaultLine ? 2 : -1,
                  trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> current using device:" +
                                        ToUtf8(c.pwszUsed)));
        EXPECT_EQ(c.vecMics.size(), h.Ctrl().m_ulMicCount);
        EXPECT_EQ(c.pwszInFile, ControllerHarness::ConfigValue(L"Mic_Device"));
        EXPECT_EQ(L"Speaker A", ControllerHarness::ConfigValue(L"Speaker_Device"));
        EXPECT_EQ(c.pwszUsed, h.Ctrl().GetMicrophoneName());
        EXPECT_EQ(c.nOpens, h.CallsOf("vako_conf_audio_open_mic"));
        EXPECT_EQ(c.nCloses, h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_EQ(c.nStatus, h.Ctrl().micCurrentStatus);
        EXPECT_EQ(c.vecBroadcast, MicStatesBroadcast(nDataBefore));
        EXPECT_EQ(c.vecReported, OwnStatusesReported(h));
        EXPECT_EQ(c.vecReported.size(),
                  h.Sent(confhost::CONF_COM_IID_UIWND, confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED).size());
        // The speaker's count did not change: it is left alone.
        EXPECT_EQ(0u, h.CallsOf("vako_conf_audio_open_speaker") + h.CallsOf("vako_conf_audio_close_speaker"));
        EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS).empty());
    }
}

// The microphone reopened after a switch opens on the device taken.
TEST(MicrophonePlug, ReopensOnTheDeviceTaken)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText());
    SetSimDevices(0, {"Mic A", "Mic B"}, 21);
    FireDeviceChange(h);
    const std::vector<std::string> vecOpens = h.SdkCallsOf("vako_conf_audio_open_mic");
    ASSERT_FALSE(vecOpens.empty());
    EXPECT_EQ("vako_conf_audio_open_mic(5,22)", vecOpens.front());
    h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
    EXPECT_EQ(22u, h.Ctrl().m_nMicDeviceID);
}

// A microphone whose name fills its whole 256-byte record: taken as the
// first one when no name is held, saved whole, shown in the line cut to its
// first 255 bytes, and found again by that name when it is opened.
TEST(MicrophonePlug, NameThatFillsItsRecordIsSavedShownCutAndOpened)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText(), REFUSED);
    ExpectNameThatFillsItsRecordTaken(h, 0, {"Mic " + std::string(300, 'L'), "Mic B"},
                                      "CAudioCtrl::HandleMsgDeviceChangeInd ==> current using device:", L"Mic_Device");
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,21)"}, h.SdkCallsOf("vako_conf_audio_open_mic"));
}

// ---- the speaker ----

// On a changed output count the device is chosen and saved as for the
// microphone, and a wanted speaker that is closed is opened; the speaker is
// never closed by the event. While audio runs the speaker is reported.
TEST(SpeakerPlug, ChoiceSaveAndOpen)
{
    struct Case {
        const char* pszName;
        unsigned int nCountBefore;
        const wchar_t* pwszHeldName;
        std::vector<std::string> vecSpeakers;
        bool bWanted;
        int nStatusBefore;
        bool bStarted;
        const wchar_t* pwszInFile;
        size_t nOpens;
        size_t nCloses;
        int nStatus;
        std::string strWishLine;
        bool bDefaultLine;
        int nReports; // -1: none
        WPARAM wHasSpeaker;
    };
    const std::string OPEN_WISH = "CAudioCtrl::HandleSpeakerHotPlugging ==> speaker should open, current status";
    const std::string CLOSE_WISH = "CAudioCtrl::HandleSpeakerHotPlugging ==> speaker should close, current status";
    const Case cases[] = {
        {"second speaker plugged, wanted", 1, L"Speaker A", {"Speaker A", "Speaker B"}, true, LOCAL_DEVICE_OPENED, true,
         L"Speaker B", 1, 1, LOCAL_DEVICE_OPENED, OPEN_WISH + "2", false, 1, 1},
        {"second speaker plugged, not wanted", 1, L"Speaker A", {"Speaker A", "Speaker B"}, false, LOCAL_DEVICE_OPENED,
         true, L"Speaker B", 0, 0, LOCAL_DEVICE_OPENED, CLOSE_WISH + "2", false, 1, 1},
        {"last speaker unplugged while open", 1, L"Speaker A", {}, true, LOCAL_DEVICE_OPENED, true, L"Speaker A", 0, 0,
         LOCAL_DEVICE_OPENED, "", false, 1, 0},
        {"last speaker unplugged, audio not started", 1, L"Speaker A", {}, true, LOCAL_DEVICE_OPENED, false,
         L"Speaker A", 0, 0, LOCAL_DEVICE_OPENED, "", false, -1, 0},
        {"speaker plugged back, wanted and closed", 0, L"Speaker A", {"Speaker A"}, true, LOCAL_DEVICE_CLOSED, true,
         L"Speaker A", 1, 0, LOCAL_DEVICE_OPENED, OPEN_WISH + "1", false, 1, 1},
        {"speaker plugged back, not wanted", 0, L"Speaker A", {"Speaker A"}, false, LOCAL_DEVICE_CLOSED, true,
         L"Speaker A", 0, 0, LOCAL_DEVICE_CLOSED, CLOSE_WISH + "1", false, 1, 1},
        {"no name held", 1, L"", {"Speaker A", "Speaker B"}, true, LOCAL_DEVICE_OPENED, false, L"Speaker A", 0, 0,
         LOCAL_DEVICE_OPENED, OPEN_WISH + "2", true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ControllerHarness h;
        h.StartConference(CONF_A, ReadyText());
        ControllerHarness::WriteConfig(std::wstring(L"[Audio]\r\nMic_Device=Mic A\r\nSpeaker_Device=") +
                                       c.pwszHeldName + L"\r\n");
        h.Ctrl().SetSpeakerName(c.pwszHeldName);
        h.Ctrl().m_ulSpeakerCount = c.nCountBefore;
        h.Ctrl().m_bSpeakerWanted = c.bWanted;
        h.Ctrl().speakerCurrentStatus = c.nStatusBefore;
        h.Ctrl().m_bConfAudioStarted = c.bStarted;
        SetSimDevices(0, {"Mic A"}, 21);
        SetSimDevices(1, c.vecSpeakers, 31);
        TraceCapture trace;
        FireDeviceChange(h);
        if (!c.strWishLine.empty()) {
            EXPECT_EQ(2, trace.SingleLineLevel(c.strWishLine)) << trace.Dump();
        }
        EXPECT_EQ(c.bDefaultLine ? 2 : -1,
                  trace.SingleLineLevel("CAudioCtrl::HandleSpeakerHotPlugging ==> current using device:Speaker A"));
        EXPECT_EQ(c.vecSpeakers.size(), h.Ctrl().m_ulSpeakerCount);
        EXPECT_EQ(c.pwszInFile, ControllerHarness::ConfigValue(L"Speaker_Device"));
        EXPECT_EQ(L"Mic A", ControllerHarness::ConfigValue(L"Mic_Device"));
        EXPECT_EQ(c.nOpens, h.CallsOf("vako_conf_audio_open_speaker"));
        EXPECT_EQ(c.nCloses, h.CallsOf("vako_conf_audio_close_speaker"));
        EXPECT_EQ(c.nStatus, h.Ctrl().speakerCurrentStatus);
        std::vector<confhost::HostCommand> vecReports =
            h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
        ASSERT_EQ(c.nReports < 0 ? 0u : static_cast<size_t>(c.nReports), vecReports.size());
        if (!vecReports.empty()) {
            EXPECT_EQ(c.wHasSpeaker, vecReports[0].wParam);
            EXPECT_EQ(c.bWanted ? 1 : 0, vecReports[0].lParam);
        }
        // The microphone's count did not change: it is left alone.
        EXPECT_EQ(0u, h.CallsOf("vako_conf_audio_open_mic") + h.CallsOf("vako_conf_audio_close_mic"));
        EXPECT_TRUE(h.Sent(confhost::CONF_COM_IID_UIWND).empty());
    }
}

// A speaker whose name fills its whole 256-byte record: taken as the first
// one when no name is held, saved whole, and shown in the line cut to its
// first 255 bytes.
TEST(SpeakerPlug, NameThatFillsItsRecordIsSavedAndShownCut)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText());
    ExpectNameThatFillsItsRecordTaken(h, 1, {"Speaker " + std::string(300, 'L'), "Speaker B"},
                                      "CAudioCtrl::HandleSpeakerHotPlugging ==> current using device:",
                                      L"Speaker_Device");
}

// ---- counts ----

// An event that changes no count does nothing but its two lines.
TEST(DevicePlug, UnchangedCountsOnlyLog)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText());
    SetSimDevices(0, {"Mic B"}, 41);
    SetSimDevices(1, {"Speaker B"}, 51);
    TraceCapture trace;
    FireDeviceChange(h);
    EXPECT_EQ(4u, trace.Lines().size()) << trace.Dump();
    for (const char* pszEntry : {"vako_conf_audio_get_inputdevicecount", "vako_conf_audio_get_outputdevicecount"})
        EXPECT_EQ(1u, h.CallsOf(pszEntry));
    EXPECT_EQ(2u, h.SdkCalls().size());
    EXPECT_TRUE(h.m_ComMgr.Commands().empty());
    EXPECT_EQ(L"Mic A", ControllerHarness::ConfigValue(L"Mic_Device"));
}

// Before the device names were read from "config.ini" (the first audio
// start reads them), an event writes its two lines and changes nothing:
// no name, no count, no opening, no report, whether a start was asked for
// or not. The start then reads the user's devices from the file.
TEST(DevicePlug, EventBeforeTheNamesAreReadChangesNothing)
{
    for (bool bStartAsked : {false, true}) {
        SCOPED_TRACE(bStartAsked ? "start asked for" : "no start");
        ControllerHarness h;
        SetSimDevices(0, {"Mic A", "Mic B"}, 21);
        SetSimDevices(1, {"Speaker A", "Speaker B"}, 31);
        ControllerHarness::WriteConfig(L"[Audio]\r\nMic_Device=Mic B\r\nSpeaker_Device=Speaker B\r\n");
        h.Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
        h.Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
        if (bStartAsked)
            h.Send(confhost::AUDIO_CMD_ID_START_AUDIO);
        h.Ctrl().micprivilege = 1;
        h.ClearLogs();
        TraceCapture trace;
        FireDeviceChange(h);
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldMicNum: 0, newMicNum: 2"))
            << trace.Dump();
        EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldSpeakerNum: 0, "
                                           "newSpeakerNum: 2"));
        EXPECT_EQ(4u, trace.Lines().size()) << trace.Dump();
        EXPECT_EQ(2u, h.SdkCalls().size());
        EXPECT_TRUE(h.m_ComMgr.Commands().empty());
        EXPECT_EQ(0u, h.Ctrl().m_ulMicCount);
        EXPECT_EQ(0u, h.Ctrl().m_ulSpeakerCount);
        EXPECT_TRUE(h.Ctrl().GetMicrophoneName().empty());
        EXPECT_EQ(L"Mic B", ControllerHarness::ConfigValue(L"Mic_Device"));
        EXPECT_EQ(L"Speaker B", ControllerHarness::ConfigValue(L"Speaker_Device"));

        h.Ready(ReadyText());
        EXPECT_EQ(L"Mic B", h.Ctrl().GetMicrophoneName());
        EXPECT_EQ(L"Speaker B", h.Ctrl().GetSpeakerName());
        EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(5,22)"},
                  h.SdkCallsOf("vako_conf_audio_open_mic"));
        EXPECT_EQ(L"Mic B", ControllerHarness::ConfigValue(L"Mic_Device"));
    }
}

// A count the SDK refuses, or cannot give for want of its entry, is not
// "no device": the stored count stands for it, so a working microphone stays
// open and is not reported missing, and the next good event does not switch
// away from the user's device.
TEST(DevicePlug, RefusedCountKeepsTheStoredCount)
{
    for (int nType : {0, 1}) {
        for (bool bEntryMissing : {false, true}) {
            SCOPED_TRACE(std::string(nType == 0 ? "input count" : "output count") +
                         (bEntryMissing ? ", entry missing" : ", refused"));
            ControllerHarness h;
            h.StartConference(CONF_A, ReadyText());
            void*& pCountEntry =
                CAudioSDK::m_AmblexAPITable.aSlots[nType == 0 ? SLOT_GET_INPUTDEVICECOUNT : SLOT_GET_OUTPUTDEVICECOUNT];
            void* const pEntry = pCountEntry;
            if (bEntryMissing)
                pCountEntry = nullptr;
            else
                vako_sim_queue_result(nType == 0 ? "vako_conf_audio_get_inputdevicecount"
                                                 : "vako_conf_audio_get_outputdevicecount",
                                      COUNT_FAILED);
            TraceCapture trace;
            FireDeviceChange(h);
            pCountEntry = pEntry;
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldMicNum: 1, newMicNum: 1"))
                << trace.Dump();
            EXPECT_EQ(2, trace.SingleLineLevel("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldSpeakerNum: 1, "
                                               "newSpeakerNum: 1"));
            EXPECT_EQ(1u, h.Ctrl().m_ulMicCount);
            EXPECT_EQ(1u, h.Ctrl().m_ulSpeakerCount);
            EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().micCurrentStatus);
            EXPECT_EQ(LOCAL_DEVICE_OPENED, h.Ctrl().speakerCurrentStatus);
            EXPECT_TRUE(h.m_ComMgr.Commands().empty());

            FireDeviceChange(h);
            EXPECT_EQ(L"Mic A", h.Ctrl().GetMicrophoneName());
            EXPECT_EQ(L"Speaker A", h.Ctrl().GetSpeakerName());
            EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_close_mic").empty());
            EXPECT_TRUE(h.SdkCallsOf("vako_conf_audio_open_mic").empty());
        }
    }
}

// The other type's count is still taken when one is refused.
TEST(DevicePlug, TheOtherCountStillCounts)
{
    ControllerHarness h;
    h.StartConference(CONF_A, ReadyText());
    SetSimDevices(1, {}, 31);
    vako_sim_queue_result("vako_conf_audio_get_inputdevicecount", COUNT_FAILED);
    FireDeviceChange(h);
    EXPECT_EQ(1u, h.Ctrl().m_ulMicCount);
    EXPECT_EQ(0u, h.Ctrl().m_ulSpeakerCount);
    std::vector<confhost::HostCommand> vecReports =
        h.Sent(confhost::CONF_COM_IID_CONFMGR, confhost::AUDIO_CMD_ID_SPEAKER_STATUS);
    ASSERT_EQ(1u, vecReports.size());
    EXPECT_EQ(0u, vecReports[0].wParam);
}
