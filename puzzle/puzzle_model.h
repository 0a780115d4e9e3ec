// The loaded puzzle: clearing it, its clue numbers and the solved test. The
// clues of any picture come from LineRuns, the one clue computation the game,
// the line solver and the solver tool share.
#pragma once

#include <cstdint>

#include "core/game_state.h"

// The runs of one line in reading order (left to right, top to bottom).
struct LineClue {
    int count = 0;             // number of runs, 0..MaxRuns
    int runs[MaxRuns] = {};    // run lengths, 1..GridSize
};

// The runs of filled cells (value 1) of the length cells first, first + stride,
// first + 2 * stride ..., in that order.
LineClue LineRuns(const int32_t* first, int length, int stride);

// Every cell of solution and marks and every clue entry to 0.
void ClearPuzzle(GameState& state);

// Both clue tables from solution, entry 0 the run at the far end of each line.
void ComputeClues(GameState& state);

// True when the filled marks are exactly the solution's filled cells. The
// caller enters the cleared sequence.
bool IsSolved(const PlayState& play);
