/*
 * Puts a controller between the host's component manager and a simulated SDK, drives it from both
 * sides and reads back what it did. Once a back end has passed its controller to Register, Send
 * routes commands to it through the manager, while Fire enters through the simulator instead.
 * Results are read from the last ClearLogs on: the host's commands are erased there, but the SDK
 * log keeps growing and m_nSdkCallMark holds the index where reading starts. Settings live in
 * files beside the program, so harnesses in one folder share them.
 */
#include "ComponentHarness.h"

#include "SupportFiles.h"
#include "vako_sim.h"

#include <cstdlib>

namespace {

// Call nIndex of the SDK's log, without its line break.
std::string SdkCall(int nIndex)
{
    char szLine[1024] = {0};
    vako_sim_get_call(nIndex, szLine, sizeof(szLine), nullptr);
    return szLine;
}

std::wstring BesideProgram(const wchar_t* pwszName)
{
    return support::ExeFolder() + pwszName;
}

void RemoveBesideProgram(const wchar_t* pwszName)
{
    const std::wstring wstrPath = BesideProgram(pwszName);
    // DeleteFileW refuses a read-only file, so the attribute is cleared first. Both results are
    // ignored, which lets a missing file pass.
    SetFileAttributesW(wstrPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(wstrPath.c_str());
}

} // namespace

const wchar_t* const ComponentHarness::CONFERENCE_DEVICES_CONFIG =
    L"[Audio]\r\nMic_Device=Mic A\r\nSpeaker_Device=Speaker A\r\n";

ComponentHarness::ComponentHarness(const std::wstring& wstrLanguagePath, HWND hParentWnd) : m_hParentWnd(hParentWnd)
{
    m_ComMgr.OwnTextResourceMgr().SetLanguagePath(wstrLanguagePath);
    // Only the host's own two components can be registered here: the controller does not exist yet
    // while this base constructor runs.
    m_ComMgr.RegisterComponent(confhost::CONF_COM_IID_ATTENDEE, &m_Attendee);
    m_ComMgr.RegisterComponent(confhost::CONF_COM_IID_CONFMGR, &m_ConfMgr);
}

void ComponentHarness::Register(confhost::ComponentView* pController)
{
    m_ComMgr.RegisterController(confhost::CONF_COM_IID_AUDIO, pController);
}

void ComponentHarness::Unregister()
{
    m_ComMgr.Unregister(confhost::CONF_COM_IID_AUDIO);
}

int ComponentHarness::Send(unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData, unsigned int nDataLen)
{
    return m_ComMgr.SendComCmd(confhost::CONF_COM_IID_CONFMGR, confhost::CONF_COM_IID_AUDIO, nCmdID, wParam, lParam,
                               pData, nDataLen);
}

void ComponentHarness::Fire(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, void* pVoid)
{
    vako_sim_fire_event(confHandle, msgId, param1, param2, pVoid, 0);
}

void ComponentHarness::Ready(const std::string& strReadyText)
{
    // The text travels as a bare pointer in wParam, guaranteed to stay valid only for the duration
    // of this call.
    Send(confhost::CONF_MSG_ON_COMPONENT_LOAD, reinterpret_cast<WPARAM>(strReadyText.c_str()));
}

void ComponentHarness::Join(uint32_t confHandle, const std::string& strReadyText)
{
    Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, confHandle);
    Ready(strReadyText);
}

void ComponentHarness::StartConference(uint32_t confHandle, const std::string& strReadyText, int32_t nOpenResult)
{
    UseConferenceDevices();
    StartConferenceOnListedDevices(confHandle, strReadyText, nOpenResult);
}

