// The clue computation and the solved test. Clues are kept in reading order
// (puzzle.h); play turns them round for its tables (StartPlay).
#include "puzzle/puzzle_model.h"

#include <algorithm>

LineClue LineRuns(const PictureRow& line, int length) {
    LineClue clue;
    bool inRun = false;
    for (int i = 0; i < length && i < MaxSide; ++i) {
        const bool filled = line[static_cast<size_t>(i)];
        // A line of 99 cells holds at most 50 runs; the bound only says so.
        if (filled && !inRun && clue.count < MaxLineRuns) clue.runs[clue.count++] = 0;
        if (filled && clue.count > 0) ++clue.runs[clue.count - 1];
        inRun = filled;
    }
    return clue;
}

void ComputeClues(Puzzle& puzzle) {
    for (int y = 0; y < MaxSide; ++y) {
        puzzle.rowClues[y] = y < puzzle.height ? LineRuns(puzzle.picture[y], puzzle.width) : LineClue{};
    }
    for (int x = 0; x < MaxSide; ++x) {
        if (x >= puzzle.width) {
            puzzle.columnClues[x] = LineClue{};
            continue;
        }
        PictureRow column;
        for (int y = 0; y < puzzle.height; ++y) column[static_cast<size_t>(y)] = puzzle.picture[y][static_cast<size_t>(x)];
        puzzle.columnClues[x] = LineRuns(column, puzzle.height);
    }
}

bool IsSolved(const PlayState& play) {
    const int width = std::clamp(play.board.width, 1, MaxSide);
    const int height = std::clamp(play.board.height, 1, MaxSide);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const bool filled = play.board.marks[x][y] == MarkFilled;
            if ((play.solution[x][y] == 1) != filled) return false;
        }
    }
    return true;
}
