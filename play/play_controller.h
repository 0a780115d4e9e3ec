// Solving a puzzle: the clocks, the cursor, filling, crossing and erasing cells,
// mistakes, the failure test and the pause button.
#pragma once

#include "core/game_state.h"

void UpdatePlay(GameState& state);
