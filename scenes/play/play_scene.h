// Solving a puzzle: the clocks, the cursor, filling, crossing and erasing cells,
// mistakes, the failure test and the pause button; and the pause menu and the
// cleared and failed sequences that take over from it (sequences.h).
#pragma once

#include "core/game_state.h"
#include "rules/board.h"

// What play is told of the world each update besides its own state.
struct PlayFrame {
    double dt = 0;                      // seconds since the last frame
    Category category = CategoryFirst;  // mistakes are pointed out in CategoryFirst only
};

// The play board's cell under the pointer fills or crosses: where it stands.
BoardPlacement PlayBoardPlacement(const PlayState& play);

// When a puzzle has been loaded into play: a fresh
// board with the cursor near its middle, the clocks at their start.
void StartPlay(PlayState& play);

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
