// Boards of any shape in play: the view's cell size and scrolling, the pointer
// on a scrolled board, and the imported category's rules (the clock counts up,
// no mistake is pointed out, any answer the clues allow solves).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "puzzle/puzzle_import.h"
#include "tests/unit/play_test_support.h"

namespace {

// A puzzle of width by height in play, imported, cells filled where filled(x, y).
template <class Filled>
void StartImported(GameState& state, int width, int height, Filled filled) {
    Puzzle puzzle = EmptyPuzzle(width, height, CategoryImported);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) SetFilled(puzzle, x, y, filled(x, y));
    }
    ComputeClues(puzzle);
    state.machine.category = CategoryImported;
    state.machine.scene = ScenePlay;
    StartPlay(state.play, puzzle);
}

void Frame(GameState& state, double dt = 0.016) {
    UpdatePlay(state.input, state.play, state.requests, {dt, state.machine.category});
    state.requests.count = 0;
}

void PlaceCursor(PlayState& play, int x, int y) {
    play.board.cursorX = x;
    play.board.cursorY = y;
    play.board.cursorXf = x;
    play.board.cursorYf = y;
}

bool InsideArea(int x, int y) { return PlayViewArea.Contains(x, y) || x == PlayViewArea.right || y == PlayViewArea.bottom; }

}  // namespace

// The view keeps the board and its clues between the corner panel and the
// clock: the largest cell from 16 down to 10 pixels, and a board that does not
// fit at 10 shows part of itself.
TEST(PlayAnyShape, TheViewTakesTheLargestCellThatFitsAndNeverLessThanTen) {
    struct Case {
        int width, height;
        bool checked;  // alternate cells, for as many clue places as the lines allow
        int cell;
        bool scrollsAcross, scrollsDown;
    };
    const Case cases[] = {
        {7, 3, false, 16, false, false},   // small: full-size cells
        {30, 35, false, 12, false, false}, // one run a line: fits at 12
        {30, 35, true, 10, false, true},   // 18 column clue places: 10 pixels, rows scroll
        {75, 50, false, 10, true, true},
        {99, 99, true, 10, true, true},
        {99, 1, false, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height << (c.checked ? " checked" : ""));
        GameState state;
        StartImported(state, c.width, c.height, [&](int x, int y) { return c.checked ? (x + y) % 2 == 0 : true; });
        ASSERT_FALSE(DrawnAsBuiltIn(state.play));
        const PlayView v = PlayViewOf(state.play);
        EXPECT_EQ(v.cell, c.cell);
        EXPECT_EQ(v.columns < c.width, c.scrollsAcross);
        EXPECT_EQ(v.rows < c.height, c.scrollsDown);
        EXPECT_GE(v.rowPlaces, 1);
        EXPECT_GE(v.columnPlaces, 1);
        // The clue places and the cells in view stay inside the area.
        EXPECT_TRUE(InsideArea(v.gridX - v.rowPlaces * v.cell, v.gridY - v.columnPlaces * v.cell));
        EXPECT_TRUE(InsideArea(v.gridX + v.columns * v.cell, v.gridY + v.rows * v.cell));
    }
}

TEST(PlayAnyShape, SquareBoardsOfTheFourSizesKeepTheirPictures) {
    for (int side : {5, 10, 15, 20}) {
        GameState state;
        StartImported(state, side, side, [](int, int) { return true; });
        EXPECT_TRUE(DrawnAsBuiltIn(state.play)) << side;
        EXPECT_EQ(PlayBoardPlacement(state.play).cell, CellPixels);
    }
    GameState built;
    StartPlay(built, CategoryFirst, {"#....", ".....", ".....", ".....", "....#"}, 0, 0);
    EXPECT_TRUE(DrawnAsBuiltIn(built.play));
}

// The cursor takes the view with it to the far corner and back; the wheel
// scrolls, and the cursor stays in view, so its clues stay in view.
TEST(PlayAnyShape, TheViewFollowsTheCursorAndTheWheelKeepsTheCursorInView) {
    GameState state;
    StartImported(state, 75, 50, [](int x, int y) { return (x * 7 + y * 3) % 5 == 0; });
    const PlayView v = PlayViewOf(state.play);
    auto cursorInView = [&] {
        const Board& b = state.play.board;
        return b.cursorX >= state.play.viewX && b.cursorX < state.play.viewX + v.columns &&
               b.cursorY >= state.play.viewY && b.cursorY < state.play.viewY + v.rows;
    };
    EXPECT_TRUE(cursorInView());
    Sample(state, {.right = true, .down = true});
    for (int i = 0; i < 600; ++i) Frame(state);
    EXPECT_EQ(state.play.board.cursorX, 74);
    EXPECT_EQ(state.play.board.cursorY, 49);
    EXPECT_EQ(state.play.viewX, 75 - v.columns);
    EXPECT_EQ(state.play.viewY, 50 - v.rows);
    Sample(state, {});
    // Two notches away from the player: six rows up, the cursor dragged along.
    state.input.wheel = 2;
    Frame(state);
    EXPECT_EQ(state.play.viewY, 50 - v.rows - 6);
    EXPECT_EQ(state.input.wheel, 0);
    EXPECT_TRUE(cursorInView());
    state.input.wheel = -100;
    Frame(state);
    EXPECT_EQ(state.play.viewY, 50 - v.rows);
    EXPECT_TRUE(cursorInView());
}

