// The audio controller: the object the host creates and drives, holding the
// local participant's audio state and the link to the host.
#pragma once
#include "ComCtrlBase.h"
#include "HostInterfaces.h"
#include "sdk/AudioSDK.h"

#include <map>
#include <mutex>
#include <string>

class CAudioWiz;
class TextResource;
struct AudioParam;

// Local device states.
const int LOCAL_DEVICE_CLOSED = 1;
const int LOCAL_DEVICE_OPENED = 2;

struct CodecInfo {
    int codec_name;
    int sample_rate; // kHz
    int frame_len;
};

// Saved status of one conference: the controller's five conference flags
// while another conference is active.
struct ConfAudioStatus {
    bool bInitialized;
    bool bZqComReady;
    bool confmute;
    bool bAudioParamSet;
    bool bMicPoolCreated;
};
static_assert(sizeof(ConfAudioStatus) == 5, "five one-byte flags");

class CAudioCtrl : public CComCtrlBase {
public:
    CAudioCtrl();
    ~CAudioCtrl() override;
    // Deletes a controller once no SDK event is being handled in it (see
    // CAudioCtrlEventGuard); the exports delete controllers only this way.
    static void DeleteController(CAudioCtrl* pCtrl);

    bool OnComEvent(unsigned int nValue) override;
    bool OnComEventEx(unsigned int nValue1, unsigned int nValue2) override;
    int OnComCmd(unsigned int nSenderID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                 unsigned int nDataLen) override;
    bool CreateCtrlView(ComCreateInfo* pComCreateInfo) override;
    virtual void OnMsgCallBack(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2, void* pVoid,
                               int32_t reserved); // 9

    // The SDK's event callback; reaches the controller through g_AudioCtrl.
    static void __cdecl AudioMsgCallBack(uint32_t confHandle, uint32_t msgId, uint32_t param1, uint32_t param2,
                                         void* pVoid, int32_t reserved);

    int SendCmdToCom(unsigned int nTargetID, unsigned int nCmdID, WPARAM wParam, LPARAM lParam, void* pData,
                     unsigned int nDataLen);
    bool IsNativeHost();
    bool IsNativePresenter();
    TextResource* GetTextResource();
    std::wstring GetTextResourceEx(const std::wstring& wstrKey);
    void CreateTextResourceByLang(int nLangID);

    // Runs the set-up wizard modally for a host window; returns when its
    // dialog has ended.
    void SetAudioWizardEx(HWND hParent);

    // Host command handlers and queries.
    void GetMicState(int* pnHasMic, int* pnMicUsable, bool* pbMuted, unsigned int nDataLen);
    void HasAudioDevice(int* pnHasDevice);
    void OnAudioCmdIsAudioStarted(bool* pbStarted);

    // Conference switching and readiness.
    void OnComReadyCMD(const char* pAudioParam);
    void OnNoticeConfHandle(unsigned int confHandle, bool bIsSubConf);
    void OnNoticeConfSwitchOff(unsigned int confHandle);
    void OnBeforeConsoleClose();
    void OnReconnectConf();
    void SetConfMute(bool bMute, unsigned int confHandle);
    void OnAudioCmdStartAudio();
    void OnHostChange(unsigned int nNewHostID, unsigned int nOldHostID);
    void OnPresenterChange(unsigned int nNewPresenterID, unsigned int nOldPresenterID);
    void ControlVorloLvcMic();

    // SDK events.
    void HandleMsgNegotiateCodec(uint32_t nResult, uint32_t nParam2, void* pVoid);
    void HandleMsgMaxOpenDevice(int nCount);

