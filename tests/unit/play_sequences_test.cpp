// The pause menu and the cleared and failed sequences.
#include <gtest/gtest.h>

#include <cstring>

#include "scenes/play/sequences.h"
#include "tests/unit/play_test_support.h"
#include "tests/unit/test_support.h"

namespace {

// Runs one update at a time and, unlike the controller fixture, never clears the recorded sounds,
// so a sounds check covers every earlier frame of the test.
class SequencesTest : public ScriptedGameTest {
protected:
    void PauseFrame(const HeldInputs& held) {
        Sample(*state, held);
        state->clock.dt = 1.0 / 60;
        Update();
    }
};

// Sample frees a press only on release, so an empty frame separates each pair of down presses that
// should both count.
TEST_F(SequencesTest, PauseMenuMovesWithinItsThreeItemsAndNotWhileConfirmIsHeld) {
    state->machine.scene = ScenePause;
    PauseFrame({.up = true});
    EXPECT_EQ(state->play.pauseCursor, 0);
    PauseFrame({.down = true, .confirm = true});
    EXPECT_EQ(state->play.pauseCursor, 0);
    // The confirm in the previous frame resumed play from item 0 and stayed latched; clearing the
    // latch and restoring the scene gives the menu back with confirm free.
    state->input.taken &= ~InputConfirm;
    state->machine.scene = ScenePause;
    PauseFrame({});
    PauseFrame({.down = true});
    EXPECT_EQ(state->play.pauseCursor, 1);
    PauseFrame({});
    PauseFrame({.down = true});
    EXPECT_EQ(state->play.pauseCursor, 2);
    PauseFrame({});
    // Item 2 is the last, so down stays there.
    PauseFrame({.down = true, .cancel = true, .pause = true});
    EXPECT_EQ(state->play.pauseCursor, 2);
    EXPECT_EQ(state->machine.scene, ScenePause);  // neither cancel nor pause closes it
    EXPECT_TRUE(Scripted().sounds.empty());
}

TEST_F(SequencesTest, ResumeHoldsTheButtonsAndGivingUpFadesToTheGrid) {
    state->machine.scene = ScenePause;
    // Resuming sets inputHold so the confirm still held back in play does not mark the cell under
    // the cursor.
    PauseFrame({.confirm = true});
    EXPECT_EQ(state->machine.scene, ScenePlay);
    EXPECT_TRUE(state->play.inputHold);
    EXPECT_TRUE(Taken(state->input, InputConfirm));
    EXPECT_EQ(state->machine.fadePhase, FadeNone);

    state->machine.scene = ScenePause;
    state->play.pauseCursor = 1;
    state->progress.puzzleState[0][3] = 1;
    state->machine.puzzleIndex = 3;
    // Releases the confirm latched at the first resume, so the next press counts on item 1.
    PauseFrame({});
    PauseFrame({.confirm = true});
    EXPECT_EQ(state->machine.nextScene, ScenePuzzleSelect);
    EXPECT_EQ(state->machine.fadePhase, FadeOut);
    EXPECT_EQ(Scripted().stops, 1);
    // Giving up leaves an entry already recorded as 1 untouched.
    EXPECT_EQ(state->progress.puzzleState[0][3], 1);
    EXPECT_TRUE(Scripted().sounds.empty());
}

TEST_F(SequencesTest, TheHintItemResumesWithAHintShownAndCounted) {
    // An empty 5 by 5 board whose first row is full: a step is there.
    state->play.sizeClass = 0;
    for (int x = 0; x < 5; ++x) state->play.solution[x][0] = 1;
    state->machine.scene = ScenePause;
    state->play.pauseCursor = 2;
    PauseFrame({.confirm = true});
    EXPECT_EQ(state->machine.scene, ScenePlay);
    EXPECT_TRUE(state->play.inputHold) << "the confirm marks nothing";
    EXPECT_EQ(state->play.hint.kind, HintFixes);
    EXPECT_EQ(state->play.hints, 1);
    EXPECT_EQ(Scripted().sounds, std::vector<int>{SoundCursor});
}

TEST_F(SequencesTest, ClearedRecordsThePuzzleAfterFourSeconds) {
    state->machine.scene = SceneCleared;
    state->machine.category = CategorySecond;
    state->machine.puzzleIndex = 17;
    state->clock.dt = 0.25;
    // Fifteen updates of 0.25 s come to 3.75 s, short of the four seconds; the sixteenth reaches
    // 4.0 exactly.
    for (int i = 0; i < 15; ++i) Update();
    EXPECT_EQ(state->machine.fadePhase, FadeNone);
    EXPECT_EQ(state->progress.puzzleState[1][17], 0);
    EXPECT_EQ(state->play.clearBannerTimer, 0.25);  // stopped at the first value of 0.25 or more
    Update();
    EXPECT_EQ(state->play.clearTimer, 4.0);
    EXPECT_EQ(state->progress.puzzleState[1][17], 1);
    EXPECT_EQ(state->machine.nextScene, ScenePuzzleSelect);
    EXPECT_EQ(state->machine.fadePhase, FadeOut);
    EXPECT_EQ(Scripted().stops, 1);
    EXPECT_EQ(state->play.clearBannerTimer, 0.25);

    // A slot outside the table is not recorded anywhere.
    auto before = std::make_unique<GameState>(*state);
    // The scene still reads as cleared, so this update runs the same recording path for an index
    // outside the table.
    state->machine.puzzleIndex = 22;
    Update();
    EXPECT_EQ(std::memcmp(before->progress.puzzleState, state->progress.puzzleState, sizeof state->progress.puzzleState), 0);
}

TEST_F(SequencesTest, BannerClocksStopJustPastAQuarterSecond) {
    // Called directly with 0.1 s: the third call reaches 0.3, the first value of 0.25 or more, and
    // later calls leave it; the sum is inexact in double, hence the tolerance.
    for (int i = 0; i < 5; ++i) {
        UpdateCleared(state->play, state->requests, 0.1);
        UpdateFailed(state->play, state->requests, 0.1);
    }
    EXPECT_NEAR(state->play.clearBannerTimer, 0.3, 1e-9);
    EXPECT_NEAR(state->play.failBannerTimer, 0.3, 1e-9);
}

TEST_F(SequencesTest, FailedRetriesThroughAFadeAfterThreeSeconds) {
    state->machine.scene = SceneFailed;
    state->clock.dt = 0.5;
    // Five updates of 0.5 s are 2.5 s; the sixth reaches 3.0 and starts the fade back to play,
    // with no stop and no input hold.
    for (int i = 0; i < 5; ++i) Update();
    EXPECT_EQ(state->machine.fadePhase, FadeNone);
    Update();
    EXPECT_EQ(state->machine.nextScene, ScenePlay);
    EXPECT_EQ(state->machine.fadePhase, FadeOut);
    EXPECT_EQ(state->play.failBannerTimer, 0.25);
    EXPECT_EQ(Scripted().stops, 0);
    EXPECT_FALSE(state->play.inputHold);
}

}  // namespace
