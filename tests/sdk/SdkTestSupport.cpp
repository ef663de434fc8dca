/*
 * Supplies the expectations and helpers that the SDK binding's test programs share. A lazily built
 * table pairs each operation with its slot, the exact call text the simulation should log and the
 * failure line the trace should hold; the log readers return that text for comparison. The fixture
 * loads the SDK, resets the simulation, scripts devices if asked and sets the conference handle
 * that the expected texts contain. The entry table is a static member of CAudioSDK, so a slot
 * emptied by a guard is empty for every binding until that guard is destroyed.
 */
#include "SdkTestSupport.h"

#include "AudioCtrl.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <sstream>

// Must stay the name the binding logs for TEST_FAILURE_CODE: a test that scripts 1423 looks for
// this text in the failure line.
const char* const TEST_FAILURE_NAME = "ZQ_AUDIO_ERROR_DEVICE_INOPERABLE";

namespace {

// Records the operations hand to the SDK; their addresses appear in the log.
alignas(8) unsigned char g_paramRecord[952];
// Two records, matching the count 2 that the enumeration cases pass and expect back as the last
// argument. Like the other objects here they have static storage, so an address printed while the
// table is built is still right when a case runs.
ZQ_AUDIO_DEVICE_INFO g_deviceRecords[2];
// Output target shared by the two volume queries and the two device counts. The table expects its
// address, not its value, so the cases can run in any order.
unsigned long g_ulValue;
uint32_t g_uiLevel;
// Its four bytes are the ",4" that ends the expected vako_conf_send_data call; another payload
// type would need another length there.
uint32_t g_uiPayload = 1;

// Pointers appear in the expected calls as plain decimal numbers, so the address goes through
// uintptr_t instead of a stream's hexadecimal pointer format.
std::string Addr(const void* p) { return std::to_string(reinterpret_cast<uintptr_t>(p)); }

// Gives ", confhandle:77". Some failure lines end without it, so each case adds it itself and
// Failed does not.
std::string Tail() { return ", confhandle:" + std::to_string(TEST_CONF_HANDLE); }

// The result's name follows the prefix directly, so a prefix must carry its own spacing: "retCode
// = " and "error=" both occur and are not interchangeable.
std::string Failed(const std::string& strMessage) { return strMessage + TEST_FAILURE_NAME; }

// Builds one log line without its newline, the form SimLogLines returns. With the entry
// vako_conf_audio_mute_mic and the arguments "77,1" it gives vako_conf_audio_mute_mic(77,1).
std::string Call(const std::string& strEntry, const std::string& strArgs) { return strEntry + "(" + strArgs + ")"; }

std::string H() { return std::to_string(TEST_CONF_HANDLE); }

// Each row follows the field order of SdkOperationCase. An operation without a result is wrapped
// in a lambda that returns true and has bHasResult false, so that true says nothing about success.
// Slots 10, 11, 29 and 30 have no row; the voice assistant in slot 29 has tests of its own, since
// it hands back a number and not a bool.
std::vector<SdkOperationCase> BuildCases()
{
    // The SetAudioParam lambda captures this pointer by value, so it stays usable after BuildCases
    // returns, and the record behind it lives as long as the program.
    AudioParam* pParam = reinterpret_cast<AudioParam*>(g_paramRecord);
    // RegesterCallback takes no argument, so the binding itself must choose this function; the
    // expected text pins down which one it registers.
    const std::string strCallback = Addr(reinterpret_cast<const void*>(&CAudioCtrl::AudioMsgCallBack));
    // Device type 0 selects the microphone entry and 1 the speaker entry, which is why those
    // operations have two rows. The EndAudioWiz row raises m_bAudioWizBegun first, because without
    // the flag no SDK call is made. SetMaxOpenMic is the one row whose failure is logged at level
    // 2 instead of 0. In the last row message type 31 shows up in the text as the character with
    // that code, \x1f.
    return {
        {"LoadComponent", "vako_conf_load_component", 0, [](CAudioSDK& s) { return s.LoadComponent(); }, true,
         Call("vako_conf_load_component", H() + ",4"), 0,
         Failed("CAudioSDK::LoadComponent ==> Audio component loaded failed! retCode = ") + Tail()},
        {"RegesterCallback", "vako_conf_reg_component_callback", 1,
         [](CAudioSDK& s) { s.RegesterCallback(); return true; }, false,
         Call("vako_conf_reg_component_callback", H() + ",4," + strCallback), 0,
         Failed("CAudioSDK::RegesterCallback ==> vako_conf_reg_component_callback failed! retCode = ") + Tail()},
        {"SetAudioParam", "vako_conf_audio_setparam", 2, [pParam](CAudioSDK& s) { return s.SetAudioParam(pParam); },
         true, Call("vako_conf_audio_setparam", H() + "," + Addr(pParam)), 0,
         Failed("CAudioSDK::SetAudioParam ==>set parameter failed  retCode = ") + Tail()},
        {"SetMaxOpenMic", "vako_conf_audio_set_max_open_device", 3,
         [](CAudioSDK& s) { s.SetMaxOpenMic(6); return true; }, false,
         Call("vako_conf_audio_set_max_open_device", H() + ",6"), 2,
         Failed("CAudioSDK::SetMaxOpenMic ==> set max open device failed! ret = ")},
        {"ConnectMGWChannel", "vako_conf_audio_request_mgw_channel", 4,
         [](CAudioSDK& s) { return s.ConnectMGWChannel(); }, true, Call("vako_conf_audio_request_mgw_channel", H()), 0,
         Failed("CAudioSDK::ConnectMGWChannel ==> request mgw channel failed, ret=")},
        {"DisConnectMGWChannel", "vako_conf_audio_release_mgw_channel", 5,
         [](CAudioSDK& s) { return s.DisConnectMGWChannel(); }, true,
         Call("vako_conf_audio_release_mgw_channel", H()), 0,
         Failed("CAudioSDK::DisConnectMGWChannel ==> release mgw channel failed! ret=")},
        {"EnterPrivateVoiceChat", "vako_conf_audio_enter_private_chat", 6,
         [](CAudioSDK& s) { return s.EnterPrivateVoiceChat(1234); }, true,
         Call("vako_conf_audio_enter_private_chat", H() + ",1234"), 0,
         Failed("CAudioSDK::EnterPrivateVoiceChat ==> enter private voice chat failed! retCode = ") + Tail()},
        {"LeavePrivateVoiceChat", "vako_conf_audio_leave_private_chat", 7,
         [](CAudioSDK& s) { return s.LeavePrivateVoiceChat(1234); }, true,
         Call("vako_conf_audio_leave_private_chat", H() + ",1234"), 0,
         Failed("CAudioSDK::LeavePrivateVoiceChat ==> leave private voice chat failed! retCode = ") + Tail()},
        {"NotifyAudioCmd", "vako_conf_audio_notify_cmd", 8, [](CAudioSDK& s) { s.NotifyAudioCmd(55, 2); return true; },
         false, Call("vako_conf_audio_notify_cmd", H() + ",55,2"), 0,
         Failed("CAudioSDK::NotifyAudioCmd ==> notify mic cmd failed! command:2 retCode = ") + Tail()},
        {"MuteAudioMic(true)", "vako_conf_audio_mute_mic", 9, [](CAudioSDK& s) { s.MuteAudioMic(true); return true; },
         false, Call("vako_conf_audio_mute_mic", H() + ",1"), 0,
         Failed("CAudioSDK::MuteAudioMic ==> mute microphone failed! retCode = ") + Tail()},
        {"MuteAudioMic(false)", "vako_conf_audio_mute_mic", 9, [](CAudioSDK& s) { s.MuteAudioMic(false); return true; },
         false, Call("vako_conf_audio_mute_mic", H() + ",0"), 0,
         Failed("CAudioSDK::MuteAudioMic ==> mute microphone failed! retCode = ") + Tail()},
        {"OpenAudioDevice mic", "vako_conf_audio_open_mic", 12,
         [](CAudioSDK& s) { return s.OpenAudioDevice(TEST_MIC_ID, 0); }, true,
         Call("vako_conf_audio_open_mic", H() + "," + std::to_string(TEST_MIC_ID)), 0,
         Failed("CAudioSDK::OpenAudioDevice ==> open audio device failed, retCode = ") + ",device type = 0" + Tail()},
        {"OpenAudioDevice speaker", "vako_conf_audio_open_speaker", 13,
         [](CAudioSDK& s) { return s.OpenAudioDevice(TEST_SPEAKER_ID, 1); }, true,
         Call("vako_conf_audio_open_speaker", H() + "," + std::to_string(TEST_SPEAKER_ID)), 0,
         Failed("CAudioSDK::OpenAudioDevice ==> open audio device failed, retCode = ") + ",device type = 1" + Tail()},
        {"CloseAudioDevice mic", "vako_conf_audio_close_mic", 14, [](CAudioSDK& s) { return s.CloseAudioDevice(0); },
         true, Call("vako_conf_audio_close_mic", H()), 0,
         Failed("CAudioSDK::CloseAudioDevice ==> close audio device failed,retCode = ") + Tail()},
        {"CloseAudioDevice speaker", "vako_conf_audio_close_speaker", 15,
         [](CAudioSDK& s) { return s.CloseAudioDevice(1); }, true, Call("vako_conf_audio_close_speaker", H()), 0,
         Failed("CAudioSDK::CloseAudioDevice ==> close audio device failed,retCode = ") + Tail()},
        {"SetAudioDevVolume mic", "vako_conf_audio_set_system_mic_volume", 16,
         [](CAudioSDK& s) { s.SetAudioDevVolume(40, 0); return true; }, false,
         Call("vako_conf_audio_set_system_mic_volume", H() + ",40"), 0,
         Failed("CAudioSDK::SetAudioDevVolume ==> set device volume failed! retCode = ") + Tail()},
        {"SetAudioDevVolume speaker", "vako_conf_audio_set_system_speaker_volume", 17,
         [](CAudioSDK& s) { s.SetAudioDevVolume(60, 1); return true; }, false,
         Call("vako_conf_audio_set_system_speaker_volume", H() + ",60"), 0,
         Failed("CAudioSDK::SetAudioDevVolume ==> set device volume failed! retCode = ") + Tail()},
        {"GetAudioDevVolume mic", "vako_conf_audio_get_system_mic_volume", 18,
         [](CAudioSDK& s) { return s.GetAudioDevVolume(&g_ulValue, 0); }, true,
         Call("vako_conf_audio_get_system_mic_volume", H() + "," + Addr(&g_ulValue)), 0,
         Failed("CAudioSDK::GetAudioDevVolume ==> get device volume  failed! retCode = ") + Tail()},
        {"GetAudioDevVolume speaker", "vako_conf_audio_get_system_speaker_volume", 19,
         [](CAudioSDK& s) { return s.GetAudioDevVolume(&g_ulValue, 1); }, true,
         Call("vako_conf_audio_get_system_speaker_volume", H() + "," + Addr(&g_ulValue)), 0,
         Failed("CAudioSDK::GetAudioDevVolume ==> get device volume  failed! retCode = ") + Tail()},
        {"GetAudioDevicesNum mic", "vako_conf_audio_get_inputdevicecount", 20,
         [](CAudioSDK& s) { s.GetAudioDevicesNum(&g_ulValue, 0); return true; }, false,
         Call("vako_conf_audio_get_inputdevicecount", H() + "," + Addr(&g_ulValue)), 0,
         Failed("CAudioSDK::GetAudioMicNum ==> get input device count failed! retCode = ") + Tail()},
        {"GetAudioDevicesNum speaker", "vako_conf_audio_get_outputdevicecount", 21,
         [](CAudioSDK& s) { s.GetAudioDevicesNum(&g_ulValue, 1); return true; }, false,
         Call("vako_conf_audio_get_outputdevicecount", H() + "," + Addr(&g_ulValue)), 0,
         Failed("CAudioSDK::GetAudioMicNum ==> get input device count failed! retCode = ") + Tail()},
        {"EnumAudioDevices mic", "vako_conf_audio_enum_inputdevice", 22,
         [](CAudioSDK& s) { return s.EnumAudioDevices(g_deviceRecords, 2, 0); }, true,
         Call("vako_conf_audio_enum_inputdevice", H() + "," + Addr(g_deviceRecords) + ",2"), 0,
         Failed("CAudioSDK::EnumAudioMicDev ==> enum input device  failed! retCode = ") + Tail()},
        {"EnumAudioDevices speaker", "vako_conf_audio_enum_outputdevice", 23,
         [](CAudioSDK& s) { return s.EnumAudioDevices(g_deviceRecords, 2, 1); }, true,
         Call("vako_conf_audio_enum_outputdevice", H() + "," + Addr(g_deviceRecords) + ",2"), 0,
         Failed("CAudioSDK::EnumAudioMicDev ==> enum input device  failed! retCode = ") + Tail()},
        {"PlayAudioFile", "vako_conf_audio_play_file", 24,
         [](CAudioSDK& s) { return s.PlayAudioFile(L"C:\\sounds\\test.wav"); }, true,
         Call("vako_conf_audio_play_file", H() + ",\"C:\\sounds\\test.wav\",1,-1,1"), 0,
         Failed("CAudioSDK::PlayAudioFile ==> play audio file failed! retCode = ") + Tail()},
        {"StopPlayAudioFile", "vako_conf_audio_stop_play_file", 25, [](CAudioSDK& s) { return s.StopPlayAudioFile(); },
         true, Call("vako_conf_audio_stop_play_file", H()), 0,
         Failed("CAudioSDK::StopPlayAudioFile ==> stop playing audio file failed! retCode = ") + Tail()},
        {"BeginAudioWiz", "vako_conf_audio_begin_wizard", 26, [](CAudioSDK& s) { return s.BeginAudioWiz(); }, true,
         Call("vako_conf_audio_begin_wizard", ""), 0, Failed("CAudioSDK::BeginAudioWiz ==> failed! err: ")},
        {"EndAudioWiz", "vako_conf_audio_end_wizard", 27,
         [](CAudioSDK& s) { s.m_bAudioWizBegun = true; s.EndAudioWiz(); return true; }, false,
         Call("vako_conf_audio_end_wizard", ""), 0, Failed("CAudioSDK::EndAudioWiz ==> failed! error=") + Tail()},
        {"GetVoiceLevel", "vako_conf_audio_get_level", 28,
         [](CAudioSDK& s) { s.GetVoiceLevel(&g_uiLevel, 1); return true; }, false,
         Call("vako_conf_audio_get_level", Addr(&g_uiLevel) + ",1"), 0,
         Failed("CAudioSDK::GetVoiceLevel ==> failed! retCode=") + Tail()},
        {"ConfAudioSendData", "vako_conf_send_data", 31,
         [](CAudioSDK& s) { s.ConfAudioSendData(9, 31, &g_uiPayload); return true; }, false,
         Call("vako_conf_send_data", H() + ",9,31," + Addr(&g_uiPayload) + ",4"), 0,
         Failed("CAudioSDK::ConfAudioSendData vako_conf_send_data failed! error: ") + ", msg type:\x1f"},
    };
}

} // namespace

