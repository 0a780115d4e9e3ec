// Helpers for the sound tests: small MIDI files built in memory, a recording
// song output, and the soundfont path.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/sound/song_sequencer.h"

// One track's bytes. Events may be added in any order; End writes them sorted
// by tick (events of the same tick in the order they were added).
class TrackWriter {
public:
    TrackWriter& Event(uint32_t tick, std::initializer_list<uint8_t> bytes) {
        events_.push_back({tick, std::vector<uint8_t>(bytes)});
        return *this;
    }
    TrackWriter& Tempo(uint32_t tick, uint32_t micros) {
        return Event(tick, {0xFF, 0x51, 0x03, static_cast<uint8_t>(micros >> 16),
                            static_cast<uint8_t>(micros >> 8), static_cast<uint8_t>(micros)});
    }
    TrackWriter& Note(uint32_t tick, uint32_t length, uint8_t channel, uint8_t key, uint8_t velocity = 100) {
        Event(tick, {static_cast<uint8_t>(0x90 | channel), key, velocity});
        return Event(tick + length, {static_cast<uint8_t>(0x80 | channel), key, 0});
    }
    // The track chunk, ending at tick.
    std::vector<uint8_t> End(uint32_t tick) {
        std::stable_sort(events_.begin(), events_.end(), [](const E& a, const E& b) { return a.tick < b.tick; });
        std::vector<uint8_t> body;
        uint32_t now = 0;
        for (const E& e : events_) {
            Delta(body, e.tick - now);
            now = e.tick;
            body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        }
        Delta(body, tick - now);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});
        std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
        uint32_t size = static_cast<uint32_t>(body.size());
        for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<uint8_t>(size >> (8 * i)));
        chunk.insert(chunk.end(), body.begin(), body.end());
        return chunk;
    }

private:
    struct E {
        uint32_t tick;
        std::vector<uint8_t> bytes;
    };
    static void Delta(std::vector<uint8_t>& body, uint32_t delta) {
        uint8_t bytes[5];
        int count = 0;
        do {
            bytes[count++] = delta & 0x7F;
            delta >>= 7;
        } while (delta != 0);
        while (count > 1) body.push_back(bytes[--count] | 0x80);
        body.push_back(bytes[0]);
    }
    std::vector<E> events_;
};

inline std::vector<uint8_t> MidiBytes(uint16_t format, uint16_t division, std::initializer_list<std::vector<uint8_t>> tracks) {
    const uint8_t header[14] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<uint8_t>(format), 0,
                                static_cast<uint8_t>(tracks.size()), static_cast<uint8_t>(division >> 8),
                                static_cast<uint8_t>(division)};
    std::vector<uint8_t> file(std::begin(header), std::end(header));
    for (const auto& t : tracks) {
        for (uint8_t b : t) file.push_back(b);
    }
    return file;
}

// Records every message with the song frame at which it was sent.
struct Recording {
    struct Sent {
        int64_t frame;  // frames rendered before the message, counted from StartSong
        MidiMessage message;
    };
    std::vector<Sent> sent;
    int64_t frames = 0;
    SongOutput Output() {
        return SongOutput{this,
                          [](void* c, const MidiMessage& m) {
                              auto* r = static_cast<Recording*>(c);
                              r->sent.push_back({r->frames, m});
                          },
                          [](void* c, int, int count) { static_cast<Recording*>(c)->frames += count; }};
    }
};

constexpr const char* TestSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
