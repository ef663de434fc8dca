// A crash or a hang of the run is reported with the run's seed and the step
// it happened in, so that it can be replayed; then the process ends.
#pragma once
#include <string>

namespace longrun {

// The longest time a step may take: a deletion may wait 3 s for an event.
const unsigned long STEP_TIME_LIMIT_MS = 60000;

class RunGuard {
public:
    // strRun names the run and its seed; strReplay is the command line that
    // replays it, to which the number of steps is added.
    RunGuard(const std::string& strRun, const std::string& strReplay);
    ~RunGuard();
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    void BeginStep(int nStep, const std::string& strDescription);
    void EndStep();
};

// The run, its step and replay line, as a failure report shows them.
std::string RunContext();
// Reports the run's current step as hung and ends the process.
[[noreturn]] void ReportHang(const std::string& strWhat);

} // namespace longrun
