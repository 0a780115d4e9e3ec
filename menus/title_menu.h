// The title menu: start, editor, pad configuration, display mode, quit.
#pragma once

#include "core/game_state.h"

void UpdateTitle(GameState& state);
