// The puzzle model's three operations. Grids are [x][y]; clue entry 0 is the run
// nearest the right end of a row or the bottom of a column.
#include "puzzle/puzzle_model.h"

#include <cstring>

#include "platform/platform.h"

void ClearPuzzle(GameState& state) {
    std::memset(state.solution, 0, sizeof state.solution);
    std::memset(state.marks, 0, sizeof state.marks);
    std::memset(state.rowClues, 0, sizeof state.rowClues);
    std::memset(state.columnClues, 0, sizeof state.columnClues);
}

void ComputeClues(GameState& state) {
    std::memset(state.rowClues, 0, sizeof state.rowClues);
    std::memset(state.columnClues, 0, sizeof state.columnClues);
    // A line of 20 cells holds at most ten runs, and k reaches 10 only after the
    // last cell, so no eleventh entry is written; the k < MaxRuns tests only say so.
    for (int y = 0; y < GridSize; ++y) {
        int k = 0;
        for (int x = GridSize - 1; x >= 0; --x) {
            if (state.solution[x][y] == 1) {
                if (k < MaxRuns) state.rowClues[k][y] += 1;
            } else if (k < MaxRuns && state.rowClues[k][y] != 0) {
                k += 1;
            }
        }
    }
    for (int x = 0; x < GridSize; ++x) {
        int k = 0;
        for (int y = GridSize - 1; y >= 0; --y) {
            if (state.solution[x][y] == 1) {
                if (k < MaxRuns) state.columnClues[x][k] += 1;
            } else if (k < MaxRuns && state.columnClues[x][k] != 0) {
                k += 1;
            }
        }
    }
}

void CheckSolved(GameState& state) {
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            bool filled = state.marks[x][y] == MarkFilled;
            if ((state.solution[x][y] == 1) != filled) return;
        }
    }
    state.scene = SceneCleared;
    state.clearTimer = 0;
    state.clearBannerTimer = 0;
    PlaySegment(state, SoundSolved);
}
