// The scene step, the requests that change scene, and ResetToTitle.
#include "game/scene_machine.h"

#include <algorithm>
#include <cmath>

#include "game/input_frame.h"
#include "game/pointer.h"
#include "puzzle/catalogue.h"
#include "puzzle/resume_file.h"
#include "puzzle/user_puzzle_file.h"
#include "rules/puzzle_records.h"
#include "puzzle/imported_library.h"
#include "puzzle/puzzle_import.h"
#include "scenes/category/category_scene.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/library/library_scene.h"
#include "scenes/options/options_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/play/sequences.h"
#include "scenes/puzzle_grid/puzzle_grid_scene.h"
#include "scenes/title/title_scene.h"

namespace {

void OpenLibraryList(GameState& state);

// The fade starts; the scene it leads to is set up when it is chosen, so that
// a fade-out already shows nothing of the scene left behind.
void StartFade(GameState& state, Scene next) {
    // An imported puzzle has no grid to go back to: its end leads back to the
    // library it was chosen in, else to the title.
    if (next == ScenePuzzleSelect && state.machine.category == CategoryImported) {
        next = state.library.chosenInLibrary ? SceneLibrary : SceneTitle;
    }
    if (state.machine.scene == SceneTitle && next == SceneCategory) state.categoryMenu.categoryCursor = 0;
    if (next == SceneCategory) OpenLibraryList(state);
    if (next == SceneOptions) state.options.optionsCursor = 0;
    if (next == SceneTitle) {
        state.title.continueOffered = !state.resume.snapshot.empty();
        if (!state.title.continueOffered && state.title.titleCursor == TitleItemContinue) {
            state.title.titleCursor = TitleItemStart;
        }
    }
    if (next == SceneEditor) {
        ResetEditor(state.editor);
        bool held[PuzzlesPerCategory] = {};
        for (int n = 0; n < PuzzlesPerCategory; ++n) held[n] = UserPuzzleSlotHeld(state, n);
        TakeSlotsHeld(state.editor, held);
    }
    state.machine.nextScene = next;
    state.machine.fadePhase = FadeOut;
}

// The user row of the progress as the files now stand: a slot whose file went
// missing is marked so, one that came back is open again; clears stay.
void RecheckUserFiles(GameState& state) {
    int32_t* row = state.progress.puzzleState[CategoryUser];
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        const bool present = UserPuzzleExists(state, n);
        if (!present) row[n] = ProgressFileMissing;
        if (present && row[n] == ProgressFileMissing) row[n] = ProgressOpen;
    }
}

// The grid's miniatures, read anew from the puzzles of the category. Play
// holds the last puzzle they loaded until a puzzle is chosen: a user file that
// can no longer be read by then shows on that board.
// A user puzzle shows as cleared when its clues have a record, whichever slot
// it was cleared in and in whichever run.
void RefreshGrid(GameState& state) {
    SetPlayPuzzle(state.play, RefreshPreviews(state.select.previews, state.machine.category,
                                              state.settings.puzzleFolder, PlayPuzzle(state.play)));
    if (state.machine.category != CategoryUser) return;
    int32_t* row = state.progress.puzzleState[CategoryUser];
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        if (row[n] == ProgressOpen && FindPuzzleRecord(state.progress, state.select.previews[n].clueHash) != nullptr) {
            row[n] = ProgressCleared;
        }
    }
}

// A user puzzle whose file went away since the grid was drawn is refused as a
// missing file is: its sound, and the grid shown anew from the files.
bool ChosenFileVanished(GameState& state) {
    const SceneMachine& machine = state.machine;
    if (machine.category != CategoryUser || UserPuzzleExists(state, machine.puzzleIndex)) return false;
    PlaySound(state.requests, SoundRefusal);
    RecheckUserFiles(state);
    return true;
}

void ContinueFromSnapshot(GameState& state);

// The library's list, from its index (checked against the folder): the
// category menu shows the library only when it holds a puzzle.
void OpenLibraryList(GameState& state) {
    LibraryState& library = state.library;
    library.entries = OpenLibrary(state.transfer.importFolder).entries;
    library.libraryCursor = std::clamp(library.libraryCursor, 0, std::max(static_cast<int>(library.entries.size()) - 1, 0));
    CategoryMenuState& menu = state.categoryMenu;
    menu.libraryShown = !library.entries.empty();
    if (menu.categoryCursor >= CategoryItems(menu)) menu.categoryCursor = CategoryItems(menu) - 1;
}

