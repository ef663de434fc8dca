// The long randomized run: one controller driven by a seeded random
// sequence of host commands and SDK events, from the host's thread and the
// SDK's own thread at once, with SDK calls failing, devices plugged and
// unplugged and the controller deleted now and then; after every step the
// invariants are checked. CI runs a short run with fixed seeds; the flags
// --longrun-steps=N, --longrun-seed=S and --longrun-verbose (every step
// printed) make longer runs and replay a failure's seed.
#include "LongRun.h"

#include "LongRunDriver.h"
#include "LongRunGuard.h"
#include "LongRunModel.h"
#include "SupportFiles.h"
#include "vako_sim.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <deque>

namespace longrun {

namespace {

// Steps shown before the one that broke an invariant, and the most of its
// trace shown.
const size_t STEPS_SHOWN = 12;
const size_t TRACE_SHOWN = 8000;
// Every line up to the detail level is built and written, so that the
// trace's formatting runs on every value the steps produce.
const int TRACE_LEVEL = 3;

struct Options {
    uint64_t nSeed;
    int nSteps;
    bool bVerbose;
};

// The value of "--<name>=<value>" on the program's command line; empty
// when the flag is absent.
std::wstring FlagValue(const std::wstring& wstrName)
{
    const std::wstring wstrCommandLine = GetCommandLineW();
    const std::wstring wstrFlag = L"--" + wstrName + L"=";
    const size_t nAt = wstrCommandLine.find(wstrFlag);
    if (nAt == std::wstring::npos)
        return std::wstring();
    const size_t nStart = nAt + wstrFlag.size();
    return wstrCommandLine.substr(nStart, wstrCommandLine.find_first_of(L" \t\"", nStart) - nStart);
}

Options RunOptions(uint64_t nDefaultSeed, int nDefaultSteps)
{
    Options options = {nDefaultSeed, nDefaultSteps, false};
    const std::wstring wstrSeed = FlagValue(L"longrun-seed");
    if (!wstrSeed.empty())
        options.nSeed = wcstoull(wstrSeed.c_str(), nullptr, 10);
    const std::wstring wstrSteps = FlagValue(L"longrun-steps");
    if (!wstrSteps.empty())
        options.nSteps = static_cast<int>(wcstol(wstrSteps.c_str(), nullptr, 10));
    options.bVerbose = std::wstring(GetCommandLineW()).find(L"--longrun-verbose") != std::wstring::npos;
    return options;
}

// The devices listed at the start, as pool indexes.
const std::vector<int> FIRST_MICS = {0, 1};
const std::vector<int> FIRST_SPEAKERS = {0};

std::vector<std::string> PoolNames(int nType, const std::vector<int>& vecDevices)
{
    std::vector<std::string> vecNames;
    for (int nDevice : vecDevices)
        vecNames.push_back(DevicePool(nType)[nDevice]);
    return vecNames;
}

class LongRun {
public:
    LongRun(ComponentHarness& host, const std::string& strName, const SnapshotSource& snapshot, const Options& options,
            const std::string& strTest)
        : m_Host(host), m_strName(strName), m_Snapshot(snapshot), m_Options(options), m_strTest(strTest)
    {}

    // Runs the steps; the report of the first broken invariant, empty when
    // all held.
    std::string Run();
    int StepsDone() const { return m_nStepsDone; }
    std::string Summary() const
    {
        return "longrun " + m_strName + ": seed " + std::to_string(m_Options.nSeed) + ", " +
            std::to_string(m_nStepsDone) + " of " + std::to_string(m_Options.nSteps) + " steps done, " +
            m_Checker.Summary();
    }

private:
    void PrepareWorld(Driver& driver);
    std::string Report(const std::string& strFailure, const TraceCapture& trace) const;

