// The library of imported puzzles: their list, twenty a page. Up and down move
// the cursor, left and right (or the page arrows under the pointer, or the
// wheel) turn the page, confirm plays the puzzle under the cursor, cancel goes
// back to the category menu.
#pragma once

#include "core/game_state.h"
#include "core/screen_layout.h"

// The pointer's items beside the entries of the page (0..19).
constexpr int LibraryPreviousPage = 100;
constexpr int LibraryNextPage = 101;

// The rectangle of the page's row (0..19), and of the page arrows.
constexpr ScreenRect LibraryRowRect(int row) { return {16, 44 + 19 * row, 624, 63 + 19 * row}; }
constexpr ScreenRect LibraryPreviousRect{24, 428, 184, 456};
constexpr ScreenRect LibraryNextRect{456, 428, 616, 456};

// The page the cursor is on, and the number of pages (at least one).
int LibraryPage(const LibraryState& library);
int LibraryPages(const LibraryState& library);

// The per-frame update of SceneLibrary.
void UpdateLibrary(InputFrame& input, LibraryState& library, Requests& requests);

// The entry row or page arrow under the pointer at (x, y), or NoItem.
int LibraryPointerItem(const LibraryState& library, int x, int y);

// A moved pointer puts the cursor on the entry under it.
void FollowPointerInLibrary(const InputFrame& input, LibraryState& library, Requests& requests);
