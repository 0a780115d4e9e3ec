// The options screen's update.
#include "scenes/options/options_scene.h"

#include "core/screen_layout.h"
#include "rules/menu_cursor.h"

namespace {

constexpr int MaxVolume = 10;

// One step of the option in row by direction (-1 or +1). Confirm steps on by
// +1 and wraps round at the ends; left and right stop there.
void StepOption(int row, int direction, bool wrap, Requests& requests, const OptionsFrame& frame) {
    switch (row) {
        case OptionsRowLanguage: {
            const int next = (frame.language + direction + LanguageCount) % LanguageCount;
            AddRequest(requests, RequestSetLanguage, next);
            PlaySound(requests, SoundCursor);
            break;
        }
        case OptionsRowMusic:
        case OptionsRowEffects: {
            const int now = row == OptionsRowMusic ? frame.musicVolume : frame.effectsVolume;
            int next = now + direction;
            if (wrap && next > MaxVolume) next = 0;
            if (next < 0 || next > MaxVolume) return;
            AddRequest(requests, row == OptionsRowMusic ? RequestSetMusicVolume : RequestSetEffectsVolume, next);
            // The effect comes after the change, so it sounds at the new volume.
            PlaySound(requests, SoundCursor);
            break;
        }
        case OptionsRowFullScreen:
            AddRequest(requests, RequestSetFullScreen, frame.fullscreen ? 0 : 1);
            PlaySound(requests, SoundCursor);
            break;
        default:
            break;
    }
}

}  // namespace

void UpdateOptions(InputFrame& input, OptionsState& options, Requests& requests, const OptionsFrame& frame) {
    // The cursor; held confirm blocks it, as in every menu.
    const bool confirmHeld = Held(input, InputConfirm);
    if (!confirmHeld && options.optionsCursor > 0 && TakePress(input, InputUp)) {
        options.optionsCursor -= 1;
        PlaySound(requests, SoundCursor);
    }
    if (!confirmHeld && options.optionsCursor < OptionsRowCount - 1 && TakePress(input, InputDown)) {
        options.optionsCursor += 1;
        PlaySound(requests, SoundCursor);
    }
    if (TakePress(input, InputLeft)) StepOption(options.optionsCursor, -1, false, requests, frame);
    if (TakePress(input, InputRight)) StepOption(options.optionsCursor, +1, false, requests, frame);
    if (TakePress(input, InputConfirm)) {
        if (options.optionsCursor == OptionsRowBack) {
            FadeToScene(requests, SceneTitle);
            PlaySound(requests, SoundDecision);
        } else {
            StepOption(options.optionsCursor, +1, true, requests, frame);
        }
    }
    // Cancel, last: with confirm on the same frame it still goes back.
    if (TakePress(input, InputCancel)) FadeToScene(requests, SceneTitle);
}

int OptionsPointerItem(int x, int y) { return ItemInColumn(OptionsRowCount, OptionsRowRect, x, y); }

void FollowPointerOnOptions(const InputFrame& input, OptionsState& options, Requests& requests) {
    if (KeyConfirmHeld(input)) return;
    MoveCursorTo(options.optionsCursor, OptionsPointerItem(input.pointerX, input.pointerY), requests, true);
}
