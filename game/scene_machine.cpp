// The scene step, the requests that change scene, and ResetToTitle.
#include "game/scene_machine.h"

#include "game/input_frame.h"
#include "game/pointer.h"
#include "puzzle/catalogue.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"
#include "scenes/category/category_scene.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/play/sequences.h"
#include "scenes/puzzle_grid/puzzle_grid_scene.h"
#include "scenes/title/title_scene.h"

namespace {

// The fade starts; the scene it leads to is set up when it is chosen, so that
// a fade-out already shows nothing of the scene left behind.
void StartFade(GameState& state, Scene next) {
    if (state.machine.scene == SceneTitle && next == SceneCategory) state.categoryMenu.categoryCursor = 0;
    if (next == SceneEditor) ResetEditor(state.editor);
    state.machine.nextScene = next;
    state.machine.fadePhase = FadeOut;
}

// The switch at the end of a fade-out, while scene still holds the old scene.
void SwitchAtFadeEnd(GameState& state) {
    SceneMachine& machine = state.machine;
    if (machine.nextScene == ScenePlay) {
        LoadPuzzle(state);
        StartPlay(state.play);
        PlaySound(state.requests, SoundPlaySong);
    }
    if (machine.nextScene == ScenePuzzleSelect && machine.scene != SceneCategory) {
        // Coming from the category screen the title song is already playing.
        PlaySound(state.requests, SoundTitleSong);
    }
    // The grid's miniatures, read once here rather than on every frame drawn.
    if (machine.nextScene == ScenePuzzleSelect) RefreshPreviews(state);
    machine.fadeLevel = 0;
    machine.scene = machine.nextScene;
    machine.fadePhase = FadeIn;
}

bool ValidScene(int32_t value) { return value >= SceneTitle && value <= SceneFailed; }

}  // namespace

void RunSceneUpdate(GameState& state) {
    InputFrame& input = state.input;
    Requests& requests = state.requests;
    const double dt = state.clock.dt;
    switch (state.machine.scene) {
        case SceneTitle:
            UpdateTitle(input, state.title, requests, {state.devices.controllerPresent, &state.clock.blinkTimer});
            break;
        case SceneCategory: UpdateCategory(input, state.categoryMenu, requests); break;
        case ScenePuzzleSelect:
            UpdatePuzzleSelect(input, state.select, requests,
                               {state.machine.category, state.progress.puzzleState[state.machine.category]});
            break;
        case ScenePlay: UpdatePlay(input, state.play, requests, {dt, state.machine.category}); break;
        case SceneEditor: UpdateEditor(input, state.editor, requests, dt); break;
        case ScenePause: UpdatePause(input, state.play, requests); break;
        case SceneCleared: UpdateCleared(state.play, requests, dt); break;
        case SceneFailed: UpdateFailed(state.play, requests, dt); break;
        default: break;
    }
}

void SceneStep(GameState& state) {
    SceneMachine& machine = state.machine;
    switch (machine.fadePhase) {
        case FadeNone:
            if (state.clock.dt < MaxUpdateDt) {
                if (state.input.pointerMoved) FollowPointer(state);
                RunSceneUpdate(state);
                InputSeenByUpdate(state.input);
            }
            break;
        case FadeOut:
            machine.fadeLevel -= FadeOutSpeed * state.clock.dt;
            if (machine.fadeLevel <= 0) SwitchAtFadeEnd(state);
            break;
        case FadeIn:
            machine.fadeLevel += FadeInSpeed * state.clock.dt;
            if (machine.fadeLevel >= 255) {
                machine.fadeLevel = 255;
                machine.fadePhase = FadeNone;
            }
            break;
        default:
            break;
    }
}

bool SceneWaitsForInput(const GameState& state) {
    if (!state.devices.windowActive || state.machine.fadePhase != FadeNone || state.requests.count != 0) return false;
    const InputFrame& input = state.input;
    if (input.held != 0 || input.pendingInputs != 0 || input.pointerMoved || input.mouseLeft || input.mouseRight) {
        return false;
    }
    switch (state.machine.scene) {
        case SceneTitle: return state.title.titleStep == TitleStepMenu || state.title.titleStep == TitleStepNotice;
        case SceneCategory:
        case ScenePuzzleSelect:
        case ScenePause: return true;
        default: return false;
    }
}

void ApplySceneRequest(GameState& state, const Request& request) {
    SceneMachine& machine = state.machine;
    switch (request.kind) {
        case RequestFadeToScene:
            if (ValidScene(request.value)) StartFade(state, static_cast<Scene>(request.value));
            break;
        case RequestSwitchScene:
            if (ValidScene(request.value)) machine.scene = static_cast<Scene>(request.value);
            break;
        case RequestChooseCategory:
            // The category is chosen now, the grid cursor starts top left, and
            // the user category looks for its files again.
            if (request.value < CategoryFirst || request.value >= CategoryCount) break;
            machine.category = static_cast<Category>(request.value);
            ResetPuzzleGrid(state.select);
            if (machine.category == CategoryUser) ScanUserPuzzles(state);
            break;
        case RequestChoosePuzzle:
            // The press that chose it must not mark a cell once play starts.
            machine.puzzleIndex = request.value;
            state.play.inputHold = true;
            break;
        case RequestToggleDisplayMode:
            state.settings.fullscreenSetting = state.settings.fullscreenSetting == 0 ? 1 : 0;
            break;
        case RequestKeepClear:
            // The choice comes from the menus; a slot outside the table is not recorded.
            if (machine.category >= 0 && machine.category < CategoryCount && machine.puzzleIndex >= 0 &&
                machine.puzzleIndex < PuzzlesPerCategory) {
                state.progress.puzzleState[machine.category][machine.puzzleIndex] = ProgressCleared;
            }
            break;
        default:
            break;
    }
}

void ReportSaveOutcome(GameState& state, bool saved) { FinishSave(state.editor, state.requests, saved); }

void ResetToTitle(GameState& state) {
    state.machine.scene = SceneTitle;
    state.play.sizeClass = 0;
    state.machine.puzzleIndex = 0;
    PlaySound(state.requests, SoundTitleSong);
    ClearPuzzle(state);
}
