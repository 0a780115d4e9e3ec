// The verdict on a picture. Line logic runs first. Where it stalls, the picture
// is one answer already, so the search asks of each open cell whether some
// answer gives it the other value: one that does is a second answer, and a cell
// where none does is fixed to the picture's value. Each guess is followed by
// the bit-mask line solver; every line solve counts against the bound.
#include "puzzle/puzzle_verdict.h"

#include <algorithm>
#include <cstdint>

#include "puzzle/line_solver.h"

namespace {

// What is known of every cell, as a pair of masks per row (bit x) and per
// column (bit y); the two views always agree. Lines is the most lines a board
// on this Mask can have each way.
template <class Mask, int Lines>
struct Grid {
    Mask rowFilled[Lines] = {};
    Mask rowEmpty[Lines] = {};
    Mask columnFilled[Lines] = {};
    Mask columnEmpty[Lines] = {};
};

template <class Mask, int Lines>
struct Search {
    const Puzzle& puzzle;
    Mask pictureRows[Lines] = {};     // the picture's filled cells, row y bit x
    Mask pictureColumns[Lines] = {};  // and column x bit y
    int bound = 0;          // line solves the search may spend
    int spent = 0;          // line solves spent so far
    int nodes = 0;          // guesses tried
    bool boundHit = false;  // the search stopped before it was done
    bool pruned = false;    // the current search left a guess against the picture untried
};

// Line logic from the dirty lines (a bit per row, a bit per column) until no
// line gains a cell. False on a contradiction, and when the bound is reached
// (boundHit set).
template <class Mask, int Lines>
bool Propagate(Search<Mask, Lines>& search, Grid<Mask, Lines>& grid, Mask dirtyRows, Mask dirtyColumns) {
    const Puzzle& puzzle = search.puzzle;
    while ((dirtyRows | dirtyColumns) != Mask(0)) {
        if (search.spent >= search.bound) {
            search.boundHit = true;
            return false;
        }
        search.spent += 1;
        // Rows before columns, the order of the line solver's sweeps.
        const bool column = dirtyRows == Mask(0);
        Mask& dirty = column ? dirtyColumns : dirtyRows;
        const int i = LowestBit(dirty);
        dirty = WithoutLowestBit(dirty);
        Mask& filled = column ? grid.columnFilled[i] : grid.rowFilled[i];
        Mask& empty = column ? grid.columnEmpty[i] : grid.rowEmpty[i];
        Mask newFilled = filled;
        Mask newEmpty = empty;
        const LineClue& clue = column ? puzzle.columnClues[i] : puzzle.rowClues[i];
        if (!SolveLineMasks(clue, column ? puzzle.height : puzzle.width, newFilled, newEmpty)) return false;
        Mask gainedFilled = newFilled & ~filled;
        Mask gainedEmpty = newEmpty & ~empty;
        filled = newFilled;
        empty = newEmpty;
        // Every cell gained here is a cell of a crossing line, which needs a look.
        Mask* crossFilled = column ? grid.rowFilled : grid.columnFilled;
        Mask* crossEmpty = column ? grid.rowEmpty : grid.columnEmpty;
        const Mask bit = BitAt<Mask>(i);
        (column ? dirtyRows : dirtyColumns) |= gainedFilled | gainedEmpty;
        for (; gainedFilled != Mask(0); gainedFilled = WithoutLowestBit(gainedFilled)) {
            crossFilled[LowestBit(gainedFilled)] |= bit;
        }
        for (; gainedEmpty != Mask(0); gainedEmpty = WithoutLowestBit(gainedEmpty)) {
            crossEmpty[LowestBit(gainedEmpty)] |= bit;
        }
    }
    return true;
}

template <class Mask, int Lines>
void SetCell(Grid<Mask, Lines>& grid, int x, int y, bool fill) {
    (fill ? grid.rowFilled : grid.rowEmpty)[y] |= BitAt<Mask>(x);
    (fill ? grid.columnFilled : grid.columnEmpty)[x] |= BitAt<Mask>(y);
}

// The open cells of row y of a board width cells wide.
template <class Mask, int Lines>
Mask OpenCells(const Grid<Mask, Lines>& grid, int width, int y) {
    return LowBits<Mask>(width) & ~(grid.rowFilled[y] | grid.rowEmpty[y]);
}

// Sets the cell to the value and lets line logic draw the consequences. False
// when they contradict the clues, or the bound is reached.
template <class Mask, int Lines>
bool TryCell(Search<Mask, Lines>& search, Grid<Mask, Lines>& grid, int x, int y, bool fill) {
    SetCell(grid, x, y, fill);
    search.nodes += 1;
    return Propagate(search, grid, BitAt<Mask>(y), BitAt<Mask>(x));
}

// True when the known cells of a line disagree with the picture's line.
template <class Mask>
bool Disturbed(Mask filled, Mask empty, Mask picture) {
    return ((filled & ~picture) | (empty & picture)) != Mask(0);
}

// Depth-first search for an answer that agrees with grid. Only lines whose
// known cells disagree with the picture need guessing: where none of them has
// an open cell, the picture's values fill every open cell to an answer (each
// line with an open cell then becomes the picture's line). So the guess is the
// first open cell of the disagreeing line with the fewest open cells (rows
// before columns), the picture's value first, which keeps the search near the
// disagreement.
template <class Mask, int Lines>
bool FindAnswer(Search<Mask, Lines>& search, const Grid<Mask, Lines>& grid, int discrepancies) {
    const int width = search.puzzle.width;
    const int height = search.puzzle.height;
    const Mask rowCells = LowBits<Mask>(width);
    const Mask columnCells = LowBits<Mask>(height);
    int best = -1;  // 0..height-1 a row, height..height+width-1 a column
    int fewest = std::max(width, height) + 1;
    for (int i = 0; i < height + width; ++i) {
        const bool column = i >= height;
        const int k = column ? i - height : i;
        const Mask filled = column ? grid.columnFilled[k] : grid.rowFilled[k];
        const Mask empty = column ? grid.columnEmpty[k] : grid.rowEmpty[k];
        const int open = BitCount((column ? columnCells : rowCells) & ~(filled | empty));
        if (open == 0 || open >= fewest) continue;
        if (!Disturbed(filled, empty, column ? search.pictureColumns[k] : search.pictureRows[k])) continue;
        fewest = open;
        best = i;
    }
    if (best < 0) return true;
    int x = 0;
    int y = 0;
    if (best < height) {
        y = best;
        x = LowestBit(rowCells & ~(grid.rowFilled[y] | grid.rowEmpty[y]));
    } else {
        x = best - height;
        y = LowestBit(columnCells & ~(grid.columnFilled[x] | grid.columnEmpty[x]));
    }
    const bool pictureFilled = TestBit(search.pictureRows[y], x);
    Grid<Mask, Lines> next = grid;
    if (TryCell(search, next, x, y, pictureFilled) && FindAnswer(search, next, discrepancies)) return true;
    if (search.boundHit) return false;
    if (discrepancies == 0) {
        search.pruned = true;  // the other value is left for a later round
        return false;
    }
    next = grid;
    return TryCell(search, next, x, y, !pictureFilled) && FindAnswer(search, next, discrepancies - 1);
}

// Settles the open cells of grid: a cell that differs from the picture in some
// answer proves a second answer; one that cannot differ is fixed to the
// picture's value, which the later cells build on. First the cheap probes
// (line logic alone refutes the other value), then searches in rounds that
// allow ever more guesses against the picture (a second answer tends to lie
// near the picture). Returns true when a second answer was found.
template <class Mask, int Lines>
bool SettleOpenCells(Search<Mask, Lines>& search, Grid<Mask, Lines>& grid) {
    const int width = search.puzzle.width;
    const int height = search.puzzle.height;
    for (int discrepancies = -1; !search.boundHit; ++discrepancies) {
        bool left = false;  // some cell's search left a branch for a later round
        for (int y = 0; y < height && !search.boundHit; ++y) {
            for (Mask open = OpenCells(grid, width, y); open != Mask(0) && !search.boundHit;
                 open = WithoutLowestBit(open)) {
                const int x = LowestBit(open);
                if (!TestBit(OpenCells(grid, width, y), x)) continue;  // fixed by an earlier cell
                const bool pictureFilled = TestBit(search.pictureRows[y], x);
                search.pruned = false;
                Grid<Mask, Lines> other = grid;
                bool consistent = TryCell(search, other, x, y, !pictureFilled);
                if (search.boundHit) return false;
                if (consistent && discrepancies < 0) {
                    left = true;  // probes only, this round
                    continue;
                }
                if (consistent && FindAnswer(search, other, discrepancies)) return true;
                if (search.boundHit) return false;
                if (search.pruned) {
                    left = true;
                    continue;
                }
                // No answer has the other value here: the cell is the picture's.
                TryCell(search, grid, x, y, pictureFilled);
            }
        }
        if (!left) return false;  // every cell settled as the picture's
    }
    return false;
}

// The search from what line logic fixed, on masks of this width.
template <class Mask, int Lines>
void JudgeStalled(const Puzzle& puzzle, const LineSolveResult& lines, int bound, VerdictReport& report) {
    // The clues are the picture's own, so they never contradict themselves.
    Grid<Mask, Lines> grid;
    Search<Mask, Lines> search{puzzle};
    search.bound = bound;
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            const int8_t cell = lines.cells[x][y];
            if (cell != CellUnknown) SetCell(grid, x, y, cell == CellFilled);
            if (!Filled(puzzle, x, y)) continue;
            search.pictureRows[y] |= BitAt<Mask>(x);
            search.pictureColumns[x] |= BitAt<Mask>(y);
        }
    }
    const bool several = SettleOpenCells(search, grid);
    report.lineSolves += search.spent;
    report.searchNodes = search.nodes;
    if (several) {
        report.verdict = VerdictSeveralAnswers;
    } else if (search.boundHit) {
        report.verdict = VerdictSearchBoundHit;
    } else {
        report.verdict = VerdictNeedsGuessing;
    }
}

}  // namespace

VerdictReport JudgePicture(const Puzzle& puzzle, int bound) {
    VerdictReport report;
    const LineSolveResult lines = SolveByLines(puzzle);
    report.lineSolves = lines.lineSolves;
    if (lines.contradiction) {
        // Not the clues of a picture (or no board at all): nothing to judge.
        report.verdict = VerdictNone;
        return report;
    }
    if (lines.complete) {
        report.verdict = VerdictLineSolvable;
        return report;
    }
    const int longest = std::max(puzzle.width, puzzle.height);
    if (longest < MaskBits<uint32_t>) {
        JudgeStalled<uint32_t, MaskBits<uint32_t>>(puzzle, lines, bound, report);
    } else if (longest < MaskBits<uint64_t>) {
        JudgeStalled<uint64_t, MaskBits<uint64_t>>(puzzle, lines, bound, report);
    } else {
        JudgeStalled<WideMask, MaxSide>(puzzle, lines, bound, report);
    }
    return report;
}
