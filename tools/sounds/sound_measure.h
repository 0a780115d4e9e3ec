// The game's sounds rendered offline through the game's own mixer and
// measured: a song's first loop pass, an effect alone, and the loudest overlap
// the game can make (a song, a fast fill drag and the fanfare at once).
#pragma once

#include <string>

#include "platform/sound/song_sequencer.h"
#include "platform/sound/wave_file.h"

struct SoundMeasure {
    double loudness = 0;  // LUFS: integrated for a song pass, loudest 400 ms for an effect
    float peak = 0;       // largest sample magnitude in the output (1.0 is the clamp)
};

// Plays song from its start point and measures its first pass from the loop
// start to the loop end. Fails only when the synthesizer cannot be made.
bool MeasureSongPass(const Song& song, SoundMeasure& result, std::string& error);

// The effect alone, started on a silent mixer, until it has ended.
bool MeasureEffect(const WaveSound& wave, SoundMeasure& result, std::string& error);

// Song from its start point through its first pass under the loudest moment
// of play, again and again: a drag filling 16 cells a second, then the solving
// fill's fanfare over the last fills' tails until it has rung out. Each round
// meets the song at another point. result.peak is the output's peak.
bool MeasureWorstOverlap(const Song& song, const WaveSound& fill, const WaveSound& fanfare, SoundMeasure& result,
                         std::string& error);

// song with the notes of every channel but channel silenced (its other
// messages kept), to measure one part alone.
Song SoloChannel(const Song& song, int channel);

double Decibels(float amplitude);
