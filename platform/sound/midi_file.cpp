// Standard MIDI file reader: header, tracks with running status and variable
// length delta times, merged into one list. Every read is bounds-checked.
#include "platform/sound/midi_file.h"

#include "puzzle/file_read.h"

#include <algorithm>
#include <cstdio>

namespace {

// Sets the error text and returns false, so each failure in the parser is a single return
// statement.
bool Fail(std::string& error, const char* why) {
    error = why;
    return false;
}

// A cursor over a byte range that refuses to read past its end.
struct ByteReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    // Compares against size - at rather than at + count, so a huge count cannot wrap around; this
    // relies on at never passing size. For example, size 10 and at 8 give Has(3) false.
    bool Has(size_t count) const { return count <= size - at; }
    uint8_t Byte() { return data[at++]; }
    // Reads count bytes big-endian, so the bytes 0x01 0x02 give 0x0102; Byte and Big do no bounds
    // check, so callers call Has first.
    uint32_t Big(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | data[at++];
        return value;
    }
    // A variable-length quantity of at most four bytes.
    bool Quantity(uint32_t& value) {
        // Each byte gives seven bits, and a set high bit means more bytes follow: 0x81 0x00 gives
        // 128. A fourth byte that still has its high bit set fails, so values stay within 28 bits.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (!Has(1)) return false;
            uint8_t b = Byte();
            value = (value << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return true;
        }
        return false;
    }
};

// Program change and channel pressure carry one data byte; every other channel message carries
// two.
int DataBytesOf(uint8_t status) {
    uint8_t kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// The track index and per-track order break ties between events at the same tick when the tracks
// are merged.
struct TrackEvent {
    MidiEvent event;
    uint32_t track;
    uint32_t order;
};

// Reads one track chunk's events into out; false with error on bad data.
bool ReadTrack(ByteReader track, uint32_t trackIndex, std::vector<TrackEvent>& out,
               uint32_t& endTick, std::string& error) {
    // The tick is kept in 64 bits so that deltas adding up past 32 bits are caught before the
    // value is narrowed at the event.
    uint64_t tick = 0;
    uint8_t runningStatus = 0;
    uint32_t order = 0;
    while (track.at < track.size) {
        uint32_t delta = 0;
        if (!track.Quantity(delta)) return Fail(error, "bad delta time");
        tick += delta;
        if (tick > 0xFFFFFFFFull) return Fail(error, "track too long");
        if (!track.Has(1)) return Fail(error, "event cut short");
        // The byte is only peeked at, so under running status it stays in place to be read as the
        // first data byte.
        uint8_t status = track.data[track.at];
        if (status & 0x80) {
            track.at += 1;
        } else if (runningStatus != 0) {
            status = runningStatus;
        } else {
            return Fail(error, "data byte without a status");
        }
        MidiEvent event;
        event.tick = static_cast<uint32_t>(tick);
        // Meta and system exclusive events leave runningStatus as it was; only channel messages
        // set it.
        if (status == 0xFF) {
            // A meta event: only the tempo and the end of the track matter.
            if (!track.Has(1)) return Fail(error, "meta event cut short");
            uint8_t type = track.Byte();
            uint32_t length = 0;
            if (!track.Quantity(length) || !track.Has(length)) return Fail(error, "meta event cut short");
            if (type == 0x51) {
                if (length != 3) return Fail(error, "bad tempo event");
                event.status = TempoStatus;
                event.tempo = track.Big(3);
                out.push_back({event, trackIndex, order++});
            } else {
                track.at += length;
            }
            // Skipped meta events still move endTick, so the end-of-track tick counts toward the
            // song's length.
            endTick = std::max(endTick, event.tick);
            // Bytes after end-of-track are ignored; the caller skips the whole chunk by its length
            // anyway.
            if (type == 0x2F) return true;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            uint32_t length = 0;
            if (!track.Quantity(length) || !track.Has(length)) return Fail(error, "system exclusive cut short");
            track.at += length;
            endTick = std::max(endTick, event.tick);
            continue;
        }
        // Any status from 0xF1 to 0xFE lands here, because 0xFF, 0xF0 and 0xF7 were handled above.
        if (status >= 0xF0) return Fail(error, "system message inside a track");
        runningStatus = status;
        int count = DataBytesOf(status);
        if (!track.Has(count)) return Fail(error, "channel message cut short");
        event.status = status;
        event.data1 = track.Byte();
        if (count == 2) event.data2 = track.Byte();
        // data2 stays 0 for one-byte messages, so this single test checks every data byte read.
        if ((event.data1 | event.data2) & 0x80) return Fail(error, "data byte out of range");
        // Example: 0x93 with velocity 0 becomes 0x83, a note-off on the same channel.
        if ((status & 0xF0) == 0x90 && event.data2 == 0) event.status = 0x80 | (status & 0x0F);
        out.push_back({event, trackIndex, order++});
        endTick = std::max(endTick, event.tick);
    }
    // A track without its end-of-track event is accepted as it stands.
    return true;
}

}  // namespace