    // Meeting mute and remote orders.
    void HandleMsgMuteAllInd(bool bMute);
    void ApplyMeetingMute();
    void ApplyMeetingUnmute();
    void SetMicPrivilege(bool bGrant, bool bRevoke);
    void HandleMsgRemoteActionInd(uint32_t nAction, void* pFromUserId);
    void HandleMsgRemoteActionIndbyAudioCmd(uint32_t nAction, uint32_t nUserID);
    void ActionLocalMicByRemote(bool bOpen, unsigned int nUserID);
    void ActionRemoteMic(bool bOpen, unsigned int nUserID);
    void RestoreMicPrivilege();
    // Device plug events and microphone status reports.
    void HandleMsgDeviceChangeInd();
    void HandleMicrophoneHotPlugging(int nNewCount);
    void HandleMicrophoneHotPluggingHasDevice();
    void HandleSpeakerHotPlugging(int nNewCount);
    void HandleMsgDeviceStatusChangeInd(uint32_t confHandle, int nDeviceType, int nStatus, void* pUserID);
    void OnMyDeviceStatusChange(int nStatus);
    void OnOtherDeviceStatusChange(uint32_t confHandle, int nStatus, unsigned int nUserID);
    void NoticeMyStatusToUIWnd();
    int GetMyMicState();
    void BroadcastMicState();
    void SendMicStateToUser(unsigned int nUserID);
    // Codec negotiation, open-mic result, private voice chat and voice assistant.
    void HandleMsgNegotiateCodecCfm(uint32_t nResult, uint32_t nReason);
    void HandleMsgOpenMicResult(uint32_t nResult);
    void EnterPrivateVoiceChat(unsigned int nPeerUserID);
    void LeavePrivateVoiceChat(bool bTellPeer);
    void RemotePrivateChatEnter(unsigned int nUserID);
    void RemotePrivateChatLeave(unsigned int nUserID);
    void OnAudioCmdRequestAssistant(const wchar_t* pszText, void* pResult, unsigned int nLen);
    void OnAudioCmdReleaseAssistant(void* pResult, unsigned int nLen);

    // Conference audio start and the audio parameters.
    void StartConfAudioSend();
    void OnAudioCmdStopAudio();
    void StopConfAudioSend();
    void OnAudioCmdSetAudioParam();
    bool SetAudioParam();
    static void GetOxaInitParam(AudioParam* pParam);
    static void ConfigReadOxaParam(const std::wstring& wstrSection, const std::wstring& wstrKey, int nDefault,
                                   int* pnValue);
    void InitAudioDevice();
    void InitAudioDeviceOpenMic();

    // Local microphone and speaker.
    void OnActionSpeakerCmd(bool bClose);
    void OnActionMicCmd(bool bOpen, unsigned int nUserID);
    void ActionLocalMic(bool bOpen);
    void OnMuteLocalMicCmd(bool bMute);
    void MuteAudioDevice(bool bMute, int nDeviceType);
    void OnAudioCmdSetVolume(int nVolume, int nDeviceType);
    void OnAudioCmdGetVolume(int* pnVolume, int nDeviceType);
    void OnAudioCmdRefreshMicStatus();
    void NoticeSpeakerStatus();
    void OnAudioCmdOpenMic();
    bool OpenMic();
    bool OpenSpeaker();

    // Device selection.
    void ReadAudioDeviceName();
    bool CheckDeviceExist(std::wstring wstrDeviceName, int nDeviceType, bool bPickOther);
    // True when the device was switched (not the same device, a name given).
    bool SetInputDevice(std::wstring wstrDeviceName, unsigned int nDeviceID);
    bool SetOutputDevice(std::wstring wstrDeviceName, unsigned int nDeviceID);
    void SaveAudioDeviceName(int nDeviceType);
    std::wstring GetDefaultMicrophoneName();
    std::wstring GetDefaultSpeakerName();
    // The chosen devices' names, read and written under their lock: plug
    // events write them on the SDK's thread.
    std::wstring GetMicrophoneName() const;
    std::wstring GetSpeakerName() const;
    void SetMicrophoneName(const std::wstring& wstrName);
    void SetSpeakerName(const std::wstring& wstrName);

    // Wizard.
    void OnAudioCmdIsSetAudio();
    void SetAudioWizard();
    bool BeginAudioWiz();
    void EndAudioWiz();
    // At the end of a conference run, for the sides whose devices the
    // wizard's test close closed and no switch of the run reopened: the
    // controller's microphone and speaker opened again as its rules allow.
    void ResumeDevicesAfterWizard(bool bMicClosed, bool bSpeakerClosed);
    // Console close and command 6113 for the wizard in use.
    void CloseWizardForConsole();
    void ShowWizardWindow(bool bShow);

    // The longest wait for the home thread (the wizard's thread) when
    // another thread asks it to close or delete the wizard.
    static constexpr DWORD HOME_THREAD_WAIT_MS = 3000;

    // The controller's state, by concern. Each member says what it means and
    // which thread writes it:
    //   host: the host's calling thread, with its commands, and the
    //         controller's home thread, where the view was made and the
    //         wizard's window runs (one thread in ordinary use);
    //   sdk:  the SDK's callback thread, inside an event;
    //   both: either; no lock is taken unless one is named.
    // The destructor writes on whichever thread deletes the controller.

