#include "LongRunInvariants.h"

#include "AudioCtrl.h"
#include "LongRunConfigFile.h"
#include "LongRunDriver.h"
#include "LongRunModel.h"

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
    case 1031:
    case 6051:
    case 6052:
    case 6053:
    case 6057:
    case 6093:
    case 11002:
    case 11013:
    case 11014:
    case 11024:
    case 14005:
    case 14006:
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
    return pOrder->nCmdID == CMD_OPEN_MIC ||
           (pOrder->nCmdID == CMD_ACTION_MIC && pOrder->l.nValue != 0 && pOrder->w.nValue == before.nMyUserID);
}

bool IsOpenResult(const SdkEvent& event, uint32_t nHandle)
{
    return event.msgId == EVENT_OPEN_MIC_RESULT && event.confHandle == nHandle;
}

// The calls of the entry for a conference: the set-up wizard's test
// devices, on handle 0, are not the controller's microphone.
int CallsOf(const StepRecord& record, const char* pszEntry)
{
    int nCalls = 0;
    for (const SdkCall& call : record.calls)
        nCalls += call.strEntry == pszEntry && call.confHandle != 0 ? 1 : 0;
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
           (pOrder->nCmdID == CMD_NOTICE_CONF_HANDLE || pOrder->nCmdID == CMD_SWITCH_CONF_HANDLE) &&
           pOrder->w.nValue != 0 && pOrder->w.nValue != before.nActive;
}

bool CloseRefused(const Step& step, const StepRecord& record)
{
    return step.failures.count(ENTRY_CLOSE_MIC) != 0 && CallsOf(record, ENTRY_CLOSE_MIC) > 0;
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
    };
    return s_names[invariant];
}

Snapshot TakeSnapshot(const CAudioCtrl* pCtrl)
{
    Snapshot snapshot;
    if (pCtrl == nullptr)
        return snapshot;
    snapshot.bValid = true;
    snapshot.nMicStatus = pCtrl->micCurrentStatus;
    snapshot.nMicPrivilege = pCtrl->micprivilege;
    snapshot.nActive = pCtrl->ActiveconfHandle;
    snapshot.nMyUserID = pCtrl->myUserID;
    return snapshot;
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
        if (event.msgId != EVENT_OPEN_MIC_RESULT)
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
    if (m_Pending.state == PendingOpen::PENDING && m_Pending.bWithdrawn && bSureSuccess && nAccepted == 0 &&
        !bHostOpen && (pOrder == nullptr || !MayTouchPrivilege(pOrder->nCmdID)))
        ++m_nWithdrawnResultsJudged;
    if (m_Pending.state == PendingOpen::PENDING && m_Pending.bWithdrawn && bSureSuccess && nAccepted == 0 &&
        !bHostOpen && (pOrder == nullptr || !MayTouchPrivilege(pOrder->nCmdID)) && after.nMicStatus == MIC_OPENED &&
        after.nMicPrivilege == 0) {
        if (!CloseRefused(step, record))
            result = "the success result of an opening whose privilege was withdrawn while it was pending left the "
                     "microphone open with micprivilege 0";
    }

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
        if (cmd.nCmdID == CMD_USER_AUDIO_STATUS) {
            if (cmd.vecRecord.size() != sizeof(confhost::HostUserAudioStatus) ||
                cmd.UserAudioStatus().nStatus > UI_MIC_STATUS_OPENED) {
                text << "6144 carried the status " << cmd.UserAudioStatus().nStatus << " for user "
                     << cmd.UserAudioStatus().nUserID;
                return text.str();
            }
        } else if (cmd.nCmdID == CMD_NEGOTIATE_RESULT || cmd.nCmdID == CMD_MGWVA_NEGOTIATE_RESULT) {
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
             << m_nWithdrawnResultsJudged << " success results of withdrawn openings judged";
    return text.str();
}

} // namespace longrun