// The switch at the end of a fade-out, while scene still holds the old scene.
void SwitchAtFadeEnd(GameState& state) {
    SceneMachine& machine = state.machine;
    // A puzzle whose file vanished during the fade is not played as an empty
    // board: the grid comes back instead.
    if (machine.nextScene == ScenePlay && ChosenFileVanished(state)) {
        if (machine.scene == ScenePuzzleSelect) {
            RefreshGrid(state);
            machine.fadeLevel = 0;
            machine.fadePhase = FadeIn;
            return;
        }
        machine.nextScene = ScenePuzzleSelect;
    }
    if (machine.nextScene == ScenePlay && machine.category == CategoryImported) {
        NonPuzzle imported;
        if (LoadImportedPuzzle(machine.importedFile, imported)) {
            StartPlay(state.play, imported.puzzle);
            state.play.titleText = imported.title;
            PlaySound(state.requests, SoundPlaySong);
        } else {
            // The kept file went away or was spoilt: back to the title.
            PlaySound(state.requests, SoundRefusal);
            machine.category = CategoryFirst;
            machine.nextScene = SceneTitle;
        }
    } else if (machine.nextScene == ScenePlay) {
        StartPlay(state.play, LoadPuzzle(machine.category, machine.puzzleIndex, state.settings.puzzleFolder,
                                         PlayPuzzle(state.play)));
        state.play.titleText.clear();
        PlaySound(state.requests, SoundPlaySong);
        if (state.resume.continuing) ContinueFromSnapshot(state);
    }
    if (machine.nextScene == SceneTitle && machine.scene != SceneTitle && machine.scene != SceneCategory &&
        machine.scene != SceneEditor && machine.scene != SceneOptions) {
        // From play (an imported puzzle's end) the title song starts again.
        PlaySound(state.requests, SoundTitleSong);
    }
    if (machine.nextScene == SceneLibrary && machine.scene != SceneCategory) PlaySound(state.requests, SoundTitleSong);
    if (machine.nextScene == SceneLibrary) {
        LibraryState& library = state.library;
        library.libraryCleared = 0;
        for (const LibraryEntry& entry : library.entries) {
            if (FindPuzzleRecord(state.progress, entry.clueHash) != nullptr) library.libraryCleared += 1;
        }
    }
    if (machine.nextScene == ScenePuzzleSelect && machine.scene != SceneCategory) {
        // Coming from the category screen the title song is already playing.
        PlaySound(state.requests, SoundTitleSong);
    }
    // The grid's miniatures, read once here rather than on every frame drawn.
    if (machine.nextScene == ScenePuzzleSelect) {
        RefreshGrid(state);
    }
    machine.fadeLevel = 0;
    machine.scene = machine.nextScene;
    machine.fadePhase = FadeIn;
}

// The puzzle left unfinished, as it stood: resume.dat now holds the puzzle in
// play, and the title offers nothing more to continue.
void ContinueFromSnapshot(GameState& state) {
    ResumeState& resume = state.resume;
    if (RestoreResume(resume.snapshot, state.play)) {
        resume.live = true;
        resume.written = resume.snapshot;
    }
    resume.continuing = false;
    resume.snapshot.clear();
    state.title.continueOffered = false;
}

bool ValidScene(int32_t value) { return value >= SceneTitle && value <= SceneLibrary; }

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
        case SceneLibrary: UpdateLibrary(input, state.library, requests); break;
        case SceneOptions:
            UpdateOptions(input, state.options, requests,
                          {state.settings.language, state.settings.musicVolume, state.settings.effectsVolume,
                           state.devices.fullscreenNow});
            break;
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
    // M turns every sound off or on again, whatever the scene and its fade.
    if (TakePress(state.input, InputMute)) AddRequest(state.requests, RequestToggleMute);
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

namespace {

// Nothing moves but what the scene does of itself: the window is active, no
// fade runs, nothing is asked for, no input is held or waits for an update,
// and no drop's import runs or has its tally on screen.
bool AtRest(const GameState& state, uint32_t heldAllowed = 0) {
    if (!state.devices.windowActive || state.machine.fadePhase != FadeNone || state.requests.count != 0) return false;
    const InputFrame& input = state.input;
    if ((input.held & ~heldAllowed) != 0 || input.pendingInputs != 0 || input.pointerMoved || input.mouseLeft ||
        input.mouseRight) {
        return false;
    }
    return !state.transfer.dropBusy && state.transfer.dropNoticeLeft <= 0;
}

constexpr uint32_t DirectionInputs = InputLeft | InputRight | InputUp | InputDown;

}  // namespace

uint32_t SceneRestMs(const GameState& state) {
    if (state.machine.scene != ScenePlay || !AtRest(state, DirectionInputs)) return 0;
    uint32_t rest = PlayRestMs(state.play);
    // One direction held, its first step taken: the cursor keeps still until
    // the repeat delay runs out and the glide begins.
    const uint32_t held = state.input.held;
    if (held != 0) {
        if ((held & (held - 1)) != 0 || state.play.board.repeatDelay <= 0) return 0;
        rest = std::min(rest, static_cast<uint32_t>(std::ceil(state.play.board.repeatDelay * 1000.0)));
    }
    return rest;
}

