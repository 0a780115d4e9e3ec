// LoadPuzzle, which turns the current choice (category, puzzleIndex) into the
// loaded puzzle: a built-in record (catalogue_data.h) or a user puzzle file.
#pragma once

#include "core/game_state.h"

// Loads puzzle puzzleIndex of category into the puzzle fields and resets the
// play state.
void LoadPuzzle(GameState& state);

// Called by the scene machine when the puzzle grid is entered: loads every
// puzzle of category in turn into previews (user files are read here, once),
// leaving the last one loaded and puzzleIndex as it was.
void RefreshPreviews(GameState& state);
