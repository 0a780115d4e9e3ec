// The input devices as the game sees them: one reading of the controller and
// of the keyboard, and SampleInput, which takes both once per frame.
#pragma once

#include <cstdint>

#include "core/game_state.h"
#include "platform/platform.h"

constexpr int JoystickButtonCount = 32;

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

// Called by SampleInput when a controller exists: polls it (re-acquiring it on
// a failed poll) and reads its state. False when the read failed (for example
// the window is in the background); the controller then contributes nothing.
bool ReadJoystickDevice(const Platform& platform, bool windowActive, JoystickState& out);

// Called by SampleInput every frame: reads the keyboard. False when the read
// failed (for example the window is in the background).
bool ReadKeyboardDevice(const Platform& platform, bool windowActive, KeyboardState& out);

// One frame's reading of the devices.
struct InputSample {
    bool joystickRead = false;  // a controller exists and its read succeeded
    JoystickState joystick;
    bool keyboardRead = false;  // the keyboard's read succeeded
    KeyboardState keyboard;
};

// Called by ReadInput first in every frame, after the sleep: the controller
// (when there is one), then the keyboard.
InputSample SampleInput(const Platform& platform, bool windowActive);