    ComponentHarness& m_Host;
    std::string m_strName;
    SnapshotSource m_Snapshot;
    Options m_Options;
    std::string m_strTest;
    Checker m_Checker{ComponentHarness::ConfigPath()};
    std::deque<std::string> m_History;
    int m_nStepsDone = 0;
};

std::string LongRun::Report(const std::string& strFailure, const TraceCapture& trace) const
{
    std::string strReport =
        "longrun: invariant broken in " + RunContext() + "\n  broken: " + strFailure + "\n  the steps before it:";
    for (const std::string& strStep : m_History)
        strReport += "\n    " + strStep;
    std::string strTrace = trace.Dump();
    if (strTrace.empty())
        strTrace = "(no line)";
    if (strTrace.size() > TRACE_SHOWN)
        strTrace = "...\n" + strTrace.substr(strTrace.size() - TRACE_SHOWN);
    return strReport + "\n  trace of the step:\n" + strTrace;
}

// The devices, the configuration file and the host's answers at the start.
// The seed decides whether the user chose devices in an earlier session.
void LongRun::PrepareWorld(Driver& driver)
{
    Random world(m_Options.nSeed * 31 + 7);
    if (world.Percent(80))
        ComponentHarness::WriteConfig(ComponentHarness::CONFERENCE_DEVICES_CONFIG);
    const std::pair<int, const std::vector<int>*> firstDevices[] = {{0, &FIRST_MICS}, {1, &FIRST_SPEAKERS}};
    for (const auto& devices : firstDevices) {
        DevicePlug plug;
        plug.nType = devices.first;
        plug.vecDevices = *devices.second;
        plug.nIdBase = devices.first == 0 ? 200 : 300;
        driver.Plug(plug);
        m_Checker.AddDeviceNames(plug.nType, PoolNames(plug.nType, plug.vecDevices));
    }
    m_Host.Native().m_nUserID = USER_SELF;
    HostSettings settings;
    settings.nConfFlags = 0;
    settings.nPreVoiceType = 0;
    driver.ApplySettings(settings);
}

std::string LongRun::Run()
{
    ComponentHarness::PrepareProgramFolder();
    ScopedOemFile oemFile;
    TraceCapture trace(TRACE_LEVEL);
    vako_sim_reset();
    Driver driver(m_Host, trace, oemFile);
    PrepareWorld(driver);
    const std::wstring wstrProgram = support::ExePath();
    RunGuard guard("longrun " + m_strName + ", seed " + std::to_string(m_Options.nSeed),
                   ToUtf8(wstrProgram.substr(wstrProgram.find_last_of(L"\\/") + 1)) + " --gtest_filter=" + m_strTest +
                       " --longrun-seed=" + std::to_string(m_Options.nSeed) + " --longrun-steps=");
    if (!m_Host.Create())
        return "no controller could be made";

    StepGenerator generator(m_Options.nSeed);
    ConferenceModel model;
    std::string strFailure;
    for (int nStep = 0; nStep < m_Options.nSteps && strFailure.empty(); ++nStep) {
        const Step step = generator.Next(model.Active());
        const std::string strStep = Describe(step);
        if (m_Options.bVerbose)
            printf("step %d: %s\n", nStep, strStep.c_str());
        trace.Clear();
        guard.BeginStep(nStep, strStep);
        if (step.kind == Step::PLUG)
            m_Checker.AddDeviceNames(step.plug.nType, PoolNames(step.plug.nType, step.plug.vecDevices));
        const Snapshot before = m_Snapshot();
        const StepRecord record = driver.Run(step);
        model.Apply(step);
        const Snapshot after = m_Snapshot();
        guard.EndStep();
        if (m_Options.bVerbose && after.bValid)
            printf("  after it: micCurrentStatus %d, micprivilege %d, ActiveconfHandle %u, %zu SDK calls\n",
                   after.nMicStatus, after.nMicPrivilege, after.nActive, record.calls.size());
        const std::string strBroken = m_Checker.Check(step, record, before, after, model.Active());
        if (strBroken.empty())
            m_nStepsDone = nStep + 1;
        else
            strFailure = Report(strBroken, trace);
        m_History.push_back("step " + std::to_string(nStep) + ": " + strStep);
        if (m_History.size() > STEPS_SHOWN)
            m_History.pop_front();
    }
    m_Host.Delete();
    vako_sim_reset();
    return strFailure;
}

} // namespace

void ExpectWholeRun(ComponentHarness& host, const std::string& strName, const SnapshotSource& snapshot, uint64_t nSeed,
                    int nSteps, const char* pszTest)
{
    const Options options = RunOptions(nSeed, nSteps);
    LongRun run(host, strName, snapshot, options, pszTest);
    const std::string strFailure = run.Run();
    printf("%s\n", run.Summary().c_str());
    fflush(stdout);
    EXPECT_TRUE(strFailure.empty()) << strFailure;
    EXPECT_EQ(options.nSteps, run.StepsDone());
}

} // namespace longrun
