// The clue tables (far end first, opposite index orders) and the solved test,
// with crosses counting as empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/puzzle_model.h"
#include "tests/unit/test_support.h"

namespace {

using PuzzleModelTest = ScriptedGameTest;

// Fills row y of the solution from a string of '#' and '.'.
void DrawRow(GameState& state, int y, const std::string& cells) {
    for (size_t x = 0; x < cells.size(); ++x) state.play.solution[x][y] = cells[x] == '#' ? 1 : 0;
}

std::vector<int> RowClues(const GameState& state, int y) {
    std::vector<int> entries;
    for (int k = 0; k < MaxRuns; ++k) entries.push_back(state.play.rowClues[k][y]);
    return entries;
}

TEST_F(PuzzleModelTest, RowCluesCountFromTheRightEnd) {
    struct Case {
        std::string row;
        std::vector<int> entries;  // all ten, entry 0 first
    };
    const Case cases[] = {
        {"##.#.", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},                   // shown as 2 1
        {"....................", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},    // no run at all
        {"####################", {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},   // a full 20-cell row
        {"#.#.#.#.#.#.#.#.#.#.", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},    // ten runs fill the table
        {"...###.##.", {2, 3, 0, 0, 0, 0, 0, 0, 0, 0}},              // 10 by 10, run touching x = 9
        {".........#", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ClearPuzzle(*state);
        DrawRow(*state, 3, c.row);
        ComputeClues(*state);
        EXPECT_EQ(RowClues(*state, 3), c.entries) << c.row;
        for (int y = 0; y < GridSize; ++y) {
            if (y != 3) {
                EXPECT_EQ(RowClues(*state, y), std::vector<int>(MaxRuns, 0)) << c.row;
            }
        }
    }
}

TEST_F(PuzzleModelTest, ColumnCluesCountFromTheBottomInTheOtherIndexOrder) {
    // Column 2 of a 5 by 5: cells y = 0, 1 and 3 filled; the run nearest the
    // bottom (y = 3) is entry 0.
    state->play.solution[2][0] = state->play.solution[2][1] = state->play.solution[2][3] = 1;
    ComputeClues(*state);
    EXPECT_EQ(state->play.columnClues[2][0], 1);
    EXPECT_EQ(state->play.columnClues[2][1], 2);
    for (int k = 2; k < MaxRuns; ++k) EXPECT_EQ(state->play.columnClues[2][k], 0);
    // The rows through those cells each hold one run of 1, in [run][row] order.
    EXPECT_EQ(state->play.rowClues[0][0], 1);
    EXPECT_EQ(state->play.rowClues[0][3], 1);
    EXPECT_EQ(state->play.rowClues[0][2], 0);
}

TEST_F(PuzzleModelTest, ClearPuzzleKeepsSizeTitleAndIcon) {
    state->play.sizeClass = 2;
    state->play.setterIcon = 7;
    state->play.titleGlyphs[0] = 5;
    state->play.solution[4][4] = 1;
    state->play.board.marks[1][1] = MarkCrossed;
    ComputeClues(*state);
    ClearPuzzle(*state);
    EXPECT_EQ(state->play.solution[4][4], 0);
    EXPECT_EQ(state->play.board.marks[1][1], MarkEmpty);
    EXPECT_EQ(state->play.rowClues[0][4], 0);
    EXPECT_EQ(state->play.columnClues[4][0], 0);
    EXPECT_EQ(state->play.sizeClass, 2);
    EXPECT_EQ(state->play.setterIcon, 7);
    EXPECT_EQ(state->play.titleGlyphs[0], 5);
}

TEST_F(PuzzleModelTest, SolvedTestTreatsCrossesAsEmpty) {
    state->machine.scene = ScenePlay;
    DrawRow(*state, 0, "#.#..");
    DrawRow(*state, 1, ".###.");
    auto markPicture = [&] {
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                state->play.board.marks[x][y] = state->play.solution[x][y] == 1 ? MarkFilled : ((x + y) % 2 ? MarkCrossed : MarkEmpty);
            }
        }
    };

    // One picture cell crossed instead of filled: not solved.
    markPicture();
    state->play.board.marks[2][1] = MarkCrossed;
    EXPECT_FALSE(IsSolved(state->play));
    // One extra cell filled: not solved.
    markPicture();
    state->play.board.marks[4][4] = MarkFilled;
    EXPECT_FALSE(IsSolved(state->play));

    // Every picture cell filled, the rest crossed or empty: solved.
    markPicture();
    EXPECT_TRUE(IsSolved(state->play));
}

}  // namespace
