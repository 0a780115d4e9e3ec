// Reading a standard MIDI file (format 0 or 1, ticks per quarter note) into one
// time-ordered list of the events the sequencer needs: channel messages and
// tempo changes. Bad data gives an error text, never a crash.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t TempoStatus = 0xFF;  // MidiEvent::status of a tempo change

struct MidiEvent {
    uint32_t tick = 0;    // file ticks from the start of the song
    uint8_t status = 0;   // channel message status byte, or TempoStatus
    uint8_t data1 = 0;    // first data byte (0 where the message has none)
    uint8_t data2 = 0;    // second data byte (0 where the message has none)
    uint32_t tempo = 0;   // microseconds per quarter note, for a tempo change
};

struct MidiFile {
    int division = 0;               // file ticks per quarter note, 1..32767
    std::vector<MidiEvent> events;  // all tracks merged, in time order (ties by track, then file order)
    uint32_t lengthTicks = 0;       // tick of the last event of any track, end-of-track included
};

// Parses the bytes of a whole file. A note-on of velocity 0 comes out as a
// note-off. Returns false with a short reason in error when the data is bad.
bool ParseMidiFile(const std::vector<uint8_t>& bytes, MidiFile& file, std::string& error);

// Reads a whole file of at most maxBytes into bytes through the game's file
// reader; false when it is missing, no regular file (a pipe never blocks), or
// larger.
bool ReadWholeFile(const char* path, size_t maxBytes, std::vector<uint8_t>& bytes);
