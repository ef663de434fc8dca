// The audio set-up wizard: a dialog drawn entirely by the skin library, in
// which the user picks a microphone and a speaker, watches their levels,
// sets their volumes, plays a test sound and applies or cancels the choice.
// Modeless inside a conference, modal for a host window ("in box").
#pragma once
#include "AudioWizResource.h"
#include "DuiInterface.h"
#include "atlwin_lite.h"
#include "sdk/AudioSDK.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>

class CAudioCtrl;

// The level timer's procedure: draws both levels of the wizard that the
// window's property "GET_AUDIOWIZ_WND" names.
void CALLBACK TimeProc(HWND hWnd, UINT uMsg, UINT_PTR nIDEvent, DWORD dwTime);

class CAudioWiz : public ATL::CDialogImpl<CAudioWiz> {
public:
    enum { IDD = IDD_AUDIO_WIZARD };
    // The level timer, and the window property through which it finds the
    // wizard.
    static constexpr UINT_PTR LEVEL_TIMER_ID = 2;
    static constexpr UINT LEVEL_TIMER_MS = 150;
    static constexpr const wchar_t* WIZARD_PROPERTY = L"GET_AUDIOWIZ_WND";
    // A volume's range, the sliders' too.
    static constexpr int VOLUME_MIN = 0;
    static constexpr int VOLUME_MAX = 100;

    CAudioWiz(CAudioCtrl* pAudioCtrl, bool bInBox);
    // Destroys a window that still exists, without closing the run.
    ~CAudioWiz() override;

    BOOL ProcessWindowMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult,
                              DWORD dwMsgMapID) override;

    // The window: its start, controls and texts.
    LRESULT OnInitDialog();
    bool LoadDUIWndControls();
    bool HasAllControls();
    void LoadWndTextRes();
    void InitWizard();
    void ShowAndRefReshWindow();
    LRESULT OnDUIHotKey(DUINotify* pDUINotify, BOOL& bHandled);

    // The user's actions. A control that is not one of the wizard's does
    // nothing.
    LRESULT OnDUIButtonUp(CtrlBase* pButton);
    LRESULT OnCbnSelChangeCombo(CtrlBase* pCombo);
    LRESULT OnSMSliderLButtonUp(CtrlBase* pSlider, LPARAM lPosition);
    void PlayOrStopTestFile();

    // Levels, devices and the end of a run.
    void ShowVoiceLevel();
    void EnumInputDevice();
    void EnumOutputDevice();
    void OpenTestMic(int nIndex);
    void OpenTestSpeaker(int nIndex);
    void CloseTestMic();
    void CloseTestSpeaker();
    // Ends the run once: the timer, the test sound and devices, then the
    // choice applied or the devices and volumes found at showing restored,
    // and the SDK's wizard mode ended.
    void CloseAudioWizard(bool bApply);
    // The stand-alone start: the wizard mode and the parameters on the
    // wizard's own binding.
    bool BeginAudioWizard();

    // True once the last start showed the window with its controls, lists
    // and timer; a start that stopped at a level-0 line is not started.
    bool IsStarted() const { return m_bStarted; }
    // The stand-alone wizard's mode, ended when a run left it on.
    void EndAudioWizardMode();
    HWND GetWindowHandle() const { return m_hWnd; }

    CAudioSDK m_AudioSDK;
    CAudioCtrl* m_pAudioCtrl;
    DirectUI* m_pDirectUI;
    CtrlBase* m_pCbxInput;
    CtrlBase* m_pCbxOutput;
    CtrlBase* m_pSlbInput;
    CtrlBase* m_pSlbOutput;
    CtrlBase* m_pBtnTest;
    CtrlBase* m_pBtnOK;
    CtrlBase* m_pBtnCancel;
    CtrlBase* m_pBtnClose;
    unsigned long m_nInitMicVolume;
    unsigned long m_nInitSpeakerVolume;
    std::wstring m_strInputDeviceName;
    std::wstring m_strOutputDeviceName;
    std::wstring m_strTestFilePath;
    int m_nInputIndex;
    int m_nOutputIndex;
    std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> m_pInputDeviceInfo;
    std::unique_ptr<ZQ_AUDIO_DEVICE_INFO[]> m_pOutputDeviceInfo;
    unsigned long m_nInputDeviceCount;
    unsigned long m_nOutputDeviceCount;
    CtrlBase* m_pStcTitle;
    CtrlBase* m_pStcAudioInput;
    CtrlBase* m_pStcAudioOutput;
    CtrlBase* m_pStcSelectInputTips;
    CtrlBase* m_pStcSelectOutputTips;
    CtrlBase* m_pStcTips;
    bool m_bTestPlaying;
    bool m_bInBox;

    // Item index of a combo box (as AddItem answered it) to the device entry
    // it shows: an item the skin refused shifts no other.
    typedef std::map<int, int> ItemMap;
    ItemMap m_mapInputItems;
    ItemMap m_mapOutputItems;
    // Whether the volume found at showing is known (from the file, or given
    // by the SDK): only a known one is restored on cancel.
    bool m_bInitMicVolumeKnown;
    bool m_bInitSpeakerVolumeKnown;
    bool m_bStarted;
    // The run was closed (after Esc the window stays shown).
    bool m_bRunClosed;

private:
    struct DeviceSide;
    static const DeviceSide INPUT_SIDE;
    static const DeviceSide OUTPUT_SIDE;
    struct NamedControl;
    // In the order they are looked up.
    static const NamedControl NAMED_CONTROLS[14];

    void InitMembers();
    bool IsOwnControl(const CtrlBase* pCtrl) const;
    // Hides the window after OK, Cancel or Close; in box also ends the dialog.
    void CloseWizardWindow();
    void OnClose();
    // Cancel, Close and Esc: a first conference run with devices never
    // chosen applies the shown choice.
    void CloseByUserWithoutOk(const char* pszFirstTimeLine);
    void StopFailedStart();

    void ReadInitVolume(const DeviceSide& side, int nStored);
    void FillDeviceList(const DeviceSide& side);
    void OpenTestDevice(const DeviceSide& side, int nIndex);
    // True when the SDK closed the device.
    bool CloseTestDevice(const DeviceSide& side);
    void ChooseItem(const DeviceSide& side);
    void ShowChoice(const DeviceSide& side);
    void DrawLevel(const DeviceSide& side);
    void StopTestSound();
    void SetVolume(const DeviceSide& side, int nVolume);
    // The side's choice handed to the controller; true when it switched the
    // controller's device.
    bool HandOverChoice(const DeviceSide& side);
    // Each flag set to whether the SDK closed that side's test device again
    // at its end.
    void RestoreShownDevices(bool& bMicClosed, bool& bSpeakerClosed);
    void WriteChoiceInBox(const DeviceSide& side);
};
