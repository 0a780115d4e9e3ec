// LoadPuzzle's traces and failure cases, and the promises the built-in
// catalogue keeps: every puzzle well drawn, titled, distinct, solvable by line
// logic to its own picture (so its solution is unique), and ordered by effort.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "puzzle/catalogue.h"
#include "puzzle/catalogue_data.h"
#include "puzzle/line_solver.h"
#include "tests/unit/test_support.h"

namespace {

using CatalogueTest = ScriptedGameTest;

// Leaves traces of an earlier puzzle and of play in every field LoadPuzzle owns.
void Dirty(GameState& state) {
    // Fills the whole GridSize square, so any cell a smaller puzzle leaves uncleared will show up
    // as 1 or crossed.
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            state.play.solution[x][y] = 1;
            state.play.board.marks[x][y] = MarkCrossed;
        }
    }
    for (int k = 0; k < MaxRuns; ++k) {
        // The chained assignment fills both clue arrays; rowClues is indexed run first,
        // columnClues column first.
        for (int i = 0; i < GridSize; ++i) state.play.rowClues[k][i] = state.play.columnClues[i][k] = 9;
    }
    for (int& code : state.play.titleGlyphs) code = 99;
    state.play.sizeClass = 3;
    state.play.setterIcon = 9;
    state.play.timeLeft = 3;
    state.play.mistakes = 2;
    state.play.introTimer = 4.5f;
    state.play.playCycleTimer = 0.7f;
    // The blink timer lives in the clock, outside the play state, and LoadPuzzle must still reset
    // it.
    state.clock.blinkTimer = 0.6;
}

template <size_t Columns, size_t Rows>
bool OnlyInsideSquare(const int (&grid)[Columns][Rows], int n) {
    for (int x = 0; x < static_cast<int>(Columns); ++x) {
        for (int y = 0; y < static_cast<int>(Rows); ++y) {
            if ((x >= n || y >= n) && grid[x][y] != 0) return false;
        }
    }
    return true;
}

template <size_t Columns, size_t Rows>
bool AllZero(const int (&grid)[Columns][Rows]) {
    // With n = 0 every cell is outside the square, so the whole grid must be zero.
    return OnlyInsideSquare(grid, 0);
}

// Exact comparisons: these are the values a load puts back, whatever play had left there before.
void ExpectFreshPlayState(const GameState& state) {
    EXPECT_EQ(state.play.timeLeft, 1800.9);
    EXPECT_EQ(state.play.mistakes, 0);
    EXPECT_EQ(state.play.introTimer, 0.0f);
    EXPECT_EQ(state.play.playCycleTimer, 0.0f);
    EXPECT_EQ(state.clock.blinkTimer, 0);
}

TEST_F(CatalogueTest, SmallPuzzleAfterALargeOneLeavesNoTrace) {
    state->machine.category = static_cast<Category>(0);
    state->machine.puzzleIndex = 19;  // 20 by 20
    LoadPuzzle(*state);
    ASSERT_EQ(state->play.sizeClass, 3);
    // Cell 15,15 lies inside the 20 by 20 board but outside the 5 by 5 one loaded next.
    state->play.board.marks[15][15] = MarkFilled;
    Dirty(*state);
    state->machine.puzzleIndex = 0;  // 5 by 5
    LoadPuzzle(*state);

    const CatalogueRecord& record = BuiltInPuzzle(0, 0);
    EXPECT_EQ(state->play.sizeClass, 0);
    // Nothing is left of the large picture beyond the small board's 5 by 5 square.
    EXPECT_TRUE(OnlyInsideSquare(state->play.solution, 5));
    EXPECT_TRUE(AllZero(state->play.board.marks));
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) EXPECT_EQ(state->play.solution[x][y], record.Filled(x, y) ? 1 : 0);
    }
    // Clues for rows and columns past the small board are all zero.
    for (int i = 5; i < GridSize; ++i) {
        for (int k = 0; k < MaxRuns; ++k) {
            EXPECT_EQ(state->play.rowClues[k][i], 0);
            EXPECT_EQ(state->play.columnClues[i][k], 0);
        }
    }
    for (int i = 0; i < TitleLength; ++i) EXPECT_EQ(state->play.titleGlyphs[i], record.title[i]);
    ExpectFreshPlayState(*state);
}

TEST_F(CatalogueTest, LoadingTwiceGivesTheSamePuzzleAndAFreshPlayState) {
    state->machine.category = static_cast<Category>(1);
    state->machine.puzzleIndex = 12;
    LoadPuzzle(*state);
    // A full copy on the heap keeps the first load for comparing after Dirty and the second load.
    auto first = std::make_unique<GameState>(*state);
    Dirty(*state);
    LoadPuzzle(*state);
    // memcmp compares the raw bytes of each array, padding and unused cells included.
    EXPECT_EQ(std::memcmp(first->play.solution, state->play.solution, sizeof state->play.solution), 0);
    EXPECT_EQ(std::memcmp(first->play.rowClues, state->play.rowClues, sizeof state->play.rowClues), 0);
    EXPECT_EQ(std::memcmp(first->play.columnClues, state->play.columnClues, sizeof state->play.columnClues), 0);
    EXPECT_EQ(std::memcmp(first->play.titleGlyphs, state->play.titleGlyphs, sizeof state->play.titleGlyphs), 0);
    EXPECT_EQ(state->play.sizeClass, first->play.sizeClass);
    EXPECT_TRUE(AllZero(state->play.board.marks));
    ExpectFreshPlayState(*state);
}

