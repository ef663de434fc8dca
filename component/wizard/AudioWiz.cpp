// The wizard object: its members, its two sides, its life and its message
// map.
#include "AudioWiz.h"

#include "AudioWizSide.h"
#include "ConfTrace.h"

// Builds, resets and destroys the wizard, tells its controls from foreign pointers and passes
// window messages to its handlers. Two tables of member pointers let one set of routines serve
// both microphone and speaker: a routine given a side reaches that side's list, choice, volume and
// log texts through it. A third table ties skin names to control members and drives both the reset
// and the ownership check. The side tables are filled by position, so their entries must keep the
// order of DeviceSide's fields; two swapped log texts would still compile.
const CAudioWiz::DeviceSide CAudioWiz::INPUT_SIDE = {
    AUDIO_DEVICE_MIC,
    &CAudioWiz::m_pCbxInput,
    &CAudioWiz::m_pSlbInput,
    &CAudioWiz::m_pInputDeviceInfo,
    &CAudioWiz::m_nInputDeviceCount,
    &CAudioWiz::m_nInputIndex,
    &CAudioWiz::m_strInputDeviceName,
    &CAudioWiz::m_mapInputItems,
    &CAudioWiz::m_nInitMicVolume,
    &CAudioWiz::m_bInitMicVolumeKnown,
    &CAudioCtrl::m_nMicDeviceID,
    &CAudioCtrl::GetMicrophoneName,
    &CAudioCtrl::m_nMicVolume,
    &CAudioCtrl::SetInputDevice,
    L"Mic_Device",
    "CAudioWiz::EnumInputDevice",
    "CAudioWiz::EnumInputDevice ==> m_pAudioCtrl = NULL",
    "CAudioWiz::EnumInputDevice ==> count of input device is ",
    "init m_pInputDeviceInfo._szName error, nRet=",
    "CAudioWiz::EnumInputDevice  ==> EnumInputDevice failed!",
    "CAudioWiz::EnumInputDevice ==> m_pCbxInput->AddItem error!",
    "CAudioWiz::EnumInputDevice ==> id = ",
    "CAudioWiz::OpenTestMic",
    "CAudioWiz::OpenTestMic ==> index = ",
    "CAudioWiz::OpenTestMic ==> index=",
    ", total number:",
    "CAudioWiz::CloseTestMic",
    "CAudioWiz::OnInitDialog ==> m_pSlbInput->SetRange error!",
    "CAudioWiz::OnInitDialog ==> m_pCbxInput->RemoveAll error!",
    "CAudioWiz::ShowVoiceLevel ==> m_pSlbInput->SetStatePos error!",
};

const CAudioWiz::DeviceSide CAudioWiz::OUTPUT_SIDE = {
    AUDIO_DEVICE_SPEAKER,
    &CAudioWiz::m_pCbxOutput,
    &CAudioWiz::m_pSlbOutput,
    &CAudioWiz::m_pOutputDeviceInfo,
    &CAudioWiz::m_nOutputDeviceCount,
    &CAudioWiz::m_nOutputIndex,
    &CAudioWiz::m_strOutputDeviceName,
    &CAudioWiz::m_mapOutputItems,
    &CAudioWiz::m_nInitSpeakerVolume,
    &CAudioWiz::m_bInitSpeakerVolumeKnown,
    &CAudioCtrl::m_nSpeakerDeviceID,
    &CAudioCtrl::GetSpeakerName,
    &CAudioCtrl::m_nSpeakerVolume,
    &CAudioCtrl::SetOutputDevice,
    L"Speaker_Device",
    "CAudioWiz::EnumOutputDevice",
    "CAudioWiz::EnumOutputDevice ==> m_pAudioCtrl = NULL",
    "CAudioWiz::EnumOutputDevice ==> count of output device is ",
    "init m_pOutputDeviceInfo._szName error, nRet=",
    "CAudioWiz::EnumOutputDevice  ==> EnumOutputDevice failed!",
    "CAudioWiz::EnumOutputDevice ==> m_pCbxOutput->AddItem error!",
    "CAudioWiz::EnumOutputDevice ==> id = ",
    "CAudioWiz::OpenTestSpeaker",
    "CAudioWiz::OpenTestSpeaker ==> index =",
    "CAudioWiz::OpenTestSpeaker ==> index=",
    ", totol number:",
    "CAudioWiz::CloseTestSpeaker",
    "CAudioWiz::OnInitDialog ==> m_pSlbOutput->SetRange error!",
    "CAudioWiz::OnInitDialog ==> m_pCbxOutput->RemoveAll error!",
    "CAudioWiz::ShowVoiceLevel ==> m_pSlbOutput->SetStatePos error!",
};

