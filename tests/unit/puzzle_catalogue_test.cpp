// LoadPuzzle's values and failure cases, play taking a puzzle without a trace
// of the one before, the grid's miniatures built from the values, and the
// promises the built-in catalogue keeps: every puzzle well drawn, titled,
// distinct, solvable by line logic to its own picture (so its solution is
// unique), and ordered by effort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "puzzle/catalogue.h"
#include "puzzle/catalogue_data.h"
#include "puzzle/line_solver.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"
#include "scenes/play/play_scene.h"
#include "tests/unit/test_support.h"

namespace fs = std::filesystem;

namespace {

using CatalogueTest = ScriptedGameTest;

// Leaves traces of an earlier puzzle and of play in every field a puzzle sets.
void Dirty(PlayState& play) {
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            play.solution[x][y] = 1;
            play.board.marks[x][y] = MarkCrossed;
        }
    }
    for (int k = 0; k < MaxRuns; ++k) {
        for (int i = 0; i < GridSize; ++i) play.rowClues[k][i] = play.columnClues[i][k] = 9;
    }
    for (int& code : play.titleGlyphs) code = 99;
    play.sizeClass = 3;
    play.setterIcon = 9;
    play.timeLeft = 3;
    play.mistakes = 2;
    play.introTimer = 4.5f;
    play.playCycleTimer = 0.7f;
}

// A puzzle to load after: 20 by 20, setter icon 9, one cell filled, a title.
Puzzle Before() {
    Puzzle before = EmptyPuzzle(20, 20);
    SetFilled(before, 3, 3);
    ComputeClues(before);
    before.setterIcon = 9;
    before.titleGlyphs.fill(99);
    return before;
}

// A puzzle's grid (20 by 20) or a board's marks (up to 99 by 99).
template <size_t Side>
bool OnlyInsideSquare(const int (&grid)[Side][Side], int n) {
    for (int x = 0; x < static_cast<int>(Side); ++x) {
        for (int y = 0; y < static_cast<int>(Side); ++y) {
            if ((x >= n || y >= n) && grid[x][y] != 0) return false;
        }
    }
    return true;
}

bool NoMarks(const Board& board) {
    for (const auto& column : board.marks) {
        for (int32_t mark : column) {
            if (mark != MarkEmpty) return false;
        }
    }
    return true;
}

void ExpectFreshPlayState(const PlayState& play) {
    EXPECT_EQ(play.timeLeft, 1800.9);
    EXPECT_EQ(play.mistakes, 0);
    EXPECT_EQ(play.introTimer, 0.0f);
    EXPECT_EQ(play.playCycleTimer, 0.0f);
    EXPECT_TRUE(NoMarks(play.board));
}

// Two values are the same puzzle: size, picture, clues, title, setter, category.
void ExpectSamePuzzle(const Puzzle& a, const Puzzle& b) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < MaxSide; ++y) EXPECT_EQ(a.picture[y], b.picture[y]) << "row " << y;
    for (int i = 0; i < MaxSide; ++i) {
        EXPECT_EQ(a.rowClues[i].count, b.rowClues[i].count);
        EXPECT_EQ(a.columnClues[i].count, b.columnClues[i].count);
        for (int k = 0; k < MaxLineRuns; ++k) {
            EXPECT_EQ(a.rowClues[i].runs[k], b.rowClues[i].runs[k]);
            EXPECT_EQ(a.columnClues[i].runs[k], b.columnClues[i].runs[k]);
        }
    }
    EXPECT_EQ(a.titleGlyphs, b.titleGlyphs);
    EXPECT_EQ(a.setterIcon, b.setterIcon);
    EXPECT_EQ(a.category, b.category);
}

