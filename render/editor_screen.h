// The editor screen.
#pragma once

#include "core/game_state.h"

void DrawEditorScreen(GameState& state);
