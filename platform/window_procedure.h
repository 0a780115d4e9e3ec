// The window procedure: what each window message does to the game.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

// Called by the main loop for every message it removes, except the quit message.
void WindowProcedure(GameState& state, WindowMessage message);
