// The user's actions in the wizard: its buttons, keys and sliders, and the
// test sound.
#include "AudioWiz.h"

#include "AudioWizSide.h"
#include "ConfTrace.h"

#include <algorithm>

// One line for each action of the user: the source file and line, the
// handler, then the detail (the control's skin name, or the key).
#define WIZARD_USER_ACTION(detail)                                                                             \
    TRACE_INF("UserActionEvent " << __FILE_NAME__ << "(" << __LINE__ << ") "                                    \
              << QualifiedFunctionName(__PRETTY_FUNCTION__) << detail)

namespace {

const unsigned long KEY_ENTER = 13;
const unsigned long KEY_ESCAPE = 27;

} // namespace

LRESULT CAudioWiz::OnDUIButtonUp(CtrlBase* pButton)
{
    if (!IsOwnControl(pButton))
        return 0;
    WIZARD_USER_ACTION(" " << pButton->GetName());
    if (m_pAudioCtrl == nullptr) {
        TRACE_ERR("CAudioWiz::OnDUIButtonUp ==> m_pAudioCtrl = NULL");
        return 0;
    }
    if (pButton == m_pBtnTest) {
        if (!m_bRunClosed && !m_strOutputDeviceName.empty())
            PlayOrStopTestFile();
    } else if (pButton == m_pBtnOK) {
        TRACE_INF("CAudioWiz::OnDUIButtonUp ==> Click OK!");
        CloseAudioWizard(true);
        CloseWizardWindow();
    } else if (pButton == m_pBtnCancel || pButton == m_pBtnClose) {
        CloseByUserWithoutOk("CAudioCtrl::OnDUIButtonUp ==> this is your first time joining a meemting but not set "
                             "device!");
        CloseWizardWindow();
    }
    return 0;
}

// The message stays unhandled whatever follows: the window's default
// processing of the key goes on. Enter only logs; Esc ends the run and
// leaves the window as it is.
LRESULT CAudioWiz::OnDUIHotKey(DUINotify* pDUINotify, BOOL& bHandled)
{
    bHandled = FALSE;
    if (m_pCurrentMsg != nullptr)
        const_cast<ATL::_ATL_MSG*>(m_pCurrentMsg)->bHandled = FALSE;
    if (m_pBtnOK == nullptr || m_pBtnCancel == nullptr) {
        TRACE_ERR("CAudioWiz::OnDUIHotKey ==> m_pBtnOK or m_pBtnCancel is NULL!");
        return 0;
    }
    if (m_pDirectUI == nullptr) {
        TRACE_ERR("CAudioWiz::OnDUIHotKey ==> m_pDirectUI is NULL!");
        return 0;
    }
    if (pDUINotify == nullptr) {
        TRACE_ERR("CAudioWiz::OnDUIHotKey ==> pDUINotify is NULL!");
        return 0;
    }
    if (pDUINotify->ulVirtualKey == KEY_ENTER)
        WIZARD_USER_ACTION(" HotKey = " << pDUINotify->ulVirtualKey);
    else if (pDUINotify->ulVirtualKey == KEY_ESCAPE)
        CloseByUserWithoutOk("CAudioCtrl::OnDUIHotKey ==> this is your first time joining a meemting but not set "
                             "device!");
    return 0;
}

// A first conference run whose devices were never chosen applies the shown
// choice; otherwise the run is cancelled.
void CAudioWiz::CloseByUserWithoutOk(const char* pszFirstTimeLine)
{
    if (!m_bRunClosed && m_pAudioCtrl->m_bNeedSetDevice && !m_bInBox) {
        m_pAudioCtrl->m_bNeedSetDevice = false;
        TRACE_INF(pszFirstTimeLine);
        CloseAudioWizard(true);
        return;
    }
    CloseAudioWizard(false);
}

void CAudioWiz::CloseWizardWindow()
{
    ShowWindow(SW_HIDE);
    if (m_bInBox)
        EndDialog(IDOK);
}

// The volume takes effect at once, kept within the slider's range; nothing
// once the run is closed.
LRESULT CAudioWiz::OnSMSliderLButtonUp(CtrlBase* pSlider, LPARAM lPosition)
{
    if (!IsOwnControl(pSlider))
        return 0;
    WIZARD_USER_ACTION(" " << pSlider->GetName());
    if (m_bRunClosed)
        return 0;
    const int nVolume = std::clamp(static_cast<int>(lPosition), VOLUME_MIN, VOLUME_MAX);
    if (pSlider == m_pSlbInput)
        SetVolume(INPUT_SIDE, nVolume);
    else if (pSlider == m_pSlbOutput)
        SetVolume(OUTPUT_SIDE, nVolume);
    return 0;
}

// Also written to the configuration file; a conference wizard's volume is
// the controller's too, so that the host's next volume for that side is not
// taken as unchanged.
void CAudioWiz::SetVolume(const DeviceSide& side, int nVolume)
{
    m_AudioSDK.SetAudioDevVolume(nVolume, side.nDeviceType);
    if (!m_bInBox && m_pAudioCtrl != nullptr)
        m_pAudioCtrl->*side.pCtrlVolume = nVolume;
}

void CAudioWiz::PlayOrStopTestFile()
{
    if (m_bTestPlaying) {
        StopTestSound();
        return;
    }
    if (m_AudioSDK.PlayAudioFile(m_strTestFilePath))
        m_bTestPlaying = true;
}

// A failed stop leaves the sound counted as playing.
void CAudioWiz::StopTestSound()
{
    if (m_AudioSDK.StopPlayAudioFile())
        m_bTestPlaying = false;
}
