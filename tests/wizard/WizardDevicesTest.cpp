// The device lists: which entry is chosen on a side, what is listed when
// the SDK or the skin refuses, and what a choice in a combo box does.
#include "WizardFixture.h"

#include "vako_sim.h"

namespace {

struct Device {
    std::string strName;
    uint32_t nId;
};

void SetInputs(const std::vector<Device>& devices)
{
    std::vector<const char*> vecNames;
    std::vector<uint32_t> vecIds;
    for (const Device& device : devices) {
        vecNames.push_back(device.strName.c_str());
        vecIds.push_back(device.nId);
    }
    vako_sim_set_devices(0, static_cast<int>(devices.size()), vecNames.data(), vecIds.data());
}

std::vector<std::string> Items(const char* pszCombo)
{
    std::vector<std::string> vecItems;
    for (int i = 0;; ++i) {
        char szText[1024] = {0};
        if (zorvi_sim_get_item(pszCombo, i, szText, sizeof(szText), nullptr) != 0)
            return vecItems;
        vecItems.push_back(szText);
    }
}

std::vector<std::string> TestMicOpens(const ControllerHarness& h)
{
    return h.SdkCallsOf("vako_conf_audio_open_mic");
}

} // namespace

// The chosen entry is the last whose name and id are the controller's,
// else the first with its name, else entry 0; its name is the entry's own.
// A refused item shifts no other, and a chosen entry without an item shows
// its name in the box.
TEST_F(WizardTest, ChoiceOfTheInputSide)
{
    const std::string strLong(256, 'x');
    struct Case {
        const char* pszName;
        std::vector<Device> devices;
        std::wstring wstrCtrlName;
        uint32_t nCtrlId;
        int nRefusedItem; // the AddItem call refused, -1 none
        bool bEnumRefused;
        int nChoice;
        std::string strChosenName;
        std::vector<std::string> items;
        int nCurSel;           // the combo box's selection afterwards
        std::string strShown;  // the text the box shows
        std::vector<std::string> opens;
        const char* pszErrorLine;
    };
    const std::string strFailed = "CAudioWiz::EnumInputDevice  ==> EnumInputDevice failed!";
    const std::string strRefused = "CAudioWiz::EnumInputDevice ==> m_pCbxInput->AddItem error!";
    const Case cases[] = {
        {"name and id twice", {{"Dup", 40}, {"Other", 41}, {"Dup", 42}, {"Dup", 42}}, L"Dup", 42, -1, false, 3, "Dup",
         {"Dup", "Other", "Dup", "Dup"}, 3, "Dup", {"vako_conf_audio_open_mic(0,42)"}, nullptr},
        {"name twice without the id", {{"Other", 41}, {"Dup", 42}, {"Dup", 43}}, L"Dup", 99, -1, false, 1, "Dup",
         {"Other", "Dup", "Dup"}, 1, "Dup", {"vako_conf_audio_open_mic(0,42)"}, nullptr},
        {"name absent", {{"Mic A", 21}, {"Mic B", 22}}, L"Gone", 99, -1, false, 0, "Mic A", {"Mic A", "Mic B"}, 0,
         "Mic A", {"vako_conf_audio_open_mic(0,21)"}, nullptr},
        {"no devices", {}, L"Mic A", 21, -1, false, -1, "", {}, -1, "", {}, nullptr},
        {"enumeration refused", {{"Mic A", 21}}, L"Mic A", 21, -1, true, -1, "", {}, -1, "", {}, strFailed.c_str()},
        {"refused item before the choice", {{"Mic A", 21}, {"Mic B", 22}, {"Mic C", 23}}, L"Mic C", 23, 0, false, 2,
         "Mic C", {"Mic B", "Mic C"}, 1, "Mic C", {"vako_conf_audio_open_mic(0,23)"}, strRefused.c_str()},
        {"refused item at the choice", {{"Mic A", 21}, {"Mic B", 22}, {"Mic C", 23}}, L"Mic B", 22, 1, false, 1,
         "Mic B", {"Mic A", "Mic C"}, -1, "Mic B", {"vako_conf_audio_open_mic(0,22)"}, strRefused.c_str()},
        {"256-byte name without terminator", {{strLong + "yyyy", 50}}, std::wstring(256, L'x'), 50, -1, false, 0,
         strLong, {strLong}, 0, strLong, {"vako_conf_audio_open_mic(0,50)"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        RestartHarness();
        StartConference();
        SetInputs(c.devices);
        H().Ctrl().SetMicrophoneName(c.wstrCtrlName);
        H().Ctrl().m_nMicDeviceID = c.nCtrlId;
        if (c.bEnumRefused)
            vako_sim_set_result("vako_conf_audio_enum_inputdevice", 1423);
        if (c.nRefusedItem >= 0)
            zorvi_sim_script_counted("DUICtrl", "cbxAudioInput", 199, c.nRefusedItem, 1, ZORVI_SIM_FAIL, 0);
        H().ClearLogs();
        TraceCapture trace;
        ASSERT_NE(nullptr, OpenWizard());
        EXPECT_EQ(c.nChoice, Wizard()->m_nInputIndex);
        EXPECT_EQ(FromUtf8(c.strChosenName), Wizard()->m_strInputDeviceName);
        EXPECT_EQ(c.items, Items("cbxAudioInput"));
        EXPECT_EQ(c.nCurSel, SkinState("cbxAudioInput").nCurSel);
        EXPECT_EQ(c.strShown, SkinState("cbxAudioInput").szText);
        EXPECT_EQ(c.opens, TestMicOpens(H()));
        if (c.pszErrorLine != nullptr) {
            EXPECT_EQ(0, trace.SingleLineLevel(c.pszErrorLine)) << trace.Dump();
        }
        EXPECT_EQ(static_cast<unsigned long>(c.devices.size()), Wizard()->m_nInputDeviceCount);
        // The output side goes on as usual.
        EXPECT_EQ(0, Wizard()->m_nOutputIndex);
        EXPECT_TRUE(WizardShown());
    }
}

// A count no machine has is a failed list: no records are made, the
// refusal is written as a failed enumeration, nothing is listed or opened
// on that side, and the other side goes on.
TEST_F(WizardTest, CountAboveTheCapIsAFailedList)
{
    for (int nCount : {4097, 0x7FFFFFFF}) {
        SCOPED_TRACE(nCount);
        RestartHarness();
        StartConference();
        vako_sim_set_reported_count(0, nCount);
        H().ClearLogs();
        TraceCapture trace;
        ASSERT_NE(nullptr, OpenWizard());
        EXPECT_EQ(0, trace.SingleLineLevel("CAudioWiz::EnumInputDevice  ==> EnumInputDevice failed!")) << trace.Dump();
        EXPECT_TRUE(trace.Contains("NewDeviceRecords ==> device count too large: " + std::to_string(nCount)));
        EXPECT_EQ(0, H().SdkCallsOf("vako_conf_audio_enum_inputdevice").size());
        EXPECT_EQ(-1, Wizard()->m_nInputIndex);
        EXPECT_EQ(L"", Wizard()->m_strInputDeviceName);
        EXPECT_TRUE(Items("cbxAudioInput").empty());
        EXPECT_TRUE(TestMicOpens(H()).empty());
        EXPECT_EQ(0, Wizard()->m_nOutputIndex);
        EXPECT_TRUE(WizardShown());
    }
}

// With no name matching, the chosen name is entry 0's own, from the one
// enumeration that filled the list: an SDK whose next answer differs (here
// a refused enumeration) cannot leave the choice with another name.
TEST_F(WizardTest, FallbackNameIsTheListedEntrysOwn)
{
    StartConference();
    SetInputs({{"Mic A", 21}, {"Mic B", 22}});
    H().Ctrl().SetMicrophoneName(L"Gone");
    H().Ctrl().m_nMicDeviceID = 99;
    vako_sim_queue_result("vako_conf_audio_enum_inputdevice", 0);
    vako_sim_queue_result("vako_conf_audio_enum_inputdevice", 1423);
    ASSERT_NE(nullptr, OpenWizard());
    EXPECT_EQ(0, Wizard()->m_nInputIndex);
    EXPECT_EQ(L"Mic A", Wizard()->m_strInputDeviceName);
    EXPECT_EQ(std::vector<std::string>{"vako_conf_audio_open_mic(0,21)"}, TestMicOpens(H()));
}

// A choice in a combo box tests the new entry: the side's test device is
// closed and the entry's opened. The same entry, no selection or one beyond
// the items, and an entry unplugged since the list was filled open nothing;
// another speaker stops the test sound first.
TEST_F(WizardTest, ComboChoice)
{
    struct Case {
        const char* pszName;
        const char* pszCombo;
        int nSelect;
        int nScriptedCurSel; // what GetCurSel answers, -2 as the box has it
        const char* pszShownText; // what the box's GetText answers, null as the box has it
        bool bRefuseFirstItem;
        bool bUnplugSecond;
        bool bPlaying;
        std::vector<std::string> actions;
        int nIndexAfter;
        const char* pszNameAfter;
    };
    const Case cases[] = {
        {"same item", "cbxAudioInput", 0, -2, nullptr, false, false, false, {}, 0, "Mic A"},
        {"another", "cbxAudioInput", 1, -2, nullptr, false, false, false,
         {"vako_conf_audio_close_mic(0)", "vako_conf_audio_open_mic(0,22)"}, 1, "Mic B"},
        // The name is the device's own, as the SDK enumerates it.
        {"box shows another text", "cbxAudioInput", 1, -2, "Mic B (default)", false, false, false,
         {"vako_conf_audio_close_mic(0)", "vako_conf_audio_open_mic(0,22)"}, 1, "Mic B"},
        {"no selection", "cbxAudioInput", 1, -1, nullptr, false, false, false, {}, 0, "Mic A"},
        {"beyond the items", "cbxAudioInput", 1, 7, nullptr, false, false, false, {}, 0, "Mic A"},
        {"item past a refused one", "cbxAudioInput", 0, -2, nullptr, true, false, false,
         {"vako_conf_audio_close_mic(0)", "vako_conf_audio_open_mic(0,22)"}, 1, "Mic B"},
        {"unplugged since filling", "cbxAudioInput", 1, -2, nullptr, false, true, false,
         {"vako_conf_audio_close_mic(0)"}, 1, "Mic B"},
        {"speaker while playing", "cbxAudioOutput", 1, -2, nullptr, false, false, true,
         {"vako_conf_audio_stop_play_file(0)", "vako_conf_audio_close_speaker(0)", "vako_conf_audio_open_speaker(0,32)"},
         1, "Speaker B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        RestartHarness();
        StartConference();
        if (c.bRefuseFirstItem)
            zorvi_sim_script_counted("DUICtrl", "cbxAudioInput", 199, 0, 1, ZORVI_SIM_FAIL, 0);
        ASSERT_NE(nullptr, OpenWizard());
        if (c.bPlaying) {
            ASSERT_EQ(0, zorvi_sim_user_click("btnTestAudioOutput"));
            ASSERT_TRUE(Wizard()->m_bTestPlaying);
        }
        if (c.bUnplugSecond)
            SetWizardDevices({"Mic A"}, {"Speaker A", "Speaker B"});
        if (c.nScriptedCurSel != -2)
            zorvi_sim_script("DUICtrl", c.pszCombo, 216, ZORVI_SIM_VALUE, c.nScriptedCurSel);
        if (c.pszShownText != nullptr)
            zorvi_sim_script_text("DUICtrl", c.pszCombo, 196, c.pszShownText, -1);
        H().ClearLogs();
        TraceCapture trace;
        ASSERT_EQ(0, zorvi_sim_user_select(c.pszCombo, c.nSelect));
        EXPECT_EQ(c.actions, SdkActions(H()));
        const bool bInput = std::string(c.pszCombo) == "cbxAudioInput";
        EXPECT_EQ(c.nIndexAfter, bInput ? Wizard()->m_nInputIndex : Wizard()->m_nOutputIndex);
        EXPECT_EQ(FromUtf8(c.pszNameAfter), bInput ? Wizard()->m_strInputDeviceName : Wizard()->m_strOutputDeviceName);
        EXPECT_FALSE(Wizard()->m_bTestPlaying);
        if (c.bUnplugSecond) {
            EXPECT_EQ(0, trace.SingleLineLevel("CAudioWiz::OpenTestMic ==> index=1, total number:1")) << trace.Dump();
        }
        // A choice writes no user-action line and reaches nothing beyond the test.
        EXPECT_FALSE(trace.Contains("UserActionEvent"));
        EXPECT_EQ(L"Mic A", H().Ctrl().GetMicrophoneName());
        EXPECT_EQ(L"Mic A", ControllerHarness::ConfigValue(L"Mic_Device"));
    }
}
