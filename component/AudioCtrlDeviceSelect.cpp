// Which microphone and speaker the controller works with, remembered in the
// configuration file; a vanished device is replaced by the first one the SDK
// enumerates.
#include "AudioCtrl.h"
#include "ConfCommonBase.h"
#include "ConfGlobalUtil.h"
#include "ConfTrace.h"
#include "DeviceTraceName.h"
#include "SafeString.h"
#include "sdk/AudioDeviceRecords.h"

namespace {

// ReadAudioDeviceName and SaveAudioDeviceName must use the same section and keys. Renaming one
// would make the choices already saved on a user's machine unreadable.
const wchar_t* const AUDIO_SECTION = L"Audio";
const wchar_t* const MIC_DEVICE_KEY = L"Mic_Device";
const wchar_t* const SPEAKER_DEVICE_KEY = L"Speaker_Device";

} // namespace

// Returns a copy made under the lock, so the caller never holds a reference to a string another
// thread may be replacing. The other name accessors take the same lock.
std::wstring CAudioCtrl::GetMicrophoneName() const
{
    std::lock_guard<std::mutex> lock(m_DeviceNameLock);
    return m_strMicDeviceName;
}

std::wstring CAudioCtrl::GetSpeakerName() const
{
    std::lock_guard<std::mutex> lock(m_DeviceNameLock);
    return m_strSpeakerDeviceName;
}

void CAudioCtrl::SetMicrophoneName(const std::wstring& wstrName)
{
    std::lock_guard<std::mutex> lock(m_DeviceNameLock);
    m_strMicDeviceName = wstrName;
}

void CAudioCtrl::SetSpeakerName(const std::wstring& wstrName)
{
    std::lock_guard<std::mutex> lock(m_DeviceNameLock);
    m_strSpeakerDeviceName = wstrName;
}

// Nothing remembered for either device makes the device set-up pending; a
// remembered device that vanished is replaced without that.
void CAudioCtrl::ReadAudioDeviceName()
{
    const std::wstring wstrMic = ReadStrConfigParams(AUDIO_SECTION, MIC_DEVICE_KEY);
    const std::wstring wstrSpeaker = ReadStrConfigParams(AUDIO_SECTION, SPEAKER_DEVICE_KEY);
    SetMicrophoneName(wstrMic);
    SetSpeakerName(wstrSpeaker);
    // One missing name is enough: a remembered microphone with an empty speaker entry sets
    // m_bNeedSetDevice. InitAudioDeviceOpenMic reads that flag to decide whether to offer the
    // wizard.
    if (!wstrMic.empty() && !wstrSpeaker.empty())
        TRACE_INF(" CAudioCtrl::ReadAudioDeviceName ==> read value: mic name:" << DeviceTraceName(wstrMic)
                  << ", speaker name:" << DeviceTraceName(wstrSpeaker));
    else
        m_bNeedSetDevice = true;

    // With false as the last argument the check only looks the device up and stores its id,
    // without opening or closing anything. An empty name fails it too, so a first run also gets
    // the default device.
    if (!CheckDeviceExist(wstrMic, AUDIO_DEVICE_MIC, false)) {
        const std::wstring wstrDefault = GetDefaultMicrophoneName();
        SetMicrophoneName(wstrDefault);
        // With no device to fall back on, the live name becomes empty but the file keeps the old
        // entry. A headset that is unplugged now can therefore still be found by name at a later
        // start.
        if (!wstrDefault.empty())
            WriteStrConfigParams(AUDIO_SECTION, MIC_DEVICE_KEY, wstrDefault.c_str());
    }
    if (!CheckDeviceExist(wstrSpeaker, AUDIO_DEVICE_SPEAKER, false)) {
        const std::wstring wstrDefault = GetDefaultSpeakerName();
        SetSpeakerName(wstrDefault);
        if (!wstrDefault.empty())
            WriteStrConfigParams(AUDIO_SECTION, SPEAKER_DEVICE_KEY, wstrDefault.c_str());
    }
}

// Stores the id of the device found; in pick-other mode also switches to it.
bool CAudioCtrl::CheckDeviceExist(std::wstring wstrDeviceName, int nDeviceType, bool bPickOther)
{
    // Answered before the SDK is asked, so an empty name never reaches the lookup.
    if (wstrDeviceName.empty()) {
        TRACE_INF("CAudioCtrl::CheckDeviceExist ==> device name is empty!");
        return false;
    }
    TRACE_INF("CAudioCtrl::CheckDeviceExist");
    std::wstring wstrNewName;
    unsigned int nDeviceID = m_AudioSDK.GetAudioDeviceId(wstrDeviceName, nDeviceType, &wstrNewName, bPickOther);
    if (nDeviceID == AUDIO_INVALID_DEVICE_ID) {
        TRACE_INF("CAudioCtrl::CheckDeviceExist ... not exit device, type: " << nDeviceType);
        return false;
    }
    TRACE_INF("CAudioCtrl::CheckDeviceExist ==> " << "new device name: " << wstrNewName);
    if (nDeviceType == AUDIO_DEVICE_MIC) {
        // The id is stored before SetInputDevice compares ids, so in pick-other mode its "same
        // device" test depends on the name alone. The speaker branch below works the same way.
        m_nMicDeviceID = nDeviceID;
        if (bPickOther)
            SetInputDevice(wstrNewName, nDeviceID);
    } else if (nDeviceType == AUDIO_DEVICE_SPEAKER) {
        m_nSpeakerDeviceID = nDeviceID;
        if (bPickOther)
            SetOutputDevice(wstrNewName, nDeviceID);
    }
    // True means the device was found; whether the switch to it was carried out is not reported.
    return true;
}

