// The pause menu, the cleared sequence and the failure sequence.
#include "scenes/play/sequences.h"

#include "core/screen_layout.h"
#include "rules/menu_cursor.h"
#include "scenes/play/play_scene.h"

namespace {

constexpr double ClearedLength = 4.0;   // seconds from the solve to the fade back
constexpr double FailedLength = 3.0;    // seconds from the failure to the retry
constexpr double BannerEntrance = 0.25; // seconds the banners take to come in

}  // namespace

void UpdatePause(InputFrame& input, PlayState& play, Requests& requests) {
    // Up and down, but not while confirm is held. No sounds.
    const bool confirmHeld = Held(input, InputConfirm);
    if (!confirmHeld && play.pauseCursor != 0 && TakePress(input, InputUp)) play.pauseCursor -= 1;
    if (!confirmHeld && play.pauseCursor != PauseItemCount - 1 && TakePress(input, InputDown)) play.pauseCursor += 1;
    // Confirm: resume at once, give up and fade back to the puzzle grid, or
    // resume with a hint.
    if (TakePress(input, InputConfirm)) {
        if (play.pauseCursor != PauseGiveUp) {
            SwitchScene(requests, ScenePlay);
            // The confirm that resumed must not mark the cell under the cursor.
            play.inputHold = true;
            if (play.pauseCursor == PauseHint) AskHint(play, requests);
        } else {
            FadeToScene(requests, ScenePuzzleSelect);
            StopSounds(requests);
        }
    }
}

void UpdateCleared(PlayState& play, Requests& requests, double dt) {
    // The clock.
    play.clearTimer += dt;
    // After four seconds: have the puzzle kept as cleared and fade back to
    // the grid. From the next frame on the fade runs and this update is no
    // longer called.
    if (play.clearTimer >= ClearedLength) {
        play.clearBannerTimer = BannerEntrance;
        FadeToScene(requests, ScenePuzzleSelect);
        StopSounds(requests);
        AddRequest(requests, RequestKeepClear);
    }
    // The banner's entrance.
    if (play.clearBannerTimer < BannerEntrance) play.clearBannerTimer += dt;
}

void UpdateFailed(PlayState& play, Requests& requests, double dt) {
    // The clock.
    play.failTimer += dt;
    // After three seconds fade out; the switch loads the same puzzle afresh.
    if (play.failTimer >= FailedLength) {
        play.failBannerTimer = BannerEntrance;
        FadeToScene(requests, ScenePlay);
    }
    // The banner's entrance.
    if (play.failBannerTimer < BannerEntrance) play.failBannerTimer += dt;
}

int PausePointerItem(int x, int y) { return ItemInColumn(PauseItemCount, PauseItemRect, x, y); }

void FollowPointerOnPause(const InputFrame& input, PlayState& play) {
    if (KeyConfirmHeld(input)) return;
    // The pause menu's keys move silently, and so does the pointer.
    const int item = PausePointerItem(input.pointerX, input.pointerY);
    if (item != NoItem) play.pauseCursor = item;
}
