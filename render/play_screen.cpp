// Drawing of the play screens.
#include "render/play_screen.h"

void DrawPlayScreen(GameState&) {}
