// The line solver. For each line it finds, by dynamic programming over the
// positions of the runs, which cells can be filled and which can be empty in
// some placement that agrees with what is known; a cell that can only be one of
// the two is fixed. Lines are revisited until a whole sweep changes nothing.
#include "puzzle/line_solver.h"

#include <cstring>

bool SolveLine(const LineClue& clue, int8_t* line, int length) {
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

namespace {

// Solves row y (or column x when column is true) against the grid. Marks the
// crossing lines of every cell that became known. False on a contradiction.
bool RefineLine(const Nonogram& puzzle, LineSolveResult& result, bool column, int index, bool* crossingDirty,
                bool& changed) {
    const int n = puzzle.size;
    int8_t line[GridSize];
    for (int i = 0; i < n; ++i) line[i] = column ? result.cells[index][i] : result.cells[i][index];
    if (!SolveLine(column ? puzzle.columns[index] : puzzle.rows[index], line, n)) return false;
    for (int i = 0; i < n; ++i) {
        int8_t& cell = column ? result.cells[index][i] : result.cells[i][index];
        if (cell == line[i]) continue;
        cell = line[i];
        crossingDirty[i] = true;
        changed = true;
    }
    return true;
}

int CountUnknown(const LineSolveResult& result, int n) {
    int unknown = 0;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) unknown += result.cells[x][y] == CellUnknown ? 1 : 0;
    }
    return unknown;
}

}  // namespace

LineSolveResult SolveByLines(const Nonogram& puzzle) {
    LineSolveResult result;
    const int n = puzzle.size;
    // A line needs another look only when a cell of it changed since its last one.
    bool rowDirty[GridSize] = {};
    bool columnDirty[GridSize] = {};
    for (int i = 0; i < n; ++i) rowDirty[i] = columnDirty[i] = true;

    bool changed = true;
    while (changed) {
        changed = false;
        result.rounds += 1;
        for (int y = 0; y < n; ++y) {
            if (!rowDirty[y]) continue;
            rowDirty[y] = false;
            if (!RefineLine(puzzle, result, false, y, columnDirty, changed)) {
                result.contradiction = true;
                return result;
            }
        }
        for (int x = 0; x < n; ++x) {
            if (!columnDirty[x]) continue;
            columnDirty[x] = false;
            if (!RefineLine(puzzle, result, true, x, rowDirty, changed)) {
                result.contradiction = true;
                return result;
            }
        }
        if (result.rounds == 1) result.unknownAfterFirstRound = CountUnknown(result, n);
    }
    result.complete = CountUnknown(result, n) == 0;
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
    puzzle.size = SideOf(state.sizeClass);
    for (int a = 0; a < GridSize; ++a) {
        LineClue& row = puzzle.rows[a];
        LineClue& column = puzzle.columns[a];
        while (row.count < MaxRuns && state.rowClues[row.count][a] != 0) ++row.count;
        while (column.count < MaxRuns && state.columnClues[a][column.count] != 0) ++column.count;
        // The tables count from the far end; the solver reads lines from the near end.
        for (int k = 0; k < row.count; ++k) row.runs[k] = state.rowClues[row.count - 1 - k][a];
        for (int k = 0; k < column.count; ++k) column.runs[k] = state.columnClues[a][column.count - 1 - k];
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
