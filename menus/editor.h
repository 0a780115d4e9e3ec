// The puzzle editor.
#pragma once

#include "core/game_state.h"

void UpdateEditor(GameState& state);
