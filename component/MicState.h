// The local microphone state, numbered like the SDK's device statuses.
#pragma once

const int MIC_STATE_OPEN = 0;
const int MIC_STATE_CLOSED = 1;
const int MIC_STATE_NO_DEVICE = 3;
