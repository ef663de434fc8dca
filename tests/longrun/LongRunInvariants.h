// What must hold after every step of the run, whatever the order in which
// the host's thread and the SDK's thread went, and the checks of it.
#pragma once
#include "LongRunSteps.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace longrun {

enum Invariant {
    NO_CRASH_OR_HANG,
    OPEN_ONLY_ON_SUCCESS,     // the microphone opens only on a success result
    WITHDRAWN_NOT_LEFT_OPEN,  // a microphone withdrawn while pending is not left open by its result
    REFUSED_CLOSE_KEEPS_OPEN, // a microphone whose close the SDK refused still counts as open
    LOADED_CONFERENCES_ONLY,  // nothing is sent to the SDK for a conference never loaded
    VALID_CONFIG_FILE,        // "config.ini" is a valid profile naming enumerated devices
    DELETION_AT_ANY_POINT,    // the controller can be deleted, also with an event in flight
    HOST_BUFFERS_KEPT,        // answers stay inside the host's buffers, and only where due
    HOST_RECORDS_WHOLE,       // the records the controller hands the host are whole
    CONFERENCE_MODEL_HOLDS,   // the run's account of the active conference is the controller's
    HOST_TOLD_MIC_STATE,      // the microphone state the host was told last is the controller's
    CLOSING_WITHDRAWAL_CLOSES, // a withdrawal that closes leaves no microphone open
    NO_OPEN_WITHOUT_PRIVILEGE, // no participant is told "open" without the privilege
    REFUSAL_ANSWERED,         // a refusal for too many open microphones is told to whoever ordered the opening
    INVARIANT_COUNT
};

const char* InvariantName(Invariant invariant);

// The controller's members that the checks read, between steps.
struct Snapshot {
    bool bValid = false;
    int nMicStatus = 0;
    int nMicPrivilege = 0;
    uint32_t nActive = 0;
    uint32_t nMyUserID = 0;
    bool bInitialized = false;
    bool bAudioStarted = false;
    bool bConfMute = false;
    int nMixMethod = 0;
    uint32_t nOperatorID = 0;
    int nMaxOpenMic = 0;
};

struct StepRecord;

// The pending opening of the microphone as the snapshots between steps
// show it: known pending, or unknown (after orders that muddle it, or when
// the order of a request and a result within one step cannot be told).
struct PendingOpen {
    enum State { NONE, PENDING, UNKNOWN };
    State state = NONE;
    bool bPrivilegeSeen = false; // the privilege was 1 in a snapshot since the request
    bool bWithdrawn = false;     // ... and 0 in a later one
};

class Checker {
public:
    explicit Checker(const std::wstring& wstrConfigPath);

    // Names that the SDK lists from now on (as it enumerates them).
    void AddDeviceNames(int nType, const std::vector<std::string>& vecNames);
    // Checks the step; the first broken invariant, empty when all held.
    std::string Check(const Step& step, const StepRecord& record, const Snapshot& before, const Snapshot& after,
                      uint32_t nModelActive);

    unsigned long long Total() const;
    std::string Summary() const;

private:
    using Result = std::string; // empty when the invariant held
    Result CheckOpenOnlyOnSuccess(const Step& step, const StepRecord& record, const Snapshot& before,
                                  const Snapshot& after) const;
    Result CheckWithdrawnNotLeftOpen(const Step& step, const StepRecord& record, const Snapshot& before,
                                     const Snapshot& after);
    Result CheckRefusedCloseKeepsOpen(const Step& step, const StepRecord& record, const Snapshot& before,
                                      const Snapshot& after) const;
    Result CheckLoadedConferencesOnly(const Step& step, const StepRecord& record);
    Result CheckConfigFile() const;
    Result CheckHostRecords(const StepRecord& record) const;
    // The checks of what the host and the other participants are told;
    // each counts itself only where it can be judged.
    void CheckNotices(const Step& step, const StepRecord& record, const Snapshot& before, const Snapshot& after,
                      std::string& strFirstFailure);
    void CheckToldState(const Step& step, const StepRecord& record, const Snapshot& before, const Snapshot& after,
                        std::string& strFirstFailure);
    void CheckClosingWithdrawal(const Step& step, const StepRecord& record, const Snapshot& before,
                                const Snapshot& after, std::string& strFirstFailure);
    void CheckOpenToldWithPrivilege(const Step& step, const StepRecord& record, const Snapshot& before,
                                    const Snapshot& after, std::string& strFirstFailure);
    void CheckRefusalsAnswered(const Step& step, const StepRecord& record, const Snapshot& before,
                               const Snapshot& after, std::string& strFirstFailure);
    // A withdrawal that closes: an ordinary participant's meeting mute, the
    // own close order, or a participant's close order, as the controller
    // takes them; true when it is the step's only part that touches the
    // microphone or its privilege.
    bool OnlyClosingWithdrawal(const Step& step, const StepRecord& record, const Snapshot& before) const;
    bool IsClosingWithdrawalOrder(const HostOrder& order, const Snapshot& before) const;
    bool IsOrdinaryParticipant() const;
    // Counts the check and keeps the first failure.
    void Count(Invariant invariant, const Result& result, std::string& strFirstFailure);

    std::wstring m_wstrConfigPath;
    std::set<std::string> m_setNames[2]; // UTF-8, as enumerated
    std::set<uint32_t> m_setLoaded;
    PendingOpen m_Pending;
    HostSettings m_Settings;
    // The local microphone state that the controller's notices told the
    // host last (0 none, 1 closed, 2 open), or unknown.
    bool m_bToldKnown = false;
    uint32_t m_nTold = 0;
    // The microphone counts open without the privilege in a way the
    // controller takes as it comes (the SDK opened it unasked or kept it, or
    // a rule withdrew the privilege without closing).
    bool m_bOpenWithoutPrivilegeAllowed = false;
    unsigned long long m_nChecks[INVARIANT_COUNT] = {};
    // How often the states that the checks are about were reached.
    unsigned long long m_nSteps = 0;
    unsigned long long m_nCombinedSteps = 0;
    unsigned long long m_nStepsMet = 0;
    unsigned long long m_nStepsEventFirst = 0;
    unsigned long long m_nStepsOverlapped = 0;
    unsigned long long m_nStepsInterleaved = 0;
    unsigned long long m_nStepsMicOpen = 0;
    unsigned long long m_nWithdrawnResultsJudged = 0;
    unsigned long long m_nWithdrawalRacesJudged = 0;
    unsigned long long m_nOwnRefusalsJudged = 0;
    unsigned long long m_nPeerRefusalsJudged = 0;
};

} // namespace longrun