    // The SDK binding, built first (its construction loads the SDK) and
    // destroyed last. Its conference handle is the active conference's
    // (host); its last result is written by every call (both).
    CAudioSDK m_AudioSDK;

    // The host link.
    // The attendee component's manager, borrowed and never released. host
    IAttendeeMgr* m_pIAttendeeMgr = nullptr;
    // The component's language text file, owned. host
    TextResource* m_pTextRes = nullptr;
    // The local user's id, asked of the attendee manager at readiness. host
    unsigned int myUserID = 0;

    // The host's component-ready text, its nine numbers in order.
    // 1: the mixing method. host
    int mix_method = 1;
    // 2: the microphone may be opened (non-zero). host
    int mic_status = 0;
    // 3: the maximum number of open microphones, given to the SDK. host
    int audio_max_num = 0;
    // 4: 0 starts conference audio at once. host
    int conf_type = 0;
    // 5 to 7: the conference's codec (frame length, sample rate, codec). host
    CodecInfo m_CodecInfo = {};
    // 8: saving mode, in which only the host speaks. host
    bool savingMode = false;
    // 9: a successful opening of the microphone clears its mute. host
    bool m_bOpenClearsMute = false;

    // The conference state: the active conference, and what is saved of
    // every conference (the five flags of ConfAudioStatus).
    // The active conference's handle; 0 when none. host
    unsigned int ActiveconfHandle = 0;
    // The active conference is a sub-conference. host
    bool bSubConf = false;
    // The saved status of every conference named so far, owned. host
    std::map<unsigned int, ConfAudioStatus*> m_mapConfAudioStatus;
    // The component-ready command came for the active conference. host
    bool bZqComReady = false;
    // Conference audio was asked for or started. host
    bool m_bConfAudioStarted = false;
    // The audio parameters were set for the active conference. host
    bool bAudioParamSet = false;
    // The devices were initialised in the active conference; a codec
    // negotiation initialises them too. both
    bool m_bInitialize = false;
    // The first successful codec negotiation of the active conference was
    // handled. both
    bool m_bNegotiated = false;
    // The meeting muted the active conference. host
    bool confmute = false;
    // The SDK reported the active conference's maximum number of open
    // microphones: the microphone may open from now on. both
    bool bMicPoolCreated = false;
    // That maximum. sdk
    int m_nMaxOpenMicCount = 0;
    // Classroom mode, bit 6 of the conference flags. host
    bool m_bVorloMode = false;
    // Classroom mode's host setting "VorloLVC". host
    int m_nVorloLVC = 0;

    // The local microphone and speaker.
    // The microphone: opened by the SDK's open result, closed when a close
    // succeeds (LOCAL_DEVICE_CLOSED or LOCAL_DEVICE_OPENED). both
    int micCurrentStatus = LOCAL_DEVICE_CLOSED;
    // The speaker, as its last SDK call left it. both
    int speakerCurrentStatus = LOCAL_DEVICE_CLOSED;
    // The speaker should be open; true again at a switch or a stop. both
    bool m_bSpeakerWanted = false;
    // The main conference's memory of that wish. both
    bool m_bMainSpeakerWanted = true;
    // The volumes last set or read through the controller or its wizard. host
    int m_nMicVolume = 80;
    int m_nSpeakerVolume = 80;
    // Who ordered the pending opening of the microphone: the local user, a
    // remote one, or 0 for nobody to tell. both
    unsigned int operator_id = 0;

    // The chosen devices: names, SDK ids and the counts.
    // The names, used only through their accessors, under m_DeviceNameLock.
    // both
    std::wstring m_strMicDeviceName;
    std::wstring m_strSpeakerDeviceName;
    // The SDK ids; AUDIO_INVALID_DEVICE_ID until one is looked up. both
    unsigned int m_nMicDeviceID = AUDIO_INVALID_DEVICE_ID;
    unsigned int m_nSpeakerDeviceID = AUDIO_INVALID_DEVICE_ID;
    // The device counts last read. both
    unsigned int m_ulMicCount = 0;
    unsigned int m_ulSpeakerCount = 0;
    // The names and counts were read once; plug events wait for it. host
    bool m_bDeviceCountRead = false;

