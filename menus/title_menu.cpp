// The title menu's update.
#include "menus/title_menu.h"

void UpdateTitle(GameState&) {}
