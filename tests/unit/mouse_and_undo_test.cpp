// The mouse and the undo history: window and full-screen pixels to menu items
// and board cells; strokes on the board (a row filled, a row crossed, a
// wandering drag kept to its line, a wrong click a mistake as a key's); strokes
// undone and redone with the mistakes kept, and the history gone on a load.
#include <gtest/gtest.h>

#include <vector>

#include "platform/input.h"
#include "rules/board.h"
#include "rules/menu_cursor.h"
#include "game/input_frame.h"
#include "scenes/play/play_scene.h"
#include "game/pointer.h"
#include "game/scene_machine.h"
#include "tests/unit/play_test_support.h"
#include "tests/unit/test_support.h"

namespace {

// Window pixels through the mapping, then the item or cell under them.
TEST(PointerMapping, WindowAndFullScreenPixelsReachItemsAndCells) {
    struct Case {
        int windowWidth, windowHeight, wx, wy;
        Scene scene;
        int item;        // expected PointerItem, or NoItem
        int cellX, cellY;  // expected board cell, or -1
    };
    // Full screen 1600 by 1000: the picture fills the height, 1333 by 1000
    // from x 133, bars left and right. 1600 by 1300: 1600 by 1200 from y 50.
    const Case cases[] = {
        {640, 480, 400, 190, SceneTitle, 0, -1, -1},
        {640, 480, 400, 355, SceneTitle, TitleItemQuit, -1, -1},
        {640, 480, 400, 330, SceneTitle, TitleItemOptions, -1, -1},
        {640, 480, 300, 190, SceneTitle, NoItem, -1, -1},
        {1600, 1000, 967, 396, SceneTitle, 0, -1, -1},       // picture (400, 190)
        {1600, 1000, 100, 400, SceneTitle, NoItem, -1, -1},  // on the left bar
        {1600, 1000, 1500, 400, SceneTitle, NoItem, -1, -1}, // on the right bar
        {1600, 1300, 1000, 20, SceneTitle, NoItem, -1, -1},  // on the top bar
        {1600, 1300, 1000, 50 + 475, SceneTitle, 0, -1, -1}, // picture (400, 190)
        {640, 480, 400, 230, SceneCategory, 1, -1, -1},
        {640, 480, 100, 110, ScenePuzzleSelect, 0, -1, -1},
        {1600, 1000, 1258, 834, ScenePuzzleSelect, 19, -1, -1},  // picture (540, 400)
        {640, 480, 250, 240, ScenePause, 1, -1, -1},
        {640, 480, 304, 224, ScenePlay, NoItem, 0, 0},
        {640, 480, 383, 303, ScenePlay, NoItem, 4, 4},
        {640, 480, 303, 224, ScenePlay, NoItem, -1, -1},
        {1600, 1000, 863, 563, ScenePlay, NoItem, 2, 2},      // picture (350, 270)
        {1600, 1000, 933, 563, ScenePlay, NoItem, -1, -1},    // picture (384, 270)
        {1280, 960, 2 * 350 + 1, 2 * 270 + 1, ScenePlay, NoItem, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " at " << c.wx << "," << c.wy);
        GameState state;
        state.machine.scene = c.scene;
        ResetBoard(state.play.board, 5, 5, 0, 0);  // a 5 by 5 puzzle in play
        state.input.pointerInside = PictureFromWindow(c.windowWidth, c.windowHeight, c.wx, c.wy, state.input.pointerX, state.input.pointerY);
        EXPECT_EQ(PointerItem(state), c.item);
        int x = -1;
        int y = -1;
        bool onCell = PointerCellInScene(state, false, x, y);
        EXPECT_EQ(onCell, c.cellX >= 0);
        if (onCell) {
            EXPECT_EQ(x, c.cellX);
            EXPECT_EQ(y, c.cellY);
        }
    }
}

class MouseBoardTest : public ScriptedGameTest {
protected:
    // One frame with the pointer at (x, y) of the picture: the sample, the
    // update, and the sounds it played.
    std::vector<int> Mouse(int x, int y, bool left = false, bool right = false) {
        InputSample sample;
        sample.keyboardRead = true;
        sample.mouseRead = true;
        sample.mouse.inside = true;
        sample.mouse.x = x;
        sample.mouse.y = y;
        sample.mouse.left = left;
        sample.mouse.right = right;
        return Run(sample);
    }
    std::vector<int> Keys(std::initializer_list<GameKey> keys) {
        InputSample sample;
        sample.keyboardRead = true;
        for (GameKey k : keys) sample.keyboard.down[k] = true;
        return Run(sample);
    }
    std::vector<int> Run(const InputSample& sample) {
        ApplyInput(*state, sample);
        state->clock.dt = 1.0 / 64;
        Scripted().sounds.clear();
        Update();
        InputSeenByUpdate(state->input);
        return Scripted().sounds;
    }
    // The centre of cell (x, y) of a 5 by 5 board.
    static int CellX(int x) { return 312 + 16 * x; }
    static int CellY(int y) { return 232 + 16 * y; }
    int Row(int y, int mark) {
        int n = 0;
        for (int x = 0; x < 5; ++x) n += state->play.board.marks[x][y] == mark;
        return n;
    }
    const std::vector<std::string> picture = {"#####", ".###.", "..#..", ".###.", "#####"};
};

TEST_F(MouseBoardTest, LeftDragFillsTheRowAndRightDragCrosses) {
    StartPlay(*state, CategorySecond, picture, 0, 0);
    Mouse(CellX(0), CellY(0), true);
    EXPECT_EQ(state->play.board.marks[0][0], MarkFilled);
    // One frame's jump to the far end fills every cell between.
    EXPECT_EQ(Mouse(CellX(4), CellY(0), true), (std::vector<int>{4, 4, 4, 4}));
    EXPECT_EQ(Row(0, MarkFilled), 5);
    Mouse(CellX(4), CellY(0));
    Mouse(CellX(0), CellY(2), false, true);
    Mouse(CellX(4), CellY(2), false, true);
    EXPECT_EQ(Row(2, MarkCrossed), 5);
    EXPECT_EQ(state->play.board.dragMode, DragCross);
}

// A drag whose walk solves the puzzle stops on the cell that solved it: the
// cells it would have reached after stay as the solved picture has them.
TEST_F(MouseBoardTest, ADragStopsOnTheCellThatSolvesThePuzzle) {
    StartPlay(*state, CategorySecond, {"##...", ".....", ".....", ".....", "....."}, 0, 0);
    Mouse(CellX(0), CellY(0), true);
    Mouse(CellX(4), CellY(0), true);
    EXPECT_EQ(state->machine.scene, SceneCleared);
    EXPECT_EQ(Row(0, MarkFilled), 2);
    EXPECT_EQ(state->play.board.marks[2][0], MarkEmpty);
}

TEST_F(MouseBoardTest, WanderingDragStaysOnItsLine) {
    StartPlay(*state, CategorySecond, picture, 0, 0);
    Mouse(CellX(1), CellY(1), true);
    Mouse(CellX(2), CellY(1) + 5, true);  // along the row, a little low
    EXPECT_EQ(state->play.board.strokeLine, StrokeLineRow);
    Mouse(CellX(3), CellY(3), true);  // strays two rows down
    EXPECT_EQ(state->play.board.cursorY, 1);
    EXPECT_EQ(state->play.board.cursorX, 3);
    EXPECT_EQ(Row(1, MarkFilled), 3);
    EXPECT_EQ(Row(2, MarkFilled) + Row(3, MarkFilled), 0);
    // A stroke that first moves down keeps to its column.
    Mouse(CellX(3), CellY(3));
    Mouse(CellX(0), CellY(2), true);
    Mouse(CellX(0), CellY(4), true);
    Mouse(CellX(4), CellY(4), true);
    EXPECT_EQ(state->play.board.strokeLine, StrokeLineColumn);
    EXPECT_EQ(state->play.board.cursorX, 0);
    EXPECT_EQ(state->play.board.marks[0][3], MarkFilled);
    EXPECT_EQ(state->play.board.marks[1][4], MarkEmpty);
}

// In the first category a click on a cell outside the picture is a mistake,
// exactly as the confirm key on it.
TEST_F(MouseBoardTest, WrongClickIsAMistakeAsAKeyPressIs) {
    StartPlay(*state, CategoryFirst, picture, 0, 1);
    std::vector<int> byMouse = Mouse(CellX(0), CellY(1), true);
    GameState afterMouse = *state;
    state = std::make_unique<GameState>();
    StartPlay(*state, CategoryFirst, picture, 0, 1);
    std::vector<int> byKey = Keys({KeyJ});
    EXPECT_EQ(byMouse, std::vector<int>{SoundRefusal});
    EXPECT_EQ(byKey, byMouse);
    EXPECT_EQ(afterMouse.play.mistakes, 1);
    EXPECT_EQ(state->play.mistakes, 1);
    EXPECT_EQ(afterMouse.play.board.marks[0][1], MarkCrossed);
    EXPECT_EQ(afterMouse.play.board.dragMode, DragCross);
}

TEST_F(MouseBoardTest, UndoAndRedoAStrokeKeepTheMistakes) {
    StartPlay(*state, CategoryFirst, picture, 0, 0);
    ClearHistory(state->play.board);
    // One stroke along the top row, then a wrong fill.
    Mouse(CellX(0), CellY(0), true);
    Mouse(CellX(3), CellY(0), true);
    Mouse(CellX(3), CellY(0));
    Mouse(CellX(0), CellY(1), true);
    Mouse(CellX(0), CellY(1));
    ASSERT_EQ(state->play.mistakes, 1);
    EXPECT_EQ(Keys({KeyU}), std::vector<int>{SoundErase});
    EXPECT_EQ(state->play.board.marks[0][1], MarkEmpty);
    EXPECT_EQ(state->play.mistakes, 1);
    Keys({});
    const int cursorY = state->play.board.cursorY;
    Keys({KeyCtrl, KeyZ});
    EXPECT_EQ(Row(0, MarkFilled), 0);
    EXPECT_EQ(state->play.board.cursorY, cursorY) << "Ctrl+Z must not move down";
    Keys({});
    EXPECT_EQ(Keys({KeyCtrl, KeyZ}), std::vector<int>{SoundRefusal});
    Keys({});
    Keys({KeyR});
    EXPECT_EQ(Row(0, MarkFilled), 4);
    Keys({});
    Keys({KeyCtrl, KeyShift, KeyZ});
    EXPECT_EQ(state->play.board.marks[0][1], MarkCrossed);
    EXPECT_EQ(state->play.mistakes, 1);
    // A new stroke forgets what could be redone; a load forgets everything.
    Keys({});
    Keys({KeyU});
    Keys({});
    Mouse(CellX(4), CellY(0), true);
    Mouse(CellX(4), CellY(0));
    EXPECT_EQ(Keys({KeyR}), std::vector<int>{SoundRefusal});
    Keys({});
    state->machine.nextScene = ScenePlay;
    state->machine.fadePhase = FadeOut;
    state->machine.fadeLevel = 0;
    state->clock.dt = 0.01;
    SceneStep(*state);
    EXPECT_EQ(state->play.board.historyStrokeCount, 0);
    EXPECT_FALSE(UndoStroke(state->play.board));
}

}  // namespace
