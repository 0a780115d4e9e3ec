// The board view of the four play scenes and their overlays.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

void DrawPlayScreen(const GameState& state, Graphics& gfx);