void PassQuietTime(GameState& state, uint32_t quietMs, uint32_t longestMs) {
    constexpr uint32_t StepMs = 40;  // under MaxUpdateDt
    quietMs = std::min(quietMs, longestMs);
    while (quietMs > 0) {
        const uint32_t step = std::min(quietMs, StepMs);
        quietMs -= step;
        state.clock.lastTick += step;
        state.clock.dt = step * 0.001;
        state.clock.blinkTimer += state.clock.dt;
        if (state.clock.blinkTimer > 1.0) state.clock.blinkTimer = 0;
        const int32_t before = state.requests.count;
        RunSceneUpdate(state);
        // A sound (the clock's tick) waits for the frame; anything else (the
        // time is up) ends the quiet time here, the frame carrying it out.
        for (int32_t i = before; i < state.requests.count; ++i) {
            if (state.requests.list[i].kind != RequestPlaySound) return;
        }
    }
}

bool SceneWaitsForInput(const GameState& state) {
    if (!AtRest(state)) return false;
    switch (state.machine.scene) {
        case SceneTitle: return state.title.titleStep == TitleStepMenu || state.title.titleStep == TitleStepNotice;
        case SceneCategory:
        case SceneLibrary:
        case SceneOptions:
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
        case RequestChooseImported:
            // The library's entry is played as a file named on the command
            // line is; the press that chose it must not mark a cell.
            if (request.value < 0 || static_cast<size_t>(request.value) >= state.library.entries.size()) break;
            machine.category = CategoryImported;
            machine.puzzleIndex = 0;
            machine.importedFile = state.transfer.importFolder;
            if (!machine.importedFile.empty() && machine.importedFile.back() != '/') machine.importedFile += '/';
            machine.importedFile += state.library.entries[static_cast<size_t>(request.value)].file;
            state.library.chosenInLibrary = true;
            state.play.inputHold = true;
            break;
        case RequestChoosePuzzle:
            // The press that chose it must not mark a cell once play starts.
            machine.puzzleIndex = request.value;
            state.play.inputHold = true;
            // The fade the grid started with it is taken back when the
            // puzzle's file is gone.
            if (machine.fadePhase == FadeOut && machine.nextScene == ScenePlay && ChosenFileVanished(state)) {
                machine.fadePhase = FadeNone;
                machine.nextScene = machine.scene;
                RefreshGrid(state);
            }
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
        case RequestContinuePuzzle:
            // The fade to play asked with it loads the puzzle; the snapshot
            // puts back where it stood. The confirm must not mark a cell.
            if (state.resume.snapshot.empty()) break;
            {
                int32_t category = machine.category;
                ResumeSlot(state.resume.snapshot, category, machine.puzzleIndex);
                machine.category = static_cast<Category>(category);
            }
            state.resume.continuing = true;
            state.play.inputHold = true;
            break;
        case RequestNoteClear: {
            const ClearNoted noted = NotePuzzleClear(state.progress, state.play.clueHash, state.play.clearMs,
                                                     static_cast<uint32_t>(state.play.mistakes), state.play.hints > 0);
            state.play.clearNewBest = noted.newBestTime;
            break;
        }
        default:
            break;
    }
}

bool EditorOnScreen(const SceneMachine& machine) {
    return machine.scene == SceneEditor || (machine.fadePhase == FadeOut && machine.nextScene == SceneEditor);
}

void ReportSaveOutcome(GameState& state, WriteFailure failure, const std::string& path) {
    FinishSave(state.editor, state.requests, failure, path);
}

void ReportOpenOutcome(GameState& state, int slot, const UserPuzzle* file) {
    FinishOpen(state.editor, state.requests, slot, file);
}

void ReportExportOutcome(GameState& state, WriteFailure failure, const std::string& path) {
    FinishExport(state.editor, state.requests, failure, path);
}

void ReportKeepOutcome(GameState& state, WriteFailure failure) { NoteKeepOutcome(state.select, failure); }

void ReportDisplayModeOutcome(GameState& state, WriteFailure failure) {
    if (failure != WriteDone) state.settings.fullscreenSetting = state.settings.fullscreenSetting == 0 ? 1 : 0;
    NoteDisplayModeOutcome(state.title, failure);
}

void PlayImportedPuzzle(GameState& state) {
    state.machine.category = CategoryImported;
    state.library.chosenInLibrary = false;
    state.machine.puzzleIndex = 0;
    // A key still down from the start must not mark a cell once play starts.
    state.play.inputHold = true;
    StartFade(state, ScenePlay);
}

void ResetToTitle(GameState& state) {
    state.machine.scene = SceneTitle;
    // A puzzle left unfinished in an earlier run is the first item, chosen.
    state.title.continueOffered = !state.resume.snapshot.empty();
    if (state.title.continueOffered) state.title.titleCursor = TitleItemContinue;
    state.machine.puzzleIndex = 0;
    PlaySound(state.requests, SoundTitleSong);
    ClearPlayPuzzle(state.play);
}
