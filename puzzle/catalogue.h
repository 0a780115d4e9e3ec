// LoadPuzzle, which turns the current choice (category, puzzleIndex) into the
// loaded puzzle: a built-in record (catalogue_data.h) or a user puzzle file.
#pragma once

#include "core/game_state.h"

// Loads puzzle puzzleIndex of category into the puzzle fields and resets the
// play state. Cheap: the puzzle-select screen calls it 20 times a frame.
void LoadPuzzle(GameState& state);
