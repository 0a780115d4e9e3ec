// The puzzle model's operations. Grids are [x][y]; clue entry 0 is the run
// nearest the right end of a row or the bottom of a column.
#include "puzzle/puzzle_model.h"

#include <cstring>

LineClue LineRuns(const int32_t* first, int length, int stride) {
    LineClue clue;
    bool inRun = false;
    for (int i = 0; i < length; ++i) {
        const bool filled = first[i * stride] == 1;
        // A line of 20 cells holds at most ten runs; the bound only says so.
        if (filled && !inRun && clue.count < MaxRuns) clue.runs[clue.count++] = 0;
        if (filled && clue.count > 0) clue.runs[clue.count - 1] += 1;
        inRun = filled;
    }
    return clue;
}

void ClearPuzzle(GameState& state) {
    std::memset(state.play.solution, 0, sizeof state.play.solution);
    std::memset(state.play.board.marks, 0, sizeof state.play.board.marks);
    std::memset(state.play.rowClues, 0, sizeof state.play.rowClues);
    std::memset(state.play.columnClues, 0, sizeof state.play.columnClues);
}

void ComputeClues(GameState& state) {
    std::memset(state.play.rowClues, 0, sizeof state.play.rowClues);
    std::memset(state.play.columnClues, 0, sizeof state.play.columnClues);
    // The tables count from the far end of each line: entry 0 is the last run.
    for (int a = 0; a < GridSize; ++a) {
        const LineClue row = LineRuns(&state.play.solution[0][a], GridSize, GridSize);
        const LineClue column = LineRuns(&state.play.solution[a][0], GridSize, 1);
        for (int k = 0; k < row.count; ++k) state.play.rowClues[k][a] = row.runs[row.count - 1 - k];
        for (int k = 0; k < column.count; ++k) state.play.columnClues[a][k] = column.runs[column.count - 1 - k];
    }
}

bool IsSolved(const PlayState& play) {
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            const bool filled = play.board.marks[x][y] == MarkFilled;
            if ((play.solution[x][y] == 1) != filled) return false;
        }
    }
    return true;
}
