// Drawing of the options screen: its rows with the option in force in each,
// the cursor, and a line that says what the row under it does.
#pragma once

#include "render/draw_kit.h"

void DrawOptionsScreen(const OptionsState& options, const SceneView& view, Graphics& gfx);
void DrawOptionsTexts(const OptionsState& options, const SceneView& view, Graphics& gfx);
