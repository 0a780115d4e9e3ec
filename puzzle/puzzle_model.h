// The clues of a picture: LineRuns, the one clue computation the game, the
// line solver, the verdict and the solver tool share, and ComputeClues, which
// gives a puzzle the clues of its picture. And the solved test of play.
#pragma once

#include "core/game_state.h"
#include "puzzle/puzzle.h"

// The runs of filled cells among the first length cells of line (bit i: cell i),
// in order from cell 0.
LineClue LineRuns(const PictureRow& line, int length);

// Every row's and every column's clue from the picture; the entries of lines
// beyond the puzzle's width and height are cleared.
void ComputeClues(Puzzle& puzzle);

// True when the filled marks are exactly the solution's filled cells. The
// caller enters the cleared sequence.
bool IsSolved(const PlayState& play);
