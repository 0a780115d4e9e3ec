// The soak's invariants accept a fresh game and catch each kind of broken state,
// with a check line that names the broken field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/soak/invariants.h"

namespace {

TEST(SoakInvariants, FreshGameHolds) {
    GameState s;
    EXPECT_FALSE(CheckInvariants(s).has_value());
}

TEST(SoakInvariants, EachBrokenRuleIsCaught) {
    struct Case {
        std::string expectLine;
        std::function<void(GameState&)> breakIt;
    };
    const Case cases[] = {
        {"expect scene <= " + std::to_string(SceneCount - 1), [](GameState& s) { s.machine.scene = static_cast<Scene>(SceneCount); }},
        {"expect fadeLevel == 255", [](GameState& s) { s.machine.fadeLevel = 100; }},
        {"expect fadeLevel >= 0", [](GameState& s) { s.machine.fadePhase = FadeOut; s.machine.fadeLevel = -3; }},
        {"expect sleepMs <= 50", [](GameState& s) { s.clock.sleepMs = 51; }},
        {"expect cursorX <= 4", [](GameState& s) { s.machine.scene = ScenePlay; s.play.board.cursorX = 5; }},
        {"expect marks[5][0] == 0", [](GameState& s) { s.machine.scene = ScenePlay; s.play.board.marks[5][0] = MarkCrossed; }},
        {"expect solution[0][19] == 0", [](GameState& s) { s.machine.scene = SceneFailed; s.play.solution[0][19] = 1; }},
        {"expect marks[1][1] <= 1", [](GameState& s) { s.machine.scene = SceneEditor; s.editor.board.marks[1][1] = MarkCrossed; }},
        {"expect confirmLatch == 0", [](GameState& s) { s.input.taken |= InputConfirm; }},
        {"expect puzzleState[0][3] <= 1", [](GameState& s) { s.progress.puzzleState[0][3] = 2; }},
        {"expect puzzleState[2][19] <= 2", [](GameState& s) { s.progress.puzzleState[2][19] = 3; }},
    };
    for (const Case& c : cases) {
        GameState s;
        c.breakIt(s);
        auto v = CheckInvariants(s);
        ASSERT_TRUE(v.has_value()) << c.expectLine;
        EXPECT_EQ(v->expectLine, c.expectLine);
    }
}

TEST(SoakInvariants, OutsideTheBoardOnlyTheRangesCount) {
    // The puzzle grid loads puzzles for its previews: marks outside a small
    // square are not a fault there, and no cursor is shown.
    GameState s;
    s.machine.scene = ScenePuzzleSelect;
    s.play.board.cursorX = 15;
    s.play.solution[19][19] = 1;
    EXPECT_FALSE(CheckInvariants(s).has_value());
}

}  // namespace
