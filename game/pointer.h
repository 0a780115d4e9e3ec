// The pointer across the scenes: what it stands over in the current scene, what
// a button pressed there counts as, and the scene's following of a moved pointer.
// Each scene answers for its own items; this picks the scene.
#pragma once

#include "core/game_state.h"

// The item under the pointer in the current menu: the title's, the category
// menu's or the pause menu's item, the puzzle card (row * 5 + column), the
// editor's menu row, or the picker cell (row * width + column). NoItem when
// the pointer stands over none, and in every other scene or state.
int PointerItem(const GameState& state);

// The cell of the play board (in ScenePlay) or of the editor's canvas (while it
// is open) under the pointer. With clamp, a pointer beside the board gives the
// nearest cell; without, false when it is not over a cell.
bool PointerCellInScene(const GameState& state, bool clamp, int& x, int& y);

// Whether a left button pressed now counts as confirm: the pointer stands over
// something it can choose. The right button counts as cancel everywhere except
// on the play board, where it crosses and so must stand over a cell.
bool LeftButtonConfirms(const GameState& state);
bool RightButtonCancels(const GameState& state);

// Before a scene's update when the pointer has moved: the cursor goes to the
// item under it, with the sound a key move of that menu makes.
void FollowPointer(GameState& state);
