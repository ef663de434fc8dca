// The long run on the controller that Amblex.dll creates through its
// exports, checked from outside: SDK calls, host commands, buffers,
// config.ini and trace lines.
#include "LoadedHarness.h"
#include "LongRun.h"

#include <gtest/gtest.h>

namespace longrun {

namespace {

const uint64_t SEED = 20270108;
const int STEPS = 1500;

} // namespace

TEST(LongRun, ComponentDll)
{
    LoadedHarness host(std::wstring(), nullptr, ComponentHarness::CREATE_LATER);
    ASSERT_TRUE(host.Loaded());
    ExpectWholeRun(
        host, "Amblex.dll", [] { return Snapshot(); }, SEED, STEPS, "LongRun.ComponentDll");
}

} // namespace longrun
