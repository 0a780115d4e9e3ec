// Line solvers kept beside the game's own to measure it against and to test it
// by: the game's previous solver, the game's line work under a queue instead of
// sweeps, and one that follows the open puzzle collection's published method for
// its nonogram game. None of them ships in the game. They take puzzles of up to
// 20 cells each way and lines of up to ten runs, the boards they were written
// for.
#pragma once

#include "puzzle/line_solver.h"

// The game's previous line solver: per line, dynamic programming over run
// positions in two tables cleared on every line; rows then columns in sweeps,
// each sweep looking only at lines changed since their last look. Its results,
// sweep counts included, are what SolveByLines must keep giving.
bool SolveLineWithTables(const LineClue& clue, int8_t* line, int length);
LineSolveResult SolveByTablesInSweeps(const Puzzle& puzzle);

// The game's bit-mask line work (SolveLineMasks) under a queue: the line with
// the most cells fixed since it was last solved goes next, and before any line
// is solved, the lines whose runs leave the least room. Same answers as
// SolveByLines (cells only without a contradiction); rounds and
// unknownAfterFirstRound are left 0.
LineSolveResult SolveByMasksMostChangedFirst(const Puzzle& puzzle);

// The open collection's method, written here from its published description:
// per line, a recursive search places the runs left to right in every position
// that agrees with the known cells. InSweeps takes rows then columns in rounds,
// re-solving only lines that changed; MostChangedFirst always takes the line
// with the most cells fixed since it was last solved. rounds and
// unknownAfterFirstRound are left 0.
bool SolveLineByEnumeration(const LineClue& clue, int8_t* line, int length);
LineSolveResult SolveByEnumerationInSweeps(const Puzzle& puzzle);
LineSolveResult SolveByEnumerationMostChangedFirst(const Puzzle& puzzle);
