// The start of the wizard's window, from WM_INITDIALOG to the shown window:
// the skin and its fourteen controls, their texts, the test sound's path,
// the level timer, the volumes found at showing, the lists, centring and
// showing.
#include "AudioWiz.h"

#include "AudioApp.h"
#include "AudioWizSide.h"
#include "ConfCommonBase.h"
#include "ConfSkinManager.h"
#include "ConfTrace.h"
#include "ExeDirectory.h"

namespace {

const wchar_t* const LAYOUT_NAME = L"ConfAudioSettingDui";
const int ACTIVATE_LAYOUT = 1;

struct ControlText {
    CtrlBase* CAudioWiz::*pMember;
    const wchar_t* pwszKey;
};

// In the order they are set; four keys end in a blank.
const ControlText CONTROL_TEXTS[] = {
    {&CAudioWiz::m_pStcTitle, L"strSettingAudioTitle"},
    {&CAudioWiz::m_pStcAudioInput, L"strInputTitle"},
    {&CAudioWiz::m_pStcSelectInputTips, L"strInputInfo "},
    {&CAudioWiz::m_pStcAudioOutput, L"strOutputTitle"},
    {&CAudioWiz::m_pStcSelectOutputTips, L"strOutputInfo "},
    {&CAudioWiz::m_pStcTips, L"strRemindInfo "},
    {&CAudioWiz::m_pBtnOK, L"strOK"},
    {&CAudioWiz::m_pBtnCancel, L"strCancel "},
    {&CAudioWiz::m_pBtnTest, L"strTestOutput"},
};
const size_t CONTROL_TEXT_COUNT = sizeof(CONTROL_TEXTS) / sizeof(CONTROL_TEXTS[0]);

} // namespace

// The answer is always 0: the system sets no default focus. A start that
// stops at a level-0 line shows nothing; in box its dialog ends at once.
LRESULT CAudioWiz::OnInitDialog()
{
    m_bStarted = false;
    m_bRunClosed = false;
    if (!LoadDUIWndControls()) {
        TRACE_ERR("CAudioWiz::OnInitDialog ==> LoadDUIWndControls failed");
        StopFailedStart();
        return 0;
    }
    if (m_pAudioCtrl == nullptr) {
        TRACE_ERR("CAudioWiz::OnInitDialog ==> m_pAudioCtrl = NULL");
        StopFailedStart();
        return 0;
    }
    LoadWndTextRes();
    InitWizard();
    for (const DeviceSide* pSide : {&INPUT_SIDE, &OUTPUT_SIDE}) {
        if (!(this->*pSide->pSlider)->SetRange(VOLUME_MIN, VOLUME_MAX, true))
            TRACE_ERR(pSide->pszSetRangeFailed);
    }
    for (const DeviceSide* pSide : {&INPUT_SIDE, &OUTPUT_SIDE}) {
        if (!(this->*pSide->pCombo)->RemoveAll())
            TRACE_ERR(pSide->pszRemoveAllFailed);
    }
    m_pCbxInput->SetEditText(L"");
    m_pCbxOutput->SetEditText(L"");
    ShowAndRefReshWindow();
    if (IsWindow() && (GetStyle() & WS_SYSMENU))
        ModifyStyle(WS_SYSMENU, 0);
    if (!m_bStarted)
        StopFailedStart();
    return 0;
}

void CAudioWiz::StopFailedStart()
{
    if (m_bInBox)
        EndDialog(IDCANCEL);
}

bool CAudioWiz::LoadDUIWndControls()
{
    DUIRes* pDUIRes = g_AudioApp.pAppDUIRes;
    if (pDUIRes == nullptr) {
        TRACE_ERR("CAudioWiz::LoadDUIWndControls ==> pDUIRes = NULL");
        return false;
    }
    m_pDirectUI = SkinManager::CreateDirectUI(pDUIRes, this, ACTIVATE_LAYOUT, LAYOUT_NAME);
    if (m_pDirectUI == nullptr) {
        TRACE_ERR("CAudioWiz::LoadDUIWndControls ==> m_pDirectUI = NULL");
        return false;
    }
    m_pDirectUI->EnableOption(true);
    for (const NamedControl& control : NAMED_CONTROLS)
        this->*control.pMember = m_pDirectUI->GetCtrlByName(control.pwszName, true);
    return HasAllControls();
}

