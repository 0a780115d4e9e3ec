// ReadInput against scripted devices: the stick threshold, the default button
// map, the keyboard's precedence over the controller, the solution key, latch
// release, the pad-capture latch and the window in the background.
#include <string>
#include <utility>

#include "app/main_loop.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// The held inputs as words, in the record's order: "left down", "" for none.
std::string HeldOf(const GameState& s) {
    const std::pair<bool, const char*> inputs[] = {{s.left, "left"},       {s.right, "right"},   {s.up, "up"},
                                                   {s.down, "down"},       {s.confirm, "confirm"}, {s.cancel, "cancel"},
                                                   {s.pause, "pause"}};
    std::string words;
    for (const auto& [held, name] : inputs) {
        if (!held) continue;
        if (!words.empty()) words += " ";
        words += name;
    }
    return words;
}

class InputTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        Scripted().controllerAttached = true;
        ASSERT_TRUE(InitJoystick(platform));
        state->windowActive = true;
    }
    void TearDown() override { CleanupInput(platform); }

    void Keys(std::initializer_list<GameKey> down) {
        bool keys[GameKeyCount] = {};
        for (GameKey k : down) keys[k] = true;
        SetScriptedKeys(keys, false);
    }
    void Pad(std::initializer_list<int> down) {
        for (auto& b : Scripted().padButtons) b = 0;
        for (int b : down) Scripted().padButtons[b] = 0x80;
    }
    void Stick(int x, int y) {
        Scripted().stickX = x;
        Scripted().stickY = y;
    }
};

TEST_F(InputTest, StickHoldsADirectionFromHalfItsRange) {
    struct Case {
        int x, y;
        const char* held;
    } cases[] = {
        {-500, 0, "left"},  {-499, 0, ""},
        {500, 0, "right"},   {499, 0, ""},
        {0, -500, "up"},  {0, -499, ""},
        {0, 500, "down"},   {0, 499, ""},
        {-1000, 1000, "left down"}, {1000, -1000, "right up"},
    };
    for (const Case& c : cases) {
        Stick(c.x, c.y);
        ReadInput(*state, platform);
        EXPECT_EQ(HeldOf(*state), c.held) << "stick " << c.x << ", " << c.y;
    }
}

TEST_F(InputTest, DefaultButtonMapIsConfirmCancelPause) {
    struct Case {
        int button;
        const char* held;
    } cases[] = {
        {0, "confirm"},
        {1, "cancel"},
        {2, "pause"},
        {3, ""}, {9, ""}, {31, ""},
    };
    for (const Case& c : cases) {
        Pad({c.button});
        ReadInput(*state, platform);
        EXPECT_EQ(HeldOf(*state), c.held) << "button " << c.button;
    }
    // A reassigned map reads the new buttons.
    state->ButtonMap[0] = 7;
    Pad({7});
    ReadInput(*state, platform);
    EXPECT_TRUE(state->confirm);
}

TEST_F(InputTest, AnyOfTheSevenKeysReplacesTheWholeController) {
    Stick(-1000, 0);
    Pad({0, 1});
    Keys({KeyW});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "up");
    // The solution key is not one of the seven: the controller still counts.
    Keys({Key9});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "left confirm cancel");
    EXPECT_TRUE(state->showSolution);
    // All keys up: the controller is back at once.
    Keys({});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "left confirm cancel");
    EXPECT_FALSE(state->showSolution);
}

TEST_F(InputTest, KeysMapByPositionAndOppositesMayBothBeHeld) {
    Keys({KeyA, KeyS});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "left right");
    Keys({KeyZ, KeyJ, KeyK, KeyL});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "down confirm cancel pause");
}

TEST_F(InputTest, LatchesClearOnlyOnRelease) {
    state->confirmLatch = state->leftLatch = state->pauseLatch = true;
    Keys({KeyJ});
    ReadInput(*state, platform);
    EXPECT_TRUE(state->confirmLatch);
    EXPECT_FALSE(state->leftLatch);
    EXPECT_FALSE(state->pauseLatch);
    Keys({});
    ReadInput(*state, platform);
    EXPECT_FALSE(state->confirmLatch);
}

TEST_F(InputTest, PadCaptureLatchWaitsForButtonsZeroToNine) {
    state->padCaptureLatch = true;
    Pad({9});
    ReadInput(*state, platform);
    EXPECT_TRUE(state->padCaptureLatch);
    Pad({10, 31});
    ReadInput(*state, platform);
    EXPECT_FALSE(state->padCaptureLatch);
}

TEST_F(InputTest, InTheBackgroundNothingIsHeldButTheSolutionKeyKeepsItsValue) {
    Keys({KeyJ, Key9});
    ReadInput(*state, platform);
    ASSERT_TRUE(state->showSolution);
    state->confirmLatch = state->upLatch = state->cancelLatch = true;
    Stick(-1000, -1000);
    Pad({0, 1, 2});
    state->windowActive = false;
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "");
    EXPECT_FALSE(state->confirmLatch || state->upLatch || state->cancelLatch);
    EXPECT_TRUE(state->showSolution);
}

TEST(InputWithoutController, KeyboardAloneDrivesTheGame) {
    ResetScriptedDevices();
    GameState state;
    Platform platform;
    EXPECT_FALSE(InitJoystick(platform));
    EXPECT_EQ(platform.joystick, nullptr);
    state.windowActive = true;
    bool keys[GameKeyCount] = {};
    keys[KeyK] = true;
    SetScriptedKeys(keys, false);
    ReadInput(state, platform);
    EXPECT_EQ(HeldOf(state), "cancel");
}

}  // namespace
