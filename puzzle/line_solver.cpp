// The line solver. A line is two bit masks, its known filled and known empty
// cells; a pass of bit operations over the positions of the runs finds which
// cells some agreeing placement fills and which it leaves empty, and a cell that
// can only be one of the two is fixed. Whole puzzles are solved in sweeps.
#include "puzzle/line_solver.h"

#include <bit>

namespace {

using Mask = uint32_t;  // bit i: cell i of a line (or boundary i, before cell i)

// Spreads every set bit of seeds upward: bit c + 1 is reached from bit c when
// bit c + 1 of through is set. Adding seeds to seeds | through starts a carry at
// every seed that runs up through the following bits of through, so the carry
// into each bit says whether the bit is reached.
Mask FillUp(Mask seeds, Mask through) {
    Mask chain = seeds | through;
    Mask carries = (chain + seeds) ^ chain ^ seeds;
    return seeds | (through & carries);
}

// The same downward: bit c - 1 is reached from bit c when bit c - 1 of through
// is set. No carry runs downward, so this takes five doubling steps, enough for
// lines of up to 20 cells.
Mask FillDown(Mask seeds, Mask through) {
    seeds |= through & (seeds >> 1);
    through &= through >> 1;
    seeds |= through & (seeds >> 2);
    through &= through >> 2;
    seeds |= through & (seeds >> 4);
    through &= through >> 4;
    seeds |= through & (seeds >> 8);
    through &= through >> 8;
    return seeds | (through & (seeds >> 16));
}

// Bit s set when the len cells s..s+len-1 all lie in open (len >= 1).
Mask RunsOfLength(Mask open, int len) {
    int have = 1;
    while (have * 2 <= len) {
        open &= open >> have;
        have *= 2;
    }
    return open & (open >> (len - have));
}

// Every cell covered by a run of len cells starting at a set bit of starts.
Mask Cover(Mask starts, int len) {
    int have = 1;
    while (have * 2 <= len) {
        starts |= starts << have;
        have *= 2;
    }
    return starts | (starts << (len - have));
}

// True when the filled cells of a line form exactly the clue's runs.
bool RunsMatch(const LineClue& clue, Mask filled) {
    for (int j = 0; j < clue.count; ++j) {
        if (filled == 0) return false;
        int start = std::countr_zero(filled);
        int len = std::countr_one(filled >> start);
        if (len != clue.runs[j]) return false;
        filled = filled >> (start + len) << (start + len);
    }
    return filled == 0;
}

}  // namespace

// The line work. Boundary c lies before cell c, so a line of n
// cells has boundaries 0..n. Forward, before[j] holds the boundaries c where
// cells 0..c-1 can hold runs 0..j-1 and end in a cell that is not filled (or at
// the line's start); backward, after[j] holds the boundaries c where cells c..n-1
// can hold runs j..k-1. A run can stand at s when both sides agree; a cell can
// be empty when it is not filled and some j has runs before it and after it.
bool SolveLineMasks(const LineClue& clue, int length, uint32_t& filled, uint32_t& empty) {
    const int k = clue.count;
    const Mask cells = (Mask(1) << length) - 1;
    if ((filled | empty) == cells) return RunsMatch(clue, filled);
    const Mask bounds = (Mask(2) << length) - 1;
    const Mask notFilled = cells & ~filled;
    const Mask notEmpty = cells & ~empty;

    Mask before[MaxRuns + 1];
    Mask fits[MaxRuns];         // starts where run j meets no empty cell
    Mask startsForward[MaxRuns];
    before[0] = filled == 0 ? bounds : (Mask(2) << std::countr_zero(filled)) - 1;
    for (int j = 0; j < k; ++j) {
        const int len = clue.runs[j];
        if (len < 1 || len > length) return false;  // a run that no line of this length holds
        fits[j] = RunsOfLength(notEmpty, len);
        // A later run needs a cell that is not filled between it and the one before.
        Mask gapBefore = j == 0 ? before[0] : (before[j] & notFilled) << 1;
        startsForward[j] = gapBefore & fits[j];
        before[j + 1] = FillUp(startsForward[j] << len, notFilled << 1) & bounds;
    }
    if ((before[k] >> length & 1) == 0) return false;

    Mask after = filled == 0 ? bounds : bounds & ~((Mask(2) << (31 - std::countl_zero(filled))) - 1);
    Mask canEmpty = before[k] & (after >> 1);
    Mask canFill = 0;
    for (int j = k - 1; j >= 0; --j) {
        const int len = clue.runs[j];
        Mask gapAfter = j == k - 1 ? after : notFilled & (after >> 1);
        Mask starts = startsForward[j] & (gapAfter >> len);
        canFill |= Cover(starts, len);
        after = FillDown(fits[j] & (gapAfter >> len), notFilled) & bounds;
        canEmpty |= before[j] & (after >> 1);
    }
    canEmpty &= notFilled;
    filled = canFill & ~canEmpty & cells;
    empty = canEmpty & ~canFill & cells;
    return true;
}