bool ParseMidiFile(const std::vector<uint8_t>& bytes, MidiFile& file, std::string& error) {
    ByteReader reader{bytes.data(), bytes.size()};
    // The header chunk: format, track count and division.
    if (!reader.Has(14) || reader.Big(4) != 0x4D546864) return Fail(error, "not a MIDI file");
    uint32_t headerLength = reader.Big(4);
    if (headerLength < 6 || !reader.Has(headerLength)) return Fail(error, "bad header");
    uint32_t format = reader.Big(2);
    uint32_t trackCount = reader.Big(2);
    uint32_t division = reader.Big(2);
    // Header bytes past the six known ones are skipped.
    reader.at += headerLength - 6;
    if (format > 1) return Fail(error, "only formats 0 and 1 are played");
    if (division & 0x8000) return Fail(error, "time-code division is not supported");
    if (division == 0) return Fail(error, "zero division");
    if (format == 0 && trackCount != 1) return Fail(error, "format 0 needs one track");

    // The tracks; chunks of other types are skipped.
    std::vector<TrackEvent> merged;
    uint32_t endTick = 0;
    uint32_t tracksRead = 0;
    // Only track chunks count toward trackCount; chunks of any other type are stepped over by
    // their length.
    while (tracksRead < trackCount) {
        if (!reader.Has(8)) return Fail(error, "missing track");
        uint32_t type = reader.Big(4);
        uint32_t length = reader.Big(4);
        if (!reader.Has(length)) return Fail(error, "chunk cut short");
        if (type == 0x4D54726B) {
            // Each track gets its own reader bounded by its chunk, so a track's events cannot run
            // into the next chunk.
            ByteReader track{bytes.data() + reader.at, length};
            if (!ReadTrack(track, tracksRead, merged, endTick, error)) return false;
            tracksRead += 1;
        }
        reader.at += length;
    }

    // One list in time order; events at the same tick keep track and file order.
    std::stable_sort(merged.begin(), merged.end(), [](const TrackEvent& a, const TrackEvent& b) {
        if (a.event.tick != b.event.tick) return a.event.tick < b.event.tick;
        if (a.track != b.track) return a.track < b.track;
        return a.order < b.order;
    });
    // The checks above leave division in 1..32767, and file is written only here, so on failure it
    // keeps its old contents.
    file.division = static_cast<int>(division);
    file.lengthTicks = endTick;
    file.events.clear();
    file.events.reserve(merged.size());
    for (const TrackEvent& e : merged) file.events.push_back(e.event);
    return true;
}

bool ReadWholeFile(const char* path, size_t maxBytes, std::vector<uint8_t>& bytes) {
    // Succeeds only on a full read; a file longer than maxBytes is refused rather than cut short.
    return ReadFileBytes(path, maxBytes, LongFile::Refuse, bytes) == FileOutcome::Read;
}
