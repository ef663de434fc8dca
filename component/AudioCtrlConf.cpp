// Conference switching, component readiness, audio start request,
// reconnection, console close and the saving-mode host and presenter changes.
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfTrace.h"
#include "MicState.h"
#include "ReadyTextParser.h"

namespace {

// Sizes the array of numbers and is also the limit given to the parser. Number n of the text lands
// in fields[n - 1], so a new field needs this count, the initial values and the assignments
// changed together.
const int READY_TEXT_FIELDS = 9;
const int CODEC_WITHOUT_FRAME_LENGTH = 6;
// Tested as a bit mask, so other flags may be set beside it: 0x41 means classroom mode, 0x3F does
// not.
const unsigned int CONF_FLAG_CLASSROOM = 0x40;

} // namespace

// Together with StoreConfStatus this is the whole of what a conference keeps while another is
// active. A flag added to only one of the two would carry over from the previous conference or be
// lost on return.
void CAudioCtrl::LoadConfStatus(const ConfAudioStatus& status)
{
    m_bInitialize = status.bInitialized;
    bZqComReady = status.bZqComReady;
    confmute = status.confmute;
    bAudioParamSet = status.bAudioParamSet;
    bMicPoolCreated = status.bMicPoolCreated;
}

// Devices are initialised again whenever the conference becomes active.
void CAudioCtrl::StoreConfStatus(ConfAudioStatus& status) const
{
    status.bInitialized = false;
    status.bZqComReady = bZqComReady;
    status.confmute = confmute;
    status.bAudioParamSet = bAudioParamSet;
    status.bMicPoolCreated = bMicPoolCreated;
}

// Returns false when the handle has no record, as for handle 0, which OnNoticeConfHandle never
// stores. The live flags are then not kept anywhere.
bool CAudioCtrl::SaveConfStatus(unsigned int confHandle)
{
    auto itStatus = m_mapConfAudioStatus.find(confHandle);
    if (itStatus == m_mapConfAudioStatus.end())
        return false;
    StoreConfStatus(*itStatus->second);
    return true;
}

// The map holds plain pointers to records it owns, so each is deleted before the map is cleared.
// The live flags and ActiveconfHandle are not changed.
void CAudioCtrl::ForgetConfStatuses()
{
    for (auto& entry : m_mapConfAudioStatus)
        delete entry.second;
    m_mapConfAudioStatus.clear();
}

