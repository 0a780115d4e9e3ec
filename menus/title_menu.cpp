// The title menu's update: five items (start, editor, pad configuration,
// display mode, quit), moved over with up and down and chosen with confirm,
// and the display-mode notice that stays until the cursor moves away.
#include "menus/title_menu.h"

#include "menus/editor.h"
#include "play/requests.h"
#include "puzzle/display_mode_file.h"

namespace {

// The cursor moves one item on a fresh press, unless confirm is held: a confirm
// press on the same frame as a direction never both moves and acts. Each
// returns true when the cursor moved.
bool CursorUp(GameState& state) {
    if (!state.up || state.upLatch || state.confirm || state.titleCursor == TitleItemStart) return false;
    state.upLatch = true;
    state.titleCursor -= 1;
    PlaySound(state, SoundCursor);
    return true;
}

bool CursorDown(GameState& state) {
    if (!state.down || state.downLatch || state.confirm || state.titleCursor == TitleItemQuit) return false;
    state.downLatch = true;
    state.titleCursor += 1;
    PlaySound(state, SoundCursor);
    return true;
}

void StartPadConfiguration(GameState& state) {
    // Without a controller the capture could never finish and the title would
    // be stuck in it until the game is closed, so the item refuses instead.
    if (!state.controllerPresent) {
        PlaySound(state, SoundRefusal);
        return;
    }
    state.titleStep = TitleStepCaptureConfirm;
    PlaySound(state, SoundCursor);
    state.blinkTimer = 0.5;
    // The press that chose the item may be a controller button; it must be
    // released before the first button is taken.
    state.padCaptureLatch = true;
}

void ToggleDisplayMode(GameState& state) {
    state.titleStep = TitleStepNotice;
    PlaySound(state, SoundDecision);
    state.fullscreenSetting = state.fullscreenSetting == 0 ? 1 : 0;
    // The new mode takes effect at the next start. A file that cannot be
    // written is not reported: the notice shows all the same.
    WriteDisplayMode(state);
}

void Choose(GameState& state) {
    switch (state.titleCursor) {
        case TitleItemStart:
            state.nextScene = SceneCategory;
            state.fadePhase = FadeOut;
            PlaySound(state, SoundDecision);
            state.categoryCursor = 0;
            break;
        case TitleItemEditor:
            state.nextScene = SceneEditor;
            state.fadePhase = FadeOut;
            PlaySound(state, SoundDecision);
            ResetEditor(state);
            break;
        case TitleItemPadConfiguration:
            StartPadConfiguration(state);
            break;
        case TitleItemDisplayMode:
            ToggleDisplayMode(state);
            break;
        case TitleItemQuit:
            // No sound and no fade: the window closes and the main loop ends.
            RequestWindowClose(state);
            break;
        default:
            break;
    }
}

}  // namespace

void UpdateTitle(GameState& state) {
    // 1. and 2. The cursor, in the menu only.
    if (state.titleStep == TitleStepMenu) CursorUp(state);
    if (state.titleStep == TitleStepMenu) CursorDown(state);

    // 3. Confirm, in the menu only.
    if (state.titleStep == TitleStepMenu && state.confirm && !state.confirmLatch) {
        state.confirmLatch = true;
        Choose(state);
    }

    // 4. The display-mode notice: confirm does nothing here, so the setting
    // toggles again only after the cursor has moved away and back. Either
    // accepted move ends the notice.
    if (state.titleStep == TitleStepNotice) {
        if (CursorUp(state)) state.titleStep = TitleStepMenu;
        if (CursorDown(state)) state.titleStep = TitleStepMenu;
    }
}
