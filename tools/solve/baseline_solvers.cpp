// The baseline line solvers for the solver benchmark and its tests: the game's
// previous table-based solver, unchanged; the game's line work under a
// most-changed-first queue; and an enumerating solver written from the open
// puzzle collection's published description of its nonogram solver.
#include "tools/solve/baseline_solvers.h"

#include <bit>

namespace {

using LineFunction = bool (*)(const LineClue&, int8_t*, int);

// Solves row y (or column x when column is true) with solveLine. Marks the
// crossing lines of every cell that became known and adds one to their count of
// changed cells. False on a contradiction.
template <LineFunction solveLine>
bool RefineLine(const Puzzle& puzzle, LineSolveResult& result, bool column, int index, int* crossingChanged,
                bool& changed) {
    const int n = column ? puzzle.height : puzzle.width;
    int8_t line[GridSize];
    for (int i = 0; i < n; ++i) line[i] = column ? result.cells[index][i] : result.cells[i][index];
    result.lineSolves += 1;
    if (!solveLine(column ? puzzle.columnClues[index] : puzzle.rowClues[index], line, n)) return false;
    for (int i = 0; i < n; ++i) {
        int8_t& cell = column ? result.cells[index][i] : result.cells[i][index];
        if (cell == line[i]) continue;
        cell = line[i];
        crossingChanged[i] += 1;
        changed = true;
    }
    return true;
}

int CountUnknown(const LineSolveResult& result) {
    int unknown = 0;
    for (int x = 0; x < result.width; ++x) {
        for (int y = 0; y < result.height; ++y) unknown += result.cells[x][y] == CellUnknown ? 1 : 0;
    }
    return unknown;
}

// A result with every cell of the puzzle unknown.
LineSolveResult NothingKnown(const Puzzle& puzzle) {
    LineSolveResult result;
    result.width = puzzle.width;
    result.height = puzzle.height;
    for (int x = 0; x < result.width; ++x) {
        for (int y = 0; y < result.height; ++y) result.cells[x][y] = CellUnknown;
    }
    return result;
}

// Rows then columns, again and again, each line only when a cell of it changed
// since its last look, until a whole sweep changes nothing.
template <LineFunction solveLine>
LineSolveResult SolveInSweeps(const Puzzle& puzzle) {
    LineSolveResult result = NothingKnown(puzzle);
    const int width = puzzle.width;
    const int height = puzzle.height;
    int rowDirty[GridSize] = {};
    int columnDirty[GridSize] = {};
    for (int y = 0; y < height; ++y) rowDirty[y] = 1;
    for (int x = 0; x < width; ++x) columnDirty[x] = 1;

    bool changed = true;
    while (changed) {
        changed = false;
        result.rounds += 1;
        for (int y = 0; y < height; ++y) {
            if (!rowDirty[y]) continue;
            rowDirty[y] = 0;
            if (!RefineLine<solveLine>(puzzle, result, false, y, columnDirty, changed)) {
                result.contradiction = true;
                return result;
            }
        }
        for (int x = 0; x < width; ++x) {
            if (!columnDirty[x]) continue;
            columnDirty[x] = 0;
            if (!RefineLine<solveLine>(puzzle, result, true, x, rowDirty, changed)) {
                result.contradiction = true;
                return result;
            }
        }
        if (result.rounds == 1) result.unknownAfterFirstRound = CountUnknown(result);
    }
    result.complete = CountUnknown(result) == 0;
    return result;
}

// One recursive search over the placements of a line's runs.
struct Enumeration {
    const LineClue* clue;
    const int8_t* line;
    int length;
    int minimumFrom[MaxRuns + 1];   // cells that runs j.. need at the least, gaps included
    int8_t trial[GridSize];         // the placement being built
    bool canFill[GridSize];
    bool canEmpty[GridSize];
    bool any;                       // some placement agrees with the line
};

// Places run j at every start from pos on that agrees with the known cells, the
// cells from pos to the start being empty, and goes on with the next run. With
// every run placed, the rest of the line is empty, and an agreeing placement is
// noted cell by cell.
void PlaceRuns(Enumeration& e, int j, int pos) {
    const int n = e.length;
    if (j == e.clue->count) {
        for (int c = pos; c < n; ++c) {
            if (e.line[c] == CellFilled) return;
        }
        e.any = true;
        for (int c = 0; c < n; ++c) {
            if (c < pos && e.trial[c] == CellFilled) e.canFill[c] = true;
            else e.canEmpty[c] = true;
        }
        return;
    }
    const int len = e.clue->runs[j];
    for (int start = pos; start + e.minimumFrom[j] <= n; ++start) {
        // The cells skipped before the run are empty: none of them may be filled.
        if (start > pos && e.line[start - 1] == CellFilled) break;
        bool fits = true;
        for (int c = start; c < start + len && fits; ++c) fits = e.line[c] != CellEmpty;
        if (!fits || (start + len < n && e.line[start + len] == CellFilled)) continue;
        for (int c = pos; c < start; ++c) e.trial[c] = CellEmpty;
        for (int c = start; c < start + len; ++c) e.trial[c] = CellFilled;
        if (start + len < n) e.trial[start + len] = CellEmpty;
        PlaceRuns(e, j + 1, start + len + 1 < n ? start + len + 1 : n);
    }
}

}  // namespace