TEST_F(CatalogueTest, SetterIconBelongsToTheCategory) {
    for (int category : {0, 1}) {
        for (int index : {0, 7, 19}) {
            state->machine.category = static_cast<Category>(category);
            state->machine.puzzleIndex = index;
            state->play.setterIcon = 9;
            LoadPuzzle(*state);
            // Built-in categories 0 and 1 set icons 1 and 2, whatever the puzzle index.
            EXPECT_EQ(state->play.setterIcon, category + 1) << category << " " << index;
        }
    }
}

// LoadPuzzle must not change the selection, the cursor, the drag mode, the input hold or the
// progress.
TEST_F(CatalogueTest, LeavesChoiceCursorAndDragAlone) {
    state->machine.category = static_cast<Category>(0);
    state->machine.puzzleIndex = 8;
    state->play.board.cursorX = 3;
    state->play.board.cursorY = 2;
    state->play.board.cursorXf = 3.2;
    state->play.board.cursorYf = 1.9;
    state->play.board.dragMode = DragErase;
    state->play.inputHold = true;
    state->progress.puzzleState[0][8] = 1;
    LoadPuzzle(*state);
    EXPECT_EQ(state->machine.category, 0);
    EXPECT_EQ(state->machine.puzzleIndex, 8);
    EXPECT_EQ(state->play.board.cursorX, 3);
    EXPECT_EQ(state->play.board.cursorY, 2);
    EXPECT_EQ(state->play.board.cursorXf, 3.2);
    EXPECT_EQ(state->play.board.cursorYf, 1.9);
    EXPECT_EQ(state->play.board.dragMode, DragErase);
    EXPECT_TRUE(state->play.inputHold);
    EXPECT_EQ(state->progress.puzzleState[0][8], 1);
}

TEST_F(CatalogueTest, InvalidChoiceLoadsAnEmptyPuzzle) {
    struct Case {
        int category;
        int index;
        int setterIcon;  // expected after the load, from 9 before it
    };
    // The expected icon is 9 where the load is to leave the icon alone, since 9 is what it was set
    // to before.
    const Case cases[] = {
        {0, -1, 1}, {0, 20, 1}, {1, 25, 2},  // built-in categories still set their icon
        {3, 0, 9}, {-1, 5, 9}, {7, 19, 9},   // unknown categories leave it alone
        {2, 20, 9}, {2, -3, 9},              // a user slot outside 1..20 opens no file
    };
    for (const Case& c : cases) {
        Dirty(*state);
        state->machine.category = static_cast<Category>(c.category);
        state->machine.puzzleIndex = c.index;
        LoadPuzzle(*state);
        EXPECT_TRUE(AllZero(state->play.solution)) << c.category << " " << c.index;
        EXPECT_TRUE(AllZero(state->play.board.marks));
        for (int code : state->play.titleGlyphs) EXPECT_EQ(code, 0);
        for (int k = 0; k < MaxRuns; ++k) EXPECT_EQ(state->play.rowClues[k][0], 0);
        // Dirty also sets sizeClass to 3, so this check passes whether the load sets 3 or leaves
        // the value alone.
        EXPECT_EQ(state->play.sizeClass, 3);
        EXPECT_EQ(state->play.setterIcon, c.setterIcon) << c.category << " " << c.index;
        ExpectFreshPlayState(*state);
    }
}

// The name says size and icon are kept; the checks below see the 3 and the 9 that Dirty left.
TEST_F(CatalogueTest, MissingUserFileLoadsAnEmptyPuzzleAndKeepsSizeAndIcon) {
    // The working directory has no edit/ folder at all.
    Dirty(*state);
    state->machine.category = static_cast<Category>(2);
    state->machine.puzzleIndex = 4;
    LoadPuzzle(*state);
    EXPECT_TRUE(AllZero(state->play.solution));
    for (int code : state->play.titleGlyphs) EXPECT_EQ(code, 0);
    EXPECT_EQ(state->play.columnClues[0][0], 0);
    EXPECT_EQ(state->play.sizeClass, 3);
    EXPECT_EQ(state->play.setterIcon, 9);
    ExpectFreshPlayState(*state);
}

