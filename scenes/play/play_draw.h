// Drawing of the four play scenes: the board view shared by play, pause,
// cleared and failed (board, highlights, cells, clues, cursor, intro, boxes,
// clock, mistakes, corner figure), and each scene's own banners and overlays.
#pragma once

#include "render/draw_kit.h"

void DrawPlayScreen(const PlayState& play, const SceneView& view, Graphics& gfx);
