// The host's orders for the local microphone and speaker: open, close, mute
// and volumes; and the two device openers every other part uses.
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfCommonBase.h"
#include "ConfTrace.h"

namespace {

const int VOLUME_MIN = 0;
const int VOLUME_MAX = 100;

} // namespace

void CAudioCtrl::OnActionMicCmd(bool bOpen, unsigned int nUserID)
{
    TRACE_INF("CAudioCtrl::OnActionMicCmd ==> user_id: " << static_cast<int>(nUserID));
    if (nUserID == myUserID)
        ActionLocalMic(bOpen);
    else
        ActionRemoteMic(bOpen, nUserID);
}

void CAudioCtrl::ActionLocalMic(bool bOpen)
{
    if (!m_bInitialize) {
        TRACE_INF("CAudioCtrl::ActionLocalMic ==> audio device is not initialized!");
        return;
    }
    if (bOpen) {
        TRACE_INF("CAudioCtrl::ActionLocalMic ==> open local mic");
        SetOwnMicPrivilege(true);
        if (micCurrentStatus != LOCAL_DEVICE_CLOSED) {
            TRACE_WARN("CAudioCtrl::ActionLocalMic ==> you have opened mic!");
            return;
        }
        // The order is the local user's own, should the SDK refuse it.
        operator_id = myUserID;
        OpenMicClearingMute();
        return;
    }
    TRACE_INF("CAudioCtrl::ActionLocalMic ==> close local mic");
    SetOwnMicPrivilege(false);
    if (micCurrentStatus != LOCAL_DEVICE_OPENED) {
        TRACE_WARN("CAudioCtrl::ActionLocalMic ==> you have closed mic!");
        return;
    }
    if (CloseLocalMic())
        NoticeMyStatusToUIWnd();
}

// An explicit order of the main conference is also remembered for it.
void CAudioCtrl::SetOwnMicPrivilege(bool bGranted)
{
    AssignMicPrivilege(bGranted ? 1 : 0);
    if (!bSubConf)
        m_bMainMicPrivilege = bGranted;
}

void CAudioCtrl::AssignMicPrivilege(int nPrivilege)
{
    micprivilege = nPrivilege;
    if (nPrivilege != 1 && m_nMicOpensPending > 0)
        m_bMicOpenWithdrawn = true;
}

bool CAudioCtrl::CloseLocalMic()
{
    if (!m_AudioSDK.CloseAudioDevice(AUDIO_DEVICE_MIC))
        return false;
    micCurrentStatus = LOCAL_DEVICE_CLOSED;
    return true;
}

bool CAudioCtrl::OpenLocalSpeaker()
{
    if (!OpenSpeaker())
        return false;
    speakerCurrentStatus = LOCAL_DEVICE_OPENED;
    return true;
}

bool CAudioCtrl::CloseLocalSpeaker()
{
    if (!m_AudioSDK.CloseAudioDevice(AUDIO_DEVICE_SPEAKER))
        return false;
    speakerCurrentStatus = LOCAL_DEVICE_CLOSED;
    return true;
}

bool CAudioCtrl::OpenMicClearingMute()
{
    if (!OpenMic())
        return false;
    if (m_bOpenClearsMute)
        m_bMicMuted = false;
    return true;
}

// A withdrawal counts while the privilege stays withdrawn; the last pending
// result ends it.
bool CAudioCtrl::TakeMicOpenWithdrawn()
{
    const bool bWithdrawn = m_bMicOpenWithdrawn && micprivilege != 1;
    if (m_nMicOpensPending > 0)
        --m_nMicOpensPending;
    if (m_nMicOpensPending == 0)
        m_bMicOpenWithdrawn = false;
    return bWithdrawn;
}

// The attendee component hears of it only when the SDK took the request.
void CAudioCtrl::OnAudioCmdOpenMic()
{
    if (OpenMic())
        SendCmdToCom(CONF_COM_IID_ATTENDEE, ATTENDEE_CMD_ID_MIC_OPENED, 0, 0, nullptr, 0);
}

void CAudioCtrl::OnActionSpeakerCmd(bool bClose)
{
    if (bClose) {
        TRACE_INF("CAudioCtrl::OnActionSpeakerCmd ==> close local speaker");
        if (speakerCurrentStatus == LOCAL_DEVICE_OPENED)
            CloseLocalSpeaker();
    } else {
        TRACE_INF("CAudioCtrl::OnActionSpeakerCmd ==> open local speaker");
        if (speakerCurrentStatus == LOCAL_DEVICE_CLOSED)
            OpenLocalSpeaker();
    }
    m_bSpeakerWanted = !bClose;
    if (!bSubConf)
        m_bMainSpeakerWanted = !bClose;
    NoticeSpeakerStatus();
}

// A mute asked for while the microphone is closed is applied when it opens.
void CAudioCtrl::OnMuteLocalMicCmd(bool bMute)
{
    if (!m_bInitialize)
        return;
    m_bMicMuted = bMute;
    if (!bSubConf)
        m_bMainMute = bMute;
    if (micCurrentStatus == LOCAL_DEVICE_OPENED)
        MuteAudioDevice(bMute, AUDIO_DEVICE_MIC);
    else
        TRACE_WARN("CAudioCtrl::OnMuteLocalMicCmd ==> mic not opened!");
    SendCmdToCom(CONF_COM_IID_UIWND, AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0, 0, nullptr, 0);
}