bool CAudioWiz::HasAllControls()
{
    for (const NamedControl& control : NAMED_CONTROLS) {
        if (this->*control.pMember == nullptr)
            return false;
    }
    return true;
}

// Every text is fetched before the first is set; a missing key shows empty.
void CAudioWiz::LoadWndTextRes()
{
    if (m_pAudioCtrl == nullptr) {
        TRACE_ERR("CAudioWiz::LoadWndTextRes ==> m_pAudioCtrl = NULL");
        return;
    }
    std::wstring astrTexts[CONTROL_TEXT_COUNT];
    for (size_t i = 0; i < CONTROL_TEXT_COUNT; ++i)
        astrTexts[i] = m_pAudioCtrl->GetTextResourceEx(CONTROL_TEXTS[i].pwszKey);
    for (size_t i = 0; i < CONTROL_TEXT_COUNT; ++i)
        (this->*CONTROL_TEXTS[i].pMember)->SetText(astrTexts[i]);
}

// Every SDK call of the wizard addresses conference handle 0.
void CAudioWiz::InitWizard()
{
    if (m_pAudioCtrl == nullptr) {
        TRACE_ERR("CAudioWiz::InitWizard ==> m_pAudioCtrl = NULL");
        return;
    }
    m_strTestFilePath = GetExeDirectory() + L"test.wav";
    m_AudioSDK.m_confHandle = 0;
}

// The speaker's volume is settled before the microphone's, both before
// either slider is set.
void CAudioWiz::ShowAndRefReshWindow()
{
    if (m_pAudioCtrl == nullptr || m_pSlbInput == nullptr || m_pSlbOutput == nullptr) {
        TRACE_ERR("CAudioWiz::ShowAndRefReshWindow ==> m_pAudioCtrl=" << static_cast<const void*>(m_pAudioCtrl)
                  << ", m_pSlbInput=" << static_cast<const void*>(m_pSlbInput)
                  << ", m_pSlbOutput=" << static_cast<const void*>(m_pSlbOutput));
        return;
    }
    SetPropW(m_hWnd, WIZARD_PROPERTY, this);
    SetTimer(LEVEL_TIMER_ID, LEVEL_TIMER_MS, TimeProc);
    const int nMicVolume = ReadIntConfigParams(L"Audio", L"Mic_Volume");
    const int nSpeakerVolume = ReadIntConfigParams(L"Audio", L"Speaker_Volume");
    ReadInitVolume(OUTPUT_SIDE, nSpeakerVolume);
    ReadInitVolume(INPUT_SIDE, nMicVolume);
    m_pSlbInput->SetPos(static_cast<int>(m_nInitMicVolume));
    m_pSlbOutput->SetPos(static_cast<int>(m_nInitSpeakerVolume));
    EnumInputDevice();
    EnumOutputDevice();
    CenterWindow(GetParent());
    ShowWindow(SW_SHOW);
    m_bStarted = true;
}

// A stored volume (0 to 100) stands; any other value asks the SDK, and what
// the SDK leaves stands, known only when the SDK gave it.
void CAudioWiz::ReadInitVolume(const DeviceSide& side, int nStored)
{
    if (nStored >= VOLUME_MIN && nStored <= VOLUME_MAX) {
        this->*side.pInitVolume = static_cast<unsigned long>(nStored);
        this->*side.pInitVolumeKnown = true;
        return;
    }
    this->*side.pInitVolumeKnown = m_AudioSDK.GetAudioDevVolume(&(this->*side.pInitVolume), side.nDeviceType);
}
