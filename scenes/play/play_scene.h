// Solving a puzzle: the clocks, the cursor, filling, crossing and erasing cells,
// mistakes, the failure test and the pause button; and the pause menu and the
// cleared and failed sequences that take over from it (sequences.h).
#pragma once

#include "core/game_state.h"
#include "puzzle/puzzle.h"
#include "rules/board.h"

// The last minute of the clock: it is drawn in the warning colour, and a soft
// tick sounds as it passes each mark (seconds left).
constexpr double TimeWarningSeconds = 60;
constexpr double TimeTickMarks[3] = {60, 30, 10};

// What play is told of the world each update besides its own state.
struct PlayFrame {
    double dt = 0;                      // seconds since the last frame
    Category category = CategoryFirst;  // mistakes are pointed out in CategoryFirst only
};

// The play board's cell under the pointer fills or crosses: where it stands.
BoardPlacement PlayBoardPlacement(const PlayState& play);

// Play's puzzle fields (sizeClass, solution, the clue tables, titleGlyphs,
// setterIcon) from the puzzle, no mark on the board and the clocks at their
// start; the cursor and the rest of the board stay. The screens draw square
// boards of 5, 10, 15 or 20 cells a side: a puzzle of another shape takes the
// smallest that holds it (SizeClassOf), cut at 20 cells. The tables hold the
// clues from the far end of each line (entry 0 the run nearest the right of a
// row, the bottom of a column), at most MaxRuns of them.
void SetPlayPuzzle(PlayState& play, const Puzzle& puzzle);

// When a puzzle is chosen: SetPlayPuzzle, then a
// fresh board with the cursor near its middle.
void StartPlay(PlayState& play, const Puzzle& puzzle);

// The puzzle play holds, as a value: its square, picture, clues (from the
// picture), title and setter icon. Play keeps no category: the value's is
// CategoryFirst.
Puzzle PlayPuzzle(const PlayState& play);

// No puzzle in play: an empty 5 by 5 picture without clues, no marks; the
// title and setter icon stay.
void ClearPlayPuzzle(PlayState& play);

// The time the puzzle has been played, in whole milliseconds: what its clear
// is kept with.
uint32_t PlayTimeMs(const PlayState& play);

// The pause menu's items.
enum PauseItem : int32_t {
    PauseResume = 0,
    PauseGiveUp = 1,
    PauseHint = 2,
    PauseItemCount = 3,
};

// A hint for the board as the player has marked it (scenes/play/hint.h),
// shown and counted, with its sound.
void AskHint(PlayState& play, Requests& requests);

// The per-frame update of ScenePlay.
void UpdatePlay(InputFrame& input, PlayState& play, Requests& requests, const PlayFrame& frame);

// Why a game was lost, worked out once for the failed sequence and its banner.
enum LossReason : int32_t {
    LossNone = 0,
    LossTimeUp = 1,
    LossMistakes = 2,
};
LossReason LossReasonOf(const PlayState& play);

// Whether the filled cells of row y (or column x) already form its runs: what
// the player could count, never whether they are the answer's cells.
bool RowFinished(const PlayState& play, int y);
bool ColumnFinished(const PlayState& play, int x);

// The pause menu's item under the pointer at (x, y), or -1.
int PausePointerItem(int x, int y);

// A moved pointer chooses the pause menu's item under it (silently, as the
// pause menu's keys move).
void FollowPointerOnPause(const InputFrame& input, PlayState& play);
