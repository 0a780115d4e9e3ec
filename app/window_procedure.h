// The window procedure: what each window message does to the game.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

// Every message the main loop removes, except the one that ends it, and the
// activation when the desktop activated the window as start-up showed it.
void WindowProcedure(GameState& state, Platform& platform, WindowMessage message);
