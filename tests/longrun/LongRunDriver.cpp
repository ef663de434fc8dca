#include "LongRunDriver.h"

#include "HostWindow.h"
#include "LongRunGuard.h"
#include "SupportTiming.h"
#include "vako_sim.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace longrun {

namespace {

// How long the run waits for an event to return, for a handler to reach
// the host, and for a deletion to start waiting for it.
const uint32_t EVENT_TIME_LIMIT_MS = 30000;
const DWORD HANDLER_TIME_LIMIT_MS = 10000;
const DWORD DELETION_WAIT_LIMIT_MS = 2500;
// How long one side of a meeting waits for the other.
const long long MEETING_TIME_LIMIT_MS = 5000;
// Bytes after each buffer that the controller must leave alone.
const size_t GUARD_BYTES = 16;
const unsigned char FILL = 0xA5;

// A buffer the host hands over: its bytes, and guard bytes after them.
class GuardedBuffer {
public:
    explicit GuardedBuffer(size_t nSize) : m_vecBytes(nSize + GUARD_BYTES, FILL), m_nSize(nSize) {}
    void* Data() { return m_vecBytes.data(); }
    size_t Size() const { return m_nSize; }
    bool GuardIntact() const { return Untouched(m_nSize, m_vecBytes.size()); }
    bool Untouched() const { return Untouched(0, m_vecBytes.size()); }
    unsigned char At(size_t nAt) const { return m_vecBytes[nAt]; }
    int32_t IntAt0() const
    {
        int32_t nValue = 0;
        memcpy(&nValue, m_vecBytes.data(), sizeof(nValue));
        return nValue;
    }

private:
    bool Untouched(size_t nFrom, size_t nTo) const
    {
        for (size_t i = nFrom; i < nTo; ++i) {
            if (m_vecBytes[i] != FILL)
                return false;
        }
        return true;
    }

    std::vector<unsigned char> m_vecBytes;
    size_t m_nSize;
};

// A command's argument as the host passes it; a buffer is made for it when
// the argument points to one.
uintptr_t PassArg(const Arg& arg, std::unique_ptr<GuardedBuffer>& pBuffer)
{
    switch (arg.kind) {
    case Arg::VALUE:
        return arg.nValue;
    case Arg::NULL_POINTER:
        return 0;
    case Arg::INT_BUFFER:
        pBuffer.reset(new GuardedBuffer(sizeof(int32_t)));
        return reinterpret_cast<uintptr_t>(pBuffer->Data());
    case Arg::BOOL_BUFFER:
        pBuffer.reset(new GuardedBuffer(1));
        return reinterpret_cast<uintptr_t>(pBuffer->Data());
    case Arg::READY_TEXT:
        return reinterpret_cast<uintptr_t>(ReadyTexts()[arg.nValue].c_str());
    case Arg::WIDE_TEXT:
        return reinterpret_cast<uintptr_t>(AssistantTexts()[arg.nValue].c_str());
    }
    return 0;
}

// Commands that must not answer at all through their buffers, as their
// arguments stand.
bool MustNotAnswer(const HostOrder& order)
{
    switch (order.nCmdID) {
    case confhost::AUDIO_CMD_ID_GET_MIC_STATE:
        return order.w.kind == Arg::NULL_POINTER || order.l.kind == Arg::NULL_POINTER || !order.bData ||
               order.nDataLen == 0;
    case confhost::AUDIO_CMD_ID_REQUEST_ASSISTANT:
        return order.w.kind == Arg::NULL_POINTER || !order.bData || order.nDataLen < sizeof(int32_t);
    case confhost::AUDIO_CMD_ID_RELEASE_ASSISTANT:
        return !order.bData || order.nDataLen < sizeof(int32_t);
    default:
        return false;
    }
}

// The answers that the commands may give: "started" and "has a device"
// only ever write 1.
bool AnswerAllowed(const HostOrder& order, const GuardedBuffer& buffer)
{
    if (order.nCmdID == confhost::AUDIO_CMD_ID_IS_AUDIO_STARTED)
        return buffer.At(0) == FILL || buffer.At(0) == 1;
    if (order.nCmdID == confhost::AUDIO_CMD_ID_HAS_AUDIO_DEVICE)
        return buffer.Untouched() || buffer.IntAt0() == 1;
    return true;
}

std::string EntryOf(const char* pszLine)
{
    const char* pszParen = strchr(pszLine, '(');
    return pszParen == nullptr ? std::string(pszLine) : std::string(pszLine, pszParen - pszLine);
}

// Waits until a line with the fragment is in the trace; polled, as there is
// nothing to wait on: the line is the only sign that a deletion waits.
bool WaitForTraceLine(const TraceCapture& trace, const std::string& strFragment, DWORD dwTimeoutMs)
{
    const ULONGLONG nEnd = GetTickCount64() + dwTimeoutMs;
    while (!trace.Contains(strFragment)) {
        if (GetTickCount64() > nEnd)
            return false;
        Sleep(1);
    }
    return true;
}

// The host's command and the event's delivery wait for each other, then
// one of them waits the step's lead more; each side's time in the component
// is taken, to tell whether they overlapped.
class Rendezvous {
public:
    explicit Rendezvous(int nEventLeadUs) : m_nEventLeadUs(nEventLeadUs) {}

