// The editor screen.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

void DrawEditorScreen(const GameState& state, Graphics& gfx);
