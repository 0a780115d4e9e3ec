// The title menu's update: six items (start, editor, pad configuration,
// display mode, options, quit), and above them continue when a puzzle was left unfinished, moved over with up and down and chosen with confirm,
// and the display-mode notice that stays until the cursor moves away.
#include "scenes/title/title_scene.h"

#include "core/screen_layout.h"
#include "rules/menu_cursor.h"

namespace {

// The cursor moves one item on a fresh press, unless confirm is held: a confirm
// press on the same frame as a direction never both moves and acts. Each
// returns true when the cursor moved.
bool CursorUp(InputFrame& input, TitleState& title, Requests& requests) {
    const bool top = title.titleCursor == TitleItemContinue || (title.titleCursor == TitleItemStart && !title.continueOffered);
    if (Held(input, InputConfirm) || top || !TakePress(input, InputUp)) return false;
    title.titleCursor = title.titleCursor == TitleItemStart ? TitleItemContinue : title.titleCursor - 1;
    title.noControllerNotice = false;
    PlaySound(requests, SoundCursor);
    return true;
}

bool CursorDown(InputFrame& input, TitleState& title, Requests& requests) {
    if (Held(input, InputConfirm) || title.titleCursor == TitleItemQuit || !TakePress(input, InputDown)) return false;
    title.titleCursor = title.titleCursor == TitleItemContinue ? TitleItemStart : title.titleCursor + 1;
    title.noControllerNotice = false;
    PlaySound(requests, SoundCursor);
    return true;
}

void StartPadConfiguration(TitleState& title, Requests& requests, const TitleFrame& frame) {
    // Without a controller the capture could never finish and the title would
    // be stuck in it until the game is closed, so the item refuses instead,
    // and the message line says why until the cursor moves.
    if (!frame.controllerPresent) {
        title.noControllerNotice = true;
        PlaySound(requests, SoundRefusal);
        return;
    }
    title.titleStep = TitleStepCaptureConfirm;
    PlaySound(requests, SoundCursor);
    if (frame.blinkTimer != nullptr) *frame.blinkTimer = 0.5;
    // The press that chose the item may be a controller button; it must be
    // released before the first button is taken.
    title.padCaptureLatch = true;
}

void Choose(TitleState& title, Requests& requests, const TitleFrame& frame) {
    switch (title.titleCursor) {
        case TitleItemStart:
            FadeToScene(requests, SceneCategory);
            PlaySound(requests, SoundDecision);
            break;
        case TitleItemEditor:
            FadeToScene(requests, SceneEditor);
            PlaySound(requests, SoundDecision);
            break;
        case TitleItemPadConfiguration:
            StartPadConfiguration(title, requests, frame);
            break;
        case TitleItemDisplayMode:
            // The new mode takes effect at the next start.
            title.titleStep = TitleStepNotice;
            title.displayModeFailure = WriteDone;
            PlaySound(requests, SoundDecision);
            AddRequest(requests, RequestToggleDisplayMode);
            break;
        case TitleItemOptions:
            FadeToScene(requests, SceneOptions);
            break;
        case TitleItemContinue:
            // The puzzle left unfinished, where it stood.
            if (!title.continueOffered) break;
            FadeToScene(requests, ScenePlay);
            AddRequest(requests, RequestContinuePuzzle);
            PlaySound(requests, SoundDecision);
            break;
        case TitleItemQuit:
            // No sound and no fade: the window closes and the main loop ends.
            RequestWindowClose(requests);
            break;
        default:
            break;
    }
}

}  // namespace

void UpdateTitle(InputFrame& input, TitleState& title, Requests& requests, const TitleFrame& frame) {
    // The cursor, in the menu only.
    if (title.titleStep == TitleStepMenu) CursorUp(input, title, requests);
    if (title.titleStep == TitleStepMenu) CursorDown(input, title, requests);

    // Confirm, in the menu only.
    if (title.titleStep == TitleStepMenu && TakePress(input, InputConfirm)) Choose(title, requests, frame);

    // The display-mode notice: confirm does nothing here, so the setting
    // toggles again only after the cursor has moved away and back. Either
    // accepted move ends the notice.
    if (title.titleStep == TitleStepNotice) {
        if (CursorUp(input, title, requests)) title.titleStep = TitleStepMenu;
        if (CursorDown(input, title, requests)) title.titleStep = TitleStepMenu;
    }
}

int TitlePointerItem(const TitleState& title, int x, int y) {
    // Continue stands in the row above the others, when it is shown.
    if (title.continueOffered && TitleItemRect(-1).Contains(x, y)) return TitleItemContinue;
    return ItemInColumn(TitleItemCount, TitleItemRect, x, y);
}

void FollowPointerOnTitle(const InputFrame& input, TitleState& title, Requests& requests) {
    // As the keys: not while confirm is held, not during the capture; a move
    // ends the display-mode notice.
    const int item = TitlePointerItem(title, input.pointerX, input.pointerY);
    if (KeyConfirmHeld(input) || item == NoItem || item == title.titleCursor) return;
    if (title.titleStep != TitleStepMenu && title.titleStep != TitleStepNotice) return;
    MoveCursorTo(title.titleCursor, item, requests, true);
    title.titleStep = TitleStepMenu;
    title.noControllerNotice = false;
}

void NoteDisplayModeOutcome(TitleState& title, WriteFailure failure) { title.displayModeFailure = failure; }
