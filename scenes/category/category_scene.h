// The category menu: three categories, up and down, confirm to choose one and
// go on to its puzzle grid, cancel to go back to the title. When imported
// puzzles exist their library is a fourth item, which opens the library.
#pragma once

#include "core/game_state.h"

// The per-frame update of SceneCategory.
void UpdateCategory(InputFrame& input, CategoryMenuState& menu, Requests& requests);

// The items of the menu: the three categories, and the library when shown.
int CategoryItems(const CategoryMenuState& menu);

// The category under the pointer at (x, y), or -1.
int CategoryPointerItem(const CategoryMenuState& menu, int x, int y);

// A moved pointer chooses the category under it, as the keys would.
void FollowPointerOnCategories(const InputFrame& input, CategoryMenuState& menu, Requests& requests);