// The first argument is the device type, 0 for microphones and 1 for speakers, as in the
// operations. Each id is passed by address as an array of one. Callers run this after
// vako_sim_reset, not before it.
void ScriptOneDeviceOfEachType()
{
    const char* mic[] = {"Mic A"};
    const char* speaker[] = {"Speaker A"};
    vako_sim_set_devices(0, 1, mic, &TEST_MIC_ID);
    vako_sim_set_devices(1, 1, speaker, &TEST_SPEAKER_ID);
}

std::string SimLog()
{
    // A null buffer of size 0 asks for the length alone, which does not count the terminating
    // null.
    int nLength = vako_sim_get_log(nullptr, 0);
    // One character more than the length leaves room for the terminating null; with an empty log
    // the buffer is still one character long.
    std::string strLog(nLength + 1, '\0');
    vako_sim_get_log(&strLog[0], nLength + 1);
    // Drops the terminating null again. Left in, it would make every comparison with an expected
    // text fail, because std::string counts it as a character.
    strLog.resize(nLength);
    return strLog;
}

// getline removes the newline, so a line compares equal to strCallLog as it stands. The newline
// after the last call adds no empty line, and an empty log gives an empty vector.
std::vector<std::string> SimLogLines()
{
    std::vector<std::string> lines;
    std::istringstream stream(SimLog());
    std::string strLine;
    while (std::getline(stream, strLine))
        lines.push_back(strLine);
    return lines;
}

