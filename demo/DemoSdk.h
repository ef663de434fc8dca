// The demo's set-up of the simulated conference SDK, and its call log.
#pragma once

namespace demo {

// Two microphones, two speakers and their system volumes.
void ScriptSdk();
// The SDK calls made since the last time this was asked, one line each.
void PrintNewSdkCalls();

} // namespace demo