bool SolveLineWithTables(const LineClue& clue, int8_t* line, int length) {
    const int k = clue.count;
    // fits[i][j]: cells i..length-1 can hold runs j..k-1. The extra column of
    // positions (i = length + 1) lets a run that ends at the last cell skip its gap.
    bool fits[GridSize + 2][MaxRuns + 1] = {};
    // emptyBefore[i]: number of cells known empty among the first i, so that a
    // run's span is tested in one subtraction.
    int emptyBefore[GridSize + 1] = {};
    for (int i = 0; i < length; ++i) emptyBefore[i + 1] = emptyBefore[i] + (line[i] == CellEmpty ? 1 : 0);
    auto runFits = [&](int start, int len) {
        if (start + len > length) return false;
        if (emptyBefore[start + len] - emptyBefore[start] != 0) return false;
        return start + len == length || line[start + len] != CellFilled;
    };

    fits[length][k] = true;
    fits[length + 1][k] = true;
    for (int i = length - 1; i >= 0; --i) {
        for (int j = k; j >= 0; --j) {
            bool ok = line[i] != CellFilled && fits[i + 1][j];
            if (!ok && j < k && runFits(i, clue.runs[j])) ok = fits[i + clue.runs[j] + 1][j + 1];
            fits[i][j] = ok;
        }
    }
    if (!fits[0][0]) return false;

    // Walk forward through the reachable states (next cell i, runs placed j) that
    // can still be completed, and note what each cell can be.
    bool reach[GridSize + 2][MaxRuns + 1] = {};
    bool canFill[GridSize + 1] = {};
    bool canEmpty[GridSize + 1] = {};
    reach[0][0] = true;
    for (int i = 0; i < length; ++i) {
        for (int j = 0; j <= k; ++j) {
            if (!reach[i][j]) continue;
            if (line[i] != CellFilled && fits[i + 1][j]) {
                canEmpty[i] = true;
                reach[i + 1][j] = true;
            }
            if (j < k && runFits(i, clue.runs[j]) && fits[i + clue.runs[j] + 1][j + 1]) {
                int end = i + clue.runs[j];
                for (int c = i; c < end; ++c) canFill[c] = true;
                if (end < length) canEmpty[end] = true;
                reach[end + 1][j + 1] = true;
            }
        }
    }
    for (int i = 0; i < length; ++i) {
        if (canFill[i] && !canEmpty[i]) line[i] = CellFilled;
        else if (canEmpty[i] && !canFill[i]) line[i] = CellEmpty;
    }
    return true;
}

LineSolveResult SolveByTablesInSweeps(const Puzzle& puzzle) { return SolveInSweeps<SolveLineWithTables>(puzzle); }

bool SolveLineByEnumeration(const LineClue& clue, int8_t* line, int length) {
    Enumeration e;
    e.clue = &clue;
    e.line = line;
    e.length = length;
    e.minimumFrom[clue.count] = 0;
    for (int j = clue.count - 1; j >= 0; --j) {
        e.minimumFrom[j] = clue.runs[j] + (j + 1 < clue.count ? 1 + e.minimumFrom[j + 1] : 0);
    }
    for (int c = 0; c < length; ++c) e.canFill[c] = e.canEmpty[c] = false;
    e.any = false;
    PlaceRuns(e, 0, 0);
    if (!e.any) return false;
    for (int c = 0; c < length; ++c) {
        if (e.canFill[c] && !e.canEmpty[c]) line[c] = CellFilled;
        else if (e.canEmpty[c] && !e.canFill[c]) line[c] = CellEmpty;
    }
    return true;
}

LineSolveResult SolveByEnumerationInSweeps(const Puzzle& puzzle) {
    LineSolveResult result = SolveInSweeps<SolveLineByEnumeration>(puzzle);
    result.rounds = 0;
    result.unknownAfterFirstRound = 0;
    return result;
}

