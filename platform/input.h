// The input devices as the game sees them: one reading of the controller and
// of the keyboard, and SampleInput, which takes both once per frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/platform.h"
#include "platform/window_fit.h"

constexpr int JoystickButtonCount = 32;

// One reading of the game controller: axes scaled to -1000..1000, buttons with
// the high bit (0x80) set while pressed.
struct JoystickState {
    int32_t x = 0;
    int32_t y = 0;
    uint8_t buttons[JoystickButtonCount] = {};
    // Buttons that went down since the previous read (a tap between reads).
    bool pressed[JoystickButtonCount] = {};
};

// The keys the game reads, by physical position. The first seven are the
// game's own; the usual keys beside them do the same, and undo and redo have
// keys of their own (with Ctrl and Shift).
enum GameKey : int {
    KeyA = 0,   // left
    KeyS,       // right
    KeyW,       // up
    KeyZ,       // down (with Ctrl: undo; with Ctrl and Shift: redo)
    KeyJ,       // confirm
    KeyK,       // cancel
    KeyL,       // pause
    Key9,       // show the solution (main keyboard row)
    KeyUp,      // the arrow keys: like W, A, S, Z
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyEnter,      // like J
    KeySpace,      // like J
    KeyBackspace,  // like K
    KeyP,          // like L
    KeyU,          // undo
    KeyR,          // redo
    KeyY,          // with Ctrl: redo
    KeyCtrl,       // either Ctrl key
    KeyShift,      // either Shift key
    KeyM,          // sound off and on again, in any scene
    KeyH,          // a hint
    GameKeyCount,
};

// The keys' names in replay scripts, by GameKey.
inline constexpr const char* GameKeyNames[GameKeyCount] = {
    "a", "s", "w", "z", "j", "k", "l", "9", "up", "down", "left", "right", "enter", "space", "backspace", "p", "u",
    "r", "y", "ctrl", "shift", "m", "h",
};

struct KeyboardState {
    bool down[GameKeyCount] = {};
    // Keys that went down since the previous read, even if they are up again
    // now: a tap shorter than a frame still counts once.
    bool pressed[GameKeyCount] = {};
};

// The mouse, in the game's 640 by 480 picture: the platform maps the window's
// pixels through the scaling and its black bars (PictureFromWindow).
struct MouseState {
    bool inside = false;  // the pointer stands over the picture
    int32_t x = 0;        // picture pixels, valid while inside
    int32_t y = 0;
    bool left = false;    // buttons held now
    bool right = false;
    bool leftPressed = false;   // went down since the previous read
    bool rightPressed = false;
    // The pointer itself moved over the window since the previous read. A
    // window that gains the focus, is shown again, or is uncovered when the
    // window above it goes away finds the pointer where it was: no move.
    bool moved = false;
    int32_t wheel = 0;    // wheel notches turned since the previous read, positive away from the player
};

// When a controller exists: updates SDL's joystick state and reads the
// controller's axes and buttons. False when the read failed (for example
// the window is in the background); the controller then contributes nothing.
bool ReadJoystickDevice(const Platform& platform, bool windowActive, JoystickState& out);

// Reads the keyboard. False when the read
// failed (for example the window is in the background).
bool ReadKeyboardDevice(const Platform& platform, bool windowActive, KeyboardState& out);

// Reads the mouse. False when the read
// failed (the window is in the background).
bool ReadMouseDevice(const Platform& platform, bool windowActive, MouseState& out);

// Shows the system pointer over
// the window while the mouse is in use, hides it after keys or the controller.
void ShowSystemPointer(Platform& platform, bool shown);

// One frame's reading of the devices.
struct InputSample {
    bool joystickRead = false;  // a controller exists and its read succeeded
    JoystickState joystick;
    bool keyboardRead = false;  // the keyboard's read succeeded
    KeyboardState keyboard;
    bool mouseRead = false;     // the mouse's read succeeded
    MouseState mouse;
    // Files and folders dropped on the window since the previous read, in the
    // order dropped; taken whether or not the window has the focus (a drop
    // comes from another window).
    std::vector<std::string> droppedPaths;
};

// Moves the paths dropped on the window since the previous call into out.
void TakeDroppedPaths(const Platform& platform, std::vector<std::string>& out);

// First in every frame, after the sleep: the controller
// (when there is one), the keyboard, then the mouse.
InputSample SampleInput(const Platform& platform, bool windowActive);
