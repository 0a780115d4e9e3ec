// The pause menu and the cleared and failed sequences.
#pragma once

#include "core/game_state.h"

void UpdatePause(GameState& state);
void UpdateCleared(GameState& state);
void UpdateFailed(GameState& state);
