// The pause menu and the cleared and failed sequences.
#include <gtest/gtest.h>

#include <cstring>

#include "play/sequences.h"
#include "tests/unit/play_test_support.h"
#include "tests/unit/test_support.h"

namespace {

class SequencesTest : public ScriptedGameTest {
protected:
    void PauseFrame(const Held& held) {
        Sample(*state, held);
        state->dt = 1.0 / 60;
        Update(UpdatePause);
    }
};

TEST_F(SequencesTest, PauseMenuMovesWithinItsTwoItemsAndNotWhileConfirmIsHeld) {
    state->scene = ScenePause;
    PauseFrame({.up = true});
    EXPECT_EQ(state->pauseCursor, 0);
    PauseFrame({.down = true, .confirm = true});
    EXPECT_EQ(state->pauseCursor, 0);
    state->confirmLatch = false;
    state->scene = ScenePause;
    PauseFrame({});
    PauseFrame({.down = true});
    EXPECT_EQ(state->pauseCursor, 1);
    PauseFrame({});
    PauseFrame({.down = true, .cancel = true, .pause = true});
    EXPECT_EQ(state->pauseCursor, 1);
    EXPECT_EQ(state->scene, ScenePause);  // neither cancel nor pause closes it
    EXPECT_TRUE(Scripted().sounds.empty());
}

TEST_F(SequencesTest, ResumeHoldsTheButtonsAndGivingUpFadesToTheGrid) {
    state->scene = ScenePause;
    PauseFrame({.confirm = true});
    EXPECT_EQ(state->scene, ScenePlay);
    EXPECT_TRUE(state->inputHold);
    EXPECT_TRUE(state->confirmLatch);
    EXPECT_EQ(state->fadePhase, FadeNone);

    state->scene = ScenePause;
    state->pauseCursor = 1;
    state->puzzleState[0][3] = 1;
    state->puzzleIndex = 3;
    PauseFrame({});
    PauseFrame({.confirm = true});
    EXPECT_EQ(state->nextScene, ScenePuzzleSelect);
    EXPECT_EQ(state->fadePhase, FadeOut);
    EXPECT_EQ(Scripted().stops, 1);
    EXPECT_EQ(state->puzzleState[0][3], 1);
    EXPECT_TRUE(Scripted().sounds.empty());
}

TEST_F(SequencesTest, ClearedRecordsThePuzzleAfterFourSeconds) {
    state->scene = SceneCleared;
    state->category = 1;
    state->puzzleIndex = 17;
    state->dt = 0.25;
    for (int i = 0; i < 15; ++i) Update(UpdateCleared);
    EXPECT_EQ(state->fadePhase, FadeNone);
    EXPECT_EQ(state->puzzleState[1][17], 0);
    EXPECT_EQ(state->clearBannerTimer, 0.25);  // stopped at the first value of 0.25 or more
    Update(UpdateCleared);
    EXPECT_EQ(state->clearTimer, 4.0);
    EXPECT_EQ(state->puzzleState[1][17], 1);
    EXPECT_EQ(state->nextScene, ScenePuzzleSelect);
    EXPECT_EQ(state->fadePhase, FadeOut);
    EXPECT_EQ(Scripted().stops, 1);
    EXPECT_EQ(state->clearBannerTimer, 0.25);

    // A slot outside the table is not recorded anywhere.
    auto before = std::make_unique<GameState>(*state);
    state->puzzleIndex = 22;
    Update(UpdateCleared);
    EXPECT_EQ(std::memcmp(before->puzzleState, state->puzzleState, sizeof state->puzzleState), 0);
}

TEST_F(SequencesTest, BannerClocksStopJustPastAQuarterSecond) {
    state->dt = 0.1;
    for (int i = 0; i < 5; ++i) {
        Update(UpdateCleared);
        Update(UpdateFailed);
    }
    EXPECT_NEAR(state->clearBannerTimer, 0.3, 1e-9);
    EXPECT_NEAR(state->failBannerTimer, 0.3, 1e-9);
}

TEST_F(SequencesTest, FailedRetriesThroughAFadeAfterThreeSeconds) {
    state->scene = SceneFailed;
    state->dt = 0.5;
    for (int i = 0; i < 5; ++i) Update(UpdateFailed);
    EXPECT_EQ(state->fadePhase, FadeNone);
    Update(UpdateFailed);
    EXPECT_EQ(state->nextScene, ScenePlay);
    EXPECT_EQ(state->fadePhase, FadeOut);
    EXPECT_EQ(state->failBannerTimer, 0.25);
    EXPECT_EQ(Scripted().stops, 0);
    EXPECT_FALSE(state->inputHold);
}

}  // namespace
