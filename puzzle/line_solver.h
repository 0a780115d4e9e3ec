// The line solver: solves a puzzle from its clues by line logic alone, one row or
// column at a time, without guessing. A puzzle it solves completely has exactly
// one solution, and a player can reach it the same way. Any width and height
// from 1 to MaxSide.
#pragma once

#include <cstdint>

#include "puzzle/line_mask.h"
#include "puzzle/puzzle.h"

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
    int width = 0;                               // the puzzle's, for reading cells
    int height = 0;
    // [x][y], CellKnowledge, for x < width and y < height. The cells beyond are
    // never set (so that a small puzzle's result costs no more than it did when
    // boards were at most 20 cells a side): read only inside the puzzle.
    int8_t cells[MaxSide][MaxSide];
};

// Refines one line of length cells (0..127): every cell that is the same in
// all placements of the runs that agree with the known cells becomes known.
// Returns false when no placement agrees (a contradiction), leaving the line as
// it was; a run shorter than 1 or longer than the line has no placement.
bool SolveLine(const LineClue& clue, int8_t* line, int length);

// SolveLine on a line held as bit masks (bit i: cell i), known filled cells and
// known empty ones; both are refined in place. A mask holds lines one cell
// shorter than its bits: up to 31, 63 and 127 cells.
bool SolveLineMasks(const LineClue& clue, int length, uint32_t& filled, uint32_t& empty);
bool SolveLineMasks(const LineClue& clue, int length, uint64_t& filled, uint64_t& empty);
bool SolveLineMasks(const LineClue& clue, int length, WideMask& filled, WideMask& empty);

// Solves every row, then every column, and again, looking only at lines with a
// cell fixed since their last look, until a whole sweep changes nothing. Reads
// only the puzzle's width, height and clues, never its picture. Its sweep count
// and the cells open after the first sweep are the puzzle's difficulty figures
// (the catalogue orders its puzzles by them). A queue that takes the
// most-changed line first saves about a sixth of the line solves but costs more
// than it saves in bookkeeping (tesseram-solve-bench measures both). A puzzle
// whose width or height lies outside 1..MaxSide is a contradiction.
LineSolveResult SolveByLines(const Puzzle& puzzle);

// True when the solver fixed every cell and the result is the puzzle's picture.
bool SolvesToPicture(const LineSolveResult& result, const Puzzle& puzzle);
