// The pause menu and the two sequences after play: the cleared sequence shows
// the picture for four seconds and records the puzzle; the failure sequence
// shows the failure for three seconds and starts the same puzzle again.
#include "play/sequences.h"

#include "play/requests.h"
#include "puzzle/progress_file.h"

namespace {

constexpr double ClearedLength = 4.0;   // seconds from the solve to the fade back
constexpr double FailedLength = 3.0;    // seconds from the failure to the retry
constexpr double BannerEntrance = 0.25; // seconds the banners take to come in

}  // namespace

void UpdatePause(GameState& state) {
    // 1. and 2. Up and down, but not while confirm is held. No sounds.
    if (state.up && !state.upLatch && !state.confirm && state.pauseCursor != 0) {
        state.upLatch = true;
        state.pauseCursor -= 1;
    }
    if (state.down && !state.downLatch && !state.confirm && state.pauseCursor != 1) {
        state.downLatch = true;
        state.pauseCursor += 1;
    }
    // 3. Confirm: resume at once, or give up and fade back to the puzzle grid.
    if (state.confirm && !state.confirmLatch) {
        state.confirmLatch = true;
        if (state.pauseCursor == 0) {
            state.scene = ScenePlay;
            // The confirm that resumed must not mark the cell under the cursor.
            state.inputHold = true;
        } else {
            state.nextScene = ScenePuzzleSelect;
            state.fadePhase = FadeOut;
            StopSounds(state);
        }
    }
}

void UpdateCleared(GameState& state) {
    // 1. The clock.
    state.clearTimer += state.dt;
    // 2. After four seconds: record the puzzle and fade back to the grid. From
    // the next frame on the fade runs and this update is no longer called.
    if (state.clearTimer >= ClearedLength) {
        state.clearBannerTimer = BannerEntrance;
        state.nextScene = ScenePuzzleSelect;
        state.fadePhase = FadeOut;
        StopSounds(state);
        // The choice comes from the menus; a slot outside the table is not recorded.
        if (state.category >= 0 && state.category < CategoryCount && state.puzzleIndex >= 0 &&
            state.puzzleIndex < PuzzlesPerCategory) {
            state.puzzleState[state.category][state.puzzleIndex] = ProgressCleared;
            // A built-in puzzle stays cleared in later runs. A failed write
            // keeps the old file; the mark holds for this run regardless.
            if (state.category < ProgressCategories) WriteProgress(state);
        }
    }
    // 3. The banner's entrance.
    if (state.clearBannerTimer < BannerEntrance) state.clearBannerTimer += state.dt;
}

void UpdateFailed(GameState& state) {
    // 1. The clock.
    state.failTimer += state.dt;
    // 2. After three seconds fade out; the switch loads the same puzzle afresh.
    if (state.failTimer >= FailedLength) {
        state.failBannerTimer = BannerEntrance;
        state.nextScene = ScenePlay;
        state.fadePhase = FadeOut;
    }
    // 3. The banner's entrance.
    if (state.failBannerTimer < BannerEntrance) state.failBannerTimer += state.dt;
}
