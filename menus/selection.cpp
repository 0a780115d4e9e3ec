// The category menu and the puzzle grid.
#include "menus/selection.h"

void UpdateCategory(GameState&) {}
void UpdatePuzzleSelect(GameState&) {}
void ScanUserPuzzles(GameState&) {}
