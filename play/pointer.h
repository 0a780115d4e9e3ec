// The pointer in the rules: what it stands over in the current scene (a menu
// item, a puzzle card, a board cell, a picker cell) and the menus' following
// of it: the item under a moving pointer becomes the cursor's item.
#pragma once

#include "core/game_state.h"

constexpr int NoItem = -1;

// The item under the pointer in the current menu: the title's, the category
// menu's or the pause menu's item, the puzzle card (row * 5 + column), the
// editor's menu row, or the picker cell (row * width + column). NoItem when
// the pointer stands over none, and in every other scene or state.
int PointerItem(const GameState& state);

// The cell of the play board (in ScenePlay) or of the editor's canvas (while it
// is open) under the pointer. With clamp, a pointer beside the board gives the
// nearest cell; without, false when it is not over a cell.
bool PointerCell(const GameState& state, bool clamp, int& x, int& y);

// Whether a left button pressed now counts as confirm: the pointer stands over
// something it can choose. The right button counts as cancel everywhere except
// on the boards, where it crosses and so must stand over a cell.
bool LeftButtonConfirms(const GameState& state);
bool RightButtonCancels(const GameState& state);

// Called by the scene machine before a menu's update when the pointer has
// moved: the cursor goes to the item under it, with the sound a key move of
// that menu makes.
void FollowPointer(GameState& state);

// In the editor's menu, the horizontal choice of the row under the pointer
// (a size, a title place, a leave choice); NoItem elsewhere.
int PointerEditorChoice(const GameState& state);

// Called by the play update and the editor's canvas in place of their marking
// step. Without a mouse button, a moved pointer over the board puts the cursor
// on its cell and mark runs as for the keys. With one, its press puts the
// cursor on the pointer's cell and marks it; while it stays held the cursor
// follows the pointer along the row or the column the stroke began in, one
// cell at a time, mark running on every cell it reaches, so a fast drag skips
// no cell. mark is the board's own marking step, the same as the keys'.
void MarkWithPointer(GameState& state, void (*mark)(GameState&));
