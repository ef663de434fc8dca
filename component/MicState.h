// The local microphone state, numbered like the SDK's device statuses, and
// the SDK's device statuses themselves.
#pragma once

const int MIC_STATE_OPEN = 0;
const int MIC_STATE_CLOSED = 1;
const int MIC_STATE_NO_DEVICE = 3;

const int AUDIO_DEVICE_STATUS_OPENED = 0;
const int AUDIO_DEVICE_STATUS_CLOSED = 1;
const int AUDIO_DEVICE_STATUS_MUTED = 2;
const int AUDIO_DEVICE_STATUS_NONE = 3;
