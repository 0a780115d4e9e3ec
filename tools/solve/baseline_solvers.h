// Two line solvers kept beside the game's own to measure it against and to test
// it by: the game's previous solver, and one that follows the open puzzle
// collection's published method for its nonogram game. Neither ships in the game.
#pragma once

#include "puzzle/line_solver.h"

// The game's previous line solver: per line, dynamic programming over run
// positions in two tables cleared on every line; rows then columns in sweeps,
// each sweep looking only at lines changed since their last look. Its results,
// sweep counts included, are what SolveByLines must keep giving.
bool SolveLineWithTables(const LineClue& clue, int8_t* line, int length);
LineSolveResult SolveByTablesInSweeps(const Nonogram& puzzle);

// The open collection's method, written here from its published description:
// per line, a recursive search places the runs left to right in every position
// that agrees with the known cells. InSweeps takes rows then columns in rounds,
// re-solving only lines that changed; MostChangedFirst always takes the line
// with the most cells fixed since it was last solved. rounds and
// unknownAfterFirstRound are left 0.
bool SolveLineByEnumeration(const LineClue& clue, int8_t* line, int length);
LineSolveResult SolveByEnumerationInSweeps(const Nonogram& puzzle);
LineSolveResult SolveByEnumerationMostChangedFirst(const Nonogram& puzzle);
