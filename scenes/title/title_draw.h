// Drawing of the title screen: the menu, its cursor, the pad panel during the
// capture, and its texts (the item's description or the display-mode notice).
#pragma once

#include "render/draw_kit.h"

void DrawTitleScreen(const TitleState& title, const SceneView& view, Graphics& gfx);
void DrawTitleTexts(const TitleState& title, const SceneView& view, Graphics& gfx);
