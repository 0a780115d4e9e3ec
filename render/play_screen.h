// The board view of the four play scenes and their overlays.
#pragma once

#include "core/game_state.h"

void DrawPlayScreen(GameState& state);
