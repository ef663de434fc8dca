#include "LongRunInvariants.h"

#include "HostContract.h"
#include "LongRunConfigFile.h"
#include "LongRunDriver.h"
#include "LongRunModel.h"

#include <map>
#include <set>
#include <sstream>

namespace longrun {

namespace {

const int MIC_CLOSED = 1;
const int MIC_OPENED = 2;
const uint32_t UI_MIC_STATUS_OPENED = 2;

// The host orders that may change the microphone's privilege or ask for
// its opening; a result arriving beside any other order is judged alone.
bool MayTouchPrivilege(uint32_t nCmdID)
{
    switch (nCmdID) {
    case confhost::CONF_MSG_ON_COMPONENT_LOAD:
    case confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE:
    case confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE:
    case confhost::CONFMGR_CMD_ID_CONF_SWITCH_OFF:
    case confhost::CONFMGR_CMD_ID_RECONNECT_CONF:
    case confhost::CONFMGR_CMD_ID_MEETING_MUTE:
    case confhost::AUDIO_CMD_ID_ACTION_MIC:
    case confhost::AUDIO_CMD_ID_START_AUDIO:
    case confhost::AUDIO_CMD_ID_STOP_AUDIO:
    case confhost::AUDIO_CMD_ID_OPEN_MIC:
    case confhost::ATTENDEE_CMD_ID_HOST_CHANGE:
    case confhost::ATTENDEE_CMD_ID_PRESENTER_CHANGE:
        return true;
    default:
        return false;
    }
}

const HostOrder* OrderOf(const Step& step)
{
    return step.kind == Step::HOST || step.kind == Step::HOST_AND_EVENT ? &step.order : nullptr;
}

// The host's own order to open the microphone (which gives back a
// withdrawn opening).
bool IsHostOpenOrder(const HostOrder* pOrder, const Snapshot& before)
{
    if (pOrder == nullptr)
        return false;
    return pOrder->nCmdID == confhost::AUDIO_CMD_ID_OPEN_MIC ||
        (pOrder->nCmdID == confhost::AUDIO_CMD_ID_ACTION_MIC && pOrder->l.nValue != 0 &&
         pOrder->w.nValue == before.nMyUserID);
}

bool IsOpenResult(const SdkEvent& event, uint32_t nHandle)
{
    return event.msgId == confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC && event.confHandle == nHandle;
}

// The calls of the entry for a conference: the set-up wizard's test
// devices, on handle 0, are not the controller's microphone.
int CallsOf(const StepRecord& record, const char* pszEntry, bool bWithHandleZero = false)
{
    int nCalls = 0;
    for (const SdkCall& call : record.calls)
        nCalls += call.strEntry == pszEntry && (bWithHandleZero || call.confHandle != 0) ? 1 : 0;
    return nCalls;
}

// The calls of the entry that the SDK accepted during the step.
int AcceptedCalls(const Step& step, const StepRecord& record, const char* pszEntry)
{
    return step.failures.count(pszEntry) != 0 ? 0 : CallsOf(record, pszEntry);
}

// The order names a conference other than the active one: the microphone
// counts as closed there, whatever the SDK did.
bool NamesAnotherConference(const HostOrder* pOrder, const Snapshot& before)
{
    return pOrder != nullptr &&
        (pOrder->nCmdID == confhost::CONFMGR_CMD_ID_NOTICE_CONF_HANDLE ||
         pOrder->nCmdID == confhost::CONFMGR_CMD_ID_SWITCH_CONF_HANDLE) &&
        pOrder->w.nValue != 0 && pOrder->w.nValue != before.nActive;
}

// A controller that no conference was named to yet closes on handle 0 too,
// so a refused close is any refused close of the step.
bool CloseRefused(const Step& step, const StepRecord& record)
{
    return step.failures.count(ENTRY_CLOSE_MIC) != 0 && CallsOf(record, ENTRY_CLOSE_MIC, true) > 0;
}

// The event reaches the controller's handlers: it is of the conference
// active when it came.
bool OfActiveConference(const SdkEvent& event, const Snapshot& before)
{
    return event.confHandle == before.nActive;
}

// A host order that neither opens nor closes the microphone nor touches
// its privilege.
bool IsNeutralOrder(const HostOrder& order)
{
    return !MayTouchPrivilege(order.nCmdID);
}

// An event that neither opens nor closes the microphone nor touches its
// privilege: one the controller drops, or one whose handler does none of it.
bool IsNeutralEvent(const SdkEvent& event, const Snapshot& before)
{
    if (!OfActiveConference(event, before))
        return true;
    switch (event.msgId) {
    case confhost::COMPT_MSG_AUDIO_ON_ENGINE_DEVICE_CHANGE:
    case confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC:
    case confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION:
    case confhost::COMPT_MSG_AUDIO_ON_AUDIO_MAX_OPEN_DEVICE:
    case confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC:
        return false;
    default:
        return true;
    }
}

bool IsOwnCloseOrder(const HostOrder& order, const Snapshot& before)
{
    return order.nCmdID == confhost::AUDIO_CMD_ID_ACTION_MIC && order.l.nValue == 0 &&
        order.w.nValue == before.nMyUserID && before.bInitialized;
}

bool IsRemoteCloseOrder(const SdkEvent& event, const Snapshot& before)
{
    const bool bClose = event.param1 == 2 || (event.param1 == 8 && before.nMixMethod == 2);
    return event.msgId == confhost::COMPT_MSG_AUDIO_ON_AUDIO_ACTION && bClose && OfActiveConference(event, before) &&
        before.bInitialized && before.bAudioStarted;
}

bool IsOpenToldSource(const HostOrder* pOrder, const SdkEvent* pEvent, const Snapshot& before)
{
    if (pOrder != nullptr)
        return pOrder->nCmdID == confhost::AUDIO_CMD_ID_BROADCAST_MIC_STATE;
    return pEvent->msgId == confhost::COMPT_MSG_AUDIO_ON_AUDIO_NEGOTIATE_CODEC && pEvent->param1 == 0 &&
        pEvent->param2 == 0 && OfActiveConference(*pEvent, before);
}

// A part of a whole as a percentage with one decimal.
std::string Share(unsigned long long nPart, unsigned long long nWhole)
{
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << (nWhole == 0 ? 0.0 : 100.0 * static_cast<double>(nPart) / static_cast<double>(nWhole)) << "%";
    return text.str();
}

} // namespace

const char* InvariantName(Invariant invariant)
{
    static const char* const s_names[INVARIANT_COUNT] = {
        "no crash or hang",
        "the microphone opens only on a success result",
        "a microphone withdrawn while its opening was pending is not left open",
        "a microphone whose close the SDK refused still counts as open",
        "nothing is sent to the SDK for a conference never loaded",
        "config.ini is a valid profile naming enumerated devices",
        "the controller can be deleted at any point, also with an event in flight",
        "answers stay inside the host's buffers, and come only where due",
        "the records handed to the host are whole",
        "the run's account of the active conference is the controller's",
        "the microphone state the host was told last is the controller's",
        "a withdrawal that closes leaves no microphone open",
        "no participant is told \"open\" without the privilege",
        "a refusal for too many open microphones is told to whoever ordered the opening",
    };
    return s_names[invariant];
}

Checker::Checker(const std::wstring& wstrConfigPath) : m_wstrConfigPath(wstrConfigPath) {}

void Checker::AddDeviceNames(int nType, const std::vector<std::string>& vecNames)
{
    for (const std::string& strName : vecNames)
        m_setNames[nType].insert(EnumeratedName(strName));
}

void Checker::Count(Invariant invariant, const Result& result, std::string& strFirstFailure)
{
    ++m_nChecks[invariant];
    if (!result.empty() && strFirstFailure.empty())
        strFirstFailure = std::string(InvariantName(invariant)) + ": " + result;
}

std::string Checker::Check(const Step& step, const StepRecord& record, const Snapshot& before,
                           const Snapshot& after, uint32_t nModelActive)
{
    std::string strFailure;
    Count(NO_CRASH_OR_HANG, Result(), strFailure);
    ++m_nSteps;
    if (step.kind == Step::HOST_AND_EVENT) {
        ++m_nCombinedSteps;
        m_nStepsMet += record.bThreadsMet ? 1 : 0;
        m_nStepsEventFirst += record.bThreadsMet && record.bEventEnteredFirst ? 1 : 0;
        m_nStepsOverlapped += record.bThreadsOverlapped ? 1 : 0;
        m_nStepsInterleaved += record.bCommandsInterleaved ? 1 : 0;
    }
    if (step.kind == Step::SETTINGS)
        m_Settings = step.settings;
    for (Invariant invariant : {DELETION_AT_ANY_POINT, HOST_BUFFERS_KEPT}) {
        Result problem;
        for (const auto& entry : record.problems) {
            if (entry.first == invariant && problem.empty())
                problem = entry.second;
        }
        const bool bApplies = invariant == DELETION_AT_ANY_POINT ? step.kind == Step::DELETE_CONTROLLER : record.bBuffersGiven;
        if (bApplies || !problem.empty())
            Count(invariant, problem, strFailure);
    }
    if (after.bValid) {
        m_nStepsMicOpen += after.nMicStatus == MIC_OPENED ? 1 : 0;
        if (step.kind != Step::DELETE_CONTROLLER && before.bValid)
            Count(OPEN_ONLY_ON_SUCCESS, CheckOpenOnlyOnSuccess(step, record, before, after), strFailure);
        Count(WITHDRAWN_NOT_LEFT_OPEN, CheckWithdrawnNotLeftOpen(step, record, before, after), strFailure);
        if (step.kind != Step::DELETE_CONTROLLER && before.bValid)
            Count(REFUSED_CLOSE_KEEPS_OPEN, CheckRefusedCloseKeepsOpen(step, record, before, after), strFailure);
        std::ostringstream text;
        if (after.nActive != nModelActive)
            text << "the controller's active conference is " << after.nActive << ", the run's " << nModelActive;
        Count(CONFERENCE_MODEL_HOLDS, text.str(), strFailure);
    }
    CheckNotices(step, record, before, after, strFailure);
    Count(LOADED_CONFERENCES_ONLY, CheckLoadedConferencesOnly(step, record), strFailure);
    Count(VALID_CONFIG_FILE, CheckConfigFile(), strFailure);
    Count(HOST_RECORDS_WHOLE, CheckHostRecords(record), strFailure);
    return strFailure;
}

// The microphone counts as open only after the SDK's success result for
// the active conference; naming another conference closes it first.
Checker::Result Checker::CheckOpenOnlyOnSuccess(const Step& step, const StepRecord& record, const Snapshot& before,
                                                const Snapshot& after) const
{
    std::ostringstream text;
    if (after.nMicStatus != MIC_CLOSED && after.nMicStatus != MIC_OPENED) {
        text << "micCurrentStatus is " << after.nMicStatus;
        return text.str();
    }
    if (after.nMicStatus != MIC_OPENED)
        return Result();
    bool bSuccess = false;
    for (const SdkEvent& event : record.delivered) {
        if (event.param1 == 0 && (IsOpenResult(event, before.nActive) || IsOpenResult(event, after.nActive)))
            bSuccess = true;
    }
    if (bSuccess)
        return Result();
    const HostOrder* pOrder = OrderOf(step);
    const bool bNamedAnother = NamesAnotherConference(pOrder, before);
    if (before.nMicStatus == MIC_CLOSED)
        text << "the microphone became open with no success result of the open-microphone event in the step";
    else if (bNamedAnother)
        text << "the microphone stayed open when conference " << pOrder->w.nValue
             << " was named, with no success result since";
    return text.str();
}

// A success result that arrives after the microphone's privilege was
// withdrawn from its pending opening closes the microphone again (unless
// the SDK refused the close, or the host ordered the opening anew). The
// pending opening and its withdrawal are followed from the snapshots; a
// step whose order of events cannot be told leaves the state unknown and
// is not judged.
Checker::Result Checker::CheckWithdrawnNotLeftOpen(const Step& step, const StepRecord& record,
                                                   const Snapshot& before, const Snapshot& after)
{
    if (step.kind == Step::DELETE_CONTROLLER || !before.bValid) {
        m_Pending = PendingOpen();
        return Result();
    }
    const HostOrder* pOrder = OrderOf(step);
    const bool bConferenceChanged = pOrder != nullptr && ChangesConference(*pOrder);
    const bool bSureHandle = !bConferenceChanged && before.nActive == after.nActive;
    int nSureResults = 0;
    int nUnsureResults = 0;
    bool bSureSuccess = false;
    for (const SdkEvent& event : record.delivered) {
        if (event.msgId != confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC)
            continue;
        if (bSureHandle && IsOpenResult(event, before.nActive)) {
            ++nSureResults;
            bSureSuccess = bSureSuccess || event.param1 == 0;
        } else if (IsOpenResult(event, before.nActive) || IsOpenResult(event, after.nActive)) {
            ++nUnsureResults;
        }
    }
    const int nAccepted = AcceptedCalls(step, record, ENTRY_OPEN_MIC);
    const bool bHostOpen = IsHostOpenOrder(pOrder, before);

    Result result;
    const bool bPendingSuccess = m_Pending.state == PendingOpen::PENDING && bSureSuccess && nAccepted == 0;
    // The result after a withdrawal of an earlier step, beside an order
    // that leaves the privilege alone; or the result meeting the host's
    // withdrawal (the own close order or an ordinary participant's meeting
    // mute) in this step, whichever came first.
    const bool bAfterWithdrawal = bPendingSuccess && m_Pending.bWithdrawn && !bHostOpen &&
                                  (pOrder == nullptr || !MayTouchPrivilege(pOrder->nCmdID));
    const bool bRace = bPendingSuccess && m_Pending.bPrivilegeSeen && before.nMicPrivilege == 1 && nSureResults == 1 &&
                       pOrder != nullptr && IsClosingWithdrawalOrder(*pOrder, before) && after.nMicPrivilege == 0;
    m_nWithdrawnResultsJudged += bAfterWithdrawal ? 1 : 0;
    m_nWithdrawalRacesJudged += bRace ? 1 : 0;
    if ((bAfterWithdrawal || bRace) && after.nMicStatus == MIC_OPENED && after.nMicPrivilege == 0 &&
        !CloseRefused(step, record))
        result = bRace ? "the host's withdrawal and the success result of the pending opening, meeting in one step, left "
                         "the microphone open with micprivilege 0"
                       : "the success result of an opening whose privilege was withdrawn while it was pending left the "
                         "microphone open with micprivilege 0";

    if (bConferenceChanged || nUnsureResults > 0) {
        m_Pending = PendingOpen();
        m_Pending.state = PendingOpen::UNKNOWN;
        return result;
    }
    if (nSureResults > 0)
        m_Pending = PendingOpen();
    if (nAccepted > 0) {
        m_Pending = PendingOpen();
        // A request and a result in one step: which came first is unknown.
        m_Pending.state = nSureResults > 0 ? PendingOpen::UNKNOWN : PendingOpen::PENDING;
    } else if (m_Pending.state == PendingOpen::PENDING && bHostOpen) {
        m_Pending.bWithdrawn = false;
        m_Pending.bPrivilegeSeen = false;
    }
    if (m_Pending.state == PendingOpen::PENDING) {
        if (after.nMicPrivilege == 1)
            m_Pending.bPrivilegeSeen = true;
        else if (m_Pending.bPrivilegeSeen)
            m_Pending.bWithdrawn = true;
    }
    return result;
}

// The SDK holds the microphone open when it reported it opened, or when it
// was counted open, and then refused to close it: it must still count as
// open, whoever tried to close it (the success result of a withdrawn
// opening included).
Checker::Result Checker::CheckRefusedCloseKeepsOpen(const Step& step, const StepRecord& record,
                                                    const Snapshot& before, const Snapshot& after) const
{
    const HostOrder* pOrder = OrderOf(step);
    if (!CloseRefused(step, record) || NamesAnotherConference(pOrder, before) || after.nMicStatus == MIC_OPENED)
        return Result();
    bool bSureSuccess = false;
    for (const SdkEvent& event : record.delivered) {
        if (event.param1 == 0 && IsOpenResult(event, before.nActive) && before.nActive == after.nActive)
            bSureSuccess = true;
    }
    if (before.nMicStatus == MIC_OPENED)
        return "the microphone counted as open, its close was refused, yet it counts as closed";
    if (bSureSuccess)
        return "the SDK reported the microphone opened and then refused to close it, yet it counts as closed";
    return Result();
}

bool Checker::IsOrdinaryParticipant() const
{
    return !m_Settings.bNativeKnown || (!m_Settings.bHost && !m_Settings.bPresenter);
}

// An ordinary participant's meeting mute that is not a repetition, or the
// own close order on initialised devices.
bool Checker::IsClosingWithdrawalOrder(const HostOrder& order, const Snapshot& before) const
{
    const bool bMute = order.nCmdID == confhost::CONFMGR_CMD_ID_MEETING_MUTE && order.w.nValue != 0 &&
        order.l.nValue == 0 && IsOrdinaryParticipant() && !(before.bInitialized && before.bConfMute);
    return bMute || IsOwnCloseOrder(order, before);
}

// True when a withdrawal that closes is the step's only part that touches
// the microphone or its privilege: a plug, or another order or event beside
// it that may open, close or grant, makes it not the only one.
bool Checker::OnlyClosingWithdrawal(const Step& step, const StepRecord& record, const Snapshot& before) const
{
    int nWithdrawals = 0;
    int nOthers = 0;
    const HostOrder* pOrder = OrderOf(step);
    if (pOrder != nullptr) {
        const bool bWithdrawal = IsClosingWithdrawalOrder(*pOrder, before);
        nWithdrawals += bWithdrawal ? 1 : 0;
        nOthers += !bWithdrawal && !IsNeutralOrder(*pOrder) ? 1 : 0;
    }
    for (const SdkEvent& event : record.delivered) {
        const bool bWithdrawal = IsRemoteCloseOrder(event, before);
        nWithdrawals += bWithdrawal ? 1 : 0;
        nOthers += !bWithdrawal && !IsNeutralEvent(event, before) ? 1 : 0;
    }
    return step.kind != Step::PLUG && nWithdrawals == 1 && nOthers == 0;
}

void Checker::CheckNotices(const Step& step, const StepRecord& record, const Snapshot& before,
                           const Snapshot& after, std::string& strFirstFailure)
{
    const bool bJudged = step.kind != Step::DELETE_CONTROLLER && before.bValid && after.bValid;
    if (!bJudged) {
        m_bToldKnown = false;
        m_bOpenWithoutPrivilegeAllowed = false;
        return;
    }
    CheckToldState(step, record, before, after, strFirstFailure);
    CheckClosingWithdrawal(step, record, before, after, strFirstFailure);
    CheckOpenToldWithPrivilege(step, record, before, after, strFirstFailure);
    CheckRefusalsAnswered(step, record, before, after, strFirstFailure);
}

// The notices are the controller's reports of the local state (a user audio
// status for the local user right after a status change on the same
// thread), for the active
// conference. The last one holds until another comes, or until a switch,
// a start or a stop of the audio, or a deletion; while audio runs every
// change of the state is followed by a notice. Two threads that both sent
// notices while they overlapped may leave either last (the flags have no
// lock): the state is then unknown until the next notice.
void Checker::CheckToldState(const Step& step, const StepRecord& record, const Snapshot& before,
                             const Snapshot& after, std::string& strFirstFailure)
{
    std::map<unsigned long, unsigned int> mapLastCommand;
    std::set<unsigned long> setNoticeThreads;
    bool bNotice = false;
    uint32_t nLastNotice = 0;
    for (const confhost::HostCommand& cmd : record.commands) {
        const bool bAfterStatusChanged = mapLastCommand.count(cmd.nThreadID) != 0 &&
            mapLastCommand[cmd.nThreadID] == confhost::AUDIO_CMD_ID_MIC_STATUS_CHANGED;
        mapLastCommand[cmd.nThreadID] = cmd.nTargetID == confhost::CONF_COM_IID_UIWND ? cmd.nCmdID : 0;
        if (cmd.nCmdID == confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS && bAfterStatusChanged &&
            cmd.UserAudioStatus().nUserID == after.nMyUserID && static_cast<uint32_t>(cmd.lParam) == after.nActive) {
            bNotice = true;
            nLastNotice = cmd.UserAudioStatus().nStatus;
            setNoticeThreads.insert(cmd.nThreadID);
        }
    }
    const bool bNewEpoch = before.nActive != after.nActive || before.bAudioStarted != after.bAudioStarted ||
                           NamesAnotherConference(OrderOf(step), before);
    if (record.bThreadsOverlapped && (setNoticeThreads.size() > 1 || bNewEpoch)) {
        m_bToldKnown = false;
    } else if (bNotice) {
        m_bToldKnown = true;
        m_nTold = nLastNotice;
    } else if (bNewEpoch) {
        m_bToldKnown = false;
    }
    if (!m_bToldKnown || !after.bAudioStarted || after.nActive == 0 || (m_nTold != 1 && m_nTold != 2))
        return;
    std::ostringstream text;
    if ((m_nTold == UI_MIC_STATUS_OPENED) != (after.nMicStatus == MIC_OPENED))
        text << "the host was told the microphone status " << m_nTold << " last, yet micCurrentStatus is "
             << after.nMicStatus;
    Count(HOST_TOLD_MIC_STATE, text.str(), strFirstFailure);
}

// Judged where the withdrawal is the step's only part that touches the
// microphone or its privilege and it took the privilege away; a close the
// SDK refused keeps the microphone open.
void Checker::CheckClosingWithdrawal(const Step& step, const StepRecord& record, const Snapshot& before,
                                     const Snapshot& after, std::string& strFirstFailure)
{
    if (!OnlyClosingWithdrawal(step, record, before) || after.nMicPrivilege != 0)
        return;
    std::ostringstream text;
    if (after.nMicStatus == MIC_OPENED && !CloseRefused(step, record))
        text << "the microphone stayed open after the privilege was withdrawn (audio started " << before.bAudioStarted
             << ", devices initialised " << before.bInitialized << ")";
    Count(CLOSING_WITHDRAWAL_CLOSES, text.str(), strFirstFailure);
}

// The state "open" goes to participants from the host's broadcast order and
// from the first successful negotiation; judged where that is the step's
// only part that touches the microphone or its privilege. It is due with
// the privilege, or when the microphone counts open without it in a way the
// controller takes as it comes (the SDK opened it unasked or refused to
// close it, or a rule withdrew the privilege without closing, as device
// initialisation does in this very step).
void Checker::CheckOpenToldWithPrivilege(const Step& step, const StepRecord& record, const Snapshot& before,
                                         const Snapshot& after, std::string& strFirstFailure)
{
    const HostOrder* pOrder = OrderOf(step);
    const HostOrder* pSourceOrder = nullptr;
    const SdkEvent* pSourceEvent = nullptr;
    int nOthers = 0;
    if (pOrder != nullptr) {
        if (IsOpenToldSource(pOrder, nullptr, before))
            pSourceOrder = pOrder;
        else
            nOthers += IsNeutralOrder(*pOrder) ? 0 : 1;
    }
    for (const SdkEvent& event : record.delivered) {
        if (IsOpenToldSource(nullptr, &event, before))
            pSourceEvent = &event;
        else
            nOthers += IsNeutralEvent(event, before) ? 0 : 1;
    }
    const bool bOneSource = (pSourceOrder != nullptr) != (pSourceEvent != nullptr);
    if (bOneSource && nOthers == 0 && step.kind != Step::PLUG) {
        const int nPrivilege = pSourceOrder != nullptr ? before.nMicPrivilege : after.nMicPrivilege;
        const bool bWithdrawnByInitialisation =
            pSourceEvent != nullptr && before.nMicPrivilege == 1 && after.nMicPrivilege == 0;
        for (const VakoSimDataMessage& message : record.data) {
            if (message.msgType != DATA_MIC_STATE || message.nValue != MIC_STATE_OPEN)
                continue;
            std::ostringstream text;
            if (nPrivilege != 1 && !m_bOpenWithoutPrivilegeAllowed && !bWithdrawnByInitialisation)
                text << "user " << message.destUserID << " was told the microphone is open, with micprivilege "
                     << nPrivilege;
            Count(NO_OPEN_WITHOUT_PRIVILEGE, text.str(), strFirstFailure);
        }
    }
    const bool bOpenWithoutPrivilege = after.nMicStatus == MIC_OPENED && after.nMicPrivilege != 1;
    const bool bWasOpenWithoutPrivilege = before.nMicStatus == MIC_OPENED && before.nMicPrivilege != 1;
    if (!bOpenWithoutPrivilege || (OnlyClosingWithdrawal(step, record, before) && !CloseRefused(step, record)))
        m_bOpenWithoutPrivilegeAllowed = false;
    else if (!bWasOpenWithoutPrivilege)
        m_bOpenWithoutPrivilegeAllowed = true;
}

// The refusal 124 of an opening that the local user ordered is told to the
// attendee component, one that another participant ordered to that
// participant, both with the conference's maximum; judged where the result
// is the step's only event and no order beside it touches the microphone.
void Checker::CheckRefusalsAnswered(const Step& step, const StepRecord& record, const Snapshot& before,
                                    const Snapshot& after, std::string& strFirstFailure)
{
    const HostOrder* pOrder = OrderOf(step);
    if (record.delivered.size() != 1 || (pOrder != nullptr && !IsNeutralOrder(*pOrder)) || step.kind == Step::PLUG)
        return;
    const SdkEvent& event = record.delivered[0];
    if (event.msgId != confhost::COMPT_MSG_AUDIO_ON_AUDIO_OPEN_MIC || event.param1 != OPEN_MIC_OVER_MAX ||
        !OfActiveConference(event, before) || before.nActive != after.nActive || before.nOperatorID == 0)
        return;
    const bool bOwn = before.nOperatorID == before.nMyUserID;
    if (!bOwn && step.failures.count(ENTRY_SEND_DATA) != 0)
        return;
    bool bAnswered = false;
    if (bOwn) {
        for (const confhost::HostCommand& cmd : record.commands)
            bAnswered = bAnswered ||
                (cmd.nCmdID == confhost::ATTENDEE_CMD_ID_MIC_OVER_MAX &&
                 cmd.nTargetID == confhost::CONF_COM_IID_ATTENDEE &&
                 static_cast<int>(cmd.wParam) == before.nMaxOpenMic);
    } else {
        for (const VakoSimDataMessage& message : record.data)
            bAnswered = bAnswered || (message.msgType == DATA_MIC_OVER_MAX && message.destUserID == before.nOperatorID &&
                                      static_cast<int>(message.nValue) == before.nMaxOpenMic);
    }
    std::ostringstream text;
    if (!bAnswered)
        text << "the refusal of the opening that user " << before.nOperatorID << " ordered was not told, maximum "
             << before.nMaxOpenMic;
    else if (after.nOperatorID != 0)
        text << "the refusal was told, yet operator_id is still " << after.nOperatorID;
    Count(REFUSAL_ANSWERED, text.str(), strFirstFailure);
    (bOwn ? m_nOwnRefusalsJudged : m_nPeerRefusalsJudged) += 1;
}

// Every call that names a conference names one that the SDK loaded the
// component into (handle 0 names none).
Checker::Result Checker::CheckLoadedConferencesOnly(const Step& step, const StepRecord& record)
{
    const bool bLoadSucceeds = step.failures.count(ENTRY_LOAD_COMPONENT) == 0;
    for (const SdkCall& call : record.calls) {
        if (call.strEntry == ENTRY_LOAD_COMPONENT) {
            if (bLoadSucceeds)
                m_setLoaded.insert(call.confHandle);
            continue;
        }
        if (call.bHasHandle && call.confHandle != 0 && m_setLoaded.count(call.confHandle) == 0) {
            std::ostringstream text;
            text << call.strEntry << " was called for conference " << call.confHandle
                 << ", which the SDK never loaded";
            return text.str();
        }
    }
    return Result();
}

Checker::Result Checker::CheckConfigFile() const
{
    ConfigFileContent content;
    std::string strProblem = ReadConfigFile(m_wstrConfigPath, content);
    if (!strProblem.empty())
        return strProblem;
    const std::pair<const char*, int> deviceKeys[] = {{"Mic_Device", 0}, {"Speaker_Device", 1}};
    for (const auto& key : deviceKeys) {
        auto itValue = content.mapAudio.find(key.first);
        if (itValue == content.mapAudio.end() || itValue->second.empty())
            continue;
        if (m_setNames[key.second].count(itValue->second) == 0)
            return std::string(key.first) + " holds \"" + itValue->second + "\", which the SDK never enumerated as " +
                   (key.second == 0 ? "a microphone" : "a speaker");
    }
    return Result();
}

Checker::Result Checker::CheckHostRecords(const StepRecord& record) const
{
    std::ostringstream text;
    for (const confhost::HostCommand& cmd : record.commands) {
        if (cmd.nCmdID == confhost::CONFMGR_CMD_ID_USER_AUDIO_STATUS) {
            if (cmd.vecRecord.size() != sizeof(confhost::HostUserAudioStatus) ||
                cmd.UserAudioStatus().nStatus > UI_MIC_STATUS_OPENED) {
                text << "6144 carried the status " << cmd.UserAudioStatus().nStatus << " for user "
                     << cmd.UserAudioStatus().nUserID;
                return text.str();
            }
        } else if (cmd.nCmdID == confhost::AUDIO_CMD_ID_NEGOTIATE_RESULT ||
                   cmd.nCmdID == confhost::AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT) {
            if (cmd.vecRecord.size() != sizeof(confhost::HostNegotiateResult) ||
                cmd.NegotiateResult().nReserved != 0) {
                text << cmd.nCmdID << " carried the reserved field " << cmd.NegotiateResult().nReserved;
                return text.str();
            }
        }
    }
    return Result();
}

unsigned long long Checker::Total() const
{
    unsigned long long nTotal = 0;
    for (unsigned long long nChecks : m_nChecks)
        nTotal += nChecks;
    return nTotal;
}

std::string Checker::Summary() const
{
    std::ostringstream text;
    text << Total() << " invariant checks:";
    for (int i = 0; i < INVARIANT_COUNT; ++i) {
        if (m_nChecks[i] != 0)
            text << "\n  " << m_nChecks[i] << "  " << InvariantName(static_cast<Invariant>(i));
        else
            text << "\n  -  " << InvariantName(static_cast<Invariant>(i)) << " (not checked on this controller)";
    }
    if (m_nChecks[OPEN_ONLY_ON_SUCCESS] != 0)
        text << "\n  reached: the microphone open after " << m_nStepsMicOpen << " steps, "
             << m_nWithdrawnResultsJudged << " success results of withdrawn openings judged, "
             << m_nWithdrawalRacesJudged << " withdrawals meeting their result judged, " << m_nOwnRefusalsJudged
             << " refusals of the own order and " << m_nPeerRefusalsJudged << " of a participant's order judged";
    text << "\n  threads: " << m_nCombinedSteps << " steps of a host command with an event, " << m_nStepsMet
         << " of them met (the event entered first in " << m_nStepsEventFirst << "), " << m_nStepsOverlapped
         << " overlapped in their calls into the component ("
         << Share(m_nStepsOverlapped, m_nSteps) << " of all " << m_nSteps << " steps, "
         << Share(m_nStepsOverlapped, m_nCombinedSteps) << " of the combined ones), " << m_nStepsInterleaved
         << " with the two threads' commands to the host interleaved (" << Share(m_nStepsInterleaved, m_nSteps)
         << ", " << Share(m_nStepsInterleaved, m_nCombinedSteps) << ")";
    return text.str();
}

} // namespace longrun
