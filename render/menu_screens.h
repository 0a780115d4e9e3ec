// The title, category and puzzle-select screens.
#pragma once

#include "core/game_state.h"

// The sprites of the current menu screen (title, category or puzzle select).
void DrawMenuScreen(GameState& state);

// The texts of the title and category screens (the puzzle-select screen has none).
void DrawMenuTexts(GameState& state);
