// The mixing function offline, with the real synthesizer and soundfont: where
// notes sound, how effects and songs combine, and what stopping silences.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/sound/mixer.h"
#include "tests/sound/sound_test_support.h"

namespace {

struct MixerDeleter {
    void operator()(Mixer* m) const { DestroyMixer(m); }
};
using MixerPtr = std::unique_ptr<Mixer, MixerDeleter>;

MixerPtr NewMixer() {
    std::string error;
    MixerPtr mixer(CreateMixer(TestSoundfont, error));
    EXPECT_NE(mixer, nullptr) << error;
    return mixer;
}

// A song at 768 ticks to a quarter note, tempo 120 (one tick is 0.5/768 s):
// a piano note at each tick of notes, held for holdTicks. The file ends at endTick.
Song MakeSong(std::vector<uint32_t> notes, uint32_t holdTicks, SongPoints points, uint32_t endTick,
              uint8_t program = 0) {
    TrackWriter track;
    track.Tempo(0, 500000).Event(0, {0xC0, program});
    for (uint32_t tick : notes) track.Note(tick, holdTicks, 0, 72);
    MidiFile file;
    std::string error;
    EXPECT_TRUE(ParseMidiFile(MidiBytes(0, 768, {track.End(endTick)}), file, error)) << error;
    Song song;
    EXPECT_TRUE(BuildSong(file, points, MixRate, song, error)) << error;
    return song;
}

// Renders frames of output in blocks of blockFrames.
std::vector<float> Render(Mixer& mixer, int frames, int blockFrames = 512) {
    std::vector<float> out(frames * 2, 0.0f);
    for (int at = 0; at < frames; at += blockFrames) {
        MixBlock(mixer, out.data() + at * 2, std::min(blockFrames, frames - at));
    }
    return out;
}

// The first frame at or after from whose level exceeds a whisper, or -1.
int64_t Onset(const std::vector<float>& out, int64_t from = 0, float threshold = 1e-4f) {
    for (int64_t f = from; f < int64_t(out.size() / 2); ++f) {
        if (std::fabs(out[f * 2]) > threshold || std::fabs(out[f * 2 + 1]) > threshold) return f;
    }
    return -1;
}

float Peak(const std::vector<float>& out, int64_t from, int64_t to) {
    float peak = 0;
    for (int64_t i = from * 2; i < to * 2; ++i) peak = std::max(peak, std::fabs(out[i]));
    return peak;
}

WaveSound Tone(int frames, float level) {
    WaveSound wave;
    wave.frameCount = frames;
    for (int i = 0; i < frames; ++i) {
        float v = level * std::sin(i * 0.05f);
        wave.samples.push_back(v);
        wave.samples.push_back(v);
    }
    return wave;
}

}  // namespace

