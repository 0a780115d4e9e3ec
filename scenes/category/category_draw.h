// Drawing of the category screen: the three categories, the cursor, and the
// lines that describe the category under it.
#pragma once

#include "render/draw_kit.h"

void DrawCategoryScreen(const CategoryMenuState& menu, const SceneView& view, Graphics& gfx);
void DrawCategoryTexts(const CategoryMenuState& menu, const SceneView& view, Graphics& gfx);
