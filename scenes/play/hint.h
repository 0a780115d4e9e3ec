// The hint: one step of line logic from the player's own marks. The line
// solver looks at every row and column as the player has marked it and finds
// the line whose clues fix the most cells the player has not marked; a mark
// that breaks a line's clues, or that would lead the step astray, is shown
// instead, and a board no line can take further says it needs a guess.
#pragma once

#include "core/game_state.h"

// How long a hint stays on the board, in seconds.
constexpr double HintShowSeconds = 4.0;

// The hint for the board as the player has marked it (the puzzle's picture
// decides only whether a mark is wrong, never which cells a step fixes).
HintShown FindHint(const PlayState& play);

// The hint's clock; it goes when HintShowSeconds have passed.
void AgeHint(HintShown& hint, double dt);