// Every built-in puzzle, loaded as the game loads it: its clues, as the play
// screen shows them, lead by line logic alone to its picture and nowhere else.
TEST_F(CatalogueTest, EveryBuiltInPuzzleIsUniqueAndLineSolvable) {
    // Each built-in puzzle goes through the same LoadPuzzle path that play uses.
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) {
            state->machine.category = static_cast<Category>(category);
            state->machine.puzzleIndex = index;
            LoadPuzzle(*state);
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            SCOPED_TRACE(std::string(record.subject));
            // Indexes 0..4 are size class 0, 5..9 class 1 and so on; index 12 gives 12 / 5 = 2.
            EXPECT_EQ(state->play.sizeClass, index / 5) << "row r of the grid holds size class r";
            // The solver starts from the clues as loaded into the play state, not from the
            // catalogue picture.
            LineSolveResult result = SolveByLines(NonogramFromState(*state));
            EXPECT_FALSE(result.contradiction);
            EXPECT_TRUE(result.complete) << "line logic leaves cells open";
            // A full line solution with no contradiction that equals the picture leaves no room
            // for a second solution.
            EXPECT_TRUE(SolvesToPicture(result, state->play.solution, record.Size()));
        }
    }
}

TEST_F(CatalogueTest, PicturesAndTitlesAreDistinctAndComplete) {
    std::set<std::string> subjects;
    // A set of whole title arrays, so two titles clash only if every glyph code matches.
    std::set<std::array<int, TitleLength>> titles;
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) {
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            SCOPED_TRACE(std::string(record.subject));
            EXPECT_TRUE(subjects.insert(std::string(record.subject)).second) << "subject used twice";
            EXPECT_TRUE(titles.insert(record.title).second) << "title used twice";
            EXPECT_NE(record.title[0], BlankGlyph) << "untitled";
            // Once a blank glyph appears, every glyph after it must be blank too, so a title is
            // its glyphs followed only by padding.
            bool padded = false;
            for (int code : record.title) {
                EXPECT_GE(code, 0);
                EXPECT_LT(code, GlyphCount);
                if (code == BlankGlyph) padded = true;
                else EXPECT_FALSE(padded) << "a glyph after the padding";
            }
            // A picture fills a fair part of its board without filling all of it.
            int n = record.Size();
            int filled = 0;
            for (int x = 0; x < n; ++x) {
                for (int y = 0; y < n; ++y) filled += record.Filled(x, y) ? 1 : 0;
            }
            // Integer division: a 5 by 5 picture needs at least 6 filled cells, a 20 by 20 one at
            // least 81.
            EXPECT_GT(filled, n * n / 5);
            EXPECT_LT(filled, n * n);
        }
    }
}

// How much line logic a puzzle asks for: the sweeps it needs, then the cells the
// first sweep leaves open.
std::pair<int, int> Effort(int category, int index) {
    // Builds the clues from the catalogue picture directly, without LoadPuzzle, so the state plays
    // no part in the measure.
    const CatalogueRecord& record = BuiltInPuzzle(category, index);
    int picture[GridSize][GridSize] = {};
    for (int x = 0; x < record.Size(); ++x) {
        for (int y = 0; y < record.Size(); ++y) picture[x][y] = record.Filled(x, y) ? 1 : 0;
    }
    LineSolveResult result = SolveByLines(NonogramFromPicture(picture, record.Size()));
    // Returned as a pair so comparisons order by rounds first, then by cells left open after the
    // first round.
    return {result.rounds, result.unknownAfterFirstRound};
}

TEST_F(CatalogueTest, PuzzlesGrowHarderLeftToRightAndTheSecondCategoryIsHarder) {
    for (int row = 0; row < 4; ++row) {
        double total[BuiltInCategoryCount] = {};
        for (int category = 0; category < BuiltInCategoryCount; ++category) {
            for (int column = 0; column < 5; ++column) {
                // The four rows of the select grid each hold five puzzles, index row * 5 + column.
                auto effort = Effort(category, row * 5 + column);
                // Each round weighs 1000, more than the 400 cells of the largest board, so open
                // cells decide the total only between equal round counts.
                total[category] += effort.first * 1000 + effort.second;
                if (column > 0) {
                    // A lexicographic pair compare: each puzzle asks for no less effort than the
                    // one to its left.
                    EXPECT_LE(Effort(category, row * 5 + column - 1), effort)
                        << "category " << category << " row " << row << " column " << column;
                }
            }
        }
        EXPECT_LT(total[0], total[1]) << "row " << row;
    }
}

TEST(GlyphTableTest, KnownCharactersHaveCodesAndOthersNone) {
    EXPECT_EQ(GlyphCode("あ"), 0);
    EXPECT_EQ(GlyphCode("ー"), 47);
    EXPECT_EQ(GlyphCode("A"), 192);
    EXPECT_EQ(GlyphCode(" "), BlankGlyph);
    // The ideographic space maps to the blank glyph too.
    EXPECT_EQ(GlyphCode("\u3000"), BlankGlyph);
    // The empty string has no code either.
    for (const char* unknown : {"漢", "a", "#", "ゐ", "😀", ""}) EXPECT_EQ(GlyphCode(unknown), -1) << unknown;
    // Title is constexpr and pads every place after the given characters with BlankGlyph.
    constexpr auto title = Title("ねこ");
    EXPECT_EQ(title[0], 24);
    EXPECT_EQ(title[1], 9);
    for (int i = 2; i < TitleLength; ++i) EXPECT_EQ(title[i], BlankGlyph);
}

}  // namespace
