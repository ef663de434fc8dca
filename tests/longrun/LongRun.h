// The long randomized run: one controller driven by a seeded random
// sequence of host commands and SDK events, from the host's thread and the
// SDK's own thread at once, with SDK calls failing, devices plugged and
// unplugged and the controller deleted now and then; after every step the
// invariants are checked. CI runs a short run with fixed seeds; the flags
// --longrun-steps=N, --longrun-seed=S and --longrun-verbose (every step
// printed) make longer runs and replay a failure's seed.
#pragma once
#include "ComponentHarness.h"
#include "LongRunInvariants.h"

#include <cstdint>
#include <functional>
#include <string>

namespace longrun {

// The controller's members between steps, where the harness's back end lets
// the run read them (an invalid snapshot where it does not).
using SnapshotSource = std::function<Snapshot()>;

// Runs nSteps steps (or as many as the flags say) from the seed on the
// harness's controller, made by the run, and expects every invariant to
// hold; strName names the controller in the summary, pszTest the test in
// the replay line.
void ExpectWholeRun(ComponentHarness& host, const std::string& strName, const SnapshotSource& snapshot, uint64_t nSeed,
                    int nSteps, const char* pszTest);

} // namespace longrun
