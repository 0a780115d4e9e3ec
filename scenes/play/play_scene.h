// Solving a puzzle: the clocks, the cursor, filling, crossing and erasing cells,
// mistakes, the failure test and the pause button; and the pause menu and the
// cleared and failed sequences that take over from it (sequences.h).
#pragma once

#include "core/game_state.h"
#include "core/screen_layout.h"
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

// A square board of 5, 10, 15 or 20 cells a side (every built-in and user
// puzzle) is drawn on its own board picture at 16 pixels a cell; an imported
// board of any other shape is laid out by PlayViewOf.
bool DrawnAsBuiltIn(const PlayState& play);

// Where a board of any other shape stands: the clue places pinned left of and
// above the part of the board in view, at the largest cell size from 16 down
// to 10 pixels at which the board and its clues fit between the corner panel
// and the clock. A board that does not fit at 10 pixels shows columns by rows
// of its cells from (viewX, viewY) on, and scrolls.
struct PlayView {
    int cell = CellPixels;  // pixels a cell, 10..16
    int gridX = 0;          // top-left corner of cell (viewX, viewY) on the picture
    int gridY = 0;
    int columns = 1;        // cells in view across and down
    int rows = 1;
    int rowPlaces = 1;      // clue places left of each row, the nearest first
    int columnPlaces = 1;   // clue places above each column
};
constexpr ScreenRect PlayViewArea = {72, 8, 556, 472};  // the board and its clues stay inside
PlayView PlayViewOf(const PlayState& play);

// The view follows the cursor: its cell, row clues and column clues in view.
void FollowCursor(PlayState& play);

// The mouse wheel: notches away from the player scroll the view up (towards
// row 0), three rows a notch, or three columns when every row is in view. The
// cursor is kept in view, so its clues stay in view too.
void ScrollView(PlayState& play, int notches);

// Play's puzzle fields (sizeClass, solution, the clue tables, titleGlyphs,
// setterIcon, untimed) from the puzzle, a board of its width and height with
// no mark and the clocks at their start; the cursor and the rest of the board
// stay. The tables hold the clues from the far end of each line (entry 0 the
// run nearest the right of a row, the bottom of a column).
void SetPlayPuzzle(PlayState& play, const Puzzle& puzzle);

// When a puzzle is chosen: SetPlayPuzzle, then a
// fresh board with the cursor near its middle, in view.
void StartPlay(PlayState& play, const Puzzle& puzzle);

// The puzzle play holds, as a value: its width and height, picture, clues
// (from the picture), title and setter icon. Play keeps no category: the
// value's is CategoryFirst, or CategoryImported for an untimed puzzle.
Puzzle PlayPuzzle(const PlayState& play);

// No puzzle in play: an empty 5 by 5 picture without clues, no marks; the
// title and setter icon stay.
void ClearPlayPuzzle(PlayState& play);

// The time the puzzle has been played, in whole milliseconds: what its clear
// is kept with. An untimed puzzle counts it up; the others from the limit.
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

// Milliseconds until the play screen's picture changes of itself, rounded up,
// when nothing else moves: the corner figure's next frame, the clock's next
// second or the hint's end, whichever comes first. 0 while the start banner
// still runs.
uint32_t PlayRestMs(const PlayState& play);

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
