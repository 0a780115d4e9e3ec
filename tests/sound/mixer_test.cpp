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

// Checks that out, from frame at on, is plain faded out over exactly
// RampFrames: frame i of the ramp keeps (RampFrames - i) / RampFrames of it,
// so no step is larger than plain's own steps there plus 1/RampFrames of its
// level; returns the largest step.
float ExpectRamp(const std::vector<float>& out, const std::vector<float>& plain, int64_t at) {
    float largestStep = 0, plainStep = 0;
    for (int64_t f = at; f < at + RampFrames; ++f) {
        float gain = float(at + RampFrames - f) / RampFrames;
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(out[f * 2 + c], plain[f * 2 + c] * gain, 1e-6f) << "frame " << f - at << " of the ramp";
            largestStep = std::max(largestStep, std::fabs(out[f * 2 + c] - out[(f - 1) * 2 + c]));
            plainStep = std::max(plainStep, std::fabs(plain[f * 2 + c] - plain[(f - 1) * 2 + c]));
        }
    }
    float level = Peak(plain, at, at + RampFrames);
    EXPECT_LE(largestStep, plainStep + level / RampFrames + 1e-6f);
    // Into the silence after the ramp the step is 1/RampFrames of the level, no more.
    for (int c = 0; c < 2; ++c) EXPECT_LE(std::fabs(out[(at + RampFrames - 1) * 2 + c]), level / RampFrames + 1e-6f);
    return largestStep;
}

// Renders frames in blocks of uneven sizes, so ramps start and end anywhere in a block.
std::vector<float> RenderUneven(Mixer& mixer, int frames) {
    std::vector<float> out(frames * 2, 0.0f);
    const int sizes[] = {100, 333, 7, 512, 64};
    for (int at = 0, i = 0; at < frames; ++i) {
        int count = std::min(sizes[i % 5], frames - at);
        MixBlock(mixer, out.data() + at * 2, count);
        at += count;
    }
    return out;
}

TEST(Mixer, StopFadesTheSongAndEveryEffectOutOverTheRampThenLeavesSilence) {
    MixerPtr plain = NewMixer();
    MixerPtr stopped = NewMixer();
    Song song = MakeSong({1500}, 20000, {1500, 2000, 30000}, 30000);
    WaveSound effect = Tone(40000, 0.5f);
    for (Mixer* m : {plain.get(), stopped.get()}) {
        RequestSong(*m, song);
        RequestEffect(*m, effect);
        RequestEffect(*m, effect);
        Render(*m, 4095);
    }
    // The last frame before the stop, then the stop, taken at the start of the next block.
    std::vector<float> last = Render(*plain, 1, 1);
    Render(*stopped, 1, 1);
    RequestStopAll(*stopped);
    std::vector<float> expected = Render(*plain, 4096);
    std::vector<float> out = RenderUneven(*stopped, 4096);
    out.insert(out.begin(), last.begin(), last.end());
    expected.insert(expected.begin(), last.begin(), last.end());
    float level = Peak(expected, 1, 1 + RampFrames);
    ASSERT_GT(level, 0.2f);  // a loud song and effects to stop
    float step = ExpectRamp(out, expected, 1);
    EXPECT_LT(step, level / 8);  // a hard stop here would step by up to the whole level
    EXPECT_EQ(Peak(out, 1 + RampFrames, 4097), 0.0f);
    // A song asked for after the stop plays again, at once.
    RequestSong(*stopped, song);
    EXPECT_GT(Peak(Render(*stopped, 4096), 0, 4096), 0.01f);
}

TEST(Mixer, SongChangeFadesTheOldSongOutAndStartsTheNewOneRightAfter) {
    MixerPtr plain = NewMixer();
    MixerPtr changed = NewMixer();
    Song held = MakeSong({1500}, 20000, {1500, 2000, 30000}, 30000);
    // The new song's first note is 36 ticks (1033.6 frames) after its start point.
    Song next = MakeSong({1536}, 768, {1500, 2000, 30000}, 30000);
    for (Mixer* m : {plain.get(), changed.get()}) {
        RequestSong(*m, held);
        Render(*m, 5000, 300);
    }
    std::vector<float> last = Render(*plain, 1, 1);
    Render(*changed, 1, 1);
    RequestSong(*changed, next);
    std::vector<float> expected = Render(*plain, 4000);
    std::vector<float> out = RenderUneven(*changed, 4000);
    out.insert(out.begin(), last.begin(), last.end());
    expected.insert(expected.begin(), last.begin(), last.end());
    ASSERT_GT(Peak(expected, 1, 1 + RampFrames), 0.05f);
    ExpectRamp(out, expected, 1);
    // Nothing of the old song after the ramp (at most a trace of its reverb,
    // under -60 dBFS), then the new song's first note on time from the ramp's end.
    int64_t onset = Onset(out, 1 + RampFrames, 1e-3f);
    EXPECT_GE(onset, 1 + RampFrames + 1033);
    EXPECT_LE(onset, 1 + RampFrames + 1034 + 64 + 64);
}

