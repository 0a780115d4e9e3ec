// The built sound files: the songs reach their loop ends and their bodies have
// the lengths they were composed for; every effect decodes in the right format
// at the loudness of its role.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sound/midi_file.h"
#include "platform/sound/sound_bank.h"
#include "platform/sound/wave_file.h"
#include "tools/sounds/mix_levels.h"
#include "tools/sounds/sound_measure.h"

namespace {

std::vector<uint8_t> Asset(const std::string& name) {
    const char* assets = std::getenv("TESSERAM_ASSETS");
    EXPECT_NE(assets, nullptr);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile((std::string(assets) + "/" + name).c_str(), 1u << 24, bytes)) << name;
    return bytes;
}

}  // namespace

TEST(SoundFiles, SongsFitTheirLoopPointsAndMeetTheirSeamOnTime) {
    struct Case {
        const char* file;
        SongPoints points;
        uint32_t barTicks;  // a bar as written: 4/4 at 768 ticks a quarter, or felt bars at half tempo
        uint32_t bars;      // bars in the loop body
        uint32_t slowing;   // ticks the last bar gains by its ritardando
    };
    // The body runs up to the loop end: the last bar's ritardando takes in
    // what would otherwise be a rest before the downbeat.
    const Case cases[] = {{"music0.mid", SongSettings[0], 3072, 30, 40},
                          {"music1.mid", SongSettings[1], 1536, 16, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MidiFile file;
        std::string error;
        ASSERT_TRUE(ParseMidiFile(Asset(c.file), file, error)) << error;
        ASSERT_EQ(file.division, 768);
        // Long enough for the loop end, and the body is whole bars with the slowing.
        EXPECT_GE(file.lengthTicks, c.points.loopEnd);
        EXPECT_EQ(c.points.loopStart + c.bars * c.barTicks + c.slowing, c.points.loopEnd);
        // Instruments and tempo are set at tick 0; the music starts after the
        // start point; the body opens with a note; every note ends.
        bool programAtZero = false, noteAtLoopStart = false;
        uint32_t tempo = 0;
        uint32_t firstNote = UINT32_MAX, lastBeforeLoop = 0, lastBeforeEnd = 0;
        int sounding = 0;
        for (const MidiEvent& e : file.events) {
            if ((e.status & 0xF0) == 0xC0 && e.tick == 0) programAtZero = true;
            if (e.status == TempoStatus) {
                EXPECT_EQ(e.tick, 0u);
                tempo = e.tempo;
            }
            bool on = (e.status & 0xF0) == 0x90, off = (e.status & 0xF0) == 0x80;
            if (on) firstNote = std::min(firstNote, e.tick);
            if (on && e.tick == c.points.loopStart) noteAtLoopStart = true;
            if (on && e.tick < c.points.loopStart) lastBeforeLoop = std::max(lastBeforeLoop, e.tick);
            if (on && e.tick < c.points.loopEnd) lastBeforeEnd = std::max(lastBeforeEnd, e.tick);
            if (on) sounding += 1;
            if (off) sounding -= 1;
        }
        EXPECT_TRUE(programAtZero);
        ASSERT_GT(tempo, 0u);
        EXPECT_TRUE(noteAtLoopStart);
        EXPECT_GE(firstNote, c.points.start);
        EXPECT_EQ(sounding, 0);
        // The seam: the last note before the downbeat comes as long before it
        // at every loop end as it did when the song first reached bar 1, by ear
        // (within 10 ms), so no pass hesitates before its downbeat.
        auto ms = [&](uint32_t ticks) { return ticks * double(tempo) / 768.0 / 1000.0; };
        double intro = ms(c.points.loopStart - lastBeforeLoop);
        double seam = ms(c.points.loopEnd - lastBeforeEnd);
        EXPECT_NEAR(seam, intro, 10.0);
    }
}

TEST(SoundFiles, SongsPlayAtTheirLoudnessAndTheWorstOverlapDoesNotClip) {
    SoundSegment* segments[SoundCount] = {};
    const char* assets = std::getenv("TESSERAM_ASSETS");
    ASSERT_NE(assets, nullptr);
    for (int n : {SoundTitleSong, SoundPlaySong, SoundFill, SoundSolved}) {
        std::string path = std::string(assets) + "/" + SoundFileNames[n];
        ASSERT_EQ(LoadSoundSegment(n, path.c_str(), segments[n]), LoadOk) << path;
    }
    std::string error;
    double loudness[2] = {};
    for (int song : {SoundTitleSong, SoundPlaySong}) {
        SoundMeasure pass;
        ASSERT_TRUE(MeasureSongPass(segments[song]->song, pass, error)) << error;
        EXPECT_NEAR(pass.loudness, SongLoudness, SongLoudnessTolerance) << "song " << song;
        loudness[song] = pass.loudness;
    }
    EXPECT_LE(std::fabs(loudness[0] - loudness[1]), SongLoudnessSpread);
    // The play song under drags of fills, each ended by the fanfare: nothing
    // reaches the clamp.
    SoundMeasure overlap;
    ASSERT_TRUE(MeasureWorstOverlap(segments[SoundPlaySong]->song, segments[SoundFill]->wave,
                                    segments[SoundSolved]->wave, overlap, error))
        << error;
    EXPECT_LT(overlap.peak, 1.0f);
    for (SoundSegment* s : segments) delete s;
}

TEST(SoundFiles, EffectsAre16Bit44kAtTheLoudnessOfTheirRoleInTheMix) {
    for (const EffectLevel& level : EffectLevels) {
        char name[16];
        std::snprintf(name, sizeof name, "wave%02d.wav", level.sound);
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes = Asset(name);
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(bytes[34] | (bytes[35] << 8), 16);  // bits per sample of the canonical header
        WaveSound wave;
        std::string error;
        ASSERT_TRUE(ParseWaveFile(bytes, wave, error)) << error;
        float peak = 0;
        for (float s : wave.samples) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(Decibels(peak), MaxEffectPeak);
        // Played alone through the mixer: the role's loudness, never far over the song.
        SoundMeasure inMix;
        ASSERT_TRUE(MeasureEffect(wave, inMix, error)) << error;
        EXPECT_NEAR(inMix.loudness, SongLoudness + level.relative, EffectLevelTolerance);
        EXPECT_LE(inMix.loudness, SongLoudness + MaxEffectAboveSong);
        double seconds = double(wave.frameCount) / MixRate;
        if (level.sound == SoundSolved || level.sound == SoundFailed) {
            EXPECT_GE(seconds, 1.0);
            EXPECT_LE(seconds, 2.0);
        } else {
            EXPECT_LE(seconds, 0.5);
        }
    }
}
