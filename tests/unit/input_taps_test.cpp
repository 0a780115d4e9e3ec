// Presses shorter than a frame and the keys beside the game's own: a tap
// between two samples is held once, stays held through frames whose update is
// skipped, frees a latch left by an earlier press; the alias table; Ctrl
// keeps the letters from doing anything else.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_loop.h"
#include "platform/input.h"
#include "game/input_frame.h"
#include "tests/unit/test_support.h"

namespace {

class TapTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        state->devices.windowActive = true;
    }
    static void Tap(std::initializer_list<GameKey> keys) {
        bool down[GameKeyCount] = {};
        for (GameKey k : keys) down[k] = true;
        TapScriptedKeys(down, false);
    }
    static void Hold(std::initializer_list<GameKey> keys) {
        bool down[GameKeyCount] = {};
        for (GameKey k : keys) down[k] = true;
        SetScriptedKeys(down, false);
    }
};

// A key pressed and released 5 ms after one sample and before the next: the
// next sample holds it, the update acts once, and the sample after that lets
// it go.
TEST_F(TapTest, TapBetweenTwoSamplesIsHeldForOneUpdate) {
    ReadInput(*state, platform);
    EXPECT_FALSE(Held(state->input, InputConfirm));
    Tap({KeyJ});
    ReadInput(*state, platform);
    EXPECT_TRUE(Held(state->input, InputConfirm));
    EXPECT_FALSE(Taken(state->input, InputConfirm));
    state->input.taken |= InputConfirm;  // the update acted on it
    InputSeenByUpdate(state->input);
    ReadInput(*state, platform);
    EXPECT_FALSE(Held(state->input, InputConfirm));
    EXPECT_FALSE(Taken(state->input, InputConfirm));
}

// With the real frame: a tap of right in a 60 ms frame (its update skipped)
// waits, held, for the next frame whose update runs, and moves the cursor one
// cell; a second tap in the next frame moves it again.
TEST_F(TapTest, TapInSkippedUpdateFrameWaitsForTheUpdate) {
    ASSERT_TRUE(StartUp(*state, platform));
    state->machine.scene = SceneTitle;
    state->machine.fadePhase = FadeNone;
    state->title.titleCursor = 0;
    Scripted().step = 60;
    Tap({KeyZ});
    RunFrame(*state, platform);
    RunFrame(*state, platform);
    EXPECT_EQ(state->title.titleCursor, 0);
    EXPECT_TRUE(Held(state->input, InputDown));
    Scripted().step = 16;
    RunFrame(*state, platform);
    EXPECT_EQ(state->title.titleCursor, 1);
    EXPECT_EQ(Scripted().sounds, std::vector<int>{SoundCursor});
    Tap({KeyZ});
    RunFrame(*state, platform);
    EXPECT_EQ(state->title.titleCursor, 2);
    RunFrame(*state, platform);
    EXPECT_EQ(state->title.titleCursor, 2);
    EXPECT_FALSE(Held(state->input, InputDown));
}

// A held key, released and pressed again between two samples, is a second
// press although both samples see it held.
TEST_F(TapTest, QuickRepressOfHeldKeyIsANewPress) {
    Hold({KeyJ});
    ReadInput(*state, platform);
    state->input.taken |= InputConfirm;
    ReadInput(*state, platform);
    EXPECT_TRUE(Taken(state->input, InputConfirm));
    Tap({KeyJ});
    ReadInput(*state, platform);
    EXPECT_TRUE(Held(state->input, InputConfirm));
    EXPECT_FALSE(Taken(state->input, InputConfirm));
}

// Every key beside the game's own does what its twin does, held or tapped.
TEST_F(TapTest, AliasesActAsTheGameKeys) {
    struct Case {
        GameKey key;
        uint32_t input;
    };
    const Case cases[] = {
        {KeyUp, InputUp},          {KeyDown, InputDown},     {KeyLeft, InputLeft},
        {KeyRight, InputRight},    {KeyEnter, InputConfirm}, {KeySpace, InputConfirm},
        {KeyBackspace, InputCancel}, {KeyP, InputPause},     {KeyU, InputUndo},
        {KeyR, InputRedo},         {KeyW, InputUp},          {KeyZ, InputDown},
        {KeyJ, InputConfirm},      {KeyL, InputPause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GameKeyNames[c.key]);
        for (bool tap : {false, true}) {
            state = std::make_unique<GameState>();
            state->devices.windowActive = true;
            Hold({});
            if (tap) Tap({c.key});
            else Hold({c.key});
            ReadInput(*state, platform);
            EXPECT_TRUE(Held(state->input, c.input));
            int held = Held(state->input, InputLeft) + Held(state->input, InputRight) + Held(state->input, InputUp) + Held(state->input, InputDown) + Held(state->input, InputConfirm) + Held(state->input, InputCancel) +
                       Held(state->input, InputPause) + Held(state->input, InputUndo) + Held(state->input, InputRedo);
            EXPECT_EQ(held, 1);
        }
    }
}

// While Ctrl is held the letters do nothing of their own: Ctrl+Z undoes and
// does not move down, Ctrl+Y and Ctrl+Shift+Z redo; the arrows still move.
TEST_F(TapTest, CtrlTurnsLettersIntoUndoAndRedo) {
    struct Case {
        std::vector<GameKey> keys;
        bool undo, redo, down, confirm;
    };
    const Case cases[] = {
        {{KeyCtrl, KeyZ}, true, false, false, false},
        {{KeyCtrl, KeyShift, KeyZ}, false, true, false, false},
        {{KeyCtrl, KeyY}, false, true, false, false},
        {{KeyCtrl, KeyJ}, false, false, false, false},
        {{KeyCtrl, KeyDown}, false, false, true, false},
        {{KeyZ}, false, false, true, false},
        {{KeyShift, KeyZ}, false, false, true, false},
        {{KeyY, KeyEnter}, false, false, false, true},
    };
    for (const Case& c : cases) {
        state = std::make_unique<GameState>();
        state->devices.windowActive = true;
        bool down[GameKeyCount] = {};
        for (GameKey k : c.keys) down[k] = true;
        SetScriptedKeys(down, false);
        ReadInput(*state, platform);
        EXPECT_EQ(Held(state->input, InputUndo), c.undo);
        EXPECT_EQ(Held(state->input, InputRedo), c.redo);
        EXPECT_EQ(Held(state->input, InputDown), c.down);
        EXPECT_EQ(Held(state->input, InputConfirm), c.confirm);
    }
}

}  // namespace
