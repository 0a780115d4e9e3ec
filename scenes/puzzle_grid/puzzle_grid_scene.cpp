// The puzzle grid's update.
#include "scenes/puzzle_grid/puzzle_grid_scene.h"

#include "core/screen_layout.h"
#include "rules/menu_cursor.h"

namespace {

constexpr int GridColumns = 5;
constexpr int GridRows = 4;

}  // namespace

void ResetPuzzleGrid(PuzzleSelectState& grid) {
    grid.selectColumn = 0;
    grid.selectRow = 0;
}

void UpdatePuzzleSelect(InputFrame& input, PuzzleSelectState& grid, Requests& requests, const PuzzleGridFrame& frame) {
    // The grid cursor. Unlike the menus, moves are not blocked by a
    // held confirm, and they come first, so right and confirm together start
    // the puzzle to the right.
    if (grid.selectColumn != GridColumns - 1 && TakePress(input, InputRight)) {
        grid.selectColumn += 1;
        PlaySound(requests, SoundCursor);
    }
    if (grid.selectColumn != 0 && TakePress(input, InputLeft)) {
        grid.selectColumn -= 1;
        PlaySound(requests, SoundCursor);
    }
    if (grid.selectRow != GridRows - 1 && TakePress(input, InputDown)) {
        grid.selectRow += 1;
        PlaySound(requests, SoundCursor);
    }
    if (grid.selectRow != 0 && TakePress(input, InputUp)) {
        grid.selectRow -= 1;
        PlaySound(requests, SoundCursor);
    }
    // Confirm starts the puzzle, unless its user file was missing at the
    // scan. The scene machine loads it and starts the music after the fade;
    // the press is held back from marking a cell in play.
    if (TakePress(input, InputConfirm)) {
        const int p = grid.selectRow * GridColumns + grid.selectColumn;
        const bool missing = frame.category == CategoryUser && frame.puzzleState != nullptr &&
                             frame.puzzleState[p] == ProgressFileMissing;
        if (missing) {
            PlaySound(requests, SoundRefusal);
        } else {
            FadeToScene(requests, ScenePlay);
            AddRequest(requests, RequestChoosePuzzle, p);
        }
    }
    // Cancel, last: back to the category menu.
    if (TakePress(input, InputCancel)) FadeToScene(requests, SceneCategory);
}

int PuzzleCardUnderPointer(int x, int y) {
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < GridColumns; ++c) {
            if (PuzzleCardRect(c, r).Contains(x, y)) return r * GridColumns + c;
        }
    }
    return NoItem;
}

void FollowPointerOnGrid(const InputFrame& input, PuzzleSelectState& grid, Requests& requests) {
    const int item = PuzzleCardUnderPointer(input.pointerX, input.pointerY);
    if (item == NoItem || item == grid.selectRow * GridColumns + grid.selectColumn) return;
    grid.selectColumn = item % GridColumns;
    grid.selectRow = item / GridColumns;
    PlaySound(requests, SoundCursor);
}

void NoteKeepOutcome(PuzzleSelectState& grid, WriteFailure failure) { grid.keepFailure = failure; }
