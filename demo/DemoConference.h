// A conference played against the simulated SDK: the host names a
// conference, sends the ready text and a start request; the SDK reports the
// microphone maximum and a successful open; the host changes a volume,
// mutes and unmutes, switches to a sub-conference and back, and switches
// off. Each step prints what the SDK was asked and what the host was told.
#pragma once
#include "HostComMgr.h"

namespace demo {

void PlayConference(confhost::ComMgr& comMgr);

} // namespace demo
