// The scene machine: each frame it runs the current scene's update or advances
// a fade; it carries out the changes of scene and the choices the scenes ask
// for, and when a fade-out ends it switches scene, loading the puzzle and
// starting a song where the new scene needs it. Also the start-up reset to the
// title.
#pragma once

#include <string>

#include "core/game_state.h"

struct UserPuzzle;

constexpr double FadeOutSpeed = 1100;   // fadeLevel units per second
constexpr double FadeInSpeed = 700;     // fadeLevel units per second
constexpr double MaxUpdateDt = 0.05;    // scene updates run only for shorter frames

// Once per frame while the window is active: the fade, or the pointer's
// following and the current scene's update.
void SceneStep(GameState& state);

// True when nothing on screen can change until the player acts: the window is
// active, no fade runs, the scene's update moves only on input (the title
// menu and its notice, the category menu, the puzzle grid, the pause menu) and
// no input is held or waits for an update. The main loop then waits for input
// instead of running frames that would draw the same picture.
bool SceneWaitsForInput(const GameState& state);

// Milliseconds the picture stays as it is when no input comes, on a screen
// that changes of itself only now and then: play at rest (no input unseen, no
// fade, nothing asked for, its start banner over, nothing held but one
// direction whose repeat delay still runs) until the corner figure's next
// frame, the clock's next second or the end of the repeat delay. 0 on every
// other screen and whenever something moves. The main loop may wait that long for input, and
// then passes the quiet time with PassQuietTime.
uint32_t SceneRestMs(const GameState& state);

// After a wait for input of SceneRestMs: the time the wait lasted, less the
// usual sleep (which the frame's own update takes), passed through the
// scene's update in steps shorter than MaxUpdateDt, with no input, as the
// frames that would have run in it would have passed it. No more than
// longestMs passes: a wait that overran (the machine suspended, the process
// stopped) left the rest to the frame, which drops it as any long frame is
// dropped. Stops early if something is asked for that the frame must carry
// out.
void PassQuietTime(GameState& state, uint32_t quietMs, uint32_t longestMs);

// The current scene's update alone, handed its input, its own state and the
// request list.
void RunSceneUpdate(GameState& state);

// Start-up: the title scene, empty grids, the title song.
void ResetToTitle(GameState& state);

// Straight into play on an imported puzzle: the kept file machine.importedFile
// names is played in CategoryImported, after a fade from the title.
void PlayImportedPuzzle(GameState& state);

// The requests that change the scene or the choice of puzzle, and the mark of a
// cleared puzzle and the display mode's switch, carried out on the state. The
// others (sounds, files, the window) are the application's; this ignores them.
void ApplySceneRequest(GameState& state, const Request& request);

// Whether the board and the puzzle a player sees are the editor's (the editor
// is on screen or being faded to) rather than play's.
bool EditorOnScreen(const SceneMachine& machine);

// The outcome of the editor's save, handed back to the editor: saved, the slot
// holds a puzzle (the editor asks), or why not and for which file.
void ReportSaveOutcome(GameState& state, WriteFailure failure, const std::string& path);

// The outcome of reading a slot's puzzle for the editor: the decoded file, or
// nullptr when it could not be read.
void ReportOpenOutcome(GameState& state, int slot, const UserPuzzle* file);

// The outcome of the editor's export as a .non file, handed back to the
// editor: the file written, or why not and for which file.
void ReportExportOutcome(GameState& state, WriteFailure failure, const std::string& path);

// The outcome of keeping a clear in progress.dat, handed to the puzzle grid,
// which says so when it failed.
void ReportKeepOutcome(GameState& state, WriteFailure failure);

// The outcome of keeping the display mode in window.dat, handed to the title's
// notice. A switch that could not be kept is taken back: the next start uses
// the mode the file still holds.
void ReportDisplayModeOutcome(GameState& state, WriteFailure failure);
