// The play controller: cursor timing and edges, the drag modes, mistakes in
// category 0, which sound each move makes, the failure test that lets the update
// carry on, the pause button and the two single-precision clocks.
#include <gtest/gtest.h>

#include <vector>

#include "scenes/play/play_scene.h"
#include "tests/unit/play_test_support.h"
#include "tests/unit/test_support.h"

namespace {

class PlayControllerTest : public ScriptedGameTest {
protected:
    // One update of dt seconds with these inputs held; returns its sounds.
    std::vector<int> Frame(const HeldInputs& held, double dt = 1.0 / 64) {
        Sample(*state, held);
        state->clock.dt = dt;
        Scripted().sounds.clear();
        Update();
        return Scripted().sounds;
    }
    const std::vector<std::string> cross5 = {"..#..", "..#..", "#####", "..#..", "..#.."};
};

TEST_F(PlayControllerTest, HeldDirectionStepsAtOnceRestsThenGlides) {
    StartPlay(*state, 1, std::vector<std::string>(20, std::string(20, '.')), 9, 9);
    // dt of 1/64 s: the first step at once, thirteen updates of rest (0.2 s),
    // then a cell every four updates (16 cells a second).
    EXPECT_TRUE(Frame({.right = true}).empty());
    EXPECT_EQ(state->play.board.cursorX, 10);
    for (int i = 0; i < 13; ++i) Frame({.right = true});
    EXPECT_EQ(state->play.board.cursorX, 10) << "still resting";
    for (int i = 0; i < 3; ++i) Frame({.right = true});
    EXPECT_EQ(state->play.board.cursorX, 10);
    Frame({.right = true});
    EXPECT_EQ(state->play.board.cursorX, 11);
    for (int i = 0; i < 4; ++i) Frame({.right = true});
    EXPECT_EQ(state->play.board.cursorX, 12);
    // It glides on to the last column and stays there.
    for (int i = 0; i < 60; ++i) Frame({.right = true});
    EXPECT_EQ(state->play.board.cursorX, 19);
    for (int i = 0; i < 20; ++i) Frame({.right = true});
    EXPECT_EQ(state->play.board.cursorX, 19);
    // Taps move one cell per press.
    Frame({});
    Frame({.left = true});
    Frame({});
    Frame({.left = true});
    EXPECT_EQ(state->play.board.cursorX, 17);
    EXPECT_EQ(state->play.board.cursorY, 9);
}

TEST_F(PlayControllerTest, DirectionHeldAtTheEdgeBlocksTheOtherOne) {
    StartPlay(*state, 1, cross5, 4, 0);
    Frame({.right = true});
    Frame({.left = true, .right = true});
    Frame({.left = true, .right = true});
    EXPECT_EQ(state->play.board.cursorX, 4);
    EXPECT_FALSE(Taken(state->input, InputLeft));
    // Up at the top edge does not block down: only the first-tested direction does.
    Frame({.left = true, .up = true});
    EXPECT_EQ(state->play.board.cursorX, 3);
    Frame({.up = true, .down = true});
    EXPECT_EQ(state->play.board.cursorY, 1);
}

TEST_F(PlayControllerTest, BothAxesSpendTheSharedRepeatDelay) {
    StartPlay(*state, 1, std::vector<std::string>(20, std::string(20, '.')), 5, 5);
    Frame({.right = true, .down = true});
    EXPECT_EQ(state->play.board.cursorX, 6);
    EXPECT_EQ(state->play.board.cursorY, 6);
    // Thirteen countdowns use up the 0.2 s: the x axis spends the last one in the
    // seventh update, and the y axis, counted after it, already glides then, so
    // it reaches the next cell one update before x does.
    int xArrives = 0;
    int yArrives = 0;
    for (int update = 1; update <= 30 && (xArrives == 0 || yArrives == 0); ++update) {
        Frame({.right = true, .down = true});
        if (xArrives == 0 && state->play.board.cursorX == 7) xArrives = update;
        if (yArrives == 0 && state->play.board.cursorY == 7) yArrives = update;
    }
    EXPECT_EQ(yArrives, 10);
    EXPECT_EQ(xArrives, yArrives + 1);
}

TEST_F(PlayControllerTest, ConfirmFillsOrErasesAndTheDragKeepsItsMode) {
    StartPlay(*state, 1, cross5, 0, 0);
    state->play.board.marks[2][0] = MarkFilled;
    state->play.board.marks[3][0] = MarkCrossed;
    // A press on an empty cell fills it (category 1: no comparison).
    EXPECT_EQ(Frame({.confirm = true}), std::vector<int>{SoundFill});
    EXPECT_EQ(state->play.board.marks[0][0], MarkFilled);
    EXPECT_EQ(state->play.board.dragMode, DragFill);
    // Dragging (tapping right, confirm held) fills empty cells and passes over
    // filled ones.
    Frame({.right = true, .confirm = true});
    EXPECT_EQ(state->play.board.marks[1][0], MarkFilled);
    Frame({.confirm = true});
    EXPECT_TRUE(Frame({.right = true, .confirm = true}).empty());
    EXPECT_EQ(state->play.board.marks[2][0], MarkFilled);
    // A new press on a filled cell erases it, and the drag then erases filled and
    // crossed cells and leaves empty ones alone.
    Frame({});
    EXPECT_EQ(Frame({.confirm = true}), std::vector<int>{SoundErase});
    EXPECT_EQ(state->play.board.marks[2][0], MarkEmpty);
    EXPECT_EQ(state->play.board.dragMode, DragErase);
    EXPECT_EQ(Frame({.right = true, .confirm = true}), std::vector<int>{SoundErase});
    EXPECT_EQ(state->play.board.marks[3][0], MarkEmpty);
    Frame({.confirm = true});
    EXPECT_TRUE(Frame({.right = true, .confirm = true}).empty());
    EXPECT_EQ(state->play.board.marks[4][0], MarkEmpty);
    // Letting go returns to the resting mode.
    Frame({});
    EXPECT_EQ(state->play.board.dragMode, DragFill);
}

TEST_F(PlayControllerTest, CancelCrossesOrErasesAndConfirmWinsWhenBothAreHeld) {
    StartPlay(*state, 1, cross5, 0, 1);
    state->play.board.marks[2][1] = MarkFilled;
    EXPECT_EQ(Frame({.cancel = true}), std::vector<int>{SoundCross});
    EXPECT_EQ(state->play.board.marks[0][1], MarkCrossed);
    EXPECT_EQ(state->play.board.dragMode, DragCross);
    Frame({.right = true, .cancel = true});
    EXPECT_EQ(state->play.board.marks[1][1], MarkCrossed);
    Frame({.cancel = true});
    Frame({.right = true, .cancel = true});  // a filled cell in a cross drag stays
    EXPECT_EQ(state->play.board.marks[2][1], MarkFilled);
    Frame({});
    EXPECT_EQ(Frame({.cancel = true}), std::vector<int>{SoundErase});
    EXPECT_EQ(state->play.board.marks[2][1], MarkEmpty);
    EXPECT_EQ(state->play.board.dragMode, DragErase);
    // Both pressed together: confirm alone acts, and the cancel press stays unlatched.
    Frame({});
    Frame({.right = true});
    EXPECT_EQ(Frame({.confirm = true, .cancel = true}), std::vector<int>{SoundFill});
    EXPECT_EQ(state->play.board.marks[3][1], MarkFilled);
    EXPECT_FALSE(Taken(state->input, InputCancel));
}

TEST_F(PlayControllerTest, InputHoldSwallowsButtonsUntilBothAreUp) {
    StartPlay(*state, 1, cross5, 0, 0);
    state->play.inputHold = true;
    Frame({.confirm = true});
    Frame({.confirm = true, .cancel = true});
    Frame({.cancel = true});
    EXPECT_EQ(state->play.board.marks[0][0], MarkEmpty);
    EXPECT_TRUE(state->play.inputHold);
    Frame({});
    EXPECT_FALSE(state->play.inputHold);
    Frame({.confirm = true});
    EXPECT_EQ(state->play.board.marks[0][0], MarkFilled);
}

TEST_F(PlayControllerTest, WrongFillInCategoryZeroIsAMistake) {
    StartPlay(*state, 0, cross5, 0, 0);
    EXPECT_EQ(Frame({.confirm = true}), std::vector<int>{SoundRefusal});
    EXPECT_EQ(state->play.board.marks[0][0], MarkCrossed);
    EXPECT_EQ(state->play.mistakes, 1);
    EXPECT_EQ(state->play.board.dragMode, DragCross);
    // Dragging on with confirm held changes nothing further, even a right cell.
    Frame({.right = true, .confirm = true});
    Frame({.confirm = true});
    Frame({.right = true, .confirm = true});
    EXPECT_EQ(state->play.board.cursorX, 2);
    EXPECT_EQ(state->play.board.marks[1][0], MarkEmpty);
    EXPECT_EQ(state->play.board.marks[2][0], MarkEmpty);
    EXPECT_EQ(state->play.mistakes, 1);
    // Categories 1 and 2 accept the same wrong fill.
    for (int category : {1, 2}) {
        StartPlay(*state, category, cross5, 0, 0);
        Frame({});
        EXPECT_EQ(Frame({.confirm = true}), std::vector<int>{SoundFill});
        EXPECT_EQ(state->play.board.marks[0][0], MarkFilled);
        EXPECT_EQ(state->play.mistakes, 0);
    }
}

TEST_F(PlayControllerTest, ThirdMistakeIsSilentAndFailsOnTheNextUpdate) {
    StartPlay(*state, 0, cross5, 0, 0);
    state->play.mistakes = 2;
    state->play.failTimer = 5;
    state->play.failBannerTimer = 0.25;
    EXPECT_TRUE(Frame({.confirm = true}).empty());
    EXPECT_EQ(state->play.mistakes, 3);
    EXPECT_EQ(state->machine.scene, ScenePlay);
    double before = state->play.timeLeft;
    EXPECT_EQ(Frame({}), std::vector<int>{SoundFailed});
    EXPECT_EQ(state->machine.scene, SceneFailed);
    EXPECT_EQ(state->play.timeLeft, before - 1.0 / 64);
    EXPECT_EQ(state->play.failTimer, 0);
    EXPECT_EQ(state->play.failBannerTimer, 0);
}

TEST_F(PlayControllerTest, TimeRunningOutFailsButTheUpdateCarriesOn) {
    StartPlay(*state, 1, cross5, 0, 0);
    state->play.timeLeft = 0.01;
    EXPECT_EQ(Frame({.right = true}), std::vector<int>{SoundFailed});
    EXPECT_EQ(state->play.timeLeft, 0);
    EXPECT_EQ(state->machine.scene, SceneFailed);
    EXPECT_EQ(state->play.board.cursorX, 1);  // the cursor still moved in that update
}

TEST_F(PlayControllerTest, SolvingMovesPlayOnlyTheSolvedSound) {
    // The last missing cell filled.
    StartPlay(*state, 0, cross5, 2, 0);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) state->play.board.marks[x][y] = state->play.solution[x][y] == 1 ? MarkFilled : MarkCrossed;
    }
    state->play.board.marks[2][0] = MarkEmpty;
    EXPECT_EQ(Frame({.confirm = true}), std::vector<int>{SoundSolved});
    EXPECT_EQ(state->machine.scene, SceneCleared);

    // A wrong fill erased (category 1 accepts it).
    StartPlay(*state, 1, cross5, 0, 0);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) state->play.board.marks[x][y] = state->play.solution[x][y] == 1 ? MarkFilled : MarkEmpty;
    }
    state->play.board.marks[0][0] = MarkFilled;
    EXPECT_EQ(Frame({.cancel = true}), std::vector<int>{SoundSolved});
    EXPECT_EQ(state->machine.scene, SceneCleared);

    // Time running out in the update that fills the last cell: the failure sound,
    // then the solve, which wins.
    StartPlay(*state, 1, cross5, 2, 0);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) state->play.board.marks[x][y] = state->play.solution[x][y] == 1 ? MarkFilled : MarkEmpty;
    }
    state->play.board.marks[2][0] = MarkEmpty;
    state->play.timeLeft = 0.001;
    EXPECT_EQ(Frame({.confirm = true}), (std::vector<int>{SoundFailed, SoundSolved}));
    EXPECT_EQ(state->machine.scene, SceneCleared);
}