TEST_F(CatalogueTest, ABuiltInSlotLoadsItsRecord) {
    for (int category : {0, 1}) {
        for (int index : {0, 7, 13, 19}) {
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            SCOPED_TRACE(std::string(record.subject));
            const Puzzle puzzle = LoadPuzzle(static_cast<Category>(category), index, "edit/", Before());
            EXPECT_EQ(puzzle.width, record.Size());
            EXPECT_EQ(puzzle.height, record.Size());
            EXPECT_EQ(SizeClassOf(puzzle), index / 5) << "row r of the grid holds size class r";
            for (int x = 0; x < record.Size(); ++x) {
                for (int y = 0; y < record.Size(); ++y) EXPECT_EQ(Filled(puzzle, x, y), record.Filled(x, y));
            }
            for (int i = 0; i < TitleLength; ++i) EXPECT_EQ(puzzle.titleGlyphs[i], record.title[i]);
            EXPECT_EQ(puzzle.setterIcon, category + 1) << "the setter icon belongs to the category";
            EXPECT_EQ(puzzle.category, category);
            // Loading again gives the same value, whatever was loaded before.
            ExpectSamePuzzle(LoadPuzzle(static_cast<Category>(category), index, "edit/", EmptyPuzzle(5, 5)), puzzle);
        }
    }
}

TEST_F(CatalogueTest, PlayTakesASmallPuzzleAfterALargeOneWithoutATrace) {
    StartPlay(state->play, LoadPuzzle(CategoryFirst, 19, "edit/", Puzzle{}));  // 20 by 20
    ASSERT_EQ(state->play.sizeClass, 3);
    state->play.board.marks[15][15] = MarkFilled;
    Dirty(state->play);
    StartPlay(state->play, LoadPuzzle(CategoryFirst, 0, "edit/", PlayPuzzle(state->play)));  // 5 by 5

    const CatalogueRecord& record = BuiltInPuzzle(0, 0);
    EXPECT_EQ(state->play.sizeClass, 0);
    EXPECT_TRUE(OnlyInsideSquare(state->play.solution, 5));
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) EXPECT_EQ(state->play.solution[x][y], record.Filled(x, y) ? 1 : 0);
    }
    for (int i = 5; i < GridSize; ++i) {
        for (int k = 0; k < MaxRuns; ++k) {
            EXPECT_EQ(state->play.rowClues[k][i], 0);
            EXPECT_EQ(state->play.columnClues[i][k], 0);
        }
    }
    for (int i = 0; i < TitleLength; ++i) EXPECT_EQ(state->play.titleGlyphs[i], record.title[i]);
    EXPECT_EQ(state->play.setterIcon, 1);
    ExpectFreshPlayState(state->play);
    // The board is the puzzle's, the cursor near its middle.
    EXPECT_EQ(state->play.board.width, 5);
    EXPECT_EQ(state->play.board.cursorX, 1);
}

TEST_F(CatalogueTest, SettingPlaysPuzzleLeavesCursorDragAndHoldAlone) {
    state->play.board.cursorX = 3;
    state->play.board.cursorY = 2;
    state->play.board.cursorXf = 3.2;
    state->play.board.cursorYf = 1.9;
    state->play.board.dragMode = DragErase;
    state->play.inputHold = true;
    Dirty(state->play);
    SetPlayPuzzle(state->play, LoadPuzzle(CategoryFirst, 8, "edit/", Puzzle{}));
    EXPECT_EQ(state->play.sizeClass, 1);
    EXPECT_EQ(state->play.board.cursorX, 3);
    EXPECT_EQ(state->play.board.cursorY, 2);
    EXPECT_EQ(state->play.board.cursorXf, 3.2);
    EXPECT_EQ(state->play.board.cursorYf, 1.9);
    EXPECT_EQ(state->play.board.dragMode, DragErase);
    EXPECT_TRUE(state->play.inputHold);
    ExpectFreshPlayState(state->play);
}

// What a slot with nothing to read loads: an empty picture without clues, ten
// glyph codes 0, on the board of the puzzle loaded before it.
void ExpectNothingRead(const Puzzle& loaded, const Puzzle& before) {
    EXPECT_EQ(FilledCount(loaded), 0);
    for (int i = 0; i < MaxSide; ++i) {
        EXPECT_EQ(loaded.rowClues[i].count, 0);
        EXPECT_EQ(loaded.columnClues[i].count, 0);
    }
    for (int code : loaded.titleGlyphs) EXPECT_EQ(code, 0);
    EXPECT_EQ(loaded.width, before.width);
    EXPECT_EQ(loaded.height, before.height);
}

