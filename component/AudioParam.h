// The audio parameters handed to the SDK's vako_conf_audio_setparam: 952
// bytes whose layout the SDK fixes. Texts are NUL-terminated UTF-8 in
// zero-filled fields.
#pragma once
#include <cstddef>
#include <cstdint>

// Lays out one flat record that CAudioCtrl::BeginAudioWiz clears, fills, passes by address to
// SetAudioParam and clears again. It holds only integers and char arrays, so clearing it bytewise
// is valid; a member with a constructor would break that.
struct AudioParam {
    int32_t mix_method;
    int32_t frame_len;
    int32_t sample_rate; // Hz
    int32_t codec_name;
    int32_t EC;
    int32_t AGC;
    int32_t NR;
    int32_t SampleTrace;
    int32_t LogLevel;
    int32_t LogSize;
    // Ten 4-byte integers end at byte 40, and each text adds 260: 300, 560, 820. The terminator
    // takes one byte, leaving 259 for UTF-8.
    char DllPath[260];
    char LogPath[260];
    char szAppPath[260];
    uint32_t speak_interval; // seconds
    char szHostParam[128];
};
// An added, resized or reordered field stops the build here instead of shifting what the SDK
// reads; the end is 824 + 128 = 952.
static_assert(offsetof(AudioParam, mix_method) == 0, "mix_method at 0");
static_assert(offsetof(AudioParam, frame_len) == 4, "frame_len at 4");
static_assert(offsetof(AudioParam, sample_rate) == 8, "sample_rate at 8");
static_assert(offsetof(AudioParam, codec_name) == 12, "codec_name at 12");
static_assert(offsetof(AudioParam, EC) == 16, "EC at 16");
static_assert(offsetof(AudioParam, AGC) == 20, "AGC at 20");
static_assert(offsetof(AudioParam, NR) == 24, "NR at 24");
static_assert(offsetof(AudioParam, SampleTrace) == 28, "SampleTrace at 28");
static_assert(offsetof(AudioParam, LogLevel) == 32, "LogLevel at 32");
static_assert(offsetof(AudioParam, LogSize) == 36, "LogSize at 36");
static_assert(offsetof(AudioParam, DllPath) == 40, "DllPath at 40");
static_assert(offsetof(AudioParam, LogPath) == 300, "LogPath at 300");
static_assert(offsetof(AudioParam, szAppPath) == 560, "szAppPath at 560");
static_assert(offsetof(AudioParam, speak_interval) == 820, "speak_interval at 820");
static_assert(offsetof(AudioParam, szHostParam) == 824, "szHostParam at 824");
static_assert(sizeof(AudioParam) == 952, "AudioParam is 952 bytes");
