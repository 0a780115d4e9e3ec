// The answer search. The grid is one byte a cell; every cell fixed is written
// on a trail, so going back from a failed guess undoes only what it fixed, and
// the memory stays one grid and one trail whatever the depth.
#include "puzzle/clue_answer.h"

#include <algorithm>
#include <vector>

#include "puzzle/line_solver.h"

namespace {

struct AnswerGrid {
    explicit AnswerGrid(const Puzzle& clues) : puzzle(clues) {}
    const Puzzle& puzzle;
    int width = 0;
    int height = 0;
    std::vector<int8_t> cells;       // [y * width + x], CellKnowledge
    std::vector<int> trail;          // cell indexes fixed, in order
    std::vector<uint8_t> rowDirty;   // lines to look at again
    std::vector<uint8_t> columnDirty;
    int spent = 0;                   // line solves so far
    int bound = 0;
    bool boundHit = false;
};

void Fix(AnswerGrid& grid, int x, int y, int8_t value) {
    const int index = y * grid.width + x;
    grid.cells[static_cast<size_t>(index)] = value;
    grid.trail.push_back(index);
    grid.rowDirty[static_cast<size_t>(y)] = 1;
    grid.columnDirty[static_cast<size_t>(x)] = 1;
}

void UndoTo(AnswerGrid& grid, size_t mark) {
    while (grid.trail.size() > mark) {
        grid.cells[static_cast<size_t>(grid.trail.back())] = CellUnknown;
        grid.trail.pop_back();
    }
}

// Line logic over the dirty lines until none is left. False on a
// contradiction, or when the bound is reached (boundHit set).
bool Propagate(AnswerGrid& grid) {
    int8_t line[MaxSide];
    for (bool any = true; any;) {
        any = false;
        for (int pass = 0; pass < 2; ++pass) {
            const bool column = pass == 1;
            std::vector<uint8_t>& dirty = column ? grid.columnDirty : grid.rowDirty;
            const int lines = column ? grid.width : grid.height;
            const int length = column ? grid.height : grid.width;
            for (int i = 0; i < lines; ++i) {
                if (dirty[static_cast<size_t>(i)] == 0) continue;
                dirty[static_cast<size_t>(i)] = 0;
                any = true;
                if (grid.spent >= grid.bound) {
                    grid.boundHit = true;
                    return false;
                }
                ++grid.spent;
                for (int k = 0; k < length; ++k) {
                    line[k] = grid.cells[static_cast<size_t>(column ? k * grid.width + i : i * grid.width + k)];
                }
                const LineClue& clue = column ? grid.puzzle.columnClues[i] : grid.puzzle.rowClues[i];
                if (!SolveLine(clue, line, length)) return false;
                for (int k = 0; k < length; ++k) {
                    const int x = column ? i : k;
                    const int y = column ? k : i;
                    if (grid.cells[static_cast<size_t>(y * grid.width + x)] == CellUnknown && line[k] != CellUnknown) {
                        Fix(grid, x, y, line[k]);
                    }
                }
            }
        }
    }
    return true;
}

void ClearDirty(AnswerGrid& grid) {
    std::fill(grid.rowDirty.begin(), grid.rowDirty.end(), 0);
    std::fill(grid.columnDirty.begin(), grid.columnDirty.end(), 0);
}

struct Guess {
    size_t mark = 0;       // the trail's length before the guess
    int cell = 0;
    bool secondTried = false;
};

}  // namespace

AnswerSearch FindClueAnswer(Puzzle& puzzle, int bound) {
    for (PictureRow& row : puzzle.picture) row.reset();
    if (!ValidSide(puzzle.width) || !ValidSide(puzzle.height)) return AnswerSearch::None;
    const LineSolveResult lines = SolveByLines(puzzle);
    if (lines.contradiction) return AnswerSearch::None;
    AnswerGrid grid(puzzle);
    grid.width = puzzle.width;
    grid.height = puzzle.height;
    grid.bound = bound;
    grid.spent = lines.lineSolves;
    grid.cells.assign(static_cast<size_t>(grid.width * grid.height), CellUnknown);
    grid.rowDirty.assign(static_cast<size_t>(grid.height), 0);
    grid.columnDirty.assign(static_cast<size_t>(grid.width), 0);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) grid.cells[static_cast<size_t>(y * grid.width + x)] = lines.cells[x][y];
    }
    std::vector<Guess> guesses;
    bool consistent = true;
    while (true) {
        if (consistent) {
            const int cells = grid.width * grid.height;
            // Every cell before the last guess's was known when it was made.
            int open = guesses.empty() ? 0 : guesses.back().cell;
            while (open < cells && grid.cells[static_cast<size_t>(open)] != CellUnknown) ++open;
            if (open == cells) break;
            guesses.push_back(Guess{grid.trail.size(), open, false});
            Fix(grid, open % grid.width, open / grid.width, CellFilled);
            consistent = Propagate(grid);
            continue;
        }
        if (grid.boundHit) return AnswerSearch::BoundHit;
        while (!guesses.empty() && guesses.back().secondTried) {
            UndoTo(grid, guesses.back().mark);
            guesses.pop_back();
        }
        if (guesses.empty()) return AnswerSearch::None;
        Guess& guess = guesses.back();
        UndoTo(grid, guess.mark);
        ClearDirty(grid);
        guess.secondTried = true;
        Fix(grid, guess.cell % grid.width, guess.cell / grid.width, CellEmpty);
        consistent = Propagate(grid);
    }
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            SetFilled(puzzle, x, y, grid.cells[static_cast<size_t>(y * grid.width + x)] == CellFilled);
        }
    }
    return AnswerSearch::Found;
}