// The choice is saved before the microphone is reopened on it.
bool CAudioCtrl::SetInputDevice(std::wstring wstrDeviceName, unsigned int nDeviceID)
{
    if (wstrDeviceName.empty()) {
        TRACE_WARN("CAudioCtrl::SetInputDevice ==> input device name is empty!");
        return false;
    }
    TRACE_INF("CAudioCtrl::SetInputDevice ==> begin ,Name:" << DeviceTraceName(wstrDeviceName) << ", id:" << nDeviceID);
    // Both name and id must match to count as no change. The same name under a new id, say 3
    // instead of 2, goes through the whole switch.
    if (wstrDeviceName == GetMicrophoneName() && nDeviceID == m_nMicDeviceID) {
        TRACE_WARN("CAudioCtrl::SetInputDevice ==> the same device!");
        return false;
    }
    // Must come before the save, because SaveAudioDeviceName takes the name from the member and
    // not from an argument.
    SetMicrophoneName(wstrDeviceName);
    SaveAudioDeviceName(AUDIO_DEVICE_MIC);
    m_nMicDeviceID = nDeviceID;
    // The old device is closed first, after the new name and id are in place. The opening below
    // depends on the privilege and not on the earlier status, so a microphone that was closed is
    // opened too.
    if (micCurrentStatus == LOCAL_DEVICE_OPENED)
        CloseLocalMic();
    if (micprivilege == 1)
        OpenMic();
    TRACE_INF("CAudioCtrl::SetInputDevice ==> end");
    // True tells that the choice changed, even if the microphone could not be opened or there is
    // no privilege to open it.
    return true;
}

// An unwanted speaker only changes its name and id.
bool CAudioCtrl::SetOutputDevice(std::wstring wstrDeviceName, unsigned int nDeviceID)
{
    if (wstrDeviceName.empty()) {
        TRACE_WARN("CAudioCtrl::SetOutputDevice ==> output device name is empty!");
        return false;
    }
    TRACE_INF("CAudioCtrl::SetOutputDevice ==> begin ,Name:" << DeviceTraceName(wstrDeviceName) << ", id:" << nDeviceID
              << ", wstrDeviceName:" << wstrDeviceName);
    if (wstrDeviceName == GetSpeakerName() && nDeviceID == m_nSpeakerDeviceID) {
        TRACE_WARN("CAudioCtrl::SetOutputDevice ==> the same device!");
        return false;
    }
    SetSpeakerName(wstrDeviceName);
    SaveAudioDeviceName(AUDIO_DEVICE_SPEAKER);
    m_nSpeakerDeviceID = nDeviceID;
    // The speaker follows m_bSpeakerWanted where the microphone follows the privilege. A wanted
    // speaker that was closed is opened here on the new device.
    if (m_bSpeakerWanted) {
        if (speakerCurrentStatus == LOCAL_DEVICE_OPENED)
            CloseLocalSpeaker();
        OpenLocalSpeaker();
    }
    TRACE_INF("CAudioCtrl::SetOutputDevice ==> end");
    return true;
}

// The getter returns a temporary string, which lives until the end of the whole call expression,
// so the pointer from c_str() is valid while the parameter is written.
void CAudioCtrl::SaveAudioDeviceName(int nDeviceType)
{
    TRACE_INF("CAudioCtrl::SaveAudioDeviceName");
    if (nDeviceType == AUDIO_DEVICE_MIC)
        WriteStrConfigParams(AUDIO_SECTION, MIC_DEVICE_KEY, GetMicrophoneName().c_str());
    else if (nDeviceType == AUDIO_DEVICE_SPEAKER)
        WriteStrConfigParams(AUDIO_SECTION, SPEAKER_DEVICE_KEY, GetSpeakerName().c_str());
    else
        TRACE_ERR("SaveAudioDeviceName ==> invalie device type:" << nDeviceType);
}

std::wstring CAudioCtrl::GetDefaultMicrophoneName()
{
    // A refused count also arrives as 0, so the result is an empty name and the enumeration is not
    // tried. Callers treat the empty name as "no device".
    unsigned long ulCount = CountDevices(AUDIO_DEVICE_MIC);
    TRACE_INF("CAudioCtrl::GetDefaultMicrophoneName ==> the count of input device is " << ulCount);
    return ulCount > 0 ? GetFirstDeviceName(AUDIO_DEVICE_MIC) : std::wstring();
}

std::wstring CAudioCtrl::GetDefaultSpeakerName()
{
    unsigned long ulCount = CountDevices(AUDIO_DEVICE_SPEAKER);
    TRACE_INF("CAudioCtrl::GetDefaultSpeakerName ==> the count of output device is " << ulCount);
    return ulCount > 0 ? GetFirstDeviceName(AUDIO_DEVICE_SPEAKER) : std::wstring();
}

// The first enumerated device's name, never read beyond its 256 bytes.
std::wstring CAudioCtrl::GetFirstDeviceName(int nDeviceType)
{
    ZQ_AUDIO_DEVICE_INFO deviceInfo;
    // The name is zeroed first because the result of the enumeration below is not tested. A record
    // left unfilled then gives an empty name and not stray memory.
    int nRet = conf_memset_s(deviceInfo._szName, sizeof(deviceInfo._szName), 0, sizeof(deviceInfo._szName));
    if (nRet != 0)
        TRACE_ERR("init audioDeviceInfo._szName error, nRet=" << nRet);
    deviceInfo._uiDeviceId = 0;
    // The 1 is the number of records there is room for, matching the single deviceInfo on the
    // stack.
    m_AudioSDK.EnumAudioDevices(&deviceInfo, 1, nDeviceType);
    // The record's name is UTF-8 and is converted to the wide form that the members and the
    // configuration file use.
    return utf8_2_wstring(DeviceRecordName(deviceInfo));
}
