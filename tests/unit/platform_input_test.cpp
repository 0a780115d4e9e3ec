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
    // The order of this array fixes the order of the words, whatever order the inputs were pressed
    // in. For example, A and S held give "left right".
    const std::pair<bool, const char*> inputs[] = {{Held(s.input, InputLeft), "left"},       {Held(s.input, InputRight), "right"},   {Held(s.input, InputUp), "up"},
                                                   {Held(s.input, InputDown), "down"},       {Held(s.input, InputConfirm), "confirm"}, {Held(s.input, InputCancel), "cancel"},
                                                   {Held(s.input, InputPause), "pause"}};
    // The words are joined by single spaces, with none at either end. When nothing is held the
    // loop adds nothing and the result is "".
    std::string words;
    for (const auto& [held, name] : inputs) {
        if (!held) continue;
        if (!words.empty()) words += " ";
        words += name;
    }
    return words;
}

// Each test starts with a scripted controller attached and the window active. The background test
// shows that an inactive window makes ReadInput hold nothing.
class InputTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        // This must be set before InitJoystick. Without it, as in the last test, InitJoystick
        // returns false and leaves platform.joystick null.
        Scripted().controllerAttached = true;
        ASSERT_TRUE(InitJoystick(platform));
        state->devices.windowActive = true;
    }
    void TearDown() override { CleanupInput(platform); }

    // Replaces the whole keyboard state: every key not listed is up.
    void Keys(std::initializer_list<GameKey> down) {
        bool keys[GameKeyCount] = {};
        for (GameKey k : down) keys[k] = true;
        SetScriptedKeys(keys, false);
    }
    // Clears every button first, so the buttons of the previous call do not stay down, then marks
    // only the listed ones with 0x80.
    void Pad(std::initializer_list<int> down) {
        for (auto& b : Scripted().padButtons) b = 0;
        for (int b : down) Scripted().padButtons[b] = 0x80;
    }
    void Stick(int x, int y) {
        Scripted().stickX = x;
        Scripted().stickY = y;
    }
};

// Each axis is tested on its own. A magnitude of 500 holds the direction and 499 does not. A full
// diagonal holds both of its directions.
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

// Only buttons 0, 1 and 2 carry meaning under the default map; 3, 9 and 31 hold nothing.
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
    state->settings.ButtonMap[0] = 7;
    // ButtonMap[0] now names button 7, so pressing 7 alone gives confirm.
    Pad({7});
    ReadInput(*state, platform);
    EXPECT_TRUE(Held(state->input, InputConfirm));
}

// W alone wins over a stick held left and two pressed buttons. Only "up" is held: nothing of the
// controller is merged in.
TEST_F(InputTest, AnyOfTheSevenKeysReplacesTheWholeController) {
    Stick(-1000, 0);
    Pad({0, 1});
    Keys({KeyW});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "up");
    // The solution key is not one of the seven: the controller still counts.
    Keys({Key9});
    // 9 sets showSolution but does not switch the controller off, so the stick's left and buttons
    // 0 and 1 come through.
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "left confirm cancel");
    EXPECT_TRUE(state->input.showSolution);
    // All keys up: the controller is back at once.
    Keys({});
    // Once every key is up, the controller's inputs return on the very next read and showSolution
    // goes false.
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "left confirm cancel");
    EXPECT_FALSE(state->input.showSolution);
}

// Keys are not resolved against each other: left and right can both be held in the same frame.
TEST_F(InputTest, KeysMapByPositionAndOppositesMayBothBeHeld) {
    Keys({KeyA, KeyS});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "left right");
    Keys({KeyZ, KeyJ, KeyK, KeyL});
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "down confirm cancel pause");
}

// Three latches are preset. J keeps confirm held, so confirm's latch survives. Left and pause are
// not held, so theirs clear. Releasing J clears confirm's latch on the next read.
TEST_F(InputTest, LatchesClearOnlyOnRelease) {
    state->input.taken |= InputConfirm | InputLeft | InputPause;
    Keys({KeyJ});
    ReadInput(*state, platform);
    EXPECT_TRUE(Taken(state->input, InputConfirm));
    EXPECT_FALSE(Taken(state->input, InputLeft));
    EXPECT_FALSE(Taken(state->input, InputPause));
    Keys({});
    ReadInput(*state, platform);
    EXPECT_FALSE(Taken(state->input, InputConfirm));
}

// Button 9 is within 0 to 9 and keeps the latch set. Buttons 10 and 31 are outside that range, so
// the latch clears even though buttons are down.
TEST_F(InputTest, PadCaptureLatchWaitsForButtonsZeroToNine) {
    state->title.padCaptureLatch = true;
    Pad({9});
    ReadInput(*state, platform);
    EXPECT_TRUE(state->title.padCaptureLatch);
    Pad({10, 31});
    ReadInput(*state, platform);
    EXPECT_FALSE(state->title.padCaptureLatch);
}

// J and 9 stay down and the stick and pad are full on. Even so, an inactive window holds nothing
// and clears the latches, while showSolution keeps the value the last active read gave it.
TEST_F(InputTest, InTheBackgroundNothingIsHeldButTheSolutionKeyKeepsItsValue) {
    Keys({KeyJ, Key9});
    ReadInput(*state, platform);
    ASSERT_TRUE(state->input.showSolution);
    state->input.taken |= InputConfirm | InputUp | InputCancel;
    Stick(-1000, -1000);
    Pad({0, 1, 2});
    state->devices.windowActive = false;
    ReadInput(*state, platform);
    EXPECT_EQ(HeldOf(*state), "");
    EXPECT_FALSE(Taken(state->input, InputConfirm) || Taken(state->input, InputUp) || Taken(state->input, InputCancel));
    EXPECT_TRUE(state->input.showSolution);
}

// Runs without the fixture. After ResetScriptedDevices no controller is attached, and ReadInput
// with a null joystick still reads K as cancel.
TEST(InputWithoutController, KeyboardAloneDrivesTheGame) {
    ResetScriptedDevices();
    GameState state;
    Platform platform;
    EXPECT_FALSE(InitJoystick(platform));
    EXPECT_EQ(platform.joystick, nullptr);
    state.devices.windowActive = true;
    bool keys[GameKeyCount] = {};
    keys[KeyK] = true;
    SetScriptedKeys(keys, false);
    ReadInput(state, platform);
    EXPECT_EQ(HeldOf(state), "cancel");
}

}  // namespace
