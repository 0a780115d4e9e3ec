// The press protocol at the sampling end: held flags come from the devices every
// frame, a latch survives while its input stays held and clears on release.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "platform/input.h"
#include "test_support.h"

namespace {

class PressProtocolTest : public ScriptedGameTest {
protected:
    void Hold(GameKey key, bool down) {
        bool keys[GameKeyCount] = {};
        keys[key] = down;
        SetScriptedKeys(keys, false);
    }
};

TEST_F(PressProtocolTest, LatchLastsWhileHeldAndClearsOnRelease) {
    state->devices.windowActive = true;
    Hold(KeyJ, true);
    ReadInput(*state, platform);
    EXPECT_TRUE(Held(state->input, InputConfirm));
    state->input.taken |= InputConfirm;  // an update acted on the press
    for (int i = 0; i < 100; ++i) {
        ReadInput(*state, platform);
        EXPECT_TRUE(Held(state->input, InputConfirm) && Taken(state->input, InputConfirm)) << "held through frame " << i;
    }
    Hold(KeyJ, false);
    ReadInput(*state, platform);
    EXPECT_FALSE(Held(state->input, InputConfirm));
    EXPECT_FALSE(Taken(state->input, InputConfirm));
    // Held again: a new press (held, latch clear).
    Hold(KeyJ, true);
    ReadInput(*state, platform);
    EXPECT_TRUE(Held(state->input, InputConfirm));
    EXPECT_FALSE(Taken(state->input, InputConfirm));
}

}  // namespace