TEST(Mixer, AnotherSongAskedForDuringTheFadeReplacesTheOneWaitingAndStopCancelsIt) {
    MixerPtr mixer = NewMixer();
    Song held = MakeSong({1500}, 20000, {1500, 2000, 30000}, 30000);
    Song early = MakeSong({1500}, 768, {1500, 2000, 30000}, 30000, 12);
    Song late = MakeSong({1536}, 768, {1500, 2000, 30000}, 30000, 40);
    RequestSong(*mixer, held);
    Render(*mixer, 4096);
    RequestSong(*mixer, early);
    Render(*mixer, 100, 100);  // the fade is under way
    RequestSong(*mixer, late);
    std::vector<float> out = Render(*mixer, 3000, 100);
    int sfont = 0, bank = 0, preset = 0;
    fluid_synth_get_program(mixer->synth, 0, &sfont, &bank, &preset);
    EXPECT_EQ(preset, 40);  // the late song, started where the one fade ended
    EXPECT_LT(Peak(out, RampFrames - 100 + 64, RampFrames - 100 + 1033), 1e-3f);
    // A stop during a fade: the waiting song never starts.
    RequestSong(*mixer, held);
    Render(*mixer, 100, 100);
    RequestStopAll(*mixer);
    EXPECT_EQ(Peak(Render(*mixer, 20000, 100), RampFrames, 20000), 0.0f);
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
    // then, after the old song's fade-out, the note comes as at the first start.
    for (int f = 0; f < 1000; ++f) {
        float trace = f < RampFrames ? 5e-3f : 1e-4f;  // the old reverb trace fades out with the old song
        ASSERT_NEAR(out[f * 2], effect.samples[(1024 + f) * 2] * MasterGain, trace) << f;
    }
    std::vector<float> songOnly(out.size());
    for (size_t i = 0; i < out.size(); ++i) songOnly[i] = out[i] - effect.samples[1024 * 2 + i] * MasterGain;
    int64_t onset = Onset(songOnly, RampFrames, 2e-4f);
    EXPECT_GE(onset, RampFrames + 1033);
    EXPECT_LE(onset, RampFrames + 1034 + 64);
}

// The player's volumes: the song at volume 0 is silent at the output while an
// effect at full volume sounds exactly as without volumes, and a volume in
// between scales each part alone.
TEST(Mixer, VolumesScaleTheSongAndTheEffectsApartAndFullVolumeIsUnchanged) {
    Song song = MakeSong({1500, 2300}, 600, {1500, 2000, 6000}, 6000);
    WaveSound effect = Tone(3000, 0.5f);
    struct Case {
        float song, effects;
    };
    const Case cases[] = {{0.0f, 1.0f}, {1.0f, 0.0f}, {0.25f, 0.64f}, {0.0f, 0.0f}};
    MixerPtr songOnly = NewMixer();
    RequestSong(*songOnly, song);
    const std::vector<float> songAlone = Render(*songOnly, 4096);
    ASSERT_GT(Peak(songAlone, 0, 3000), 0.01f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "song " << c.song << ", effects " << c.effects);
        MixerPtr mixer = NewMixer();
        SetMixerVolumes(*mixer, c.song, c.effects);
        RequestSong(*mixer, song);
        RequestEffect(*mixer, effect);
        const std::vector<float> out = Render(*mixer, 4096);
        for (int i = 0; i < 4096 * 2; ++i) {
            const float wave = i < 3000 * 2 ? effect.samples[i] : 0.0f;
            ASSERT_NEAR(out[i], songAlone[i] * c.song + wave * MasterGain * c.effects, 1e-5f) << "sample " << i;
        }
    }
}
