// The clues of a picture (in reading order in the puzzle value, far end first
// in play's tables, which index rows and columns the other way round), a
// 75-by-50 puzzle through clues, line solver and verdict, and the solved test,
// with crosses counting as empty.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "puzzle/line_solver.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/puzzle_verdict.h"
#include "scenes/play/play_scene.h"
#include "tests/unit/test_support.h"

namespace {

using PuzzleModelTest = ScriptedGameTest;

// Fills row y of the picture from a string of '#' and '.'.
void DrawRow(Puzzle& puzzle, int y, const std::string& cells) {
    for (size_t x = 0; x < cells.size(); ++x) SetFilled(puzzle, static_cast<int>(x), y, cells[x] == '#');
}

std::vector<int> Runs(const LineClue& clue) { return std::vector<int>(clue.runs, clue.runs + clue.count); }

std::vector<int> RowTable(const PlayState& play, int y) {
    std::vector<int> entries;
    for (int k = 0; k < MaxRuns; ++k) entries.push_back(play.rowClues[k][y]);
    return entries;
}

TEST_F(PuzzleModelTest, RowCluesReadLeftToRightAndPlayTablesCountFromTheRightEnd) {
    struct Case {
        std::string row;
        std::vector<int> runs;     // in reading order
        std::vector<int> entries;  // play's ten table entries, entry 0 first
    };
    const Case cases[] = {
        {"##.#.", {2, 1}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},                    // shown as 2 1
        {"....................", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},          // no run at all
        {"####################", {20}, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}},      // a full 20-cell row
        {"#.#.#.#.#.#.#.#.#.#.", std::vector<int>(10, 1), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},  // ten runs fill the table
        {"...###.##.", {3, 2}, {2, 3, 0, 0, 0, 0, 0, 0, 0, 0}},              // 10 by 10, run touching x = 9
        {".........#", {1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const int side = static_cast<int>(c.row.size());
        Puzzle puzzle = EmptyPuzzle(side, side);
        DrawRow(puzzle, 3, c.row);
        ComputeClues(puzzle);
        EXPECT_EQ(Runs(puzzle.rowClues[3]), c.runs);
        SetPlayPuzzle(state->play, puzzle);
        EXPECT_EQ(RowTable(state->play, 3), c.entries);
        for (int y = 0; y < GridSize; ++y) {
            if (y != 3) {
                EXPECT_TRUE(Runs(puzzle.rowClues[y]).empty()) << y;
                EXPECT_EQ(RowTable(state->play, y), std::vector<int>(MaxRuns, 0)) << y;
            }
        }
    }
}

TEST_F(PuzzleModelTest, ColumnCluesReadTopDownAndPlayTablesCountFromTheBottomInTheOtherIndexOrder) {
    // Column 2 of a 5 by 5: cells y = 0, 1 and 3 filled; the run nearest the
    // bottom (y = 3) is entry 0 of play's table.
    Puzzle puzzle = EmptyPuzzle(5, 5);
    SetFilled(puzzle, 2, 0);
    SetFilled(puzzle, 2, 1);
    SetFilled(puzzle, 2, 3);
    ComputeClues(puzzle);
    EXPECT_EQ(Runs(puzzle.columnClues[2]), (std::vector<int>{2, 1}));
    SetPlayPuzzle(state->play, puzzle);
    EXPECT_EQ(state->play.columnClues[2][0], 1);
    EXPECT_EQ(state->play.columnClues[2][1], 2);
    for (int k = 2; k < MaxRuns; ++k) EXPECT_EQ(state->play.columnClues[2][k], 0);
    // The rows through those cells each hold one run of 1, in [run][row] order.
    EXPECT_EQ(state->play.rowClues[0][0], 1);
    EXPECT_EQ(state->play.rowClues[0][3], 1);
    EXPECT_EQ(state->play.rowClues[0][2], 0);
}

TEST_F(PuzzleModelTest, ClearingPlaysPuzzleKeepsTitleAndIcon) {
    Puzzle puzzle = EmptyPuzzle(15, 15);
    SetFilled(puzzle, 4, 4);
    ComputeClues(puzzle);
    puzzle.setterIcon = 7;
    puzzle.titleGlyphs[0] = 5;
    SetPlayPuzzle(state->play, puzzle);
    state->play.board.marks[1][1] = MarkCrossed;
    ASSERT_EQ(state->play.sizeClass, 2);
    ASSERT_EQ(state->play.rowClues[0][4], 1);
    ClearPlayPuzzle(state->play);
    EXPECT_EQ(state->play.solution[4][4], 0);
    EXPECT_EQ(state->play.board.marks[1][1], MarkEmpty);
    EXPECT_EQ(state->play.rowClues[0][4], 0);
    EXPECT_EQ(state->play.columnClues[4][0], 0);
    EXPECT_EQ(state->play.sizeClass, 0);
    EXPECT_EQ(state->play.setterIcon, 7);
    EXPECT_EQ(state->play.titleGlyphs[0], 5);
}

// A 75-by-50 picture, denser on the left than on the right so that lines cross
// both words of the wide masks with many runs: its clues are its own lines',
// line logic alone solves them back to it, and the verdict agrees. Two cells
// swapped with their neighbours far out on the board give clues that fit two
// pictures, which the verdict's search finds.
TEST(PuzzleValueTest, A75By50PictureRoundTripsThroughCluesSolverAndVerdict) {
    std::mt19937 random(7550);
    Puzzle puzzle = EmptyPuzzle(75, 50);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 75; ++x) SetFilled(puzzle, x, y, static_cast<int>(random() % 100) < (x < 40 ? 85 : 75));
    }
    ComputeClues(puzzle);
    ASSERT_EQ(puzzle.width, 75);
    ASSERT_EQ(puzzle.height, 50);

