// The MIDI and WAV readers: good files come out right, bad data is refused
// with a reason and never read out of bounds.
#include <gtest/gtest.h>

#include "platform/sound/midi_file.h"
#include "platform/sound/wave_file.h"
#include "tests/sound/sound_test_support.h"

// Two tracks are merged into one list sorted by tick; the notes track's note at tick 96 relies on
// running status from 0x91, and its last note-on carries velocity 0.
TEST(MidiFileReader, MergesTracksInTimeOrderWithRunningStatusAndTempo) {
    auto conductor = TrackWriter().Tempo(0, 400000).Tempo(96, 600000).End(200);
    // Running status: the second note-on omits its status byte; velocity 0 is a note-off.
    auto notes = TrackWriter().Event(0, {0xC1, 5}).Event(48, {0x91, 60, 90}).Event(96, {62, 80}).Event(144, {0x91, 60, 0})
                     .End(300);
    MidiFile file;
    std::string error;
    ASSERT_TRUE(ParseMidiFile(MidiBytes(1, 96, {conductor, notes}), file, error)) << error;
    EXPECT_EQ(file.division, 96);
    // The length is the later of the two track ends, 300 rather than the conductor's 200.
    EXPECT_EQ(file.lengthTicks, 300u);
    // Six events: two tempos, the program change, two note-ons and the converted note-off; the
    // end-of-track markers are not in the list.
    ASSERT_EQ(file.events.size(), 6u);
    // At tick 0 the conductor's tempo comes ahead of the notes track's program change, just as it
    // does again at tick 96.
    EXPECT_EQ(file.events[0].status, TempoStatus);
    EXPECT_EQ(file.events[0].tempo, 400000u);
    EXPECT_EQ(file.events[1].status, 0xC1);
    EXPECT_EQ(file.events[2].tick, 48u);
    // At tick 96 the conductor track's tempo comes before the other track's note.
    EXPECT_EQ(file.events[3].status, TempoStatus);
    EXPECT_EQ(file.events[4].status, 0x91);
    EXPECT_EQ(file.events[4].data1, 62);
    // The velocity-0 note-on at tick 144 comes back as a note-off on the same channel, 0x81.
    EXPECT_EQ(file.events[5].status, 0x81);
}

