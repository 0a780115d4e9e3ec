// The title, category and puzzle-select screens.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

// The sprites of the current menu screen (title, category or puzzle select).
void DrawMenuScreen(const GameState& state, Graphics& gfx);

// The texts of the title and category screens (the puzzle-select screen has none).
void DrawMenuTexts(const GameState& state, Graphics& gfx);
