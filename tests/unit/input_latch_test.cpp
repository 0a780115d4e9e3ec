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
    state->windowActive = true;
    Hold(KeyJ, true);
    ReadInput(*state, platform);
    EXPECT_TRUE(state->confirm);
    state->confirmLatch = true;  // an update acted on the press
    for (int i = 0; i < 100; ++i) {
        ReadInput(*state, platform);
        EXPECT_TRUE(state->confirm && state->confirmLatch) << "held through frame " << i;
    }
    Hold(KeyJ, false);
    ReadInput(*state, platform);
    EXPECT_FALSE(state->confirm);
    EXPECT_FALSE(state->confirmLatch);
    // Held again: a new press (held, latch clear).
    Hold(KeyJ, true);
    ReadInput(*state, platform);
    EXPECT_TRUE(state->confirm);
    EXPECT_FALSE(state->confirmLatch);
}

}  // namespace
