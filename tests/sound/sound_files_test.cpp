// The built sound files: the songs reach their loop ends and their bodies have
// the lengths they were composed for; every effect decodes in the right format
// at the loudness of its role.
#include <gtest/gtest.h>

#include <cmath>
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

TEST(SoundFiles, SongsFitTheirLoopPoints) {
    struct Case {
        const char* file;
        SongPoints points;
        uint32_t bars;  // 4/4 bars of 3072 ticks in the loop body
        uint32_t rest;  // ticks of rest after them
    };
    const Case cases[] = {{"music0.mid", SongSettings[0], 30, 40}, {"music1.mid", SongSettings[1], 8, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MidiFile file;
        std::string error;
        ASSERT_TRUE(ParseMidiFile(Asset(c.file), file, error)) << error;
        ASSERT_EQ(file.division, 768);
        // Long enough for the loop end, and the body is whole bars plus the rest.
        EXPECT_GE(file.lengthTicks, c.points.loopEnd);
        const uint32_t bodyEnd = c.points.loopStart + c.bars * 3072;
        EXPECT_EQ(bodyEnd + c.rest, c.points.loopEnd);
        // Instruments and tempo are set at tick 0; the music starts after the
        // start point; the body opens with a note; nothing sounds in the rest.
        bool programAtZero = false, tempoAtZero = false, noteAtLoopStart = false;
        uint32_t firstNote = UINT32_MAX;
        int sounding = 0;
        for (const MidiEvent& e : file.events) {
            if ((e.status & 0xF0) == 0xC0 && e.tick == 0) programAtZero = true;
            if (e.status == TempoStatus && e.tick == 0) tempoAtZero = true;
            if (e.status == TempoStatus) {
                EXPECT_EQ(e.tick, 0u);
            }
            bool on = (e.status & 0xF0) == 0x90, off = (e.status & 0xF0) == 0x80;
            if (on) firstNote = std::min(firstNote, e.tick);
            if (on && e.tick == c.points.loopStart) noteAtLoopStart = true;
            if (on && e.tick >= c.points.loopStart) {
                EXPECT_LT(e.tick, bodyEnd);
            }
            if (e.tick >= bodyEnd && e.tick < c.points.loopEnd) {
                EXPECT_FALSE(on) << e.tick;
            }
            if (on) sounding += 1;
            if (off) sounding -= 1;
        }
        EXPECT_TRUE(programAtZero);
        EXPECT_TRUE(tempoAtZero);
        EXPECT_TRUE(noteAtLoopStart);
        EXPECT_GE(firstNote, c.points.start);
        EXPECT_EQ(sounding, 0);
    }
}

TEST(SoundFiles, EffectsAre16Bit44kAtTheLoudnessOfTheirRoleInTheMix) {
    for (const EffectLevel& level : EffectLevels) {
        std::string name = "wave0" + std::to_string(level.sound) + ".wav";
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