void CAudioCtrl::OnNoticeConfHandle(unsigned int confHandle, bool bIsSubConf)
{
    TRACE_INF("CAudioCtrl::OnNoticeConfHandle ==> begin, confHandle=" << confHandle
              << ", ActiveconfHandle:" << ActiveconfHandle);
    // A repeated notice for the active conference must stop here, or the resets below would mark
    // its open devices as closed.
    if (confHandle == 0 || confHandle == ActiveconfHandle)
        return;
    // Named straight after another one: the live flags go into its record,
    // as a switch-off keeps them.
    SaveConfStatus(ActiveconfHandle);

    // InitAudioDevice opens a device only when its status is closed. A status left open from the
    // previous conference would make it skip the opening in this one.
    micCurrentStatus = LOCAL_DEVICE_CLOSED;
    speakerCurrentStatus = LOCAL_DEVICE_CLOSED;
    m_bSpeakerWanted = true;
    m_bMicMuted = false;
    m_bNegotiated = false;
    m_bMicClosedByMuteAll = false;
    // Results of the previous conference's openings do not reach this one.
    m_nMicOpensPending = 0;
    m_bMicOpenWithdrawn = false;
    bSubConf = bIsSubConf;

    auto itStatus = m_mapConfAudioStatus.find(confHandle);
    if (itStatus == m_mapConfAudioStatus.end()) {
        TRACE_INF("CAudioCtrl::OnNoticeConfHandle ==> first join the conference, confhandle:" << confHandle);
        // Loaded before the binding takes the handle: until the conference
        // is loaded, the SDK's calls (an event's among them) go to the
        // still-active conference, and a failed load leaves them there.
        if (!m_AudioSDK.LoadComponent(confHandle)) {
            // No record is made and ActiveconfHandle keeps its old value, so a later notice for
            // the same handle tries the load again.
            m_AudioSDK.m_confHandle = ActiveconfHandle;
        } else {
            m_AudioSDK.m_confHandle = confHandle;
            m_AudioSDK.RegesterCallback();
            // The new record's initial values replace the live flags, so the parameters accepted
            // for the previous conference do not count for this one. The map owns the record until
            // ForgetConfStatuses deletes it.
            ConfAudioStatus* pStatus = new ConfAudioStatus();
            m_mapConfAudioStatus[confHandle] = pStatus;
            LoadConfStatus(*pStatus);
            ActiveconfHandle = confHandle;
        }
    } else {
        m_AudioSDK.m_confHandle = confHandle;
        RestoreMicPrivilege();
        LoadConfStatus(*itStatus->second);
        ActiveconfHandle = confHandle;
        TRACE_INF("CAudioCtrl::OnNoticeConfHandle ==> bZqComReady: " << bZqComReady << ", bInitialized:"
                  << m_bInitialize << ", confhandle:" << confHandle << ", confmute:" << confmute);
        // The record came back with bInitialized false, so running audio needs its devices set up
        // again here. Parameters refused earlier get another try first.
        if (m_bConfAudioStarted) {
            if (!bAudioParamSet)
                bAudioParamSet = SetAudioParam();
            if (mix_method == 1 || savingMode)
                InitAudioDevice();
        }
        // Takes back the reset to true made at the top of this method when the main conference's
        // speaker is not wanted.
        if (!m_bMainSpeakerWanted)
            m_bSpeakerWanted = false;
    }

    if (m_bConfAudioStarted)
        NoticeSpeakerStatus();
    TRACE_INF("CAudioCtrl::OnNoticeConfHandle ==> end ,ActiveconfHandle=" << ActiveconfHandle);
}

// The live flags belong to the active conference: they are saved into its
// record, whichever conference is switched off.
void CAudioCtrl::OnNoticeConfSwitchOff(unsigned int confHandle)
{
    TRACE_INF("CAudioCtrl::OnNoticeConfSwitchOff ==> confHandle: " << confHandle);
    if (confHandle == 0)
        return;

    OnMyDeviceStatusChange(AUDIO_DEVICE_STATUS_CLOSED);
    // The handle is copied because ActiveconfHandle is cleared before the record is saved. If 5 is
    // active and 7 is switched off, the flags go to record 5, provided that 7 has a record too.
    const unsigned int nActiveHandle = ActiveconfHandle;
    // With 0 here, a later notice for the same conference passes the "already active" test and
    // restores it. That notice's own save then finds no record for 0, so the flags saved below are
    // not overwritten.
    ActiveconfHandle = 0;

    if (m_mapConfAudioStatus.count(confHandle) == 0 || !SaveConfStatus(nActiveHandle))
        return;
    TRACE_INF("CAudioCtrl::OnNoticeConfSwitchOff ==> bZqComReady: " << bZqComReady << ", bInitialized:"
              << m_bInitialize << ", confhandle:" << confHandle << ", confmute:" << confmute);
}