void ComponentHarness::StartConferenceOnListedDevices(uint32_t confHandle, const std::string& strReadyText,
                                                      int32_t nOpenResult)
{
    // Set before any command, because GetUserID hands out this value, which starts at 0.
    Native().m_nUserID = HARNESS_USER_ID;
    Send(confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE, confHandle);
    Fire(confHandle, confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE, 4);
    Ready(strReadyText);
    // The ready text's first number is the mixing method.
    if (atoi(strReadyText.c_str()) == 2)
        Fire(confHandle, confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC, 0, 0);
    // The cast keeps the bits of a negative result: -1 travels as 0xFFFFFFFF, while REFUSED stays
    // 1416.
    Fire(confHandle, confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC, static_cast<uint32_t>(nOpenResult));
    ClearLogs();
}

std::vector<std::wstring> ComponentHarness::SettingsAsked() const
{
    std::vector<std::wstring> vecNames;
    for (const confhost::HostCommand& cmd :
         Sent(confhost::CONF_COM_IID_CONFMGR, confhost::CONFMGR_CMD_ID_GET_CONFIG_VALUE))
        vecNames.push_back(cmd.wstrText);
    return vecNames;
}

std::vector<std::string> ComponentHarness::SdkCalls() const
{
    std::vector<std::string> vecCalls;
    // With the mark at 12 and 15 calls logged in total, this returns calls 12, 13 and 14.
    for (int nIndex = m_nSdkCallMark; nIndex < vako_sim_total_calls(); ++nIndex)
        vecCalls.push_back(SdkCall(nIndex));
    return vecCalls;
}

std::vector<std::string> ComponentHarness::SdkCallsOf(const std::string& strEntry) const
{
    std::vector<std::string> vecFound;
    for (const std::string& strCall : SdkCalls()) {
        // Including the bracket in the comparison demands the whole entry name: "open" finds
        // "open(1)" but not "open_mic(1)".
        if (strCall.compare(0, strEntry.size() + 1, strEntry + "(") == 0)
            vecFound.push_back(strCall);
    }
    return vecFound;
}

std::vector<confhost::HostCommand> ComponentHarness::Sent(unsigned int nTargetID, unsigned int nCmdID) const
{
    return m_ComMgr.CommandsTo(nTargetID, nCmdID);
}

void ComponentHarness::ClearLogs()
{
    m_ComMgr.ClearCommands();
    m_nSdkCallMark = vako_sim_total_calls();
}

void ComponentHarness::PrepareProgramFolder()
{
    RemoveBesideProgram(L"oemc.ini");
    RemoveBesideProgram(L"confaudio.ini");
    WriteConfig(L"[Audio]\r\n");
}

std::wstring ComponentHarness::ConfigPath()
{
    return BesideProgram(L"config.ini");
}

void ComponentHarness::WriteConfig(const std::wstring& wstrBody)
{
    support::WriteUtf16File(ConfigPath(), wstrBody);
}

std::wstring ComponentHarness::ConfigValue(const wchar_t* pwszKey)
{
    // A missing key yields "<absent>", which keeps it apart from a key with an empty value. Values
    // are cut at 1023 characters.
    wchar_t wszValue[1024] = {0};
    GetPrivateProfileStringW(L"Audio", pwszKey, L"<absent>", wszValue, 1024, ConfigPath().c_str());
    return wszValue;
}

std::wstring ComponentHarness::OxaPath()
{
    return BesideProgram(L"confaudio.ini");
}

void ComponentHarness::UseConferenceDevices()
{
    // Type 0 lists microphones and type 1 speakers; the names must match those in
    // CONFERENCE_DEVICES_CONFIG.
    SetSimDevices(0, {"Mic A"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    WriteConfig(CONFERENCE_DEVICES_CONFIG);
}

void SetSimDevices(int nType, const std::vector<std::string>& vecNames, uint32_t nFirstId)
{
    std::vector<const char*> vecPointers;
    std::vector<uint32_t> vecIds;
    for (const std::string& strName : vecNames) {
        vecPointers.push_back(strName.c_str());
        // The id vector's size before the insertion is the offset, so two names from 21 on get 21
        // and 22.
        vecIds.push_back(nFirstId + static_cast<uint32_t>(vecIds.size()));
    }
    vako_sim_set_devices(nType, static_cast<int>(vecNames.size()), vecPointers.data(), vecIds.data());
}
