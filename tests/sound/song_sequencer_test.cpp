// The sequencer on a recording output: start-point state, exact loop jumps at
// sample level, released notes and restored state at every pass.
#include <gtest/gtest.h>

#include "platform/sound/song_sequencer.h"
#include "tests/sound/sound_test_support.h"

namespace {

// A song at 96 ticks to a quarter note (music time is eight times finer),
// played with the play song's points: start 1500 (file tick 187.5), loop
// start 2920 (365), loop end 27500 (3437.5). Tempo 120, then 150 from tick 1000.
const SongPoints Points = {1500, 2920, 27500};

std::vector<uint8_t> TestSongBytes() {
    const uint32_t endTick = 3500;
    auto conductor = TrackWriter().Tempo(0, 500000).Tempo(1000, 400000).End(endTick);
    auto music = TrackWriter()
                     .Event(0, {0xC0, 10})              // program, in force at the start
                     .Event(0, {0xE1, 100, 64})         // pitch bend on channel 1
                     .Event(100, {0xB0, 7, 80})         // volume before the start point
                     .Event(300, {0xB0, 7, 50})         // volume after it: the loop's state
                     .Event(2000, {0xB0, 11, 90})       // expression set only inside the body
                     .Note(187, 5, 0, 59)               // music 1496: before the start, never heard
                     .Note(188, 5, 0, 60)               // the first note heard
                     .Note(364, 5, 0, 62)               // just before the loop start: first pass only
                     .Note(365, 10, 0, 64)              // exactly at the loop start
                     .Note(3400, 100, 0, 67)            // still sounding at the loop end
                     .Note(3437, 10, 0, 69)             // music 27496: the last note of every pass
                     .End(endTick);
    return MidiBytes(1, 96, {conductor, music});
}

Song BuildTestSong() {
    MidiFile file;
    std::string error;
    EXPECT_TRUE(ParseMidiFile(TestSongBytes(), file, error)) << error;
    Song song;
    EXPECT_TRUE(BuildSong(file, Points, 44100, song, error)) << error;
    return song;
}

// Frames computed by hand from the tempo map: file tick t lasts 0.5/96 s up to
// tick 1000, 0.4/96 s after it.
constexpr int64_t StartFrame = 43066;       // 187.5 / 192 * 44100 = 43066.4
constexpr int64_t LoopStartFrame = 83836;   // 365 / 192 * 44100 = 83835.9
constexpr int64_t LoopEndFrame = 677578;    // 229687.5 + 2437.5 / 240 * 44100 = 677578.1
constexpr int64_t LoopLength = LoopEndFrame - LoopStartFrame;

std::vector<int64_t> NoteOnFrames(const Recording& r, uint8_t key) {
    std::vector<int64_t> frames;
    for (const auto& s : r.sent) {
        if ((s.message.status & 0xF0) == 0x90 && s.message.data1 == key) frames.push_back(s.frame);
    }
    return frames;
}

bool Contains(const std::vector<MidiMessage>& list, MidiMessage m) {
    for (const MidiMessage& x : list) {
        if (x.status == m.status && x.data1 == m.data1 && x.data2 == m.data2) return true;
    }
    return false;
}

}  // namespace

TEST(SongSequencer, LaysOutPointsExactlyByCrossMultiplying) {
    Song song = BuildTestSong();
    EXPECT_EQ(song.startSample, StartFrame);
    EXPECT_EQ(song.loopStartSample, LoopStartFrame);
    EXPECT_EQ(song.loopEndSample, LoopEndFrame);
    // State in force at the start point, and at the loop start with defaults
    // for what only the body changes.
    EXPECT_TRUE(Contains(song.startState, {0xC0, 10, 0}));
    EXPECT_TRUE(Contains(song.startState, {0xB0, 7, 80}));
    EXPECT_TRUE(Contains(song.startState, {0xE1, 100, 64}));
    EXPECT_TRUE(Contains(song.loopState, {0xB0, 7, 50}));
    EXPECT_TRUE(Contains(song.loopState, {0xB0, 11, 127}));
    EXPECT_FALSE(Contains(song.startState, {0xB0, 11, 127}));
}

TEST(SongSequencer, StartsAtTheStartPointWithItsStateThenTheFirstNote) {
    Song song = BuildTestSong();
    Recording rec;
    SongPlayer player;
    StartSong(player, song, rec.Output());
    // Before any sound: the program and volume in force at the start point.
    ASSERT_FALSE(rec.sent.empty());
    EXPECT_EQ(rec.sent[0].frame, 0);
    PlaySongBlock(player, 1024, rec.Output());
    EXPECT_TRUE(NoteOnFrames(rec, 59).empty());
    // The first note: file tick 188 is frame 43181, 115 frames after the start.
    EXPECT_EQ(NoteOnFrames(rec, 60), std::vector<int64_t>{115});
}

TEST(SongSequencer, LoopsAtExactlyTheLoopEndWithEqualPassesAndNoCutState) {
    Song song = BuildTestSong();
    Recording rec;
    SongPlayer player;
    StartSong(player, song, rec.Output());
    // Blocks of uneven sizes, so the loop end falls anywhere inside a block.
    const int sizes[] = {1024, 333, 1000, 7, 512};
    const int passes = 25;
    for (int i = 0; rec.frames < (LoopStartFrame - StartFrame) + passes * LoopLength + 5000; ++i) {
        PlaySongBlock(player, sizes[i % 5], rec.Output());
    }
    // Every pass starts exactly one loop length after the one before.
    std::vector<int64_t> starts = NoteOnFrames(rec, 64);
    ASSERT_GE(starts.size(), size_t{passes});
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i], LoopStartFrame - StartFrame + int64_t(i) * LoopLength) << "pass " << i;
    }
    EXPECT_EQ(NoteOnFrames(rec, 62).size(), 1u);  // only in the first pass
    EXPECT_EQ(NoteOnFrames(rec, 60).size(), 1u);
    // At the first loop end: the sounding notes are released, the loop-start
    // state comes back, then the body begins, all at the same frame.
    const int64_t jump = LoopEndFrame - StartFrame;
    bool released67 = false, released69 = false, volumeBack = false;
    for (const auto& s : rec.sent) {
        if (s.frame != jump) continue;
        if (s.message.status == 0x80 && s.message.data1 == 67) released67 = true;
        if (s.message.status == 0x80 && s.message.data1 == 69) released69 = true;
        if (s.message.status == 0xB0 && s.message.data1 == 7 && s.message.data2 == 50) volumeBack = true;
    }
    EXPECT_TRUE(released67);
    EXPECT_TRUE(released69);
    EXPECT_TRUE(volumeBack);
}

TEST(SongSequencer, RefusesPointsItCannotLoop) {
    MidiFile file;
    std::string error;
    // This file ends at music tick 27200, before the loop end.
    ASSERT_TRUE(ParseMidiFile(MidiBytes(0, 96, {TrackWriter().Note(200, 10, 0, 60).End(3400)}), file, error));
    Song song;
    EXPECT_FALSE(BuildSong(file, Points, 44100, song, error));
    ASSERT_TRUE(ParseMidiFile(TestSongBytes(), file, error));
    EXPECT_FALSE(BuildSong(file, {1500, 27500, 2920}, 44100, song, error));
    EXPECT_FALSE(BuildSong(file, {27500, 2920, 27500}, 44100, song, error));
    EXPECT_TRUE(BuildSong(file, Points, 44100, song, error));
}
