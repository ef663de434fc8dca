// The conferences as the steps so far have left them, worked out from the
// steps and their scripted SDK results alone (never from what the
// controller did): which conference is active, and which ones have a
// status record. The generator aims most events at the active conference.
#pragma once
#include "LongRunSteps.h"

#include <cstdint>
#include <set>

namespace longrun {

class ConferenceModel {
public:
    uint32_t Active() const { return m_nActive; }
    // After the step has run.
    void Apply(const Step& step);

private:
    void Name(uint32_t confHandle, const Step& step);

    uint32_t m_nActive = 0;
    std::set<uint32_t> m_setKnown;
};

// True when the host order switches, names or switches off a conference,
// reconnects or stops the audio: the orders after which a pending opening
// may belong to a conference that is no longer the one it was asked in.
bool ChangesConference(const HostOrder& order);

} // namespace longrun