namespace {

// The grid as masks, a pair per row (bit x) and a pair per column (bit y).
struct MaskGrid {
    Mask rowFilled[GridSize] = {};
    Mask rowEmpty[GridSize] = {};
    Mask columnFilled[GridSize] = {};
    Mask columnEmpty[GridSize] = {};
};

// Solves row index (column index when column is true). Calls crossed(i) for every cell i of the
// line that became known. False on a contradiction, with the grid unchanged.
template <typename Crossed>
bool RefineGridLine(const Nonogram& puzzle, MaskGrid& grid, bool column, int index, Crossed crossed) {
    Mask& filled = column ? grid.columnFilled[index] : grid.rowFilled[index];
    Mask& empty = column ? grid.columnEmpty[index] : grid.rowEmpty[index];
    Mask newFilled = filled;
    Mask newEmpty = empty;
    if (!SolveLineMasks(column ? puzzle.columns[index] : puzzle.rows[index], puzzle.size, newFilled, newEmpty)) {
        return false;
    }
    Mask gainedFilled = newFilled & ~filled;
    Mask gained = gainedFilled | (newEmpty & ~empty);
    filled = newFilled;
    empty = newEmpty;
    Mask* crossFilled = column ? grid.rowFilled : grid.columnFilled;
    Mask* crossEmpty = column ? grid.rowEmpty : grid.columnEmpty;
    const Mask bit = Mask(1) << index;
    while (gained != 0) {
        int i = std::countr_zero(gained);
        gained &= gained - 1;
        if (gainedFilled >> i & 1) crossFilled[i] |= bit;
        else crossEmpty[i] |= bit;
        crossed(i);
    }
    return true;
}

void CopyCells(const MaskGrid& grid, int n, LineSolveResult& result) {
    static_assert(CellFilled == 1 && CellEmpty == 2);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            result.cells[x][y] = static_cast<int8_t>((grid.columnFilled[x] >> y & 1) | (grid.columnEmpty[x] >> y & 1) << 1);
        }
    }
}

}  // namespace

bool SolveLine(const LineClue& clue, int8_t* line, int length) {
    Mask filled = 0;
    Mask empty = 0;
    for (int i = 0; i < length; ++i) {
        if (line[i] == CellFilled) filled |= Mask(1) << i;
        if (line[i] == CellEmpty) empty |= Mask(1) << i;
    }
    if (!SolveLineMasks(clue, length, filled, empty)) return false;
    for (int i = 0; i < length; ++i) {
        if (filled >> i & 1) line[i] = CellFilled;
        else if (empty >> i & 1) line[i] = CellEmpty;
    }
    return true;
}

LineSolveResult SolveByLines(const Nonogram& puzzle) {
    LineSolveResult result;
    MaskGrid grid;
    const int n = puzzle.size;
    // A line needs another look only when a cell of it changed since its last one.
    bool rowDirty[GridSize] = {};
    bool columnDirty[GridSize] = {};
    for (int i = 0; i < n; ++i) rowDirty[i] = columnDirty[i] = true;
    int known = 0;

    bool changed = true;
    while (changed && !result.contradiction) {
        changed = false;
        result.rounds += 1;
        for (int y = 0; y < n && !result.contradiction; ++y) {
            if (!rowDirty[y]) continue;
            rowDirty[y] = false;
            result.lineSolves += 1;
            result.contradiction = !RefineGridLine(puzzle, grid, false, y, [&](int x) {
                columnDirty[x] = true;
                changed = true;
                known += 1;
            });
        }
        for (int x = 0; x < n && !result.contradiction; ++x) {
            if (!columnDirty[x]) continue;
            columnDirty[x] = false;
            result.lineSolves += 1;
            result.contradiction = !RefineGridLine(puzzle, grid, true, x, [&](int y) {
                rowDirty[y] = true;
                changed = true;
                known += 1;
            });
        }
        if (result.rounds == 1 && !result.contradiction) result.unknownAfterFirstRound = n * n - known;
    }
    CopyCells(grid, n, result);
    result.complete = !result.contradiction && known == n * n;
    return result;
}

Nonogram NonogramFromPicture(const int (&picture)[GridSize][GridSize], int size) {
    Nonogram puzzle;
    puzzle.size = size;
    for (int a = 0; a < size; ++a) {
        LineClue& row = puzzle.rows[a];
        LineClue& column = puzzle.columns[a];
        row = LineRuns(&picture[0][a], size, GridSize);  // read left to right
        column = LineRuns(&picture[a][0], size, 1);      // read top to bottom
    }
    return puzzle;
}

Nonogram NonogramFromState(const GameState& state) {
    Nonogram puzzle;
    puzzle.size = SideOf(state.play.sizeClass);
    for (int a = 0; a < GridSize; ++a) {
        LineClue& row = puzzle.rows[a];
        LineClue& column = puzzle.columns[a];
        while (row.count < MaxRuns && state.play.rowClues[row.count][a] != 0) ++row.count;
        while (column.count < MaxRuns && state.play.columnClues[a][column.count] != 0) ++column.count;
        // The tables count from the far end; the solver reads lines from the near end.
        for (int k = 0; k < row.count; ++k) row.runs[k] = state.play.rowClues[row.count - 1 - k][a];
        for (int k = 0; k < column.count; ++k) column.runs[k] = state.play.columnClues[a][column.count - 1 - k];
    }
    return puzzle;
}

bool SolvesToPicture(const LineSolveResult& result, const int (&picture)[GridSize][GridSize], int size) {
    if (result.contradiction || !result.complete) return false;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if ((result.cells[x][y] == CellFilled) != (picture[x][y] == 1)) return false;
        }
    }
    return true;
}
