// The input devices as the sampling sees them, and ReadInput, which turns them
// into the logical input record once per frame.
#pragma once

#include <cstdint>

#include "core/game_state.h"

constexpr int JoystickButtonCount = 32;
constexpr int AxisThreshold = 500;  // half of the -1000..1000 axis range

// One reading of the game controller: axes scaled to -1000..1000, buttons with
// the high bit (0x80) set while pressed.
struct JoystickState {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t buttons[JoystickButtonCount] = {};
};

// The keys the game reads, by physical position.
enum GameKey : int {
    KeyA = 0,   // left
    KeyS,       // right
    KeyW,       // up
    KeyZ,       // down
    KeyJ,       // confirm
    KeyK,       // cancel
    KeyL,       // pause
    Key9,       // show the solution (main keyboard row)
    GameKeyCount,
};

struct KeyboardState {
    bool down[GameKeyCount] = {};
};

// Called by ReadInput when a controller exists: polls it (re-acquiring it on a
// failed poll) and reads its state. False when the read failed; the controller
// then contributes nothing this frame.
bool ReadJoystickDevice(GameState& state, JoystickState& out);

// Called by ReadInput every frame: reads the keyboard. False when the read
// failed (for example the window is in the background).
bool ReadKeyboardDevice(GameState& state, KeyboardState& out);

// Called by the main loop first in every frame, after the sleep: fills the held
// inputs and showSolution, runs the pad-configuration capture and releases the
// latches of inputs that are no longer held.
void ReadInput(GameState& state);