    // The microphone privilege and mute.
    // The local user may open the microphone (1) or not (0); changed only
    // through AssignMicPrivilege. both
    int micprivilege = 0;
    // The main conference's memory of the privilege. both
    bool m_bMainMicPrivilege = true;
    // The local microphone is muted. both
    bool m_bMicMuted = false;
    // The main conference's memory of the mute. host
    bool m_bMainMute = false;
    // The microphone was not open when the last meeting mute came. host
    bool m_bMicClosedByMuteAll = false;

    // The private voice chat.
    // A chat is going on. both
    bool m_bInPrivateChat = false;
    // Its peer; 0 when none. both
    unsigned int m_nPrivateChatUserID = 0;

    // The set-up wizard.
    // The current wizard, owned; made and deleted on the home thread. host
    CAudioWiz* m_pAudioWiz = nullptr;
    // The modeless wizard exists and is in use. host
    bool m_bAudioWizShown = false;
    // No device name was ever stored: the wizard is to be offered. host
    bool m_bNeedSetDevice = false;

private:
    // The home thread and its message-only window (AudioCtrlHome.cpp).
    bool OnHomeThread() const;
    void CreateHomeWindow();
    void PostWizardRequest();
    void OpenRequestedWizard();
    static LRESULT CALLBACK HomeWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    bool ReleaseWizardAndHome();
    // A conference wizard whose start failed: window, wizard mode, object.
    void DropFailedWizard();
    // The audio parameters of the conference into a cleared record; the
    // speaking interval is asked of the host only when it is wanted.
    void FillAudioParam(AudioParam& param, bool bWithSpeakInterval);

    // Conference switching.
    void LoadConfStatus(const ConfAudioStatus& status);
    void StoreConfStatus(ConfAudioStatus& status) const;
    // Stores the live flags into the conference's record; false when it has
    // none.
    bool SaveConfStatus(unsigned int confHandle);
    // Frees every conference's saved status.
    void ForgetConfStatuses();
    void ApplyChangedMicPrivilege();
    // Local microphone and speaker.
    void SetOwnMicPrivilege(bool bGranted);
    // Every change of micprivilege goes through here: a withdrawal while an
    // opening is pending marks that opening withdrawn.
    void AssignMicPrivilege(int nPrivilege);
    // Closing the microphone: marked closed only when the SDK closed it.
    bool CloseLocalMic();
    // The speaker's state follows its SDK call: opened or closed only when
    // the SDK did so.
    bool OpenLocalSpeaker();
    bool CloseLocalSpeaker();
    // OpenMic, and an accepted request clears the mute when the ready text
    // asked so.
    bool OpenMicClearingMute();
    // The end of a pending opening, when its result arrives: true when its
    // success must not leave the microphone open (the privilege was
    // withdrawn meanwhile and not given back, and no open order came since).
    bool TakeMicOpenWithdrawn();
    // Device plug events: the held device, another present one, or the first
    // enumerated one (saved); true when it fell back to the first one.
    bool PickPluggedDevice(int nDeviceType);
    // The local microphone state as SDK data to one user, or to all (0).
    void SendMicState(unsigned int nDestUserID);
    // A tip for the user, with the text of a key of the language file.
    void ShowTip(const wchar_t* pwszTextKey, LPARAM lTipKind);
    // The private chat's state for the attendee component, with a peer.
    void ReportPrivateChatStatus(unsigned int nPeerUserID);
    // The number of devices of a type as the SDK counts it now; 0 when it
    // gives no count.
    unsigned long CountDevices(int nDeviceType);
    // The same, ulNoAnswer when the SDK refuses the count or lacks its entry.
    unsigned long CountDevicesOr(int nDeviceType, unsigned long ulNoAnswer);
    // A device record's name, converted from its 256 bytes of UTF-8.
    std::wstring GetFirstDeviceName(int nDeviceType);
    void ReadVolume(int* pnVolume, int nDeviceType, const wchar_t* pwszKey, int& nStoredVolume);

    // The home thread (the one that made the view; until then the one that
    // built the controller) and the message-only window made there. host
    DWORD m_dwHomeThreadId = GetCurrentThreadId();
    HWND m_hHomeWnd = nullptr;

    // Guards the two device names only; never held across a call into the
    // SDK or the host.
    mutable std::mutex m_DeviceNameLock;

    // The local microphone's pending openings: the requests the SDK accepted
    // whose result has not come, and whether the privilege was withdrawn
    // while one was pending. both
    unsigned int m_nMicOpensPending = 0;
    bool m_bMicOpenWithdrawn = false;
};

// The one global controller; null when none lives.
extern CAudioCtrl* g_AudioCtrl;
