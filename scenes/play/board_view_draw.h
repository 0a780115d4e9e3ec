// Drawing of a board of any shape but the built-in square ones: its paper, the
// clues pinned left of and above the part in view, the cells at the view's
// cell size, the guide lines, the cursor's row and column, the hint and the
// cell pointer (PlayViewOf, scenes/play/play_scene.h, says where).
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"
#include "render/draw_kit.h"

void DrawBoardView(const PlayState& play, const SceneView& view, Graphics& gfx);

// The smallest cell whose clues of two digits take the medium narrow digits
// rather than the small ones.
constexpr int MediumClueCell = 12;

// Clue value v (1 to 99; 0 draws nothing) in a cell of cell pixels, 10 to 16,
// at (x, y), dimmed when its line is finished: the middle of its sprite when
// that fits the cell with paper either side, else two narrow digits, so that
// numbers in neighbouring cells always read apart.
void DrawClue(Graphics& gfx, int v, bool dimmed, int x, int y, int cell, int alpha);
