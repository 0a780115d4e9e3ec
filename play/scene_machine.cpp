// The scene step and ResetToTitle.
#include "play/scene_machine.h"

#include "menus/editor.h"
#include "menus/selection.h"
#include "menus/title_menu.h"
#include "play/history.h"
#include "play/input_state.h"
#include "play/pointer.h"
#include "play/requests.h"
#include "play/play_controller.h"
#include "play/sequences.h"
#include "puzzle/catalogue.h"
#include "puzzle/puzzle_model.h"

namespace {

// A scene value outside the listed ones runs no update that frame.
void RunSceneUpdate(GameState& state) {
    switch (state.scene) {
        case SceneTitle: UpdateTitle(state); break;
        case SceneCategory: UpdateCategory(state); break;
        case ScenePuzzleSelect: UpdatePuzzleSelect(state); break;
        case ScenePlay: UpdatePlay(state); break;
        case SceneEditor: UpdateEditor(state); break;
        case ScenePause: UpdatePause(state); break;
        case SceneCleared: UpdateCleared(state); break;
        case SceneFailed: UpdateFailed(state); break;
        default: break;
    }
}

// The switch at the end of a fade-out, while scene still holds the old scene.
void SwitchScene(GameState& state) {
    if (state.nextScene == ScenePlay) {
        LoadPuzzle(state);
        ClearHistory(state);
        state.mouseStroke = false;
        // The cursor starts near the middle of the board: size class 0 gives (1*5)/2-1 = 1, 1
        // gives 4, 2 gives 6, 3 gives 9.
        int start = ((state.sizeClass + 1) * 5) / 2 - 1;
        state.cursorX = state.cursorY = start;
        state.cursorXf = state.cursorYf = start;
        PlaySound(state, SoundPlaySong);
    }
    if (state.nextScene == ScenePuzzleSelect && state.scene != SceneCategory) {
        // Coming from the category screen the title song is already playing.
        PlaySound(state, SoundTitleSong);
    }
    // The grid's miniatures, read once here rather than on every frame drawn.
    if (state.nextScene == ScenePuzzleSelect) RefreshPreviews(state);
    // The new scene starts black, and FadeIn raises it from 0 on the following frames.
    state.fadeLevel = 0;
    state.scene = state.nextScene;
    state.fadePhase = FadeIn;
}

}  // namespace

void SceneStep(GameState& state) {
    switch (state.fadePhase) {
        case FadeNone:
            // A frame of 0.05 s or longer skips the scene update and pointer handling entirely,
            // but fades below still advance on long frames.
            if (state.dt < MaxUpdateDt) {
                if (state.pointerMoved) FollowPointer(state);
                RunSceneUpdate(state);
                InputSeenByUpdate(state);
            }
            break;
        case FadeOut:
            // At 1100 a second a full level of 255 reaches 0 in about 0.23 s. The level may
            // overshoot below 0; SwitchScene sets it back to 0.
            state.fadeLevel -= FadeOutSpeed * state.dt;
            if (state.fadeLevel <= 0) SwitchScene(state);
            break;
        case FadeIn:
            // At 700 a second, 0 to 255 takes about 0.36 s. The clamp keeps the level at exactly
            // 255 once the fade ends.
            state.fadeLevel += FadeInSpeed * state.dt;
            if (state.fadeLevel >= 255) {
                state.fadeLevel = 255;
                state.fadePhase = FadeNone;
            }
            break;
        default:
            break;
    }
}

// The scene is set directly, with no fade; fadePhase and fadeLevel are left as they are.
void ResetToTitle(GameState& state) {
    state.scene = SceneTitle;
    state.sizeClass = 0;
    state.puzzleIndex = 0;
    PlaySound(state, SoundTitleSong);
    ClearPuzzle(state);
}
