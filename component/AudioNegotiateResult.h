// A codec-negotiation result as the controller tells it to the phone
// component (commands 11017 and 11018); it lives only during the send.
#pragma once
#include <cstddef>
#include <cstdint>

struct AudioNegotiateResult {
    uint32_t nResult; // 0: success
    uint32_t nParam2;
    uint32_t nReason; // the failure reason, 0 when the event carried none
    uint32_t nReserved;
};
static_assert(offsetof(AudioNegotiateResult, nResult) == 0, "nResult at 0");
static_assert(offsetof(AudioNegotiateResult, nParam2) == 4, "nParam2 at 4");
static_assert(offsetof(AudioNegotiateResult, nReason) == 8, "nReason at 8");
static_assert(offsetof(AudioNegotiateResult, nReserved) == 12, "nReserved at 12");
static_assert(sizeof(AudioNegotiateResult) == 16, "AudioNegotiateResult is 16 bytes");
