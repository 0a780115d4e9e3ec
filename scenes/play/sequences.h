// The pause menu and the two sequences after play: the cleared sequence shows
// the picture for four seconds and has the puzzle kept as cleared; the failure
// sequence shows the failure for three seconds and starts the same puzzle again.
#pragma once

#include "core/game_state.h"

void UpdatePause(InputFrame& input, PlayState& play, Requests& requests);
void UpdateCleared(PlayState& play, Requests& requests, double dt);
void UpdateFailed(PlayState& play, Requests& requests, double dt);
