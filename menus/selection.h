// Choosing a category and a puzzle of it.
#pragma once

#include "core/game_state.h"

void UpdateCategory(GameState& state);
void UpdatePuzzleSelect(GameState& state);

// Marks every user slot 0 (file present) or 2 (missing) in puzzleState.
void ScanUserPuzzles(GameState& state);
