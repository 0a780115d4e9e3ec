// The line solver: solves a puzzle from its clues by line logic alone, one row or
// column at a time, without guessing. A puzzle it solves completely has exactly
// one solution, and a player can reach it the same way.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "puzzle/puzzle_model.h"

// A puzzle as the solver sees it: only its size and its clues.
struct Nonogram {
    int size = 0;                   // cells a side, 1..GridSize
    LineClue rows[GridSize];        // rows[y]
    LineClue columns[GridSize];     // columns[x]
};

// What the solver knows about a cell.
enum CellKnowledge : int8_t {
    CellUnknown = 0,
    CellFilled = 1,
    CellEmpty = 2,
};

struct LineSolveResult {
    bool contradiction = false;                  // the clues have no solution at all
    bool complete = false;                       // every cell is known
    int rounds = 0;                              // sweeps over all rows and columns
    int unknownAfterFirstRound = 0;              // cells still open after the first sweep
    int lineSolves = 0;                          // single lines solved on the way
    int8_t cells[GridSize][GridSize] = {};       // [x][y], CellKnowledge
};

// Refines one line of length cells: every cell that is the same in all
// placements of the runs that agree with the known cells becomes known.
// Returns false when no placement agrees (a contradiction), leaving the line as it
// was; a run shorter than 1 or longer than the line has no placement.
bool SolveLine(const LineClue& clue, int8_t* line, int length);

// SolveLine on a line held as bit masks (bit i: cell i), known filled cells and
// known empty ones; both are refined in place. Lines of up to 20 cells.
bool SolveLineMasks(const LineClue& clue, int length, uint32_t& filled, uint32_t& empty);

// Solves every row, then every column, and again, looking only at lines with a
// cell fixed since their last look, until a whole sweep changes nothing. Its
// sweep count and the cells open after the first sweep are the puzzle's
// difficulty figures (the catalogue orders its puzzles by them). A queue that
// takes the most-changed line first saves about a sixth of the line solves but
// costs more than it saves in bookkeeping (tesseram-solve-bench measures both).
LineSolveResult SolveByLines(const Nonogram& puzzle);


// The clues of a picture of size cells a side; picture is [x][y], 1 filled.
Nonogram NonogramFromPicture(const int (&picture)[GridSize][GridSize], int size);

// The clues of the loaded puzzle, read from rowClues and columnClues (whose
// entry 0 is the run at the far end) for a board of SideOf(sizeClass) cells.
Nonogram NonogramFromState(const GameState& state);

// True when the solver fixed every cell and the result is the picture.
bool SolvesToPicture(const LineSolveResult& result, const int (&picture)[GridSize][GridSize], int size);
