// Carries out the run's steps on the harness's controller: host commands on the host's thread (the
// run's own), SDK events on the simulated SDK's own thread, both at once
// where a step says so (started together, one of them first by the step's
// lead); and records what the controller did meanwhile.
#pragma once
#include "ComponentHarness.h"
#include "LongRunInvariants.h"
#include "LongRunSteps.h"
#include "TestSupport.h"
#include "vako_sim.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace longrun {

struct SdkCall {
    std::string strEntry;
    bool bHasHandle = false;
    uint32_t confHandle = 0;
};

// What one step did, as seen from outside the controller.
struct StepRecord {
    std::vector<SdkCall> calls;                   // in the order the SDK took them
    std::vector<confhost::HostCommand> commands;  // those the controller sent
    std::vector<SdkEvent> delivered;              // events that reached the component's callback
    std::vector<VakoSimDataMessage> data;         // messages the SDK accepted for other participants
    bool bBuffersGiven = false;                   // the host command pointed into the run's memory
    // HOST_AND_EVENT: the host's command and the event's handling started
    // together, and their times in the component overlapped.
    bool bThreadsMet = false;
    bool bEventEnteredFirst = false;
    bool bThreadsOverlapped = false;
    // ... and the commands that reached the host from the two threads
    // alternated (one thread's, the other's, the first one's again): the two
    // ran inside the component at the same time.
    bool bCommandsInterleaved = false;
    // Expectations that broke while the step ran, with the invariant each
    // belongs to.
    std::vector<std::pair<Invariant, std::string>> problems;
};

// What keeps an event's handler in flight until the run lets it go on.
struct HandlerHold {
    std::function<bool()> waitEntered; // false when the handler did not reach the hold in time
    std::function<void()> release;
};

class Driver {
public:
    Driver(ComponentHarness& host, const TraceCapture& trace, ScopedOemFile& oemFile);
    StepRecord Run(const Step& step);
    // The devices the SDK lists from now on.
    void Plug(const DevicePlug& plug);
    // What the host answers and the OEM switches from now on.
    void ApplySettings(const HostSettings& settings);

private:
    void ScriptSdk(const Step& step);
    void Send(const HostOrder& order, StepRecord& record);
    // The host's command and the event, started together.
    void SendMeetingEvent(const Step& step, StepRecord& record);
    // The posted event's ticket; 0 when no callback exists to take it.
    int Post(const SdkEvent& event, VakoSimDeliveryHook pfnHook = nullptr, void* pHookContext = nullptr);
    void Await(int nTicket, const SdkEvent& event, StepRecord& record);
    void DeleteAndCreate(const Step& step, StepRecord& record);
    void DeleteInHostCall(const SdkEvent& event, StepRecord& record);
    void DeleteInSdkCall(const SdkEvent& event, StepRecord& record);
    void DeleteInFlight(const SdkEvent& event, const HandlerHold& hold, StepRecord& record);
    void DeleteInsideHandler(const SdkEvent& event, StepRecord& record);
    void CheckNothingAnswers(StepRecord& record);
    void Collect(const Step& step, int nFirstCall, StepRecord& record);

    ComponentHarness& m_Host;
    const TraceCapture& m_Trace;
    ScopedOemFile& m_OemFile;
    // Open-microphone results armed in the open entry and not delivered yet.
    std::vector<SdkEvent> m_vecArmed;
    bool m_bCallbackRegistered = false;
};

} // namespace longrun
