// The built-in puzzles of categories 0 and 1, and LoadPuzzle, which turns the
// current choice (category, puzzleIndex) into the loaded puzzle.
#pragma once

#include "core/game_state.h"

// Loads puzzle puzzleIndex of category into the puzzle fields and resets the
// play state. Cheap: the puzzle-select screen calls it 20 times a frame.
void LoadPuzzle(GameState& state);
