// The component-ready text that the host sends with
// CONF_MSG_ON_COMPONENT_LOAD: nine comma-separated decimal numbers, built
// here from named fields. The defaults are a plain conference: mixing
// method 1, the microphone allowed, four open microphones, audio started at
// once, 20 ms frames at 16 kHz of codec 8, no saving mode, opening does not
// clear the mute.
#pragma once
#include <string>

namespace confhost {

class ReadyText {
public:
    ReadyText& MixMethod(int n) { return Field(MIX_METHOD, n); }
    ReadyText& MicStatus(int n) { return Field(MIC_STATUS, n); } // non-zero: the microphone is allowed
    ReadyText& MaxOpenMics(int n) { return Field(MAX_OPEN_MICS, n); }
    ReadyText& ConfType(int n) { return Field(CONF_TYPE, n); } // 0: conference audio starts at once
    ReadyText& FrameLen(int n) { return Field(FRAME_LEN, n); }
    ReadyText& SampleRate(int n) { return Field(SAMPLE_RATE, n); } // kHz
    ReadyText& Codec(int n) { return Field(CODEC, n); }
    ReadyText& SavingMode(int n) { return Field(SAVING_MODE, n); }
    ReadyText& OpenClearsMute(int n) { return Field(OPEN_CLEARS_MUTE, n); }

    // "1,1,4,0,20,16,8,0,0" for the defaults.
    std::string Text() const;
    operator std::string() const { return Text(); }

private:
    // The fields in the order of the text.
    enum Position { MIX_METHOD, MIC_STATUS, MAX_OPEN_MICS, CONF_TYPE, FRAME_LEN, SAMPLE_RATE, CODEC, SAVING_MODE,
                    OPEN_CLEARS_MUTE, FIELD_COUNT };
    ReadyText& Field(Position position, int nValue)
    {
        m_nFields[position] = nValue;
        return *this;
    }

    int m_nFields[FIELD_COUNT] = {1, 1, 4, 0, 20, 16, 8, 0, 0};
};

} // namespace confhost
