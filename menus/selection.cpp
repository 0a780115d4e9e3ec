// The category menu (three categories, up and down) and the puzzle grid (five
// columns by four rows) that starts a puzzle, with the scan that finds which
// user puzzle files exist.
#include "menus/selection.h"

#include "play/requests.h"
#include "puzzle/user_puzzle_file.h"

namespace {

constexpr int GridColumns = 5;
constexpr int GridRows = 4;

// A press: held this frame and not yet acted on. Acting sets the latch.
bool Take(bool held, bool& latch) {
    if (!held || latch) return false;
    latch = true;
    return true;
}

void RequestFade(GameState& state, int scene) {
    state.nextScene = scene;
    state.fadePhase = FadeOut;
}

}  // namespace

void ScanUserPuzzles(GameState& state) {
    RemoveStaleUserPuzzleTemporaries(state);
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        state.puzzleState[CategoryUser][n] = UserPuzzleExists(state, n) ? ProgressOpen : ProgressFileMissing;
    }
}

void UpdateCategory(GameState& state) {
    // 1. and 2. The cursor; held confirm blocks it, as on the title.
    if (!state.confirm && state.categoryCursor != 0 && Take(state.up, state.upLatch)) {
        state.categoryCursor -= 1;
        PlaySound(state, SoundCursor);
    }
    if (!state.confirm && state.categoryCursor != CategoryCount - 1 && Take(state.down, state.downLatch)) {
        state.categoryCursor += 1;
        PlaySound(state, SoundCursor);
    }
    // 3. Confirm: the category is chosen now, the grid cursor starts top left,
    // and the user category looks for its files again.
    if (Take(state.confirm, state.confirmLatch)) {
        RequestFade(state, ScenePuzzleSelect);
        PlaySound(state, SoundDecision);
        state.category = state.categoryCursor;
        state.selectColumn = 0;
        state.selectRow = 0;
        if (state.category == CategoryUser) ScanUserPuzzles(state);
    }
    // 4. Cancel, last: with confirm on the same frame it still goes back.
    if (Take(state.cancel, state.cancelLatch)) RequestFade(state, SceneTitle);
}

void UpdatePuzzleSelect(GameState& state) {
    // 1. to 4. The grid cursor. Unlike the menus, moves are not blocked by a
    // held confirm, and they come first, so right and confirm together start
    // the puzzle to the right.
    if (state.selectColumn != GridColumns - 1 && Take(state.right, state.rightLatch)) {
        state.selectColumn += 1;
        PlaySound(state, SoundCursor);
    }
    if (state.selectColumn != 0 && Take(state.left, state.leftLatch)) {
        state.selectColumn -= 1;
        PlaySound(state, SoundCursor);
    }
    if (state.selectRow != GridRows - 1 && Take(state.down, state.downLatch)) {
        state.selectRow += 1;
        PlaySound(state, SoundCursor);
    }
    if (state.selectRow != 0 && Take(state.up, state.upLatch)) {
        state.selectRow -= 1;
        PlaySound(state, SoundCursor);
    }
    // 5. Confirm starts the puzzle, unless its user file was missing at the
    // scan. The scene machine loads it and starts the music after the fade;
    // inputHold keeps this press from marking a cell in play.
    if (Take(state.confirm, state.confirmLatch)) {
        int p = state.selectRow * GridColumns + state.selectColumn;
        if (state.category == CategoryUser && state.puzzleState[CategoryUser][p] == ProgressFileMissing) {
            PlaySound(state, SoundRefusal);
        } else {
            RequestFade(state, ScenePlay);
            state.puzzleIndex = p;
            state.inputHold = true;
        }
    }
    // 6. Cancel, last: back to the category menu.
    if (Take(state.cancel, state.cancelLatch)) RequestFade(state, SceneCategory);
}
