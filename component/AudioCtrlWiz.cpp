// The controller's hooks of the set-up wizard: opening it in a conference
// and for a host window, the SDK's wizard mode around a conference run, and
// the controller's devices after one.
#include "AudioCtrl.h"

#include "AudioApp.h"
#include "AudioParam.h"
#include "ConfTrace.h"
#include "SafeString.h"
#include "wizard/AudioWiz.h"

void CAudioCtrl::OnAudioCmdIsSetAudio()
{
    if (m_bConfAudioStarted)
        SetAudioWizard();
    else
        TRACE_INF("CAudioCtrl::OnAudioCmdIsSetAudio ==> not start conference audio!");
}

// One conference wizard at a time, on the home thread: from any other
// thread the request is posted there and checked again when it runs. A
// wizard whose start failed shows nothing and is dropped at once.
void CAudioCtrl::SetAudioWizard()
{
    if (!OnHomeThread()) {
        PostWizardRequest();
        return;
    }
    if (m_bAudioWizShown)
        return;
    if (m_pAudioWiz != nullptr) {
        delete m_pAudioWiz;
        m_pAudioWiz = nullptr;
    }
    m_pAudioWiz = new CAudioWiz(this, false);
    TRACE_INF("CAudioCtrl::SetAudioWizard ==> begin");
    if (!BeginAudioWiz()) {
        TRACE_ERR("CAudioCtrl::SetAudioWizard ==> begin component audio wizard failed!");
        delete m_pAudioWiz;
        m_pAudioWiz = nullptr;
        return;
    }
    m_bAudioWizShown = true;
    if (m_pAudioWiz->Create(g_AudioApp.GetResourceInstance(), m_ComCreateInfo.hParentWnd) == nullptr ||
        !m_pAudioWiz->IsStarted()) {
        TRACE_ERR("CAudioCtrl::SetAudioWizard ==> the wizard did not start, error=" << GetLastError());
        DropFailedWizard();
        return;
    }
    m_pAudioWiz->ShowWindow(SW_SHOW);
    TRACE_INF("CAudioCtrl::SetAudioWizard ==> end");
}

// No cancel path: nothing is reopened and no volume set.
void CAudioCtrl::DropFailedWizard()
{
    if (m_pAudioWiz->IsWindow())
        m_pAudioWiz->DestroyWindow();
    EndAudioWiz();
    delete m_pAudioWiz;
    m_pAudioWiz = nullptr;
}

// The wizard mode on the controller's binding, the parameters (built as for
// the conference, without the speaking interval) on the wizard's.
bool CAudioCtrl::BeginAudioWiz()
{
    TRACE_INF("CAudioCtrl::BeginAudioWiz ==> begin");
    if (!m_AudioSDK.BeginAudioWiz()) {
        m_bNeedSetDevice = false;
        return false;
    }
    AudioParam param;
    int nRet = conf_memset_s(&param, sizeof(param), 0, sizeof(param));
    if (nRet != 0)
        TRACE_ERR("init AudioParam error, nRet=" << nRet);
    FillAudioParam(param, false);
    TRACE_INF("CAudioCtrl::BeginAudioWiz");
    bool bAccepted = false;
    if (m_pAudioWiz != nullptr)
        bAccepted = m_pAudioWiz->m_AudioSDK.SetAudioParam(&param);
    else
        TRACE_ERR("CAudioCtrl::BeginAudioWiz ==> m_pAudioWiz = NULL");
    conf_memset_s(&param, sizeof(param), 0, sizeof(param));
    if (!bAccepted) {
        EndAudioWiz();
        return false;
    }
    TRACE_INF("CAudioCtrl::BeginAudioWiz ==> end");
    return true;
}

void CAudioCtrl::EndAudioWiz()
{
    TRACE_INF("CAudioCtrl::EndAudioWiz");
    m_AudioSDK.EndAudioWiz();
    m_bAudioWizShown = false;
    m_bNeedSetDevice = false;
}

// The stand-alone wizard, modal on the caller's thread. Its mode is ended
// when its dialog ended without a run that ended it (a failed start).
void CAudioCtrl::SetAudioWizardEx(HWND hParent)
{
    if (m_pAudioWiz == nullptr)
        m_pAudioWiz = new CAudioWiz(this, true);
    if (!m_pAudioWiz->BeginAudioWizard()) {
        TRACE_ERR("CAudioCtrl::SetAudioWizardEx == BeginAudioWizard failed!");
        return;
    }
    ReadAudioDeviceName();
    if (m_pAudioWiz->DoModal(g_AudioApp.GetResourceInstance(), hParent) == -1)
        TRACE_ERR("CAudioCtrl::SetAudioWizardEx ==> the wizard's dialog could not be made, error=" << GetLastError());
    m_pAudioWiz->EndAudioWizardMode();
}

// A side that the wizard's test close on conference handle 0 closed (and
// that no switch of the run reopened) counts as closed, and is opened once
// more as the controller's rules allow: the microphone with its privilege,
// the speaker when it was open and is wanted. An opening still pending
// keeps its own result.
void CAudioCtrl::ResumeDevicesAfterWizard(bool bMicClosed, bool bSpeakerClosed)
{
    TRACE_INF("CAudioCtrl::ResumeDevicesAfterWizard ==> mic closed: " << bMicClosed
              << ", speaker closed: " << bSpeakerClosed);
    if (bMicClosed && m_nMicOpensPending == 0) {
        // The host hears of the close at once: the reopening counts as open
        // only once its result came.
        if (micCurrentStatus == LOCAL_DEVICE_OPENED) {
            micCurrentStatus = LOCAL_DEVICE_CLOSED;
            NoticeMyStatusToUIWnd();
        }
        if (micprivilege == 1)
            OpenMic();
    }
    if (bSpeakerClosed && speakerCurrentStatus == LOCAL_DEVICE_OPENED) {
        speakerCurrentStatus = LOCAL_DEVICE_CLOSED;
        if (m_bSpeakerWanted)
            OpenLocalSpeaker();
    }
}

// WM_CLOSE cancels the wizard and destroys its window. From another thread
// the wait for the wizard's thread is bounded.
void CAudioCtrl::CloseWizardForConsole()
{
    HWND hWizard = m_pAudioWiz->GetWindowHandle();
    if (OnHomeThread()) {
        SendMessageW(hWizard, WM_CLOSE, 0, 0);
        return;
    }
    DWORD_PTR dwResult = 0;
    if (!SendMessageTimeoutW(hWizard, WM_CLOSE, 0, 0, SMTO_NORMAL, HOME_THREAD_WAIT_MS, &dwResult))
        TRACE_ERR("CAudioCtrl::OnBeforeConsoleClose ==> the wizard did not answer the close request within "
                  << HOME_THREAD_WAIT_MS << " ms, error=" << GetLastError());
}

// From another thread without waiting for the wizard's thread.
void CAudioCtrl::ShowWizardWindow(bool bShow)
{
    HWND hWizard = m_pAudioWiz->GetWindowHandle();
    const int nCmdShow = bShow ? SW_SHOW : SW_HIDE;
    if (OnHomeThread())
        ShowWindow(hWizard, nCmdShow);
    else
        ShowWindowAsync(hWizard, nCmdShow);
}
