// The demo's set-up of the simulated conference SDK, and its call log.
#pragma once

namespace demo {

// Two microphones, two speakers and their system volumes.
void ScriptSdk();
// The headset microphone (the first one) plugged in or out.
void SetHeadsetMicrophone(bool bPlugged);
// The SDK calls made since the last time this was asked, one line each,
// then what the other participants were told through the SDK meanwhile:
// remote orders and data messages.
void PrintNewSdkCalls();

} // namespace demo