    // The event thread's hook, around the delivery.
    static void __cdecl OnDelivery(void* pContext, int nAfter)
    {
        Rendezvous& meeting = *static_cast<Rendezvous*>(pContext);
        if (nAfter != 0) {
            meeting.m_nEventEnd = support::Stopwatch::Now();
            return;
        }
        meeting.Arrive(meeting.m_nEventLeadUs < 0 ? -meeting.m_nEventLeadUs : 0);
        meeting.m_nEventStart = support::Stopwatch::Now();
    }
    // The host's side, on the run's thread.
    template <typename Call>
    void HostCall(Call call)
    {
        Arrive(m_nEventLeadUs > 0 ? m_nEventLeadUs : 0);
        m_nHostStart = support::Stopwatch::Now();
        call();
        m_nHostEnd = support::Stopwatch::Now();
    }
    bool Met() const { return m_bMet; }
    bool EventEnteredFirst() const { return m_nEventStart < m_nHostStart; }
    // Read once the event has returned.
    bool Overlapped() const { return m_bMet && m_nHostStart <= m_nEventEnd && m_nEventStart <= m_nHostEnd; }

private:
    // Waits for the other side (not for ever: a side that never comes is a
    // step that met nothing), then nDelayUs more.
    void Arrive(int nDelayUs)
    {
        ++m_nArrived;
        const support::Stopwatch waiting;
        while (m_nArrived < 2 && waiting.Milliseconds() < MEETING_TIME_LIMIT_MS)
            ;
        if (m_nArrived == 2)
            m_bMet = true;
        const support::Stopwatch delay;
        while (delay.Microseconds() < nDelayUs)
            ;
    }

