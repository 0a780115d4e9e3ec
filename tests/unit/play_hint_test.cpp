// The hint: from an empty board every built-in puzzle is solved by hints
// alone, each one fixing cells the picture agrees with; a mark that breaks a
// line is pointed at instead; a board no line can take further says so.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "puzzle/catalogue.h"
#include "puzzle/puzzle_model.h"
#include "scenes/play/hint.h"
#include "scenes/play/play_scene.h"

namespace {

int& MarkOf(PlayState& play, const HintShown& hint, int i) {
    return hint.column ? play.board.marks[hint.index][i] : play.board.marks[i][hint.index];
}

int SolutionOf(const PlayState& play, const HintShown& hint, int i) {
    return hint.column ? play.solution[hint.index][i] : play.solution[i][hint.index];
}

TEST(PlayHintTest, HintsAloneSolveEveryBuiltInPuzzleFromAnEmptyBoard) {
    for (Category category : {CategoryFirst, CategorySecond}) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            PlayState play;
            StartPlay(play, LoadPuzzle(category, p, "", Puzzle{}));
            const int side = SideOf(play.sizeClass);
            int steps = 0;
            while (!IsSolved(play) && steps < side * side) {
                const HintShown hint = FindHint(play);
                ASSERT_EQ(hint.kind, HintFixes) << category << "/" << p << " step " << steps;
                ASSERT_GE(hint.fixed, 1);
                for (int i = 0; i < side; ++i) {
                    if (hint.cells[i] == HintCellNone) continue;
                    ASSERT_EQ(MarkOf(play, hint, i), MarkEmpty) << "a hint fixes only cells not yet marked";
                    const bool fill = hint.cells[i] == HintCellFill;
                    ASSERT_EQ(fill, SolutionOf(play, hint, i) == 1) << category << "/" << p << " step " << steps;
                    MarkOf(play, hint, i) = fill ? MarkFilled : MarkCrossed;
                }
                steps += 1;
            }
            EXPECT_TRUE(IsSolved(play)) << category << "/" << p;
        }
    }
}

// A 5 by 5 picture: a T-shirt (rows "2 2", "5", "3", "3", "3").
Puzzle TShirt() { return LoadPuzzle(CategoryFirst, 0, "", Puzzle{}); }

TEST(PlayHintTest, AWrongMarkIsShownInsteadOfAStep) {
    struct Case {
        const char* what;
        int x, y, mark;
        bool column;
        int index;
    };
    PlayState fresh;
    StartPlay(fresh, TShirt());
    ASSERT_EQ(fresh.solution[2][2], 1);
    ASSERT_EQ(fresh.solution[3][4], 1);
    const Case cases[] = {
        // Row 2's run of 3 cannot pass a cross in its middle.
        {"a cross on a cell the line needs", 2, 2, MarkCrossed, false, 2},
        // Row 4's 3 still fits left of a cross at (3, 4); column 3's 5 does not.
        {"a cross the row allows but the column does not", 3, 4, MarkCrossed, true, 3},
    };
    for (const Case& c : cases) {
        PlayState play = fresh;
        play.board.marks[c.x][c.y] = c.mark;
        const HintShown hint = FindHint(play);
        EXPECT_EQ(hint.kind, HintWrongMark) << c.what;
        EXPECT_EQ(hint.column, c.column) << c.what;
        EXPECT_EQ(hint.index, c.index) << c.what;
        EXPECT_EQ(hint.fixed, 0) << c.what;
    }
}

TEST(PlayHintTest, ABoardNoLineCanTakeFurtherNeedsAGuess) {
    // A diagonal: every row and column is a lone 1 in five cells.
    Puzzle diagonal = EmptyPuzzle(5, 5);
    for (int i = 0; i < 5; ++i) SetFilled(diagonal, i, i);
    ComputeClues(diagonal);
    PlayState play;
    StartPlay(play, diagonal);
    EXPECT_EQ(FindHint(play).kind, HintGuess);
    // With one cell filled its row and column are settled: a step again.
    play.board.marks[0][0] = MarkFilled;
    const HintShown hint = FindHint(play);
    EXPECT_EQ(hint.kind, HintFixes);
    EXPECT_EQ(hint.fixed, 4);
}

TEST(PlayHintTest, TheUntouchedOneRunLineSaysWhyAndTheHintFadesAfterItsTime) {
    Puzzle bar = EmptyPuzzle(10, 10);
    for (int x = 0; x < 7; ++x) SetFilled(bar, x, 3);
    ComputeClues(bar);
    PlayState play;
    StartPlay(play, bar);
    HintShown hint = FindHint(play);
    // The rows and columns empty of runs fix more; the row of the 7 fixes
    // its middle four; a column with a lone 1 fixes nothing.
    ASSERT_EQ(hint.kind, HintFixes);
    play.board.marks[0][0] = MarkCrossed;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) play.board.marks[x][y] = y == 3 ? MarkEmpty : MarkCrossed;
    }
    hint = FindHint(play);
    ASSERT_EQ(hint.kind, HintFixes);
    EXPECT_FALSE(hint.column);
    EXPECT_EQ(hint.index, 3);
    EXPECT_EQ(hint.run, 7);
    EXPECT_EQ(hint.length, 10);
    EXPECT_EQ(hint.fixed, 4);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(hint.cells[i], i >= 3 && i <= 6 ? HintCellFill : HintCellNone) << i;
    AgeHint(hint, HintShowSeconds - 0.1);
    EXPECT_EQ(hint.kind, HintFixes);
    AgeHint(hint, 0.1);
    EXPECT_EQ(hint.kind, HintNone);
}

}  // namespace