TEST_F(CatalogueTest, InvalidChoiceLoadsAnEmptyPuzzle) {
    struct Case {
        int category;
        int index;
        int setterIcon;  // expected after the load, from 9 before it
    };
    const Case cases[] = {
        {0, -1, 1}, {0, 20, 1}, {1, 25, 2},  // built-in categories still set their icon
        {3, 0, 9}, {-1, 5, 9}, {7, 19, 9},   // unknown categories leave it alone
        {2, 20, 9}, {2, -3, 9},              // a user slot outside 1..20 opens no file
    };
    const Puzzle before = Before();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.category << " " << c.index);
        const Puzzle loaded = LoadPuzzle(static_cast<Category>(c.category), c.index, "edit/", before);
        ExpectNothingRead(loaded, before);
        EXPECT_EQ(loaded.setterIcon, c.setterIcon);
        // Play shows it on the board it had, with nothing drawn.
        Dirty(state->play);
        StartPlay(state->play, loaded);
        EXPECT_TRUE(OnlyInsideSquare(state->play.solution, 0));
        EXPECT_EQ(state->play.rowClues[0][0], 0);
        EXPECT_EQ(state->play.sizeClass, 3);
        EXPECT_EQ(state->play.titleGlyphs[0], 0);
        ExpectFreshPlayState(state->play);
    }
}

TEST_F(CatalogueTest, MissingUserFileLoadsAnEmptyPuzzleAndKeepsSizeAndIcon) {
    // The working directory has no edit/ folder at all.
    const Puzzle before = Before();
    const Puzzle loaded = LoadPuzzle(CategoryUser, 4, "edit/", before);
    ExpectNothingRead(loaded, before);
    EXPECT_EQ(loaded.setterIcon, 9);
    EXPECT_EQ(loaded.category, CategoryUser);
}

// The grid's miniatures, from the values: each slot's picture and size, and a
// user slot that cannot be read shows the size of the slot before it, as its
// load does. The last puzzle loaded is handed back.
TEST_F(CatalogueTest, MiniaturesAreTheLoadedPictures) {
    PuzzlePreview previews[PuzzlesPerCategory];
    const Puzzle last = RefreshPreviews(previews, CategorySecond, "edit/", Puzzle{});
    for (int index = 0; index < PuzzlesPerCategory; ++index) {
        const CatalogueRecord& record = BuiltInPuzzle(1, index);
        EXPECT_EQ(previews[index].sizeClass, record.sizeClass);
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                const bool filled = x < record.Size() && y < record.Size() && record.Filled(x, y);
                ASSERT_EQ(previews[index].cells[x][y], filled ? 1 : 0) << index << ": " << x << "," << y;
            }
        }
    }
    ExpectSamePuzzle(last, LoadPuzzle(CategorySecond, 19, "edit/", Puzzle{}));

    // User files: slot 1 a 15 by 15 picture, slot 2 a folder, the rest missing.
    fs::create_directories("edit/3.logic");
    std::string bytes(UserPuzzleBytes, '\0');
    bytes[0] = 2;
    bytes[12] = 1;  // cell (0, 0)
    std::ofstream("edit/2.logic", std::ios::binary) << bytes;
    const Puzzle user = RefreshPreviews(previews, CategoryUser, "edit/", EmptyPuzzle(10, 10));
    EXPECT_EQ(previews[0].sizeClass, 1) << "the first takes the size of the puzzle before the grid";
    EXPECT_EQ(previews[1].sizeClass, 2);
    EXPECT_EQ(previews[1].cells[0][0], 1);
    EXPECT_EQ(previews[2].sizeClass, 2) << "a folder shows the size of the slot before it";
    EXPECT_EQ(previews[2].cells[0][0], 0);
    EXPECT_EQ(previews[19].sizeClass, 2);
    EXPECT_EQ(user.width, 15);
    EXPECT_EQ(FilledCount(user), 0);
}

