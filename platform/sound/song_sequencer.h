// The song sequencer: a MIDI file turned into messages at exact sample
// positions, played from a start point and looped between two points of music
// time (768 ticks to a quarter note) without drift, cut notes or lost state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound/midi_file.h"

constexpr int64_t MusicTicksPerQuarter = 768;

struct MidiMessage {
    uint8_t status = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
};

// Where a song starts and loops, in music time.
struct SongPoints {
    uint32_t start = 0;      // playback begins here
    uint32_t loopStart = 0;  // each pass after the first begins here
    uint32_t loopEnd = 0;    // each pass ends here (exclusive)
};

struct ScheduledMessage {
    int64_t sample = 0;   // frames from tick 0 of the song
    MidiMessage message;
};

struct Song {
    std::vector<ScheduledMessage> messages;  // channel messages before the loop end, in order
    size_t startIndex = 0;                   // first message at or after the start point
    size_t loopStartIndex = 0;               // first message at or after the loop start
    int64_t startSample = 0;                 // frame of the start point
    int64_t loopStartSample = 0;             // frame of the loop start
    int64_t loopEndSample = 0;               // frame of the loop end; > loopStartSample
    std::vector<MidiMessage> startState;     // program, controllers, bend in force at the start point
    std::vector<MidiMessage> loopState;      // the same at the loop start, defaults where the body changes them
};

// Lays out file for playback at rate frames per second. Fails when the points
// are out of order or the file ends before the loop end.
bool BuildSong(const MidiFile& file, const SongPoints& points, int rate, Song& song, std::string& error);

// Where a playing song's messages and sound go: send delivers one message,
// render produces the next frames of sound into the block at frameOffset.
struct SongOutput {
    void* context = nullptr;
    void (*send)(void* context, const MidiMessage& message) = nullptr;
    void (*render)(void* context, int frameOffset, int frames) = nullptr;
};

struct SongPlayer {
    const Song* song = nullptr;     // null while no song plays
    int64_t position = 0;           // frame of the song's timeline reached so far
    size_t nextMessage = 0;         // index of the next message to send
    uint8_t sounding[16][128] = {};  // notes started and not yet released, per channel and key
};

// Starts song at its start point: sends the state in force there.
void StartSong(SongPlayer& player, const Song& song, const SongOutput& output);

// Plays the next frames of the song: sends each message at its frame and
// renders the sound between them; at the loop end releases the sounding
// notes, restores the loop-start state and goes on from the loop start within
// the same block. Does nothing when no song is playing.
void PlaySongBlock(SongPlayer& player, int frames, const SongOutput& output);
