// The puzzle editor: a menu of five rows (size and picture, title, setter icon,
// slot, leave) and the working state of each row (the canvas or a picker); the
// picture is checked for a single answer whenever the canvas is closed.
#pragma once

#include "core/game_state.h"

// Called by the title menu when the editor is chosen: an empty 5 by 5 puzzle
// with a blank title, setter icon 0 and slot 0, the cursor on the first row,
// and no verdict until the canvas is first closed.
void ResetEditor(GameState& state);

// The per-frame update of SceneEditor.
void UpdateEditor(GameState& state);