    // The clues, counted here cell by cell.
    auto runsOf = [&](bool column, int index) {
        std::vector<int> runs;
        const int length = column ? puzzle.height : puzzle.width;
        for (int i = 0; i < length; ++i) {
            const bool filled = column ? Filled(puzzle, index, i) : Filled(puzzle, i, index);
            const bool before = i > 0 && (column ? Filled(puzzle, index, i - 1) : Filled(puzzle, i - 1, index));
            if (filled && !before) runs.push_back(0);
            if (filled) runs.back() += 1;
        }
        return runs;
    };
    for (int y = 0; y < 50; ++y) EXPECT_EQ(Runs(puzzle.rowClues[y]), runsOf(false, y)) << "row " << y;
    for (int x = 0; x < 75; ++x) EXPECT_EQ(Runs(puzzle.columnClues[x]), runsOf(true, x)) << "column " << x;
    EXPECT_GT(puzzle.rowClues[0].count, 10) << "a row holds more runs than play's tables do";
    for (int y = 50; y < MaxSide; ++y) EXPECT_EQ(puzzle.rowClues[y].count, 0);

    const LineSolveResult result = SolveByLines(puzzle);
    EXPECT_FALSE(result.contradiction);
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(SolvesToPicture(result, puzzle));
    EXPECT_EQ(JudgePicture(puzzle).verdict, VerdictLineSolvable);

    // A picture empty but for a diagonal pair at (70, 45) and (71, 46): its
    // mirror, (71, 45) and (70, 46), has the same clues.
    Puzzle pair = EmptyPuzzle(75, 50);
    SetFilled(pair, 70, 45);
    SetFilled(pair, 71, 46);
    ComputeClues(pair);
    const LineSolveResult open = SolveByLines(pair);
    EXPECT_FALSE(open.complete);
    EXPECT_EQ(open.cells[70][45], CellUnknown);
    EXPECT_EQ(open.cells[74][49], CellEmpty);
    EXPECT_EQ(JudgePicture(pair).verdict, VerdictSeveralAnswers);
}

TEST(PuzzleValueTest, CellsOutsideThePuzzleAreNeverDrawnOrRead) {
    Puzzle puzzle = EmptyPuzzle(7, 3);
    SetFilled(puzzle, 7, 0);
    SetFilled(puzzle, 0, 3);
    SetFilled(puzzle, -1, 0);
    EXPECT_EQ(FilledCount(puzzle), 0);
    SetFilled(puzzle, 6, 2);
    EXPECT_TRUE(Filled(puzzle, 6, 2));
    EXPECT_FALSE(Filled(puzzle, 6, 3));
    EXPECT_EQ(FilledCount(puzzle), 1);
    // Sides outside 1..MaxSide are brought inside.
    EXPECT_EQ(EmptyPuzzle(0, 200).width, 1);
    EXPECT_EQ(EmptyPuzzle(0, 200).height, MaxSide);
    // The size class whose square holds the puzzle, 3 beyond 20 cells.
    EXPECT_EQ(SizeClassOf(EmptyPuzzle(5, 5)), 0);
    EXPECT_EQ(SizeClassOf(EmptyPuzzle(7, 3)), 1);
    EXPECT_EQ(SizeClassOf(EmptyPuzzle(20, 20)), 3);
    EXPECT_EQ(SizeClassOf(EmptyPuzzle(75, 50)), 3);
}

TEST_F(PuzzleModelTest, SolvedTestTreatsCrossesAsEmpty) {
    state->machine.scene = ScenePlay;
    Puzzle puzzle = EmptyPuzzle(5, 5);
    DrawRow(puzzle, 0, "#.#..");
    DrawRow(puzzle, 1, ".###.");
    ComputeClues(puzzle);
    SetPlayPuzzle(state->play, puzzle);
    auto markPicture = [&] {
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                state->play.board.marks[x][y] =
                    state->play.solution[x][y] == 1 ? MarkFilled : ((x + y) % 2 ? MarkCrossed : MarkEmpty);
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