// Only the microphone is ever muted.
void CAudioCtrl::MuteAudioDevice(bool bMute, int nDeviceType)
{
    TRACE_INF("CAudioCtrl::MuteAudioDevice ==> iDeviceType=" << nDeviceType);
    m_AudioSDK.MuteAudioMic(bMute);
}

// A changed microphone volume unmutes; a changed speaker volume opens the
// speaker. The SDK binding keeps every volume in the configuration file.
void CAudioCtrl::OnAudioCmdSetVolume(int nVolume, int nDeviceType)
{
    if (nDeviceType == AUDIO_DEVICE_MIC) {
        if (nVolume == m_nMicVolume)
            return;
        if (m_bMicMuted) {
            m_bMicMuted = false;
            m_AudioSDK.MuteAudioMic(false);
            SendCmdToCom(CONF_COM_IID_UIWND, AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0, 0, nullptr, 0);
        }
        m_nMicVolume = nVolume;
        m_AudioSDK.SetAudioDevVolume(nVolume, AUDIO_DEVICE_MIC);
    } else if (nDeviceType == AUDIO_DEVICE_SPEAKER) {
        if (nVolume == m_nSpeakerVolume)
            return;
        if (speakerCurrentStatus == LOCAL_DEVICE_CLOSED)
            OnActionSpeakerCmd(false);
        m_nSpeakerVolume = nVolume;
        m_AudioSDK.SetAudioDevVolume(nVolume, AUDIO_DEVICE_SPEAKER);
    }
}

void CAudioCtrl::OnAudioCmdGetVolume(int* pnVolume, int nDeviceType)
{
    if (pnVolume == nullptr)
        return;
    if (nDeviceType == AUDIO_DEVICE_MIC)
        ReadVolume(pnVolume, AUDIO_DEVICE_MIC, L"Mic_Volume", m_nMicVolume);
    else if (nDeviceType == AUDIO_DEVICE_SPEAKER)
        ReadVolume(pnVolume, AUDIO_DEVICE_SPEAKER, L"Speaker_Volume", m_nSpeakerVolume);
}

// The stored volume when it is one (0 to 100), else the system volume.
void CAudioCtrl::ReadVolume(int* pnVolume, int nDeviceType, const wchar_t* pwszKey, int& nStoredVolume)
{
    int nVolume = ReadIntConfigParams(L"Audio", pwszKey);
    nStoredVolume = nVolume;
    if (nVolume >= VOLUME_MIN && nVolume <= VOLUME_MAX) {
        *pnVolume = nVolume;
        return;
    }
    static_assert(sizeof(unsigned long) == sizeof(int), "the SDK writes a 32-bit volume");
    m_AudioSDK.GetAudioDevVolume(reinterpret_cast<unsigned long*>(pnVolume), nDeviceType);
    nStoredVolume = *pnVolume;
}

void CAudioCtrl::OnAudioCmdRefreshMicStatus()
{
    SendCmdToCom(CONF_COM_IID_UIWND, AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0, 0, nullptr, 0);
}

void CAudioCtrl::NoticeSpeakerStatus()
{
    WPARAM wHasSpeaker = CountDevices(AUDIO_DEVICE_SPEAKER) > 0 ? 1 : 0;
    SendCmdToCom(CONF_COM_IID_CONFMGR, AUDIO_CMD_ID_SPEAKER_STATUS, wHasSpeaker, m_bSpeakerWanted ? 1 : 0, nullptr, 0);
}

// Only asks the SDK: the microphone counts as open when the SDK's result
// arrives. Nothing opens before the conference's microphone pool exists.
bool CAudioCtrl::OpenMic()
{
    if (!bMicPoolCreated) {
        TRACE_INF("CAudioCtrl::OpenMic ==> the mic max pool has not created!");
        return false;
    }
    if (m_nMicDeviceID == AUDIO_INVALID_DEVICE_ID)
        m_nMicDeviceID = m_AudioSDK.GetAudioDeviceId(GetMicrophoneName(), AUDIO_DEVICE_MIC, nullptr, false);
    TRACE_INF("CAudioCtrl::OpenMic ==> device id : " << m_nMicDeviceID);
    if (m_nMicDeviceID == AUDIO_INVALID_DEVICE_ID)
        return false;
    // Counted before the call, as the SDK may report the result from inside
    // it. A new request: whatever was withdrawn before is asked for again.
    const bool bWasWithdrawn = m_bMicOpenWithdrawn;
    ++m_nMicOpensPending;
    m_bMicOpenWithdrawn = false;
    if (m_AudioSDK.OpenAudioDevice(m_nMicDeviceID, AUDIO_DEVICE_MIC))
        return true;
    // A refused request has no result to wait for.
    if (m_nMicOpensPending > 0)
        --m_nMicOpensPending;
    m_bMicOpenWithdrawn = bWasWithdrawn && m_nMicOpensPending > 0;
    return false;
}

bool CAudioCtrl::OpenSpeaker()
{
    if (m_nSpeakerDeviceID == AUDIO_INVALID_DEVICE_ID)
        m_nSpeakerDeviceID = m_AudioSDK.GetAudioDeviceId(GetSpeakerName(), AUDIO_DEVICE_SPEAKER, nullptr, false);
    TRACE_INF("CAudioCtrl::OpenSpeaker ==> device id: " << m_nSpeakerDeviceID);
    if (m_nSpeakerDeviceID == AUDIO_INVALID_DEVICE_ID)
        return false;
    return m_AudioSDK.OpenAudioDevice(m_nSpeakerDeviceID, AUDIO_DEVICE_SPEAKER);
}
