// The player's best on each puzzle: looked up by the hash of its clues and
// brought up to date at a clear. Kept in memory here; the progress file keeps
// them across runs.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// The record of the puzzle with these clues, or null when it was never cleared.
const PuzzleRecord* FindPuzzleRecord(const Progress& progress, uint64_t clueHash);

// What a clear brought, compared with what was kept before it.
struct ClearNoted {
    bool firstClear = false;  // the puzzle had never been cleared
    bool newBestTime = false;  // faster than every earlier clear (false at the first)
};

// Takes in a clear of the puzzle with these clues in timeMs of play, with
// that many mistakes, with or without hints: the best time and the fewest
// mistakes only ever improve.
ClearNoted NotePuzzleClear(Progress& progress, uint64_t clueHash, uint32_t timeMs, uint32_t mistakes, bool hintsUsed);
