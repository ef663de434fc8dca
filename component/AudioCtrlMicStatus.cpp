// The participants' microphone states: the SDK's reports, the local state
// and its reports to the user interface and the other participants.
#include "AudioActionDefs.h"
#include "AudioCmdDefs.h"
#include "AudioCtrl.h"
#include "ConfTrace.h"
#include "MicState.h"
#include "UserAudioStatus.h"

#include <cstring>

namespace {

// What a device status is reported as, and the words of the two lines that
// report it (the Chinese words in code page 936: "麦克风" microphone,
// "无麦克风" no microphone).
struct StatusReport {
    int nStatus;
    uint32_t nUiStatus;
    const char* pszMine;
    const char* pszOther;
};

const StatusReport STATUS_REPORTS[] = {
    {AUDIO_DEVICE_STATUS_OPENED, UI_MIC_STATUS_OPENED, "CAudioCtrl::OnMyDeviceStatusChange ==> open status(opened)",
     "CAudioCtrl::OnOtherDeviceStatusChange ==> \xC2\xF3\xBF\xCB\xB7\xE7(opened) "},
    {AUDIO_DEVICE_STATUS_CLOSED, UI_MIC_STATUS_CLOSED, "CAudioCtrl::OnMyDeviceStatusChange ==> (closed)",
     "CAudioCtrl::OnOtherDeviceStatusChange ==>  \xC2\xF3\xBF\xCB\xB7\xE7(closed) "},
    {AUDIO_DEVICE_STATUS_MUTED, UI_MIC_STATUS_OPENED, "CAudioCtrl::OnMyDeviceStatusChange ==> open status(muted)",
     "CAudioCtrl::OnOtherDeviceStatusChange ==> \xC2\xF3\xBF\xCB\xB7\xE7(muted) "},
    {AUDIO_DEVICE_STATUS_NONE, UI_MIC_STATUS_NONE, "CAudioCtrl::OnMyDeviceStatusChange ==> No microphone device",
     "CAudioCtrl::OnOtherDeviceStatusChange ==> \xCE\xDE\xC2\xF3\xBF\xCB\xB7\xE7 "},
};

// The report of a status; null for a status outside the table.
const StatusReport* FindStatusReport(int nStatus)
{
    for (const StatusReport& report : STATUS_REPORTS) {
        if (report.nStatus == nStatus)
            return &report;
    }
    return nullptr;
}

} // namespace

// Taken for every conference; only the microphone's statuses are reported.
void CAudioCtrl::HandleMsgDeviceStatusChangeInd(uint32_t confHandle, int nDeviceType, int nStatus, void* pUserID)
{
    if (pUserID == nullptr) {
        TRACE_ERR("CAudioCtrl::HandleMsgDeviceStatusChangeInd==> pVoid = NULL");
        return;
    }
    uint32_t nUserID = 0;
    memcpy(&nUserID, pUserID, sizeof(nUserID));
    TRACE_INF("CAudioCtrl::HandleMsgDeviceStatusChangeInd ==> device type:=" << nDeviceType << ", status=" << nStatus
              << ", src_user_id = " << nUserID);
    if (nDeviceType != AUDIO_DEVICE_MIC)
        return;
    if (nUserID == myUserID)
        OnMyDeviceStatusChange(nStatus);
    else
        OnOtherDeviceStatusChange(confHandle, nStatus, nUserID);
}

// Reports only: the controller's own state is not changed by the SDK's.
void CAudioCtrl::OnMyDeviceStatusChange(int nStatus)
{
    const StatusReport* pReport = FindStatusReport(nStatus);
    if (pReport == nullptr) {
        TRACE_ERR("CAudioCtrl::OnMyDeviceStatusChange==>unknow microphone status :" << nStatus);
        return;
    }
    TRACE_INF(pReport->pszMine);
    UserAudioStatus status = {myUserID, pReport->nUiStatus};
    SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_USER_AUDIO_STATUS, reinterpret_cast<WPARAM>(&status),
                 ActiveconfHandle, nullptr, 0);
}

// Another participant's status goes with the event's own conference, which
// need not be the active one.
void CAudioCtrl::OnOtherDeviceStatusChange(uint32_t confHandle, int nStatus, unsigned int nUserID)
{
    const StatusReport* pReport = FindStatusReport(nStatus);
    if (pReport == nullptr) {
        TRACE_ERR("CAudioCtrl::OnOtherDeviceStatusChange==>unknow device status :" << nStatus);
        return;
    }
    TRACE_INF(pReport->pszOther << nUserID << ", confhandle:" << confHandle);
    UserAudioStatus status = {nUserID, pReport->nUiStatus};
    SendCmdToCom(CONF_COM_IID_CONFMGR, CONFMGR_CMD_ID_USER_AUDIO_STATUS, reinterpret_cast<WPARAM>(&status),
                 confHandle, nullptr, 0);
}

// The local state is numbered like the SDK's device statuses, so it is
// reported as one.
void CAudioCtrl::NoticeMyStatusToUIWnd()
{
    TRACE_INF("mic status: " << micCurrentStatus);
    const int nState = GetMyMicState();
    SendCmdToCom(CONF_COM_IID_UIWND, AUDIO_CMD_ID_MIC_STATUS_CHANGED, 0, 0, nullptr, 0);
    OnMyDeviceStatusChange(nState);
}

// The mute plays no part: a muted microphone is open.
int CAudioCtrl::GetMyMicState()
{
    if (static_cast<int>(CountDevices(AUDIO_DEVICE_MIC)) <= 0)
        return MIC_STATE_NO_DEVICE;
    return micCurrentStatus == LOCAL_DEVICE_OPENED ? MIC_STATE_OPEN : MIC_STATE_CLOSED;
}

void CAudioCtrl::BroadcastMicState()
{
    SendMicState(0);
}

// Only a participant who may not speak and is silent tells the user.
void CAudioCtrl::SendMicStateToUser(unsigned int nUserID)
{
    if (micprivilege == 0 && micCurrentStatus == LOCAL_DEVICE_CLOSED)
        SendMicState(nUserID);
}

void CAudioCtrl::SendMicState(unsigned int nDestUserID)
{
    int32_t nState = GetMyMicState();
    m_AudioSDK.ConfAudioSendData(nDestUserID, AUDIO_DATA_MIC_STATE, &nState);
}
