#include "ControllerHarness.h"

#include "TestSupport.h"
#include "vako_sim.h"

#include <windows.h>

namespace {

const unsigned int AUDIO_ID = 4;
const unsigned int CONFMGR_ID = 0x10000;

// Call nIndex of the SDK's log, without its line break.
std::string SdkCall(int nIndex)
{
    char szLine[1024] = {0};
    vako_sim_get_call(nIndex, szLine, sizeof(szLine), nullptr);
    return szLine;
}

void RemoveBesideProgram(const wchar_t* pwszName)
{
    std::wstring wstrPath = TestExeDirectory() + pwszName;
    SetFileAttributesW(wstrPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(wstrPath.c_str());
}

} // namespace

IComMgr* AsComponentMgr(confhost::ComMgr& comMgr)
{
    return reinterpret_cast<IComMgr*>(static_cast<confhost::IComMgr*>(&comMgr));
}

ControllerHarness::ControllerHarness(const std::wstring& wstrLanguagePath, HWND hParentWnd)
{
    vako_sim_reset();
    PrepareProgramFolder();
    m_ComMgr.OwnTextResourceMgr().SetLanguagePath(wstrLanguagePath);
    m_ComMgr.RegisterComponent(confhost::HOST_COM_IID_ATTENDEE, &m_Attendee);
    m_ComMgr.RegisterComponent(CONFMGR_ID, &m_ConfMgr);
    m_pCtrl.reset(new CAudioCtrl());
    ComCreateInfo createInfo = {};
    createInfo.hParentWnd = hParentWnd;
    createInfo.pIComMgr = AsComponentMgr(m_ComMgr);
    createInfo.pComCtrl = m_pCtrl.get();
    m_pCtrl->CreateCtrlView(&createInfo);
    m_ComMgr.RegisterController(AUDIO_ID, reinterpret_cast<confhost::ComponentView*>(
                                              static_cast<IComEventHandler*>(m_pCtrl.get())));
    ClearLogs();
}

ControllerHarness::~ControllerHarness()
{
    m_ComMgr.Unregister(AUDIO_ID);
    m_pCtrl.reset();
    RemoveBesideProgram(L"confaudio.ini");
}

int ControllerHarness::Send(unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData, unsigned int nDataLen)
{
    return m_ComMgr.SendComCmd(CONFMGR_ID, AUDIO_ID, nCmdID, wParam, lParam, pData, nDataLen);
}

void ControllerHarness::Fire(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, void* pVoid)
{
    vako_sim_fire_event(confHandle, msgId, param1, param2, pVoid, 0);
}

void ControllerHarness::Join(uint32_t confHandle, const char* pszReadyText)
{
    Send(6051, confHandle);
    Send(1031, reinterpret_cast<WPARAM>(pszReadyText));
}

void ControllerHarness::StartConference(uint32_t confHandle, const char* pszReadyText, int32_t nOpenResult)
{
    SetSimDevices(0, {"Mic A"}, 21);
    SetSimDevices(1, {"Speaker A"}, 31);
    WriteConfig(L"[Audio]\r\nMic_Device=Mic A\r\nSpeaker_Device=Speaker A\r\n");
    Native().m_nUserID = HARNESS_USER_ID;
    Send(6051, confHandle);
    Fire(confHandle, 2708, 4);
    Send(1031, reinterpret_cast<WPARAM>(pszReadyText));
    if (m_pCtrl->mix_method == 2)
        Fire(confHandle, 2706, 0, 0);
    Fire(confHandle, 2712, static_cast<uint32_t>(nOpenResult));
    ClearLogs();
}

std::vector<std::wstring> ControllerHarness::SettingsAsked() const
{
    std::vector<std::wstring> vecNames;
    for (const confhost::HostCommand& cmd : Sent(CONFMGR_ID, 6139))
        vecNames.push_back(cmd.wstrText);
    return vecNames;
}

std::vector<std::string> ControllerHarness::SdkCalls() const
{
    std::vector<std::string> vecCalls;
    for (int nIndex = m_nSdkCallMark; nIndex < vako_sim_total_calls(); ++nIndex)
        vecCalls.push_back(SdkCall(nIndex));
    return vecCalls;
}

std::vector<std::string> ControllerHarness::SdkCallsOf(const std::string& strEntry) const
{
    std::vector<std::string> vecFound;
    for (const std::string& strCall : SdkCalls()) {
        if (strCall.compare(0, strEntry.size() + 1, strEntry + "(") == 0)
            vecFound.push_back(strCall);
    }
    return vecFound;
}

std::vector<confhost::HostCommand> ControllerHarness::Sent(unsigned int nTargetID, unsigned int nCmdID) const
{
    return m_ComMgr.CommandsTo(nTargetID, nCmdID);
}

void ControllerHarness::ClearLogs()
{
    m_ComMgr.ClearCommands();
    m_nSdkCallMark = vako_sim_total_calls();
}

void ControllerHarness::PrepareProgramFolder()
{
    RemoveBesideProgram(L"oemc.ini");
    RemoveBesideProgram(L"confaudio.ini");
    WriteConfig(L"[Audio]\r\n");
}

std::wstring ControllerHarness::ConfigPath()
{
    return TestExeDirectory() + L"config.ini";
}

void ControllerHarness::WriteConfig(const std::wstring& wstrBody)
{
    WriteUtf16File(ConfigPath(), wstrBody);
}

std::wstring ControllerHarness::ConfigValue(const wchar_t* pwszKey)
{
    wchar_t wszValue[1024] = {0};
    GetPrivateProfileStringW(L"Audio", pwszKey, L"<absent>", wszValue, 1024, ConfigPath().c_str());
    return wszValue;
}

std::wstring ControllerHarness::OxaPath()
{
    return TestExeDirectory() + L"confaudio.ini";
}

void SetSimDevices(int nType, const std::vector<std::string>& vecNames, uint32_t nFirstId)
{
    std::vector<const char*> vecPointers;
    std::vector<uint32_t> vecIds;
    for (const std::string& strName : vecNames) {
        vecPointers.push_back(strName.c_str());
        vecIds.push_back(nFirstId + static_cast<uint32_t>(vecIds.size()));
    }
    vako_sim_set_devices(nType, static_cast<int>(vecNames.size()), vecPointers.data(), vecIds.data());
}