LineSolveResult SolveByEnumerationMostChangedFirst(const Puzzle& puzzle) {
    LineSolveResult result = NothingKnown(puzzle);
    const int rows = puzzle.height;
    const int lines = puzzle.height + puzzle.width;
    // changed[0..rows-1] rows, changed[rows..] columns: cells fixed since the
    // line was last solved; every line starts waiting for its first look.
    int changed[2 * GridSize] = {};
    bool waiting[2 * GridSize] = {};
    for (int i = 0; i < lines; ++i) waiting[i] = true;
    for (;;) {
        int line = -1;
        for (int i = 0; i < lines; ++i) {
            if (waiting[i] && (line < 0 || changed[i] > changed[line])) line = i;
        }
        if (line < 0) break;
        waiting[line] = false;
        changed[line] = 0;
        const bool column = line >= rows;
        // A row's cells cross the columns, a column's cells the rows.
        int* crossing = column ? changed : changed + rows;
        const int crossingCount = column ? puzzle.height : puzzle.width;
        bool any = false;
        if (!RefineLine<SolveLineByEnumeration>(puzzle, result, column, column ? line - rows : line, crossing, any)) {
            result.contradiction = true;
            return result;
        }
        for (int i = 0; i < crossingCount; ++i) {
            if (crossing[i] > 0) waiting[(column ? 0 : rows) + i] = true;
        }
    }
    result.complete = CountUnknown(result) == 0;
    return result;
}

LineSolveResult SolveByMasksMostChangedFirst(const Puzzle& puzzle) {
    LineSolveResult result;
    result.width = puzzle.width;
    result.height = puzzle.height;
    const int rows = puzzle.height;
    const int lines = puzzle.height + puzzle.width;
    // Lines 0..rows-1 are the rows (bit x of their masks), the rest the columns (bit y).
    uint32_t filled[2 * GridSize] = {};
    uint32_t empty[2 * GridSize] = {};
    // waiting[g]: the lines with g cells fixed since they were last solved (or,
    // before their first look, g = the cells their runs need); nonEmpty: the g
    // that some line has.
    constexpr int MaxGain = 2 * GridSize;
    uint64_t waiting[MaxGain + 1] = {};
    uint64_t nonEmpty = 0;
    int gain[2 * GridSize] = {};
    auto enqueue = [&](int line, int g) {
        gain[line] = g;
        waiting[g] |= uint64_t(1) << line;
        nonEmpty |= uint64_t(1) << g;
    };
    auto dequeue = [&](int line) {
        int g = gain[line];
        waiting[g] &= ~(uint64_t(1) << line);
        if (waiting[g] == 0) nonEmpty &= ~(uint64_t(1) << g);
    };
    for (int line = 0; line < lines; ++line) {
        const LineClue& clue = line >= rows ? puzzle.columnClues[line - rows] : puzzle.rowClues[line];
        int least = clue.count > 0 ? clue.count - 1 : 0;
        for (int j = 0; j < clue.count; ++j) least += clue.runs[j];
        enqueue(line, least < MaxGain ? least : MaxGain);
    }
    int known = 0;
    while (nonEmpty != 0) {
        int line = std::countr_zero(waiting[63 - std::countl_zero(nonEmpty)]);
        dequeue(line);
        const bool column = line >= rows;
        const int index = column ? line - rows : line;
        const int crossBase = column ? 0 : rows;
        uint32_t newFilled = filled[line];
        uint32_t newEmpty = empty[line];
        result.lineSolves += 1;
        const LineClue& clue = column ? puzzle.columnClues[index] : puzzle.rowClues[index];
        if (!SolveLineMasks(clue, column ? puzzle.height : puzzle.width, newFilled, newEmpty)) {
            result.contradiction = true;
            break;
        }
        uint32_t gainedFilled = newFilled & ~filled[line];
        uint32_t gained = gainedFilled | (newEmpty & ~empty[line]);
        filled[line] = newFilled;
        empty[line] = newEmpty;
        for (; gained != 0; gained &= gained - 1) {
            int i = std::countr_zero(gained);
            int crossing = crossBase + i;
            (gainedFilled >> i & 1 ? filled : empty)[crossing] |= uint32_t(1) << index;
            known += 1;
            bool isWaiting = waiting[gain[crossing]] >> crossing & 1;
            int g = isWaiting ? gain[crossing] + 1 : 1;
            if (isWaiting) dequeue(crossing);
            enqueue(crossing, g < MaxGain ? g : MaxGain);
        }
    }
    for (int x = 0; x < puzzle.width; ++x) {
        for (int y = 0; y < puzzle.height; ++y) {
            result.cells[x][y] = (filled[y] >> x & 1) ? CellFilled : (empty[y] >> x & 1) ? CellEmpty : CellUnknown;
        }
    }
    result.complete = !result.contradiction && known == puzzle.width * puzzle.height;
    return result;
}
