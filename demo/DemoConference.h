// A conference played against the simulated SDK: the host names a
// conference, sends the ready text and a start request; the SDK reports the
// microphone maximum and a successful open; the meeting is muted and
// unmuted; another participant closes and opens the microphone, and the SDK
// refuses that opening; the headset microphone is unplugged and plugged
// back; a codec negotiation fails and one succeeds; a private voice chat is
// entered and the peer leaves it; the host changes a volume, mutes and
// unmutes, switches to a sub-conference and back, and switches off. Each
// step prints what the SDK was asked, what the host was told and what the
// other participants were told.
#pragma once
#include "ComponentHarness.h"

namespace demo {

void PlayConference(ComponentHarness& host);

} // namespace demo