TEST_F(PlayControllerTest, PauseOpensTheMenuEvenInTheUpdateThatFails) {
    StartPlay(*state, 1, cross5, 0, 0);
    state->play.pauseCursor = 1;
    Frame({.pause = true});
    EXPECT_EQ(state->machine.scene, ScenePause);
    EXPECT_EQ(state->play.pauseCursor, 0);
    EXPECT_TRUE(Taken(state->input, InputPause));

    StartPlay(*state, 1, cross5, 0, 0);
    state->play.timeLeft = 0.001;
    Frame({});
    EXPECT_EQ(state->machine.scene, SceneFailed);
    StartPlay(*state, 1, cross5, 0, 0);
    state->play.timeLeft = 0.001;
    EXPECT_EQ(Frame({.pause = true}), std::vector<int>{SoundFailed});
    EXPECT_EQ(state->machine.scene, ScenePause);
}

TEST_F(PlayControllerTest, ClocksAreSinglePrecisionAndBounded) {
    StartPlay(*state, 1, cross5, 0, 0);
    state->play.introTimer = 4.99f;
    state->play.playCycleTimer = 0.99f;
    Frame({}, 0.02);
    EXPECT_EQ(state->play.introTimer, static_cast<float>(4.99f + 0.02));
    EXPECT_EQ(state->play.playCycleTimer, static_cast<float>(0.99f + 0.02) - 1.0f);
    Frame({}, 0.02);
    EXPECT_EQ(state->play.introTimer, static_cast<float>(4.99f + 0.02));  // stopped at 5 or more
    EXPECT_NEAR(state->play.timeLeft, 1800.86, 1e-9);
}

}  // namespace
