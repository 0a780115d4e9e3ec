// The levels the game's sounds are made to, as they come out of the mixer
// (master gain included): the songs' loudness over one loop pass and each
// effect's loudness by its role. The generators aim at them, the tests hold them.
#pragma once

constexpr double SongLoudness = -16.0;          // LUFS, integrated over one loop pass
constexpr double SongLoudnessTolerance = 1.0;   // LU either way
constexpr double SongLoudnessSpread = 1.0;      // LU at most between the two songs
constexpr double MaxEffectAboveSong = 6.0;      // LU: no effect may shout over the song
constexpr double EffectLevelTolerance = 0.5;    // LU either way of its role's level
constexpr double MaxEffectPeak = -1.0;          // dBFS in the effect's file

// An effect's loudness is its loudest 400 ms, in LU relative to SongLoudness.
struct EffectLevel {
    int sound;          // sound number, 2..10
    const char* role;
    double relative;
};

constexpr EffectLevel EffectLevels[9] = {
    {2, "cursor: heard on every menu move, a quiet tick", -8.0},
    {3, "decision: a clear answer to a choice", -3.0},
    {4, "fill: up to 16 a second in a drag, present but soft", -7.0},
    {5, "cross: dry and quiet, under the fill", -8.5},
    {6, "erase: soft, like the fill", -7.0},
    {7, "solved: the fanfare, a little above the song", 1.0},
    {8, "refusal: a warning heard over the song", 0.0},
    {9, "failed: the closing phrase, a little above the song", 2.0},
    {10, "time tick: a soft warning in the last minute, between the cursor and the decision", -5.0},
};
