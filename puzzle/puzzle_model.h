// The loaded puzzle: clearing it, its clue numbers and the solved test.
#pragma once

#include "core/game_state.h"

// Every cell of solution and marks and every clue entry to 0.
void ClearPuzzle(GameState& state);

// Both clue tables from solution, runs counted from the far end of each line.
void ComputeClues(GameState& state);

// Compares marks with solution; on a match enters the cleared sequence at once.
void CheckSolved(GameState& state);
