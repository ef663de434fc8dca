// Conference audio start and stop, and the initialisation of the devices.
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfTrace.h"

void CAudioCtrl::StartConfAudioSend()
{
    TRACE_INF("CAudioCtrl::StartConfAudioSend");
    OnAudioCmdSetAudioParam();
    if (bAudioParamSet) {
        if (mix_method == 1 || savingMode)
            InitAudioDevice();
        else
            m_AudioSDK.ConnectMGWChannel();
    }
    NoticeMyStatusToUIWnd();
}

// The host's stop of a started conference audio: not started any more, even
// when the channel does not disconnect.
void CAudioCtrl::OnAudioCmdStopAudio()
{
    m_bConfAudioStarted = false;
    StopConfAudioSend();
}

void CAudioCtrl::StopConfAudioSend()
{
    TRACE_INF("CAudioCtrl::StopConfAudioSend ==> begin");
    if (m_bInPrivateChat)
        LeavePrivateVoiceChat(true);
    if (!m_AudioSDK.DisConnectMGWChannel()) {
        TRACE_INF("CAudioCtrl::StopConfAudioSend ==> disconnect mgw channel failed!");
        return;
    }
    m_bInitialize = false;
    m_bNegotiated = false;
    m_bSpeakerWanted = true;
    m_bMicMuted = false;
    TRACE_INF("CAudioCtrl::StopConfAudioSend ==> end");
}

// The parameters are set once per conference (a refused set is tried again
// next time); names and counts are read once per controller.
void CAudioCtrl::OnAudioCmdSetAudioParam()
{
    if (bAudioParamSet)
        return;
    TRACE_INF("CAudioCtrl::OnAudioCmdSetAudioParam==>Setting Audio param");
    bAudioParamSet = SetAudioParam();
    if (m_bDeviceCountRead)
        return;
    ReadAudioDeviceName();
    // Counted into the stored counts: a refused count leaves them as they are.
    m_ulMicCount = CountDevicesOr(AUDIO_DEVICE_MIC, m_ulMicCount);
    m_ulSpeakerCount = CountDevicesOr(AUDIO_DEVICE_SPEAKER, m_ulSpeakerCount);
    m_bDeviceCountRead = true;
}

unsigned long CAudioCtrl::CountDevices(int nDeviceType)
{
    return CountDevicesOr(nDeviceType, 0);
}

unsigned long CAudioCtrl::CountDevicesOr(int nDeviceType, unsigned long ulNoAnswer)
{
    unsigned long ulCount = 0;
    return m_AudioSDK.GetAudioDevicesNum(&ulCount, nDeviceType) ? ulCount : ulNoAnswer;
}

void CAudioCtrl::InitAudioDevice()
{
    TRACE_INF("CAudioCtrl::InitAudioDevice==>begin");
    m_bInitialize = true;
    if (confmute && !IsNativeHost() && !IsNativePresenter())
        AssignMicPrivilege(0);
    // In saving mode only the host speaks, whatever the meeting mute said.
    if (savingMode)
        AssignMicPrivilege(IsNativeHost() ? 1 : 0);
    InitAudioDeviceOpenMic();

    if (speakerCurrentStatus == LOCAL_DEVICE_CLOSED) {
        if (bSubConf || m_bMainSpeakerWanted) {
            OpenLocalSpeaker();
        } else {
            TRACE_INF("CAudioCtrl::InitAudioDevice ==> In MainConf and speakerCurrentStatus is closed !");
        }
    }
    if (savingMode && micprivilege == 0 && micCurrentStatus == LOCAL_DEVICE_CLOSED)
        BroadcastMicState();
    NoticeMyStatusToUIWnd();
    NoticeSpeakerStatus();
    TRACE_INF("CAudioCtrl::InitAudioDevice==>end");
}

// Devices never chosen: the wizard is offered while audio runs and a device
// exists; otherwise the host hears there is nothing to set up.
void CAudioCtrl::InitAudioDeviceOpenMic()
{
    if (m_bNeedSetDevice) {
        if (!m_bConfAudioStarted ||
            (CountDevices(AUDIO_DEVICE_MIC) == 0 && CountDevices(AUDIO_DEVICE_SPEAKER) == 0)) {
            SendCmdToCom(CONF_COM_IID_CONFMGR, AUDIO_CMD_ID_NO_AUDIO_DEVICE, 0, 0, nullptr, 0);
            return;
        }
        TRACE_INF("CAudioCtrl::InitAudioDevice ==> you need to set audio device!");
        SetAudioWizard();
        if (!savingMode)
            return;
    }
    if (micprivilege == 1 && micCurrentStatus == LOCAL_DEVICE_CLOSED && !OpenMic())
        TRACE_ERR("CAudioCtrl::InitAudioDevice ==> open mic failed!");
}
