// Host commands that the demo sends to the audio component through the
// host's component manager, each printed with its answer and with the
// commands the component sent while handling it.
#pragma once
#include "ComponentHarness.h"

namespace demo {

void SendHostCommands(ComponentHarness& host);

// The commands the component sent through the manager since its log was
// last cleared, one line each, with the names of the ids it sends.
void PrintComponentCommands(const confhost::ComMgr& comMgr);

} // namespace demo