// Play's tables read back as clues (entry 0 is the run at the far end).
Puzzle CluesFromPlayTables(const PlayState& play) {
    Puzzle puzzle = EmptyPuzzle(SideOf(play.sizeClass), SideOf(play.sizeClass));
    for (int a = 0; a < GridSize; ++a) {
        LineClue& row = puzzle.rowClues[a];
        LineClue& column = puzzle.columnClues[a];
        while (row.count < MaxRuns && play.rowClues[row.count][a] != 0) ++row.count;
        while (column.count < MaxRuns && play.columnClues[a][column.count] != 0) ++column.count;
        for (int k = 0; k < row.count; ++k) row.runs[k] = static_cast<uint8_t>(play.rowClues[row.count - 1 - k][a]);
        for (int k = 0; k < column.count; ++k) {
            column.runs[k] = static_cast<uint8_t>(play.columnClues[a][column.count - 1 - k]);
        }
    }
    return puzzle;
}

// Every built-in puzzle, loaded and started as the game does: its clues, as the
// play screen shows them, lead by line logic alone to its picture and nowhere else.
TEST_F(CatalogueTest, EveryBuiltInPuzzleIsUniqueAndLineSolvable) {
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) {
            const Puzzle loaded = LoadPuzzle(static_cast<Category>(category), index, "edit/", Puzzle{});
            SCOPED_TRACE(std::string(BuiltInPuzzle(category, index).subject));
            StartPlay(state->play, loaded);
            EXPECT_EQ(state->play.sizeClass, index / 5) << "row r of the grid holds size class r";
            LineSolveResult result = SolveByLines(CluesFromPlayTables(state->play));
            EXPECT_FALSE(result.contradiction);
            EXPECT_TRUE(result.complete) << "line logic leaves cells open";
            EXPECT_TRUE(SolvesToPicture(result, loaded));
            EXPECT_TRUE(SolvesToPicture(SolveByLines(loaded), loaded)) << "from the value's own clues";
        }
    }
}

TEST_F(CatalogueTest, PicturesAndTitlesAreDistinctAndComplete) {
    std::set<std::string> subjects;
    std::set<std::array<int, TitleLength>> titles;
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) {
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            SCOPED_TRACE(std::string(record.subject));
            EXPECT_TRUE(subjects.insert(std::string(record.subject)).second) << "subject used twice";
            EXPECT_TRUE(titles.insert(record.title).second) << "title used twice";
            EXPECT_NE(record.title[0], BlankGlyph) << "untitled";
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
            EXPECT_GT(filled, n * n / 5);
            EXPECT_LT(filled, n * n);
        }
    }
}

// How much line logic a puzzle asks for: the sweeps it needs, then the cells the
// first sweep leaves open.
std::pair<int, int> Effort(int category, int index) {
    LineSolveResult result = SolveByLines(PuzzleFromRecord(BuiltInPuzzle(category, index), static_cast<Category>(category)));
    return {result.rounds, result.unknownAfterFirstRound};
}

TEST_F(CatalogueTest, PuzzlesGrowHarderLeftToRightAndTheSecondCategoryIsHarder) {
    for (int row = 0; row < 4; ++row) {
        double total[BuiltInCategoryCount] = {};
        for (int category = 0; category < BuiltInCategoryCount; ++category) {
            for (int column = 0; column < 5; ++column) {
                auto effort = Effort(category, row * 5 + column);
                total[category] += effort.first * 1000 + effort.second;
                if (column > 0) {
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
    EXPECT_EQ(GlyphCode("\u3000"), BlankGlyph);
    for (const char* unknown : {"漢", "a", "#", "ゐ", "😀", ""}) EXPECT_EQ(GlyphCode(unknown), -1) << unknown;
    constexpr auto title = Title("ねこ");
    EXPECT_EQ(title[0], 24);
    EXPECT_EQ(title[1], 9);
    for (int i = 2; i < TitleLength; ++i) EXPECT_EQ(title[i], BlankGlyph);
}

}  // namespace
