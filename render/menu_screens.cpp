// Drawing of the menu screens.
#include "render/menu_screens.h"

void DrawMenuScreen(GameState&) {}
void DrawMenuTexts(GameState&) {}
