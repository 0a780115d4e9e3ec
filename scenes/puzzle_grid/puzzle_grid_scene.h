// The puzzle grid: twenty puzzles of the chosen category, five columns by four
// rows, each with its miniature once cleared; confirm starts the puzzle under
// the cursor, cancel goes back to the categories.
#pragma once

#include "core/game_state.h"

// What the grid is told of the world each update besides its own state.
struct PuzzleGridFrame {
    Category category = CategoryFirst;          // the category shown
    const int32_t* puzzleState = nullptr;       // its row of the progress, PuzzlesPerCategory entries
};

// When a category is chosen:
// the cursor starts top left.
void ResetPuzzleGrid(PuzzleSelectState& grid);

// The per-frame update of ScenePuzzleSelect.
void UpdatePuzzleSelect(InputFrame& input, PuzzleSelectState& grid, Requests& requests, const PuzzleGridFrame& frame);

// The puzzle card under the pointer at (x, y) (row * 5 + column), or -1.
int PuzzleCardUnderPointer(int x, int y);

// A moved pointer puts the cursor on the card under it.
void FollowPointerOnGrid(const InputFrame& input, PuzzleSelectState& grid, Requests& requests);

// Called with the outcome of keeping a clear in progress.dat: the grid says
// why it failed until a later clear is kept.
void NoteKeepOutcome(PuzzleSelectState& grid, WriteFailure failure);
