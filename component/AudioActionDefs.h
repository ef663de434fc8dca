// Codes the audio components of the participants exchange through the SDK:
// remote actions (sent with NotifyAudioCmd, received as event 2707) and the
// types of the data messages (ConfAudioSendData).
#pragma once
#include <cstdint>

// Remote actions.
const uint32_t AUDIO_OPEN_MIC = 1;
const uint32_t AUDIO_CLOSE_MIC = 2;
const uint32_t AUDIO_PRIVATE_CHAT_ENTER = 5;
const uint32_t AUDIO_PRIVATE_CHAT_LEAVE = 6;
const uint32_t AUDIO_TP_OPEN_MIC = 7;
const uint32_t AUDIO_TP_CLOSE_MIC = 8;
const uint32_t AUDIO_TP_OPEN_SPEAKER = 9;
const uint32_t AUDIO_TP_CLOSE_SPEAKER = 10;

// Data messages, each with a 4-byte payload.
const uint8_t AUDIO_DATA_MIC_OVER_MAX = 2; // the maximum number of open microphones
const uint8_t AUDIO_DATA_MIC_STATE = 31;   // the sender's microphone state