// The fixed size matters: with fewer than fourteen entries the rest would hold null member
// pointers, which InitMembers and IsOwnControl would then follow.
const CAudioWiz::NamedControl CAudioWiz::NAMED_CONTROLS[14] = {
    {L"cbxAudioInput", &CAudioWiz::m_pCbxInput},
    {L"cbxAudioOutput", &CAudioWiz::m_pCbxOutput},
    {L"slbAudioInput", &CAudioWiz::m_pSlbInput},
    {L"slbAudioOutput", &CAudioWiz::m_pSlbOutput},
    {L"btnTestAudioOutput", &CAudioWiz::m_pBtnTest},
    {L"btnEnter", &CAudioWiz::m_pBtnOK},
    {L"btnCancel", &CAudioWiz::m_pBtnCancel},
    {L"btnClose", &CAudioWiz::m_pBtnClose},
    {L"stcTitle", &CAudioWiz::m_pStcTitle},
    {L"stcAudioInput", &CAudioWiz::m_pStcAudioInput},
    {L"stcAudioOutput", &CAudioWiz::m_pStcAudioOutput},
    {L"stcSelectInputTips", &CAudioWiz::m_pStcSelectInputTips},
    {L"stcSelectOutputTips", &CAudioWiz::m_pStcSelectOutputTips},
    {L"stcTips", &CAudioWiz::m_pStcTips},
};

CAudioWiz::CAudioWiz(CAudioCtrl* pAudioCtrl, bool bInBox)
{
    m_hWnd = nullptr;
    InitMembers();
    // Set after InitMembers, which clears both the controller and the in-box flag.
    m_pAudioCtrl = pAudioCtrl;
    m_bInBox = bInBox;
}

CAudioWiz::~CAudioWiz()
{
    // The window goes first, while the members its messages may use are still set. Destroying it
    // does not close the run, so no choice is applied or restored here.
    if (IsWindow())
        DestroyWindow();
    InitMembers();
}

// Every member at its initial value; the device arrays and strings are
// released.
void CAudioWiz::InitMembers()
{
    m_pAudioCtrl = nullptr;
    for (const NamedControl& control : NAMED_CONTROLS)
        this->*control.pMember = nullptr;
    m_pDirectUI = nullptr;
    for (const DeviceSide* pSide : {&INPUT_SIDE, &OUTPUT_SIDE}) {
        (this->*pSide->pDevices).reset();
        this->*pSide->pCount = 0;
        // No entry is chosen: HandOverChoice refuses a negative index, and any real entry differs
        // from it in ChooseItem.
        this->*pSide->pIndex = -1;
        (this->*pSide->pName).clear();
        (this->*pSide->pItems).clear();
        // A placeholder only: while the known flag below is false, RestoreShownDevices does not
        // set this volume on cancel.
        this->*pSide->pInitVolume = 80;
        this->*pSide->pInitVolumeKnown = false;
    }
    m_strTestFilePath.clear();
    m_bTestPlaying = false;
    m_bInBox = false;
    // Until a start sets this, CloseAudioWizard returns at once.
    m_bStarted = false;
    m_bRunClosed = false;
    m_AudioSDK.m_bAudioWizBegun = false;
}

bool CAudioWiz::IsOwnControl(const CtrlBase* pCtrl) const
{
    // Control members are null after a reset, so without this test a null pointer would match one
    // of them.
    if (pCtrl == nullptr)
        return false;
    for (const NamedControl& control : NAMED_CONTROLS) {
        // Only addresses are compared; pCtrl is not dereferenced, so a stray value is harmless
        // here.
        if (this->*control.pMember == pCtrl)
            return true;
    }
    return false;
}

// Only the default map is served. The skin's notifications carry one of the
// wizard's controls; any other wParam (WM_USER + 4 may come from elsewhere)
// is not read.
BOOL CAudioWiz::ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                                     DWORD dwMsgMapID)
{
    if (dwMsgMapID != 0)
        return FALSE;
    lResult = 0;
    // Converted for every message but not read here; the handlers check it with IsOwnControl
    // before using it.
    CtrlBase* pCtrl = reinterpret_cast<CtrlBase*>(wParam);
    switch (uMsg) {
    case WM_INITDIALOG:
        lResult = OnInitDialog();
        return TRUE;
    case WM_DUI_BUTTONUP:
        OnDUIButtonUp(pCtrl);
        return TRUE;
    case WM_DUI_CBN_SELCHANGE:
        OnCbnSelChangeCombo(pCtrl);
        return TRUE;
    case WM_DUI_SLIDER_LBUTTONUP:
        // lParam carries the slider position, which the handler clamps to 0 to 100: 130 becomes
        // 100.
        OnSMSliderLButtonUp(pCtrl, lParam);
        return TRUE;
    case WM_DUI_HOTKEY: {
        BOOL bHandled = TRUE;
        // For this message wParam points to a DUINotify, not a control. The handler clears
        // bHandled on every path, so FALSE is returned and default key processing goes on.
        OnDUIHotKey(reinterpret_cast<DUINotify*>(wParam), bHandled);
        return bHandled;
    }
    case WM_DESTROY:
        return TRUE;
    case WM_CLOSE:
        OnClose();
        return TRUE;
    default:
        return FALSE;
    }
}

// WM_CLOSE always cancels. The modal dialog is ended (destroying it would
// leave its owner disabled); the modeless window is destroyed.
void CAudioWiz::OnClose()
{
    // Comes before the window is ended because it stops the level timer on that window. After Esc
    // has closed the run it does nothing, and only the window remains to be ended.
    CloseAudioWizard(false);
    if (m_bInBox)
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

void CAudioWiz::EndAudioWizardMode()
{
    // CloseAudioWizard skips a run that never started, so a mode begun before a failed start can
    // be ended here. This concerns the wizard's own SDK binding; a conference run ends its mode
    // through the controller.
    if (m_AudioSDK.m_bAudioWizBegun)
        m_AudioSDK.EndAudioWiz();
}
