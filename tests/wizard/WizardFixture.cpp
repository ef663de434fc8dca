/*
 * Puts a controller into a running conference against the simulated SDK and skin, and turns the
 * simulators' call logs into lists a test can compare whole. The parent window outlives each
 * controller, which is given its handle when made. A test calls StartConference before OpenWizard,
 * and RestartHarness first when it runs several cases.
 */
#include "WizardFixture.h"

#include "AudioApp.h"
#include "vako_sim.h"

namespace {

// SDK entries that only answer; the rest act.
bool IsQuery(const std::string& strCall)
{
    // The opening bracket ends the entry's name, so a longer name with the same start does not
    // match. An entry missing here counts as an action and turns up in SdkActions.
    for (const char* pszQuery : {"vako_conf_audio_get_inputdevicecount(", "vako_conf_audio_get_outputdevicecount(",
                                 "vako_conf_audio_enum_inputdevice(", "vako_conf_audio_enum_outputdevice(",
                                 "vako_conf_audio_get_level(", "vako_conf_audio_get_system_mic_volume(",
                                 "vako_conf_audio_get_system_speaker_volume("}) {
        if (strCall.compare(0, strlen(pszQuery), pszQuery) == 0)
            return true;
    }
    return false;
}

} // namespace

const IniKeys& WizardTexts()
{
    // The space that ends some keys belongs to them: the program looks up "strCancel " with it,
    // and a trimmed key would show an empty text.
    static const IniKeys s_texts = {
        {L"strSettingAudioTitle", L"Audio set-up"},
        {L"strInputTitle", L"Microphone"},
        {L"strInputInfo ", L"Speak to see the level move"},
        {L"strOutputTitle", L"Speaker"},
        {L"strOutputInfo ", L"Play the test sound"},
        {L"strRemindInfo ", L"Changes apply on OK"},
        {L"strOK", L"OK"},
        {L"strCancel ", L"Cancel"},
        {L"strTestOutput", L"Test"},
    };
    return s_texts;
}

void SetWizardDevices(const std::vector<std::string>& vecInputs, const std::vector<std::string>& vecOutputs)
{
    SetSimDevices(0, vecInputs, 21);
    SetSimDevices(1, vecOutputs, 31);
}

std::vector<SkinCall> SkinCalls()
{
    std::vector<SkinCall> vecCalls;
    const int nCount = zorvi_sim_call_count();
    for (int i = 0; i < nCount; ++i) {
        ZorviSimCall call;
        if (zorvi_sim_get_call(i, &call) == 0)
            vecCalls.push_back({call.szInterface, call.szObject, call.szOperation, call.szArgs, call.szAnswer});
    }
    return vecCalls;
}

std::vector<std::string> SkinCallsOf(const std::vector<std::string>& vecOperations)
{
    std::vector<std::string> vecFound;
    for (const SkinCall& call : SkinCalls()) {
        // The result keeps the log's order, not that of the operations asked for, so a test can
        // check the sequence across several operations.
        for (const std::string& strOperation : vecOperations) {
            if (call.strOperation == strOperation)
                vecFound.push_back(call.strObject + " " + call.strOperation + "(" + call.strArgs + ")");
        }
    }
    return vecFound;
}

ZorviSimCtrlState SkinState(const char* pszName)
{
    ZorviSimCtrlState state = {};
    // A fatal assertion cannot be used in a function that returns a value. After a failed lookup
    // the test goes on with the state zeroed above.
    EXPECT_EQ(0, zorvi_sim_get_state(pszName, &state)) << pszName;
    return state;
}

std::vector<std::string> SdkActions(const ControllerHarness& h)
{
    std::vector<std::string> vecActions;
    for (const std::string& strCall : h.SdkCalls()) {
        if (!IsQuery(strCall))
            vecActions.push_back(strCall);
    }
    return vecActions;
}

std::vector<TraceLine> UserActionLines(const TraceCapture& trace, const std::string& strHandlerAndDetail)
{
    const std::string strStart = "UserActionEvent AudioWizActions.cpp(";
    const std::string strEnd = ") " + strHandlerAndDetail;
    std::vector<TraceLine> vecFound;
    for (const TraceLine& line : trace.Lines()) {
        const std::string::size_type nMessage = line.strText.find(")... ");
        if (nMessage == std::string::npos)
            continue;
        // Skips the five characters of ")... ", leaving the message without the trace's own
        // prefix.
        const std::string strMessage = line.strText.substr(nMessage + 5);
        // The size must exceed both ends together, so at least one character stands between the
        // brackets: "AudioWizActions.cpp(12) " matches, "AudioWizActions.cpp() " does not. The
        // number itself is left open.
        if (strMessage.compare(0, strStart.size(), strStart) == 0 && strMessage.size() > strStart.size() + strEnd.size() &&
            strMessage.compare(strMessage.size() - strEnd.size(), strEnd.size(), strEnd) == 0)
            vecFound.push_back(line);
    }
    return vecFound;
}

void WizardTest::SetUp()
{
    ASSERT_NE(nullptr, g_AudioApp.pAppDUIRes) << "the program must start in " << ToUtf8(AudioSkinFolder());
    // The dialog resource is the program's own.
    g_AudioApp.m_hResInstance = GetModuleHandleW(nullptr);
    zorvi_sim_reset();
    m_pParent.reset(new confhost::HostParentWindow());
    m_pHarness.reset(new ControllerHarness(m_Language.LanguagePath(), m_pParent->Handle()));
}

void WizardTest::TearDown()
{
    // The controller goes before the window whose handle it was given.
    m_pHarness.reset();
    m_pParent.reset();
    zorvi_sim_reset();
}

void WizardTest::RestartHarness()
{
    // Destroys the old controller first; the reset below alone would build the new one while the
    // old still lived.
    m_pHarness.reset();
    zorvi_sim_reset();
    m_pHarness.reset(new ControllerHarness(m_Language.LanguagePath(), m_pParent->Handle()));
}

void WizardTest::StartConference(bool bDevicesNamed, const std::wstring& wstrMoreConfig)
{
    SetWizardDevices({"Mic A", "Mic B"}, {"Speaker A", "Speaker B"});
    vako_sim_set_volume(0, 60);
    vako_sim_set_volume(1, 70);
    // Further lines land in the section that ends the text before them, so they need no header of
    // their own.
    ControllerHarness::WriteConfig((bDevicesNamed ? ControllerHarness::CONFERENCE_DEVICES_CONFIG : L"[Audio]\r\n") +
                                   wstrMoreConfig);
    H().Native().m_nUserID = HARNESS_USER_ID;
    H().Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, CONF_A);
    H().Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    H().Ready(confhost::ReadyText());
    if (bDevicesNamed)
        H().Fire(CONF_A, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, 0);
    H().ClearLogs();
}

CAudioWiz* WizardTest::OpenWizard()
{
    // Nothing pumps messages before the wizard is read, so the command has to be handled within
    // Send.
    H().Send(confhost::AUDIO_CMD_ID_IS_SET_AUDIO);
    return Wizard();
}