    const int m_nEventLeadUs;
    std::atomic<int> m_nArrived{0};
    std::atomic<bool> m_bMet{false};
    long long m_nEventStart = 0;
    long long m_nEventEnd = 0;
    long long m_nHostStart = 0;
    long long m_nHostEnd = 0;
};

// The host's log, its own command included, in the order the commands
// came: the two threads' commands alternate at least once each way.
bool CommandsInterleaved(const std::vector<confhost::HostCommand>& vecCommands, unsigned long nHostThread,
                         unsigned long nEventThread)
{
    int nRuns = 0;
    unsigned long nLastThread = 0;
    for (const confhost::HostCommand& cmd : vecCommands) {
        if ((cmd.nThreadID != nHostThread && cmd.nThreadID != nEventThread) || cmd.nThreadID == nLastThread)
            continue;
        nLastThread = cmd.nThreadID;
        ++nRuns;
    }
    return nRuns >= 3;
}

// An event handle that closes itself.
struct ScopedEvent {
    ScopedEvent() : h(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~ScopedEvent() { CloseHandle(h); }
    HANDLE h;
};

} // namespace

Driver::Driver(ComponentHarness& host, const TraceCapture& trace, ScopedOemFile& oemFile)
    : m_Host(host), m_Trace(trace), m_OemFile(oemFile)
{
}

StepRecord Driver::Run(const Step& step)
{
    StepRecord record;
    ScriptSdk(step);
    m_Host.m_ComMgr.ClearCommands();
    const int nFirstCall = vako_sim_total_calls();
    const int nFirstData = vako_sim_data_count();
    switch (step.kind) {
    case Step::HOST:
        Send(step.order, record);
        break;
    case Step::EVENT:
        Await(Post(step.event), step.event, record);
        break;
    case Step::HOST_AND_EVENT:
        SendMeetingEvent(step, record);
        break;
    case Step::PLUG:
        Plug(step.plug);
        if (step.plug.bEvent)
            Await(Post(step.event), step.event, record);
        break;
    case Step::SETTINGS:
        ApplySettings(step.settings);
        break;
    case Step::DELETE_CONTROLLER:
        DeleteAndCreate(step, record);
        break;
    }
    Collect(step, nFirstCall, record);
    for (int i = nFirstData; i < vako_sim_data_count(); ++i) {
        VakoSimDataMessage message = {};
        if (vako_sim_get_data(i, &message) == 0)
            record.data.push_back(message);
    }
    return record;
}

void Driver::ScriptSdk(const Step& step)
{
    for (const std::string& strEntry : SdkEntries()) {
        auto itFailure = step.failures.find(strEntry);
        vako_sim_set_result(strEntry.c_str(), itFailure == step.failures.end() ? 0 : itFailure->second);
    }
    if (step.bArmOpenResult) {
        const SdkEvent& armed = step.armed;
        vako_sim_fire_in_entry(ENTRY_OPEN_MIC, armed.confHandle, armed.msgId, armed.param1, armed.param2, nullptr, 0);
        m_vecArmed.push_back(armed);
    }
}

void Driver::Send(const HostOrder& order, StepRecord& record)
{
    std::unique_ptr<GuardedBuffer> pW, pL, pData;
    const uintptr_t w = PassArg(order.w, pW);
    const uintptr_t l = PassArg(order.l, pL);
    if (order.bData)
        pData.reset(new GuardedBuffer(order.nDataLen));
    m_Host.Send(order.nCmdID, w, l, pData ? pData->Data() : nullptr, order.nDataLen);

    const std::pair<const char*, const GuardedBuffer*> buffers[] = {
        {"wParam", pW.get()}, {"lParam", pL.get()}, {"the data pointer", pData.get()}};
    for (const auto& buffer : buffers) {
        if (buffer.second == nullptr)
            continue;
        record.bBuffersGiven = true;
        std::string strProblem;
        if (!buffer.second->GuardIntact())
            strProblem = "wrote past the " + std::to_string(buffer.second->Size()) + " bytes given at ";
        else if (MustNotAnswer(order) && !buffer.second->Untouched())
            strProblem = "answered through ";
        else if (!AnswerAllowed(order, *buffer.second))
            strProblem = "wrote a value it must not write through ";
        if (!strProblem.empty())
            record.problems.emplace_back(HOST_BUFFERS_KEPT, "command " + std::to_string(order.nCmdID) + " " +
                                                                strProblem + buffer.first);
    }
}

int Driver::Post(const SdkEvent& event, VakoSimDeliveryHook pfnHook, void* pHookContext)
{
    const int nTicket = vako_sim_post_event_hooked(event.confHandle, event.msgId, event.param1, event.param2,
                                                   event.bRecord ? &event.nRecord : nullptr,
                                                   event.bRecord ? static_cast<int>(sizeof(event.nRecord)) : 0,
                                                   pfnHook, pHookContext);
    return nTicket > 0 ? nTicket : 0;
}

// Without a callback to take the event, the command goes alone.
void Driver::SendMeetingEvent(const Step& step, StepRecord& record)
{
    Rendezvous meeting(step.nEventLeadUs);
    const int nTicket = Post(step.event, &Rendezvous::OnDelivery, &meeting);
    if (nTicket == 0) {
        Send(step.order, record);
        return;
    }
    meeting.HostCall([&] { Send(step.order, record); });
    Await(nTicket, step.event, record);
    record.bThreadsMet = meeting.Met();
    record.bEventEnteredFirst = meeting.EventEnteredFirst();
    record.bThreadsOverlapped = meeting.Overlapped();
    record.bCommandsInterleaved =
        CommandsInterleaved(m_Host.m_ComMgr.CommandsSnapshot(), GetCurrentThreadId(), vako_sim_event_thread_id());
}

// The run's thread is the controller's home thread, where its wizard
// lives: it runs its messages while it waits.
void Driver::Await(int nTicket, const SdkEvent& event, StepRecord& record)
{
    if (nTicket == 0)
        return;
    if (!support::PumpMessagesUntil([nTicket] { return vako_sim_wait_event(nTicket, 0) == 0; }, EVENT_TIME_LIMIT_MS))
        ReportHang("event " + std::to_string(event.msgId) + " did not return within " +
                   std::to_string(EVENT_TIME_LIMIT_MS / 1000) + " s");
    record.delivered.push_back(event);
}

void Driver::Plug(const DevicePlug& plug)
{
    std::vector<const char*> vecNames;
    std::vector<uint32_t> vecIds;
    for (int nDevice : plug.vecDevices) {
        vecNames.push_back(DevicePool(plug.nType)[nDevice].c_str());
        vecIds.push_back(plug.nIdBase + static_cast<uint32_t>(nDevice));
    }
    vako_sim_set_devices(plug.nType, static_cast<int>(vecNames.size()), vecNames.data(), vecIds.data());
    if (plug.nReportedCount != -2)
        vako_sim_set_reported_count(plug.nType, plug.nReportedCount);
}

void Driver::ApplySettings(const HostSettings& settings)
{
    confhost::AttendeeMgr& attendeeMgr = m_Host.m_Attendee.m_Mgr;
    attendeeMgr.m_Native.m_bHost = settings.bHost;
    attendeeMgr.m_Native.m_bPresenter = settings.bPresenter;
    attendeeMgr.m_bNativeKnown = settings.bNativeKnown;

    confhost::ConfMgrComponent& confMgr = m_Host.m_ConfMgr;
    confMgr.AnswerNothing();
    if (settings.nConfFlags >= 0)
        confMgr.AnswerConfFlags(settings.nConfFlags);
    if (settings.nPreVoiceType >= 0)
        confMgr.AnswerPreVoiceType(settings.nPreVoiceType);
    confMgr.AnswerConfigValue(L"VorloLVC", settings.nVorloLVC);
    confMgr.AnswerConfigValue(L"speak_interval", settings.nSpeakInterval);
    confMgr.AnswerAudioParamText(AudioParamTexts()[settings.nAudioParamText]);

    for (size_t i = 0; i < OemSwitchKeys().size(); ++i) {
        if (settings.nOemSwitch[i] < 0)
            m_OemFile.Remove(L"attendee", OemSwitchKeys()[i]);
        else
            m_OemFile.Set(L"attendee", OemSwitchKeys()[i], settings.nOemSwitch[i]);
    }
}

// Deletes the controller in the way the step says, checks that an event
// afterwards finds none, and makes a new one.
void Driver::DeleteAndCreate(const Step& step, StepRecord& record)
{
    switch (step.deletion) {
    case Deletion::PLAIN: {
        const int nTicket = Post(step.event);
        m_Host.Delete();
        Await(nTicket, step.event, record);
        break;
    }
    case Deletion::IN_HOST_CALL:
        DeleteInHostCall(step.event, record);
        break;
    case Deletion::IN_SDK_CALL:
        DeleteInSdkCall(step.event, record);
        break;
    case Deletion::INSIDE_HANDLER:
        DeleteInsideHandler(step.event, record);
        break;
    }
    CheckNothingAnswers(record);
    if (!m_Host.Create())
        record.problems.emplace_back(DELETION_AT_ANY_POINT, "no new controller could be made after the deletion");
}

// The event's handler waits for the host's answer (its forwarding of the
// voice assistant's negotiation)
// while the host deletes the controller on another thread.
void Driver::DeleteInHostCall(const SdkEvent& event, StepRecord& record)
{
    ScopedEvent entered;
    ScopedEvent release;
    m_Host.m_ComMgr.SetAnswer(confhost::CONF_COM_IID_PHONE, confhost::AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT,
                              [&](const confhost::HostCommand&) {
                                  SetEvent(entered.h);
                                  WaitForSingleObject(release.h, EVENT_TIME_LIMIT_MS);
                                  return 0;
                              });
    HandlerHold hold;
    hold.waitEntered = [&] { return WaitForSingleObject(entered.h, HANDLER_TIME_LIMIT_MS) == WAIT_OBJECT_0; };
    hold.release = [&] { SetEvent(release.h); };
    DeleteInFlight(event, hold, record);
    m_Host.m_ComMgr.ClearAnswers();
}

// The event's handler (of a device change) waits inside its first SDK call, the count
// of input devices, while the host deletes the controller.
void Driver::DeleteInSdkCall(const SdkEvent& event, StepRecord& record)
{
    vako_sim_hold_entry(ENTRY_INPUT_DEVICE_COUNT);
    HandlerHold hold;
    hold.waitEntered = [] { return vako_sim_wait_held(ENTRY_INPUT_DEVICE_COUNT, HANDLER_TIME_LIMIT_MS) == 0; };
    hold.release = [] { vako_sim_release_entry(ENTRY_INPUT_DEVICE_COUNT); };
    DeleteInFlight(event, hold, record);
}

// The handler is let go once the deletion waits for it.
void Driver::DeleteInFlight(const SdkEvent& event, const HandlerHold& hold, StepRecord& record)
{
    const int nTicket = Post(event);
    if (nTicket == 0 || !hold.waitEntered()) {
        if (nTicket != 0)
            record.problems.emplace_back(DELETION_AT_ANY_POINT, "the handler of event " +
                                                                    std::to_string(event.msgId) +
                                                                    " of the active conference never reached the hold");
        hold.release();
        Await(nTicket, event, record);
        m_Host.Delete();
        return;
    }
    std::atomic<bool> bDeleted(false);
    std::thread deleter([this, &bDeleted] {
        m_Host.Delete();
        bDeleted = true;
    });
    const bool bWaited = WaitForTraceLine(m_Trace, "waiting for SDK events in flight", DELETION_WAIT_LIMIT_MS);
    hold.release();
    support::PumpMessagesUntil([&bDeleted] { return bDeleted.load(); }, EVENT_TIME_LIMIT_MS);
    deleter.join();
    Await(nTicket, event, record);
    if (!bWaited)
        record.problems.emplace_back(DELETION_AT_ANY_POINT, "the deletion did not wait for the event in flight");
    if (m_Trace.Contains("the controller stays allocated"))
        record.problems.emplace_back(DELETION_AT_ANY_POINT, "the deletion gave up waiting for the event in flight");
}

// The host deletes the controller in answer to the command that the
// event's handler sends it.
void Driver::DeleteInsideHandler(const SdkEvent& event, StepRecord& record)
{
    std::atomic<bool> bDeleted(false);
    m_Host.m_ComMgr.SetAnswer(confhost::CONF_COM_IID_PHONE, confhost::AUDIO_CMD_ID_MGWVA_NEGOTIATE_RESULT,
                              [&](const confhost::HostCommand&) {
                                  m_Host.Delete();
                                  bDeleted = true;
                                  return 0;
                              });
    const int nTicket = Post(event);
    Await(nTicket, event, record);
    m_Host.m_ComMgr.ClearAnswers();
    if (bDeleted)
        return;
    if (nTicket != 0)
        record.problems.emplace_back(
            DELETION_AT_ANY_POINT,
            "the voice assistant's negotiation event of the active conference did not reach the host");
    m_Host.Delete();
}

// An event after the deletion finds no controller: it is logged as such,
// and it makes no SDK call and sends no command.
void Driver::CheckNothingAnswers(StepRecord& record)
{
    static const char* const s_pszNoController = "CAudioCtrl::AudioMsgCallBack ==> g_AudioCtrl = NULL";
    SdkEvent probe;
    probe.confHandle = CONF_MAIN;
    probe.msgId = confhost::COMPT_MSG_AUDIO_ON_AUDIO_MGWVA_NEGOTIATE_CODEC;
    const int nCallsBefore = vako_sim_total_calls();
    const size_t nCommandsBefore = m_Host.m_ComMgr.CommandsSnapshot().size();
    const size_t nLinesBefore = m_Trace.Find(s_pszNoController).size();
    const int nTicket = Post(probe);
    if (nTicket == 0)
        return;
    StepRecord probeRecord;
    Await(nTicket, probe, probeRecord);
    if (vako_sim_total_calls() != nCallsBefore || m_Host.m_ComMgr.CommandsSnapshot().size() != nCommandsBefore ||
        m_Trace.Find(s_pszNoController).size() != nLinesBefore + 1)
        record.problems.emplace_back(DELETION_AT_ANY_POINT, "an event after the deletion reached a controller");
}

// The step's SDK calls and the controller's commands; the armed results are
// delivered by the first call of the open entry.
void Driver::Collect(const Step& step, int nFirstCall, StepRecord& record)
{
    const int nCalls = vako_sim_total_calls();
    for (int i = nFirstCall; i < nCalls; ++i) {
        char szLine[512] = {0};
        SdkCall call;
        call.bHasHandle = vako_sim_get_call(i, szLine, sizeof(szLine), &call.confHandle) == 1;
        call.strEntry = EntryOf(szLine);
        if (call.strEntry == ENTRY_REGISTER_CALLBACK && step.failures.count(ENTRY_REGISTER_CALLBACK) == 0)
            m_bCallbackRegistered = true;
        if (call.strEntry == ENTRY_OPEN_MIC && !m_vecArmed.empty()) {
            if (m_bCallbackRegistered)
                record.delivered.insert(record.delivered.end(), m_vecArmed.begin(), m_vecArmed.end());
            m_vecArmed.clear();
        }
        record.calls.push_back(call);
    }
    for (const confhost::HostCommand& cmd : m_Host.m_ComMgr.CommandsSnapshot()) {
        if (cmd.nSenderID == confhost::CONF_COM_IID_AUDIO)
            record.commands.push_back(cmd);
    }
}

} // namespace longrun
