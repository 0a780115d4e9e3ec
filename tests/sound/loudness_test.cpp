// The loudness meter against reference signals whose BS.1770 loudness is
// known: tones at set levels, mono and stereo, both gates, short sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/sounds/loudness.h"

namespace {

// seconds of a sine of frequency hz and peak level dBFS, on every channel.
std::vector<float> Sine(int rate, int channels, double hz, double dBFS, double seconds) {
    const double amplitude = std::pow(10.0, dBFS / 20.0);
    std::vector<float> out;
    for (int64_t f = 0; f < std::llround(seconds * rate); ++f) {
        float v = static_cast<float>(amplitude * std::sin(2 * 3.14159265358979323846 * hz * f / rate));
        for (int c = 0; c < channels; ++c) out.push_back(v);
    }
    return out;
}

void Feed(LoudnessMeter& meter, const std::vector<float>& samples) {
    FeedLoudness(meter, samples.data(), static_cast<int64_t>(samples.size()) / meter.channels);
}

}  // namespace

TEST(Loudness, ReferenceTonesReadTheirKnownLoudness) {
    struct Case {
        int rate, channels;
        double hz, dBFS, lufs;
    };
    const Case cases[] = {
        {44100, 1, 1000, -20.0, -23.0},  // the reference: 1 kHz at -20 dBFS, mono
        {48000, 1, 1000, -20.0, -23.0},
        {44100, 2, 1000, -23.0, -23.0},  // both channels count: -23 dBFS on each reads -23
        {44100, 1, 1000, -10.0, -13.0},
        {44100, 2, 1000, -40.0, -40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.hz << " Hz tone at "
                                        << c.dBFS);
        LoudnessMeter meter = NewLoudnessMeter(c.rate, c.channels);
        Feed(meter, Sine(c.rate, c.channels, c.hz, c.dBFS, 5.0));
        EXPECT_NEAR(IntegratedLoudness(meter), c.lufs, 0.1);
        EXPECT_NEAR(MaxMomentaryLoudness(meter), c.lufs, 0.1);
    }
}

TEST(Loudness, GatesLeaveOutSilenceAndQuietStretches) {
    // 60 s at -20 dBFS between 10 s of silence and 10 s at -36 dBFS (more than
    // 10 LU under): both gates drop them, so the tone's loudness remains.
    LoudnessMeter meter = NewLoudnessMeter(44100, 1);
    Feed(meter, std::vector<float>(10 * 44100, 0.0f));
    Feed(meter, Sine(44100, 1, 1000, -20.0, 60.0));
    Feed(meter, Sine(44100, 1, 1000, -36.0, 10.0));
    EXPECT_NEAR(IntegratedLoudness(meter), -23.0, 0.1);
    // A stretch only 6 dB quieter is kept and pulls the level down.
    LoudnessMeter kept = NewLoudnessMeter(44100, 1);
    Feed(kept, Sine(44100, 1, 1000, -20.0, 10.0));
    Feed(kept, Sine(44100, 1, 1000, -26.0, 10.0));
    EXPECT_NEAR(IntegratedLoudness(kept), -23.0 + 10 * std::log10((1 + 0.25) / 2), 0.1);
}

TEST(Loudness, ShortSoundsAndSilence) {
    // 100 ms of tone is a quarter of one 400 ms window: 6 dB under the tone.
    LoudnessMeter meter = NewLoudnessMeter(44100, 1);
    Feed(meter, Sine(44100, 1, 1000, -20.0, 0.1));
    EXPECT_NEAR(MaxMomentaryLoudness(meter), -23.0 - 6.02, 0.1);
    EXPECT_TRUE(std::isinf(IntegratedLoudness(meter)));  // no whole block
    LoudnessMeter silent = NewLoudnessMeter(44100, 2);
    Feed(silent, std::vector<float>(2 * 44100 * 2, 0.0f));
    EXPECT_TRUE(std::isinf(IntegratedLoudness(silent)));
    EXPECT_TRUE(std::isinf(MaxMomentaryLoudness(silent)));
}
