// The start of the stand-alone wizard's mode, and the end of a run: the
// choice applied or the shown devices restored, and the SDK's wizard mode
// ended.
#include "AudioWiz.h"

#include "AudioParam.h"
#include "AudioWizSide.h"
#include "ConfCommonBase.h"
#include "ConfTrace.h"
#include "SafeString.h"

bool CAudioWiz::BeginAudioWizard()
{
    if (!m_AudioSDK.BeginAudioWiz())
        return false;
    AudioParam param;
    int nRet = conf_memset_s(&param, sizeof(param), 0, sizeof(param));
    if (nRet != 0)
        TRACE_ERR("init audioParam._szName error, nRet=" << nRet);
    CAudioCtrl::GetOxaInitParam(&param);
    const bool bAccepted = m_AudioSDK.SetAudioParam(&param);
    if (!bAccepted)
        m_AudioSDK.EndAudioWiz();
    conf_memset_s(&param, sizeof(param), 0, sizeof(param));
    return bAccepted;
}

// Only a started run is closed, and only once: after Esc ended it, OK,
// Cancel and Close neither apply nor restore again. The test sound stops
// before the wizard mode ends. The test devices' close on handle 0 closes
// the devices the controller had open: at the end of a conference run the
// controller takes back each side that the SDK closed and no switch
// reopened.
void CAudioWiz::CloseAudioWizard(bool bApply)
{
    if (!m_bStarted || m_bRunClosed)
        return;
    m_bRunClosed = true;
    KillTimer(LEVEL_TIMER_ID);
    if (m_bTestPlaying)
        StopTestSound();
    bool bMicClosed = CloseTestDevice(INPUT_SIDE);
    bool bSpeakerClosed = CloseTestDevice(OUTPUT_SIDE);
    if (m_bInBox) {
        TRACE_INF("CAudioWiz::CloseAudioWizard ==> close the wizard in box ");
        if (bApply) {
            WriteChoiceInBox(INPUT_SIDE);
            WriteChoiceInBox(OUTPUT_SIDE);
        }
        m_AudioSDK.EndAudioWiz();
        return;
    }
    if (m_pAudioCtrl == nullptr) {
        TRACE_ERR("CAudioWiz::CloseAudioWizard ==> m_pAudioCtrl = NULL");
        return;
    }
    bool bMicSwitched = false;
    bool bSpeakerSwitched = false;
    if (bApply) {
        TRACE_INF("CAudioWiz::CloseAudioWizard ==> set changes into conference ");
        bMicSwitched = HandOverChoice(INPUT_SIDE);
        bSpeakerSwitched = HandOverChoice(OUTPUT_SIDE);
    } else {
        TRACE_INF("CAudioWiz::CloseAudioWizard ==> cancel the setting");
        RestoreShownDevices(bMicClosed, bSpeakerClosed);
    }
    m_pAudioCtrl->ResumeDevicesAfterWizard(bMicClosed && !bMicSwitched, bSpeakerClosed && !bSpeakerSwitched);
    m_pAudioCtrl->EndAudioWiz();
}

// A side without a valid choice is left as the controller has it.
bool CAudioWiz::HandOverChoice(const DeviceSide& side)
{
    const int nIndex = this->*side.pIndex;
    if (!(this->*side.pDevices) || nIndex < 0 || static_cast<unsigned long>(nIndex) >= this->*side.pCount)
        return false;
    return (m_pAudioCtrl->*side.pfnSetDevice)(this->*side.pName, (this->*side.pDevices)[nIndex]._uiDeviceId);
}

// The controller's devices opened again on the wizard's binding with the
// volumes found at showing (only those known), then the test devices
// closed.
void CAudioWiz::RestoreShownDevices(bool& bMicClosed, bool& bSpeakerClosed)
{
    for (const DeviceSide* pSide : {&INPUT_SIDE, &OUTPUT_SIDE}) {
        m_AudioSDK.OpenAudioDevice(m_pAudioCtrl->*pSide->pCtrlDeviceID, pSide->nDeviceType);
        if (this->*pSide->pInitVolumeKnown)
            SetVolume(*pSide, static_cast<int>(this->*pSide->pInitVolume));
    }
    bMicClosed = CloseTestDevice(INPUT_SIDE);
    bSpeakerClosed = CloseTestDevice(OUTPUT_SIDE);
}

// Written also when the side has no device: an empty name.
void CAudioWiz::WriteChoiceInBox(const DeviceSide& side)
{
    WriteStrConfigParams(L"Audio", side.pwszDeviceKey, (this->*side.pName).c_str());
}