// Built once, at the first call, and not during static initialization. Later calls return the same
// vector, so references to its cases stay valid until the program ends.
const std::vector<SdkOperationCase>& SdkOperationCases()
{
    static const std::vector<SdkOperationCase> s_cases = BuildCases();
    return s_cases;
}

// The index is used as given and must lie from 0 to AMBLEX_API_SLOT_COUNT - 1. A null result means
// that the table holds no entry for that slot at the moment.
void* ApiSlot(int nSlot)
{
    return CAudioSDK::m_AmblexAPITable.aSlots[nSlot];
}

// The pointer is saved in the initializer list, before the body clears the slot. Two guards on one
// slot may nest: the inner one saves and restores null, and the outer one brings the entry back.
ScopedEmptySlot::ScopedEmptySlot(int nSlot) : m_nSlot(nSlot), m_pSaved(ApiSlot(nSlot))
{
    CAudioSDK::m_AmblexAPITable.aSlots[nSlot] = nullptr;
}

// Writes the saved pointer back whatever the slot holds by then, so the SDK must not be freed or
// loaded again while a guard is alive.
ScopedEmptySlot::~ScopedEmptySlot()
{
    CAudioSDK::m_AmblexAPITable.aSlots[m_nSlot] = m_pSaved;
}

// The file starts with the section header and no keys, so Stored answers -1 for a key until
// something writes it.
ScopedConfigFile::ScopedConfigFile() : m_wstrPath(support::ExeFolder() + L"config.ini")
{
    WriteUtf16File(m_wstrPath, L"[Audio]\r\n");
}

// The result is ignored, so a file that is already gone does no harm.
ScopedConfigFile::~ScopedConfigFile() { DeleteFileW(m_wstrPath.c_str()); }

// The Windows call returns an unsigned number; the default -1 comes back as the largest one and
// the cast turns it into -1 again. The path must be complete, since a bare file name would be
// looked up in the Windows folder.
int ScopedConfigFile::Stored(const wchar_t* pwszKey) const
{
    return static_cast<int>(GetPrivateProfileIntW(L"Audio", pwszKey, -1, m_wstrPath.c_str()));
}

// m_sdk is already constructed when this runs, but the table it calls through is shared, and a
// test may have freed it; loading here keeps tests independent of their order.
void SdkBindingTest::SetUp()
{
    CAudioSDK::InitComAPIInterface();
    vako_sim_reset();
    // Comes after the reset so that the scripted devices are part of the state the test starts
    // from.
    if (m_bScriptDevices)
        ScriptOneDeviceOfEachType();
    // The expected calls and failure lines contain 77, so the binding has to carry this handle
    // before the first operation.
    m_sdk.m_confHandle = TEST_CONF_HANDLE;
}
