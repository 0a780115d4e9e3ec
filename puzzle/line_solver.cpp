// The line solver. A line is two bit masks, its known filled and known empty
// cells; a pass of bit operations over the positions of the runs finds which
// cells some agreeing placement fills and which it leaves empty, and a cell that
// can only be one of the two is fixed. Whole puzzles are solved in sweeps, on the
// narrowest mask (line_mask.h) that holds the puzzle's longest line.
#include "puzzle/line_solver.h"

#include <algorithm>

namespace {

// Spreads every set bit of seeds upward: bit c + 1 is reached from bit c when
// bit c + 1 of through is set. Adding seeds to seeds | through starts a carry at
// every seed that runs up through the following bits of through, so the carry
// into each bit says whether the bit is reached.
template <class Mask>
Mask FillUp(Mask seeds, Mask through) {
    Mask chain = seeds | through;
    Mask carries = (chain + seeds) ^ chain ^ seeds;
    return seeds | (through & carries);
}

// The same downward: bit c - 1 is reached from bit c when bit c - 1 of through
// is set. No carry runs downward, so this takes doubling steps, each by a
// constant (a loop over them costs the 32-bit solver some 7 % more
// instructions on the built-in puzzles): five for a 32-bit mask, six for 64
// bits, seven for a wide one.
template <int Step = 1, class Mask>
Mask FillDown(Mask seeds, Mask through) {
    if constexpr (Step >= MaskBits<Mask>) {
        return seeds;
    } else {
        seeds |= through & (seeds >> Step);
        through &= through >> Step;
        return FillDown<Step * 2>(seeds, through);
    }
}

// Bit s set when the len cells s..s+len-1 all lie in open (len >= 1).
template <class Mask>
Mask RunsOfLength(Mask open, int len) {
    int have = 1;
    while (have * 2 <= len) {
        open &= open >> have;
        have *= 2;
    }
    return open & (open >> (len - have));
}

// Every cell covered by a run of len cells starting at a set bit of starts.
template <class Mask>
Mask Cover(Mask starts, int len) {
    int have = 1;
    while (have * 2 <= len) {
        starts |= starts << have;
        have *= 2;
    }
    return starts | (starts << (len - have));
}

// True when the filled cells of a line form exactly the clue's runs.
template <class Mask>
bool RunsMatch(const LineClue& clue, Mask filled) {
    for (int j = 0; j < clue.count; ++j) {
        if (filled == Mask(0)) return false;
        const int start = LowestBit(filled);
        const int len = LowOnes(filled >> start);
        if (len != clue.runs[j]) return false;
        filled = filled >> (start + len) << (start + len);
    }
    return filled == Mask(0);
}

// The line work. Boundary c lies before cell c, so a line of n
// cells has boundaries 0..n. Forward, before[j] holds the boundaries c where
// cells 0..c-1 can hold runs 0..j-1 and end in a cell that is not filled (or at
// the line's start); backward, after[j] holds the boundaries c where cells c..n-1
// can hold runs j..k-1. A run can stand at s when both sides agree; a cell can
// be empty when it is not filled and some j has runs before it and after it.
// The line holds 0 to MaskBits - 1 cells.
template <class Mask>
bool SolveMaskedLine(const LineClue& clue, int length, Mask& filled, Mask& empty) {
    const int k = clue.count;
    const Mask cells = LowBits<Mask>(length);
    if ((filled | empty) == cells) return RunsMatch(clue, filled);
    const Mask bounds = (Mask(2) << length) - Mask(1);
    const Mask notFilled = cells & ~filled;
    const Mask notEmpty = cells & ~empty;

    Mask before[MaxLineRuns + 1];
    Mask fits[MaxLineRuns];         // starts where run j meets no empty cell
    Mask startsForward[MaxLineRuns];
    before[0] = filled == Mask(0) ? bounds : (Mask(2) << LowestBit(filled)) - Mask(1);
    for (int j = 0; j < k; ++j) {
        const int len = clue.runs[j];
        if (len < 1 || len > length) return false;  // a run that no line of this length holds
        fits[j] = RunsOfLength(notEmpty, len);
        // A later run needs a cell that is not filled between it and the one before.
        Mask gapBefore = j == 0 ? before[0] : (before[j] & notFilled) << 1;
        startsForward[j] = gapBefore & fits[j];
        before[j + 1] = FillUp(startsForward[j] << len, notFilled << 1) & bounds;
    }
    if (!TestBit(before[k], length)) return false;

    Mask after = filled == Mask(0) ? bounds : bounds & ~((Mask(2) << HighestBit(filled)) - Mask(1));
    Mask canEmpty = before[k] & (after >> 1);
    Mask canFill = Mask(0);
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

// The grid as masks, a pair per row (bit x) and a pair per column (bit y), for
// boards of up to Lines lines each way. Only the puzzle's lines are set.
template <class Mask, int Lines>
struct MaskGrid {
    Mask rowFilled[Lines];
    Mask rowEmpty[Lines];
    Mask columnFilled[Lines];
    Mask columnEmpty[Lines];
};

// Solves row index (column index when Column) and marks the cells it fixed in
// the crossing lines, which it adds to crossingDirty (bit i: cell i of the
// line) and counts in known. False on a contradiction, with the grid unchanged.
template <bool Column, class Mask, int Lines>
bool RefineGridLine(const Puzzle& puzzle, MaskGrid<Mask, Lines>& grid, int index, Mask& crossingDirty, int& known) {
    Mask& filled = Column ? grid.columnFilled[index] : grid.rowFilled[index];
    Mask& empty = Column ? grid.columnEmpty[index] : grid.rowEmpty[index];
    Mask newFilled = filled;
    Mask newEmpty = empty;
    const LineClue& clue = Column ? puzzle.columnClues[index] : puzzle.rowClues[index];
    if (!SolveMaskedLine(clue, Column ? puzzle.height : puzzle.width, newFilled, newEmpty)) return false;
    Mask gainedFilled = newFilled & ~filled;
    Mask gainedEmpty = newEmpty & ~empty;
    crossingDirty |= gainedFilled | gainedEmpty;
    filled = newFilled;
    empty = newEmpty;
    Mask* crossFilled = Column ? grid.rowFilled : grid.columnFilled;
    Mask* crossEmpty = Column ? grid.rowEmpty : grid.columnEmpty;
    const Mask bit = BitAt<Mask>(index);
    for (; gainedFilled != Mask(0); gainedFilled = WithoutLowestBit(gainedFilled), ++known) {
        crossFilled[LowestBit(gainedFilled)] |= bit;
    }
    for (; gainedEmpty != Mask(0); gainedEmpty = WithoutLowestBit(gainedEmpty), ++known) {
        crossEmpty[LowestBit(gainedEmpty)] |= bit;
    }
    return true;
}

template <class Mask, int Lines>
void CopyCells(const MaskGrid<Mask, Lines>& grid, LineSolveResult& result) {
    static_assert(CellFilled == 1 && CellEmpty == 2);
    for (int x = 0; x < result.width; ++x) {
        for (int y = 0; y < result.height; ++y) {
            const int known = (TestBit(grid.columnFilled[x], y) ? 1 : 0) | (TestBit(grid.columnEmpty[x], y) ? 2 : 0);
            result.cells[x][y] = static_cast<int8_t>(known);
        }
    }
}

template <class Mask, int Lines>
LineSolveResult SolveWithMasks(const Puzzle& puzzle) {
    LineSolveResult result;
    const int width = puzzle.width;
    const int height = puzzle.height;
    result.width = width;
    result.height = height;
    MaskGrid<Mask, Lines> grid;
    for (int y = 0; y < height; ++y) grid.rowFilled[y] = grid.rowEmpty[y] = Mask(0);
    for (int x = 0; x < width; ++x) grid.columnFilled[x] = grid.columnEmpty[x] = Mask(0);
    // A line needs another look only when a cell of it changed since its last
    // one: a bit per row and a bit per column (a board on this Mask has fewer
    // lines each way than the Mask has bits).
    Mask rowDirty = LowBits<Mask>(height);
    Mask columnDirty = LowBits<Mask>(width);
    int known = 0;

    bool changed = true;
    while (changed && !result.contradiction) {
        result.rounds += 1;
        // Rows in order, then columns in order; a row's cells only make
        // columns dirty, and a column's only rows.
        const int knownBefore = known;
        for (Mask rows = rowDirty; rows != Mask(0) && !result.contradiction; rows = WithoutLowestBit(rows)) {
            result.lineSolves += 1;
            result.contradiction = !RefineGridLine<false>(puzzle, grid, LowestBit(rows), columnDirty, known);
        }
        rowDirty = Mask(0);
        for (Mask columns = columnDirty; columns != Mask(0) && !result.contradiction;
             columns = WithoutLowestBit(columns)) {
            result.lineSolves += 1;
            result.contradiction = !RefineGridLine<true>(puzzle, grid, LowestBit(columns), rowDirty, known);
        }
        columnDirty = Mask(0);
        changed = known != knownBefore;
        if (result.rounds == 1 && !result.contradiction) result.unknownAfterFirstRound = width * height - known;
    }
    CopyCells(grid, result);
    result.complete = !result.contradiction && known == width * height;
    return result;
}

// A line as masks from the cells of line, and back.
template <class Mask>
bool SolveCellLine(const LineClue& clue, int8_t* line, int length) {
    Mask filled = Mask(0);
    Mask empty = Mask(0);
    for (int i = 0; i < length; ++i) {
        if (line[i] == CellFilled) filled |= BitAt<Mask>(i);
        if (line[i] == CellEmpty) empty |= BitAt<Mask>(i);
    }
    if (!SolveMaskedLine(clue, length, filled, empty)) return false;
    for (int i = 0; i < length; ++i) {
        if (TestBit(filled, i)) line[i] = CellFilled;
        else if (TestBit(empty, i)) line[i] = CellEmpty;
    }
    return true;
}

// A line the mask can hold: 0 cells up to one fewer than its bits.
template <class Mask>
bool HoldsLine(int length) {
    return length >= 0 && length < MaskBits<Mask>;
}

}  // namespace

bool SolveLineMasks(const LineClue& clue, int length, uint32_t& filled, uint32_t& empty) {
    return HoldsLine<uint32_t>(length) && SolveMaskedLine(clue, length, filled, empty);
}

bool SolveLineMasks(const LineClue& clue, int length, uint64_t& filled, uint64_t& empty) {
    return HoldsLine<uint64_t>(length) && SolveMaskedLine(clue, length, filled, empty);
}

bool SolveLineMasks(const LineClue& clue, int length, WideMask& filled, WideMask& empty) {
    return HoldsLine<WideMask>(length) && SolveMaskedLine(clue, length, filled, empty);
}

bool SolveLine(const LineClue& clue, int8_t* line, int length) {
    if (!HoldsLine<WideMask>(length)) return false;
    if (length < MaskBits<uint32_t>) return SolveCellLine<uint32_t>(clue, line, length);
    if (length < MaskBits<uint64_t>) return SolveCellLine<uint64_t>(clue, line, length);
    return SolveCellLine<WideMask>(clue, line, length);
}

LineSolveResult SolveByLines(const Puzzle& puzzle) {
    if (!ValidSide(puzzle.width) || !ValidSide(puzzle.height)) {
        LineSolveResult result;
        result.contradiction = true;
        return result;
    }
    const int longest = std::max(puzzle.width, puzzle.height);
    if (longest < MaskBits<uint32_t>) return SolveWithMasks<uint32_t, MaskBits<uint32_t>>(puzzle);
    if (longest < MaskBits<uint64_t>) return SolveWithMasks<uint64_t, MaskBits<uint64_t>>(puzzle);
    return SolveWithMasks<WideMask, MaxSide>(puzzle);
}

bool SolvesToPicture(const LineSolveResult& result, const Puzzle& puzzle) {
    if (result.contradiction || !result.complete) return false;
    if (result.width != puzzle.width || result.height != puzzle.height) return false;
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            if ((result.cells[x][y] == CellFilled) != Filled(puzzle, x, y)) return false;
        }
    }
    return true;
}