TEST(Mixer, RefusesAMissingSoundfont) {
    std::string error;
    EXPECT_EQ(CreateMixer("/nonexistent/none.sf2", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(Mixer, SongSoundsItsFirstNoteWhereTheFileSaysWithTheProgramInForce) {
    MixerPtr mixer = NewMixer();
    // Start at 1500; the first note at 1536 is 36 ticks = 1033.6 frames later.
    Song song = MakeSong({1536}, 768, {1500, 2000, 6000}, 6000, 12);
    RequestSong(*mixer, song);
    std::vector<float> out = Render(*mixer, 8000);
    int64_t onset = Onset(out, 0, 1e-5f);
    EXPECT_GE(onset, 1033);
    EXPECT_LE(onset, 1034 + 64);  // at most one synthesizer block late
    // The program change at tick 0, before the start point, is in force.
    int sfont = 0, bank = 0, preset = 0;
    fluid_synth_get_program(mixer->synth, 0, &sfont, &bank, &preset);
    EXPECT_EQ(preset, 12);
}

TEST(Mixer, LoopPassesSoundAtEqualSpacingOverManyPasses) {
    MixerPtr mixer = NewMixer();
    // A loop of 3000 ticks (1.95 s) with a
    // short note at its start; 30 passes in blocks of 1000 frames.
    Song song = MakeSong({2000}, 100, {1500, 2000, 5000}, 5000);
    const int64_t loopLength = song.loopEndSample - song.loopStartSample;
    RequestSong(*mixer, song);
    std::vector<float> out = Render(*mixer, int(30 * loopLength + 10000), 1000);
    const int64_t firstExpected = song.loopStartSample - song.startSample;
    int64_t from = 0;
    for (int pass = 0; pass < 30; ++pass) {
        int64_t expected = firstExpected + pass * loopLength;
        int64_t onset = Onset(out, from, 1e-3f);
        ASSERT_GE(onset, expected - 1) << "pass " << pass;
        ASSERT_LE(onset, expected + 64 + 64) << "pass " << pass;  // block lag plus the attack
        from = expected + loopLength * 3 / 4;                     // past this note's tail
        // The note has died away before the next pass, so each onset stands alone.
        ASSERT_LT(Peak(out, from, std::min<int64_t>(from + 100, expected + loopLength - 1)), 1e-3f) << pass;
    }
}

TEST(Mixer, EffectMixesOverTheSongAtTheMasterGain) {
    MixerPtr plain = NewMixer();
    MixerPtr withEffect = NewMixer();
    Song song = MakeSong({1500, 2300}, 600, {1500, 2000, 6000}, 6000);
    WaveSound effect = Tone(3000, 0.5f);
    RequestSong(*plain, song);
    RequestSong(*withEffect, song);
    RequestEffect(*withEffect, effect);
    std::vector<float> a = Render(*plain, 4096);
    std::vector<float> b = Render(*withEffect, 4096);
    ASSERT_GT(Peak(a, 0, 3000), 0.01f);  // the song really sounds
    for (int i = 0; i < 4096 * 2; ++i) {
        float wave = i < 3000 * 2 ? effect.samples[i] : 0.0f;
        ASSERT_NEAR(b[i] - a[i], wave * MasterGain, 1e-5f) << "sample " << i;
    }
}

TEST(Mixer, EffectsAddUpAndTheOneClampHoldsTheSum) {
    MixerPtr mixer = NewMixer();
    WaveSound loud = Tone(2000, 1.0f);
    WaveSound soft = Tone(2000, 0.25f);
    RequestEffect(*mixer, soft);
    RequestEffect(*mixer, soft);
    std::vector<float> out = Render(*mixer, 1000);
    EXPECT_NEAR(out[40], 2 * soft.samples[40] * MasterGain, 1e-6f);
    for (int i = 0; i < 4; ++i) RequestEffect(*mixer, loud);
    out = Render(*mixer, 1000);
    EXPECT_FLOAT_EQ(Peak(out, 0, 1000), 1.0f);
}

TEST(Mixer, StartingASongSilencesTheOtherAtOnce) {
    MixerPtr mixer = NewMixer();
    Song held = MakeSong({1500}, 20000, {1500, 2000, 30000}, 30000);
    Song late = MakeSong({4000}, 768, {1500, 2000, 30000}, 30000);  // first note 2500 ticks in
    RequestSong(*mixer, held);
    std::vector<float> before = Render(*mixer, 5000, 300);
    ASSERT_GT(Peak(before, 4000, 5000), 0.01f);
    RequestSong(*mixer, late);
    std::vector<float> after = Render(*mixer, 20000, 300);
    // Until the new song's first note (71777 frames in) nothing of the old
    // song is heard: from the very first frame only a trace of its reverb,
    // below -60 dBFS, is left.
    EXPECT_LT(Peak(after, 0, 20000), 1e-3f);
}

TEST(Mixer, StopAllSilencesTheNextBlock) {
    MixerPtr mixer = NewMixer();
    Song song = MakeSong({1500}, 20000, {1500, 2000, 30000}, 30000);
    WaveSound effect = Tone(40000, 0.5f);
    RequestSong(*mixer, song);
    RequestEffect(*mixer, effect);
    ASSERT_GT(Peak(Render(*mixer, 4096), 2048, 4096), 0.01f);
    RequestStopAll(*mixer);
    EXPECT_EQ(Peak(Render(*mixer, 512, 512), 0, 512), 0.0f);
    // A song asked for after the stop plays again.
    RequestSong(*mixer, song);
    EXPECT_GT(Peak(Render(*mixer, 4096), 0, 4096), 0.01f);
}

TEST(Mixer, SameSongRestartsFromItsStartPointWithoutCuttingAnEffect) {
    MixerPtr mixer = NewMixer();
    // The first note 1033.6 frames after the start point, one block late at most.
    Song song = MakeSong({1536}, 300, {1500, 2000, 30000}, 30000, 12);
    RequestSong(*mixer, song);
    Render(*mixer, 30000);
    // An effect is sounding when the song is asked for again.
    WaveSound effect = Tone(20000, 0.5f);
    RequestEffect(*mixer, effect);
    Render(*mixer, 1024, 1024);
    RequestSong(*mixer, song);
    std::vector<float> out = Render(*mixer, 4000, 1000);
    // Before the song's first note, the output is the effect alone, going on
    // from where it was (give or take the first note's last trace of reverb);
    // then the note comes exactly as at the first start.
    for (int f = 0; f < 1000; ++f) {
        ASSERT_NEAR(out[f * 2], effect.samples[(1024 + f) * 2] * MasterGain, 1e-4f) << f;
    }
    std::vector<float> songOnly(out.size());
    for (size_t i = 0; i < out.size(); ++i) songOnly[i] = out[i] - effect.samples[1024 * 2 + i] * MasterGain;
    int64_t onset = Onset(songOnly, 0, 2e-4f);
    EXPECT_GE(onset, 1033);
    EXPECT_LE(onset, 1034 + 64);
}
