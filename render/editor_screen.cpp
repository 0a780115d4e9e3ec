// Drawing of the editor screen.
#include "render/editor_screen.h"

void DrawEditorScreen(GameState&) {}
