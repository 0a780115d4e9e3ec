// Drawing of the editor: its own backdrop, the five-row menu with its items,
// the miniature of the picture with its verdict, the menu cursor, and while a
// row is worked on the canvas or one of the three pickers laid over the menu.
#pragma once

#include "render/draw_kit.h"

void DrawEditorScreen(const EditorState& editor, const SceneView& view, Graphics& gfx);