TEST(MidiFileReader, RefusesBadData) {
    auto good = TrackWriter().Event(0, {0x90, 60, 100}).End(10);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> cutTrack = MidiBytes(0, 96, {good});
    // Dropping three bytes leaves the track header claiming three more bytes than the file holds.
    cutTrack.resize(cutTrack.size() - 3);
    std::vector<uint8_t> trackMissing = MidiBytes(1, 96, {good});
    // Byte 11 is the low byte of the header's track count.
    trackMissing[11] = 2;  // says two tracks, holds one
    // The delta time runs on for five bytes, the first four with the continuation bit set; the
    // chunk length of 6 covers them plus one byte.
    std::vector<uint8_t> longQuantity = MidiBytes(0, 96, {{'M', 'T', 'r', 'k', 0, 0, 0, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0}});
    const Case cases[] = {
        {"empty", {}},
        {"not MIDI", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}},
        {"format 2", MidiBytes(2, 96, {good})},
        {"time-code division", MidiBytes(0, 0xE728, {good})},
        {"zero division", MidiBytes(0, 0, {good})},
        {"track missing", trackMissing},
        {"track cut short", cutTrack},
        {"delta time of five bytes", longQuantity},
        {"data without status", MidiBytes(0, 96, {{'M', 'T', 'r', 'k', 0, 0, 0, 3, 0, 60, 100}})},
        {"note cut short", MidiBytes(0, 96, {{'M', 'T', 'r', 'k', 0, 0, 0, 3, 0, 0x90, 60}})},
        {"meta length past the end", MidiBytes(0, 96, {{'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x01, 0x20}})},
        {"bad tempo length", MidiBytes(0, 96, {{'M', 'T', 'r', 'k', 0, 0, 0, 6, 0, 0xFF, 0x51, 0x02, 1, 2}})},
        {"data byte above 127", MidiBytes(0, 96, {{'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0x90, 60, 0xF0}})},
    };
    for (const Case& c : cases) {
        MidiFile file;
        std::string error;
        // Every case must be refused and must leave a non-empty reason.
        EXPECT_FALSE(ParseMidiFile(c.bytes, file, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

namespace {

// The RIFF size stays zero and an odd LIST chunk sits before fmt, so the reader must walk the
// chunks and skip pad bytes; any dataLength other than the default makes the data header disagree
// with the bytes given.
std::vector<uint8_t> WaveBytes(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits,
                               std::vector<uint8_t> data, uint32_t dataLength = 0xFFFFFFFF) {
    std::vector<uint8_t> b;
    // Writes v little-endian in n bytes, so 44100 becomes 0x44, 0xAC, 0, 0.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    b.insert(b.end(), {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0});  // an odd chunk with its pad byte
    b.insert(b.end(), {'f', 'm', 't', ' ', 16, 0, 0, 0});
    put(encoding, 2);
    put(channels, 2);
    put(rate, 4);
    // Byte rate and block align follow from the other fields: mono 16-bit at 44100 gives 88200 and
    // 2.
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(dataLength == 0xFFFFFFFF ? static_cast<uint32_t>(data.size()) : dataLength, 4);
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

}  // namespace

TEST(WaveFileReader, DecodesMonoAndStereoToFloatStereo) {
    WaveSound wave;
    std::string error;
    // Mono 16-bit: 0x4000 is half scale, 0x8000 full negative.
    ASSERT_TRUE(ParseWaveFile(WaveBytes(1, 1, 44100, 16, {0x00, 0x40, 0x00, 0x80}), wave, error)) << error;
    // Four bytes of 16-bit mono make two frames.
    ASSERT_EQ(wave.frameCount, 2);
    // Each mono sample is copied to both channels, giving four floats for two frames.
    EXPECT_EQ(wave.samples, (std::vector<float>{0.5f, 0.5f, -1.0f, -1.0f}));
    // Stereo 8-bit: 128 is silence.
    ASSERT_TRUE(ParseWaveFile(WaveBytes(1, 2, 44100, 8, {128, 192}), wave, error)) << error;
    // One stereo frame: 128 maps to 0 and 192 to (192 - 128) / 128 = 0.5.
    EXPECT_EQ(wave.samples, (std::vector<float>{0.0f, 0.5f}));
}

TEST(WaveFileReader, RefusesBadOrUnplayableData) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Four zero bytes, two frames of 16-bit mono.
    const std::vector<uint8_t> two = {0, 0, 0, 0};
    std::vector<uint8_t> noData = WaveBytes(1, 1, 44100, 16, {});
    // The last eight bytes are the empty data chunk's id and size, so cutting them leaves only the
    // RIFF, LIST and fmt chunks.
    noData.resize(noData.size() - 8);
    const Case cases[] = {
        {"empty", {}},
        {"not RIFF", {'M', 'T', 'h', 'd', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"float samples", WaveBytes(3, 1, 44100, 32, two)},
        {"22050 Hz", WaveBytes(1, 1, 22050, 16, two)},
        {"24 bits", WaveBytes(1, 1, 44100, 24, {0, 0, 0})},
        {"three channels", WaveBytes(1, 3, 44100, 16, {0, 0, 0, 0, 0, 0})},
        {"data longer than the file", WaveBytes(1, 1, 44100, 16, two, 1000)},
        {"no data chunk", noData},
    };
    for (const Case& c : cases) {
        WaveSound wave;
        std::string error;
        // Each case must fail with a reason, including the data length of 1000 given against the
        // four bytes present.
        EXPECT_FALSE(ParseWaveFile(c.bytes, wave, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}
