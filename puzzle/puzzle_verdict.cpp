// The verdict on a picture. Line logic runs first. Where it stalls, the picture
// is one answer already, so the search asks of each open cell whether some
// answer gives it the other value: one that does is a second answer, and a cell
// where none does is fixed to the picture's value. Each guess is followed by
// the bit-mask line solver; every line solve counts against the bound.
#include "puzzle/puzzle_verdict.h"

#include <bit>
#include <cstdint>

#include "puzzle/line_solver.h"

namespace {

using Mask = uint32_t;  // bit i: cell i of a line

// What is known of every cell, as a pair of masks per row (bit x) and per
// column (bit y); the two views always agree.
struct Grid {
    Mask rowFilled[GridSize] = {};
    Mask rowEmpty[GridSize] = {};
    Mask columnFilled[GridSize] = {};
    Mask columnEmpty[GridSize] = {};
};

struct Search {
    const Nonogram& puzzle;
    const int (&picture)[GridSize][GridSize];
    Mask pictureRows[GridSize] = {};     // the picture's filled cells, row y bit x
    Mask pictureColumns[GridSize] = {};  // and column x bit y
    int bound = 0;          // line solves the search may spend
    int spent = 0;          // line solves spent so far
    int nodes = 0;          // guesses tried
    bool boundHit = false;  // the search stopped before it was done
    bool pruned = false;    // the current search left a guess against the picture untried
};

// Line logic from the dirty lines until no line gains a cell. False on a
// contradiction, and when the bound is reached (boundHit set).
bool Propagate(Search& search, Grid& grid, Mask dirtyRows, Mask dirtyColumns) {
    const int n = search.puzzle.size;
    while ((dirtyRows | dirtyColumns) != 0) {
        if (search.spent >= search.bound) {
            search.boundHit = true;
            return false;
        }
        search.spent += 1;
        // Rows before columns, the order of the line solver's sweeps.
        const bool column = dirtyRows == 0;
        Mask& dirty = column ? dirtyColumns : dirtyRows;
        const int i = std::countr_zero(dirty);
        dirty &= dirty - 1;
        Mask& filled = column ? grid.columnFilled[i] : grid.rowFilled[i];
        Mask& empty = column ? grid.columnEmpty[i] : grid.rowEmpty[i];
        Mask newFilled = filled;
        Mask newEmpty = empty;
        if (!SolveLineMasks(column ? search.puzzle.columns[i] : search.puzzle.rows[i], n, newFilled, newEmpty)) {
            return false;
        }
        Mask gainedFilled = newFilled & ~filled;
        Mask gainedEmpty = newEmpty & ~empty;
        filled = newFilled;
        empty = newEmpty;
        // Every cell gained here is a cell of a crossing line, which needs a look.
        Mask* crossFilled = column ? grid.rowFilled : grid.columnFilled;
        Mask* crossEmpty = column ? grid.rowEmpty : grid.columnEmpty;
        const Mask bit = Mask(1) << i;
        (column ? dirtyRows : dirtyColumns) |= gainedFilled | gainedEmpty;
        for (; gainedFilled != 0; gainedFilled &= gainedFilled - 1) crossFilled[std::countr_zero(gainedFilled)] |= bit;
        for (; gainedEmpty != 0; gainedEmpty &= gainedEmpty - 1) crossEmpty[std::countr_zero(gainedEmpty)] |= bit;
    }
    return true;
}

void SetCell(Grid& grid, int x, int y, bool fill) {
    (fill ? grid.rowFilled : grid.rowEmpty)[y] |= Mask(1) << x;
    (fill ? grid.columnFilled : grid.columnEmpty)[x] |= Mask(1) << y;
}

// The open cells of row y.
Mask OpenCells(const Grid& grid, int n, int y) {
    return ((Mask(1) << n) - 1) & ~(grid.rowFilled[y] | grid.rowEmpty[y]);
}

// Sets the cell to the value and lets line logic draw the consequences. False
// when they contradict the clues, or the bound is reached.
bool TryCell(Search& search, Grid& grid, int x, int y, bool fill) {
    SetCell(grid, x, y, fill);
    search.nodes += 1;
    return Propagate(search, grid, Mask(1) << y, Mask(1) << x);
}

// True when the known cells of a line disagree with the picture's line.
bool Disturbed(Mask filled, Mask empty, Mask picture) { return ((filled & ~picture) | (empty & picture)) != 0; }

// Depth-first search for an answer that agrees with grid. Only lines whose
// known cells disagree with the picture need guessing: where none of them has
// an open cell, the picture's values fill every open cell to an answer (each
// line with an open cell then becomes the picture's line). So the guess is the
// first open cell of the disagreeing line with the fewest open cells, the
// picture's value first, which keeps the search near the disagreement.
bool FindAnswer(Search& search, const Grid& grid, int discrepancies) {
    const int n = search.puzzle.size;
    const Mask cells = (Mask(1) << n) - 1;
    int best = -1;  // 0..n-1 a row, n..2n-1 a column
    int fewest = n + 1;
    for (int i = 0; i < 2 * n; ++i) {
        const bool column = i >= n;
        const int k = column ? i - n : i;
        const Mask filled = column ? grid.columnFilled[k] : grid.rowFilled[k];
        const Mask empty = column ? grid.columnEmpty[k] : grid.rowEmpty[k];
        const int open = std::popcount(cells & ~(filled | empty));
        if (open == 0 || open >= fewest) continue;
        if (!Disturbed(filled, empty, column ? search.pictureColumns[k] : search.pictureRows[k])) continue;
        fewest = open;
        best = i;
    }
    if (best < 0) return true;
    int x = 0;
    int y = 0;
    if (best < n) {
        y = best;
        x = std::countr_zero(cells & ~(grid.rowFilled[y] | grid.rowEmpty[y]));
    } else {
        x = best - n;
        y = std::countr_zero(cells & ~(grid.columnFilled[x] | grid.columnEmpty[x]));
    }
    const bool pictureFilled = search.picture[x][y] == 1;
    Grid next = grid;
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
bool SettleOpenCells(Search& search, Grid& grid) {
    const int n = search.puzzle.size;
    for (int discrepancies = -1; !search.boundHit; ++discrepancies) {
        bool left = false;  // some cell's search left a branch for a later round
        for (int y = 0; y < n && !search.boundHit; ++y) {
            for (Mask open = OpenCells(grid, n, y); open != 0 && !search.boundHit; open &= open - 1) {
                const int x = std::countr_zero(open);
                if (!(OpenCells(grid, n, y) >> x & 1)) continue;  // fixed by an earlier cell
                const bool pictureFilled = search.picture[x][y] == 1;
                search.pruned = false;
                Grid other = grid;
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

}  // namespace

VerdictReport JudgePicture(const int (&picture)[GridSize][GridSize], int size, int bound) {
    VerdictReport report;
    const Nonogram puzzle = NonogramFromPicture(picture, size);
    const LineSolveResult lines = SolveByLines(puzzle);
    report.lineSolves = lines.lineSolves;
    if (lines.complete) {
        report.verdict = VerdictLineSolvable;
        return report;
    }
    // The search starts from what line logic fixed. The clues are the
    // picture's own, so they never contradict themselves.
    Grid grid;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            const int8_t cell = lines.cells[x][y];
            if (cell != CellUnknown) SetCell(grid, x, y, cell == CellFilled);
        }
    }
    Search search{puzzle, picture};
    search.bound = bound;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (picture[x][y] != 1) continue;
            search.pictureRows[y] |= Mask(1) << x;
            search.pictureColumns[x] |= Mask(1) << y;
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
    return report;
}