void CAudioCtrl::OnComReadyCMD(const char* pAudioParam)
{
    TRACE_INF("CAudioCtrl::OnComReadyCMD ==> begin");
    // Without the text bZqComReady is not set, so a start request goes on waiting for a later
    // ready command.
    if (pAudioParam == nullptr) {
        TRACE_WARN("CAudioCtrl::OnComReadyCMD ==> pAudioParam = NULL");
        return;
    }

    // Numbers 1 to 7 keep their values when missing; 8 and 9 become 0.
    int fields[READY_TEXT_FIELDS] = {mix_method,
                                     mic_status,
                                     audio_max_num,
                                     conf_type,
                                     m_CodecInfo.frame_len,
                                     m_CodecInfo.sample_rate,
                                     m_CodecInfo.codec_name,
                                     0,
                                     0};
    ParseReadyText(pAudioParam, fields, READY_TEXT_FIELDS);
    mix_method = fields[0];
    mic_status = fields[1];
    audio_max_num = fields[2];
    conf_type = fields[3];
    m_CodecInfo.frame_len = fields[4];
    m_CodecInfo.sample_rate = fields[5];
    m_CodecInfo.codec_name = fields[6];
    savingMode = fields[7] != 0;
    m_bOpenClearsMute = fields[8] != 0;
    // Runs after the numbers are copied, so for this codec number a frame length given in the text
    // is overridden.
    if (m_CodecInfo.codec_name == CODEC_WITHOUT_FRAME_LENGTH)
        m_CodecInfo.frame_len = 0;
    TRACE_INF("CAudioCtrl::OnComReadyCMD ==> mix_method = " << mix_method << ", mic_status = " << mic_status
              << ", frame_len = " << m_CodecInfo.frame_len << ", sample_rate = " << m_CodecInfo.sample_rate
              << ", codec_name = " << m_CodecInfo.codec_name << ", audio_max_num = " << audio_max_num
              << ", conf_type =" << conf_type << ", savingMode = " << savingMode);

    // Starts at 0 so that an unanswered request means no classroom mode. The address of a local is
    // passed and read right after the call, so the answer has to be written before SendCmdToCom
    // returns.
    unsigned int nConfFlags = 0;
    SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_GET_CONF_FLAGS, reinterpret_cast<WPARAM>(&nConfFlags), 0,
                 nullptr, 0);
    m_bVorloMode = (nConfFlags & CONF_FLAG_CLASSROOM) != 0;
    if (m_bVorloMode)
        ControlVorloLvcMic();
    else
        AssignMicPrivilege(mic_status != 0 ? 1 : 0);

    // OnHostChange and OnPresenterChange compare against myUserID. When no attendee can be had, it
    // keeps its earlier value and the start goes on.
    if (m_pIAttendeeMgr != nullptr) {
        IAttendee* pNative = m_pIAttendeeMgr->GetNative();
        if (pNative != nullptr) {
            myUserID = pNative->GetUserID();
            TRACE_INF("CAudioCtrl::OnComReadyCMD==>myUserID=" << myUserID);
        } else {
            TRACE_ERR("CAudioCtrl::OnComReadyCMD==> GetNative() = NULL!");
        }
    }

    // From here on OnAudioCmdStartAudio starts the audio directly instead of only remembering the
    // request.
    bZqComReady = true;
    m_AudioSDK.SetMaxOpenMic(audio_max_num);
    // Conference type 0 starts its audio without a start command. Any other type starts below only
    // if a request came earlier.
    if (conf_type == 0)
        m_bConfAudioStarted = true;
    if (m_bConfAudioStarted)
        StartConfAudioSend();
    TRACE_INF("CAudioCtrl::OnComReadyCMD ==> end");
}

// Classroom mode: only the presenter may speak, and only while the
// classroom setting is 0.
void CAudioCtrl::ControlVorloLvcMic()
{
    // The setting's name travels as a pointer in wParam, while the value is written into
    // m_nVorloLVC through the data pointer.
    static const wchar_t* const s_pwszSetting = L"VorloLVC";
    SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_GET_CONFIG_VALUE, reinterpret_cast<WPARAM>(s_pwszSetting), 0,
                 &m_nVorloLVC, sizeof(m_nVorloLVC));
    TRACE_INF("CAudioCtrl::ControlVorloLvcMic==> VorloLVC  = " << m_nVorloLVC);
    // The condition groups as (setting is 0 and native is presenter) ? 1 : 0, so a presenter with
    // the setting at 1 gets privilege 0.
    AssignMicPrivilege(m_nVorloLVC == 0 && IsNativePresenter() ? 1 : 0);
}

