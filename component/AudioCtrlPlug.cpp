// The SDK's device plug and unplug events: the devices are counted again,
// and on a changed count the device to use is chosen, saved, and opened or
// closed as the privilege and the speaker wish say.
#include "AudioCtrl.h"
#include "ConfTrace.h"
#include "DeviceTraceName.h"

// Before the device names were read from the configuration nothing but the
// counts' lines is done, so that an early event does not replace the user's
// devices in the file. A count the SDK refused, or could not give for want
// of its entry, is not taken as "none": the stored count stands for it.
void CAudioCtrl::HandleMsgDeviceChangeInd()
{
    const unsigned long ulMicCount = CountDevicesOr(AUDIO_DEVICE_MIC, m_ulMicCount);
    const unsigned long ulSpeakerCount = CountDevicesOr(AUDIO_DEVICE_SPEAKER, m_ulSpeakerCount);
    TRACE_INF("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldMicNum: " << m_ulMicCount << ", newMicNum: " << ulMicCount);
    TRACE_INF("CAudioCtrl::HandleMsgDeviceChangeInd ==> oldSpeakerNum: " << m_ulSpeakerCount
              << ", newSpeakerNum: " << ulSpeakerCount);
    if (!m_bDeviceCountRead)
        return;
    if (ulMicCount != m_ulMicCount)
        HandleMicrophoneHotPlugging(static_cast<int>(ulMicCount));
    if (ulSpeakerCount != m_ulSpeakerCount)
        HandleSpeakerHotPlugging(static_cast<int>(ulSpeakerCount));
    m_ulMicCount = static_cast<unsigned int>(ulMicCount);
    m_ulSpeakerCount = static_cast<unsigned int>(ulSpeakerCount);
}

// With no microphone left an open one is closed; the host hears of the
// result only while conference audio runs.
void CAudioCtrl::HandleMicrophoneHotPlugging(int nNewCount)
{
    if (nNewCount > 0) {
        TRACE_INF(" CAudioCtrl::HandleMicrophoneHotPlugging ==>  micprivilege: " << micprivilege
                  << ", current mic status:" << micCurrentStatus);
        HandleMicrophoneHotPluggingHasDevice();
    } else if (micCurrentStatus == LOCAL_DEVICE_OPENED) {
        CloseLocalMic();
    }
    if (!m_bConfAudioStarted)
        return;
    if (savingMode && micprivilege == 0 && micCurrentStatus == LOCAL_DEVICE_CLOSED)
        BroadcastMicState();
    NoticeMyStatusToUIWnd();
}

// The held id is forgotten: the next opening looks it up by name.
void CAudioCtrl::HandleMicrophoneHotPluggingHasDevice()
{
    m_nMicDeviceID = AUDIO_INVALID_DEVICE_ID;
    if (PickPluggedDevice(AUDIO_DEVICE_MIC))
        TRACE_INF("CAudioCtrl::HandleMsgDeviceChangeInd ==> current using device:"
                  << DeviceTraceName(GetMicrophoneName(), DeviceTraceName::SHOWN_CUT));
    if (micprivilege == 1 && micCurrentStatus == LOCAL_DEVICE_CLOSED)
        OpenMic();
    else if (micprivilege == 0 && micCurrentStatus == LOCAL_DEVICE_OPENED)
        CloseLocalMic();
}

// The speaker is never closed here: neither when the last one goes nor
// when it is not wanted.
void CAudioCtrl::HandleSpeakerHotPlugging(int nNewCount)
{
    if (nNewCount > 0) {
        if (m_bSpeakerWanted)
            TRACE_INF("CAudioCtrl::HandleSpeakerHotPlugging ==> speaker should open, current status"
                      << speakerCurrentStatus);
        else
            TRACE_INF("CAudioCtrl::HandleSpeakerHotPlugging ==> speaker should close, current status"
                      << speakerCurrentStatus);
        m_nSpeakerDeviceID = AUDIO_INVALID_DEVICE_ID;
        if (PickPluggedDevice(AUDIO_DEVICE_SPEAKER))
            TRACE_INF("CAudioCtrl::HandleSpeakerHotPlugging ==> current using device:"
                      << DeviceTraceName(GetSpeakerName(), DeviceTraceName::SHOWN_CUT));
        if (m_bSpeakerWanted && speakerCurrentStatus == LOCAL_DEVICE_CLOSED)
            OpenLocalSpeaker();
    }
    if (m_bConfAudioStarted)
        NoticeSpeakerStatus();
}

// The pick-other lookup switches to the device it takes (saving it); when
// no name is held or no device is taken, the first enumerated one is used.
bool CAudioCtrl::PickPluggedDevice(int nDeviceType)
{
    const bool bMic = nDeviceType == AUDIO_DEVICE_MIC;
    const std::wstring wstrHeld = bMic ? GetMicrophoneName() : GetSpeakerName();
    if (!wstrHeld.empty() && CheckDeviceExist(wstrHeld, nDeviceType, true))
        return false;
    if (bMic)
        SetMicrophoneName(GetDefaultMicrophoneName());
    else
        SetSpeakerName(GetDefaultSpeakerName());
    SaveAudioDeviceName(nDeviceType);
    return true;
}
