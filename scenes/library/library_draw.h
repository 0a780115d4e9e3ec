// Drawing of the library: a page of imported puzzles, each with its star when
// cleared, its title, size, verdict and best time; the cursor's row, the page
// and the page arrows.
#pragma once

#include "render/draw_kit.h"

void DrawLibraryScreen(const LibraryState& library, const SceneView& view, Graphics& gfx);