// The pointer lands on the cell under it at the view's cell size, and over the
// pinned clues (which hide the rows scrolled away) it is over no cell.
TEST(PlayAnyShape, ThePointerLandsOnTheCellUnderItOnAScrolledBoard) {
    GameState state;
    StartImported(state, 75, 50, [](int, int) { return false; });
    PlaceCursor(state.play, 60, 45);
    FollowCursor(state.play);
    ASSERT_GT(state.play.viewX, 0);
    ASSERT_GT(state.play.viewY, 0);
    const PlayView v = PlayViewOf(state.play);
    const BoardPlacement where = PlayBoardPlacement(state.play);
    InputFrame input;
    input.pointerInside = true;
    int x = -1;
    int y = -1;
    input.pointerX = v.gridX + 3 * v.cell + v.cell / 2;
    input.pointerY = v.gridY + 2 * v.cell + 1;
    ASSERT_TRUE(PointerCell(state.play.board, input, where, false, x, y));
    EXPECT_EQ(x, state.play.viewX + 3);
    EXPECT_EQ(y, state.play.viewY + 2);
    input.pointerX = v.gridX - 2;  // over the row clues, where column viewX - 1 would be
    EXPECT_FALSE(PointerCell(state.play.board, input, where, false, x, y));
    input.pointerX = v.gridX + 1;
    input.pointerY = v.gridY - 2;  // over the column clues
    EXPECT_FALSE(PointerCell(state.play.board, input, where, false, x, y));
}

// The imported category: the clock counts up past the built-in limit without
// a loss, a fill outside the picture is no mistake, and the clear's time is
// the time played.
TEST(PlayAnyShape, AnImportedPuzzleIsUntimedAndPointsOutNoMistake) {
    GameState state;
    StartImported(state, 12, 7, [](int x, int) { return x == 0; });
    EXPECT_TRUE(state.play.untimed);
    for (int i = 0; i < 40; ++i) {
        UpdatePlay(state.input, state.play, state.requests, {49.0, CategoryImported});  // far beyond thirty minutes
        ASSERT_EQ(state.requests.count, 0) << "no loss, no tick";
    }
    EXPECT_EQ(state.play.timeLeft, 1800.9);
    PlaceCursor(state.play, 5, 3);
    Sample(state, {.confirm = true});
    UpdatePlay(state.input, state.play, state.requests, {0.016, state.machine.category});
    EXPECT_EQ(state.play.board.marks[5][3], MarkFilled);
    EXPECT_EQ(state.play.mistakes, 0);
    EXPECT_GT(PlayTimeMs(state.play), 1800u * 1000u);
    EXPECT_EQ(Puzzle(PlayPuzzle(state.play)).category, CategoryImported);
}

// Two answers fit the clues of a diagonal pair: either one solves the
// imported puzzle, though only one is its picture.
TEST(PlayAnyShape, AnyAnswerTheCluesAllowSolvesAnImportedPuzzle) {
    // The cleared sequence asked for itself: the scene switch went out as a request.
    GameState again;
    StartImported(again, 2, 2, [](int x, int y) { return x == y; });
    again.play.board.marks[1][0] = MarkFilled;
    PlaceCursor(again.play, 0, 1);
    Sample(again, {.confirm = true});
    UpdatePlay(again.input, again.play, again.requests, {0.016, CategoryImported});
    bool cleared = false;
    for (int i = 0; i < again.requests.count; ++i) {
        const Request& r = again.requests.list[i];
        if (r.kind == RequestSwitchScene && r.value == SceneCleared) cleared = true;
    }
    EXPECT_TRUE(cleared);
    EXPECT_EQ(again.play.board.marks[0][1], MarkFilled);
    EXPECT_NE(again.play.solution[0][1], 1);
}

// A kept file that is gone, spoilt or empty gives no puzzle; a good one comes
// back imported, with its answer and title.
TEST(PlayAnyShape, AKeptFileIsReadBackOrRefused) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tesseram_play_any_shape";
    std::filesystem::create_directories(dir);
    const struct {
        const char* name;
        const char* text;
        bool loads;
    } cases[] = {
        {"good.non", "title \"Bar\"\nwidth 3\nheight 1\nrows\n3\ncolumns\n1\n1\n1\n", true},
        {"spoilt.non", "width 3\nheight 1\nrows\n4\ncolumns\n1\n1\n1\n", false},
        {"empty.non", "", false},
        {"missing.non", nullptr, false},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = dir / c.name;
        std::filesystem::remove(path);
        if (c.text != nullptr) std::ofstream(path) << c.text;
        NonPuzzle loaded;
        EXPECT_EQ(LoadImportedPuzzle(path.string(), loaded), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(loaded.puzzle.category, CategoryImported);
            EXPECT_EQ(loaded.title, "Bar");
            EXPECT_TRUE(Filled(loaded.puzzle, 2, 0));
        }
    }
    std::filesystem::remove_all(dir);
}
