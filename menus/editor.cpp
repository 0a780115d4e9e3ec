// The puzzle editor's update.
#include "menus/editor.h"

void UpdateEditor(GameState&) {}
