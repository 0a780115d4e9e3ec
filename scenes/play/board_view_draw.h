// Drawing of a board of any shape but the built-in square ones: its paper, the
// clues pinned left of and above the part in view, the cells at the view's
// cell size, the guide lines, the cursor's row and column, the hint and the
// cell pointer (PlayViewOf, scenes/play/play_scene.h, says where).
#pragma once

#include "core/game_state.h"
#include "platform/platform.h"
#include "render/draw_kit.h"

void DrawBoardView(const PlayState& play, const SceneView& view, Graphics& gfx);
