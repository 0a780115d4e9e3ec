// The window procedure: what each window message does to the game.
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"

// Called by RunLoopPass for every message it removes, except the quit message,
// and by StartUp when the desktop activated the window as it was shown.
void WindowProcedure(GameState& state, Platform& platform, WindowMessage message);