// A start request before the component is ready is remembered; the ready
// command starts the audio then.
void CAudioCtrl::OnAudioCmdStartAudio()
{
    m_bConfAudioStarted = true;
    if (bZqComReady)
        StartConfAudioSend();
    else
        TRACE_INF("audio component is not ready!");
}

// With the records gone, a notice for a handle other than the active one takes the first-join
// path, loading the component and registering the callback again. Audio stays stopped until a
// start or ready command sets the flag.
void CAudioCtrl::OnReconnectConf()
{
    m_bConfAudioStarted = false;
    ForgetConfStatuses();
    if (m_bInPrivateChat)
        LeavePrivateVoiceChat(false);
}

// Changes only the stored record. The value becomes live when LoadConfStatus brings that
// conference back, before InitAudioDevice reads confmute; an unknown handle is ignored.
void CAudioCtrl::SetConfMute(bool bMute, unsigned int confHandle)
{
    auto itStatus = m_mapConfAudioStatus.find(confHandle);
    if (itStatus != m_mapConfAudioStatus.end())
        itStatus->second->confmute = bMute;
}

void CAudioCtrl::OnBeforeConsoleClose()
{
    TRACE_INF("CAudioCtrl::OnBeforeConsoleClose");
    if (m_bAudioWizShown && m_pAudioWiz != nullptr)
        CloseWizardForConsole();
}

void CAudioCtrl::OnHostChange(unsigned int nNewHostID, unsigned int nOldHostID)
{
    TRACE_INF("CAudioCtrl::OnHostChange - In SuperConf ");
    if (nNewHostID == 0)
        return;
    // For myUserID 7, a change from 3 to 7 gives the privilege, and a change from 7 to 9 takes it
    // away unless this user is also presenter. A change from 3 to 9 leaves it as it was.
    if (nNewHostID == myUserID)
        AssignMicPrivilege(1);
    else if (nOldHostID == myUserID && !IsNativePresenter())
        AssignMicPrivilege(0);
    // The privilege is already assigned at this point, so InitAudioDeviceOpenMic can act on it
    // when the audio starts later.
    if (!m_bConfAudioStarted) {
        TRACE_INF("CAudioCtrl::OnHostChange ==> not start conference Audio.");
        return;
    }
    ApplyChangedMicPrivilege();
}

void CAudioCtrl::OnPresenterChange(unsigned int nNewPresenterID, unsigned int nOldPresenterID)
{
    TRACE_INF("CAudioCtrl::OnPresenterChange  - In SuperConf ");
    if (nNewPresenterID == myUserID)
        AssignMicPrivilege(1);
    else if (nOldPresenterID == myUserID && !IsNativeHost())
        AssignMicPrivilege(0);
    // Tested after the assignment, unlike in OnHostChange, so the former presenter loses the
    // privilege even when nobody takes over the role.
    if (nNewPresenterID == 0)
        return;
    if (!m_bConfAudioStarted) {
        TRACE_INF("CAudioCtrl::OnPresenterChange ==> not start conference Audio.");
        return;
    }
    ApplyChangedMicPrivilege();
}

// Opens or closes the microphone as a changed privilege asks.
void CAudioCtrl::ApplyChangedMicPrivilege()
{
    // Acts only where privilege and device status disagree, so a change that leaves the privilege
    // alone does not reopen or close a microphone already in step. The window is told of a closing
    // only when it succeeded.
    if (micprivilege == 1 && micCurrentStatus == LOCAL_DEVICE_CLOSED)
        OpenMicClearingMute();
    else if (micprivilege == 0 && micCurrentStatus == LOCAL_DEVICE_OPENED && CloseLocalMic())
        NoticeMyStatusToUIWnd();
}
