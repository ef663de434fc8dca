// A participant's microphone status as the conference manager is told it
// (command 6144); it lives only during the send.
#pragma once
#include <cstddef>
#include <cstdint>

// Statuses for the user interface.
const uint32_t UI_MIC_STATUS_NONE = 0; // no microphone
const uint32_t UI_MIC_STATUS_CLOSED = 1;
const uint32_t UI_MIC_STATUS_OPENED = 2; // open, muted or not

struct UserAudioStatus {
    uint32_t nUserID;
    uint32_t nStatus;
};
static_assert(offsetof(UserAudioStatus, nUserID) == 0, "nUserID at 0");
static_assert(offsetof(UserAudioStatus, nStatus) == 4, "nStatus at 4");
static_assert(sizeof(UserAudioStatus) == 8, "UserAudioStatus is 8 bytes");
