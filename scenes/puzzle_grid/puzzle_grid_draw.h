// Drawing of the puzzle grid: twenty cards with their numbers, the miniature
// of every cleared puzzle, the cursor.
#pragma once

#include "render/draw_kit.h"

void DrawPuzzleSelectScreen(const PuzzleSelectState& grid, const SceneView& view, Graphics& gfx);
