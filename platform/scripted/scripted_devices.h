// The scripted platform's devices: a clock that advances a fixed step per frame,
// a keyboard and a controller whose states the script sets, a window-message
// queue, a record of every sound call and draw call, and an offscreen picture.
// Replays and tests drive the real game through it.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "core/atlas_rect.h"

// One draw call of a frame: a sprite, or a text when text is not empty.
struct DrawCall {
    AtlasRect rect;
    float x = 0;
    float y = 0;
    int alpha = 0;
    std::string text;
};

// The scripted desktop a full-screen window covers.
constexpr int ScriptedScreenWidth = 1600;
constexpr int ScriptedScreenHeight = 1000;

struct ScriptedDevices {
    // Clock.
    uint32_t ticks = 0;  // the tick counter
    uint32_t step = 16;  // ms the counter advances per frame

    // Devices as the script holds them.
    bool keys[GameKeyCount] = {};
    bool tapped[GameKeyCount] = {};  // pressed and released before the next frame
    bool escapeHeld = false;
    // The mouse, in picture pixels as the script gives it. The window is 640
    // by 480 unless the script resizes it; in full screen it is a 1600 by 1000
    // screen. The picture is scaled into either between bars, and the read
    // goes through that mapping.
    int windowWidth = ScreenWidth;
    int windowHeight = ScreenHeight;
    bool fullscreen = false;
    std::string caption;  // the window's caption
    int windowedWidth = ScreenWidth;  // the window's size before full screen
    int windowedHeight = ScreenHeight;
    bool mouseInside = false;
    int mouseX = 0;
    int mouseY = 0;
    bool mouseLeft = false;
    bool mouseRight = false;
    bool mouseMoved = false;    // the script moved the pointer since the last read
    int wheel = 0;              // wheel notches the script turned, taken by the next read
    int lastMouseX = -1;        // where the pointer last stood over the window
    int lastMouseY = -1;
    bool pointerShown = false;  // what the game last asked of the system pointer
    bool controllerAttached = false;
    uint8_t padButtons[JoystickButtonCount] = {};
    int32_t stickX = 0;
    int32_t stickY = 0;

    // Paths dropped on the window, taken by the next input read.
    std::vector<std::string> dropped;

    // Window messages waiting for the main loop.
    std::deque<WindowMessage> messages;

    // What the last frame did (start-up counts as frame 0's).
    std::vector<int> sounds;  // sound numbers in call order
    int stops = 0;            // StopAllSound calls
    int musicLevel = 10;      // the volumes the game last set, 0..10
    int effectsLevel = 10;
    std::vector<DrawCall> draws;
    uint32_t rasterEvery = 0;  // also rasterise every N-th frame (0: only when looked at)

    // Start-up failures to simulate (tests of the failure messages).
    bool failWindow = false;
    bool failInput = false;
    bool failMusic = false;

    // The last message box shown.
    std::string messageCaption;
    std::string messageText;
};

// The one set of scripted devices of the process.
ScriptedDevices& Scripted();

// Back to a fresh machine: devices released, clock at 0, queues empty. Frees the
// offscreen picture and what was drawn with it.
void ResetScriptedDevices();

// Writes the last drawn frame as a PNG. False when nothing was drawn or the
// file cannot be written.
bool SaveScriptedFrame(const Graphics& graphics, const std::string& path);

// The ARGB colour of one pixel of the last drawn frame (0 when none).
uint32_t ScriptedFramePixel(const Graphics& graphics, int x, int y);

// Sets which keys are held from the next frame on; a newly held Escape queues
// its key message as the window would.
void SetScriptedKeys(const bool keys[GameKeyCount], bool escape);

// Presses and releases keys before the next frame (Escape queues its message).
void TapScriptedKeys(const bool keys[GameKeyCount], bool escape);

// The window manager gives the window width by height pixels.
void ResizeScriptedWindow(int width, int height);

// The pointer at picture pixel (x, y) with these buttons from the next frame
// on; outside the window when inside is false (buttons released). In full
// screen it stands on the middle of the screen pixels showing (x, y), and the
// read maps it back as the real platform does. It counts as a move when it
// stands somewhere else than where it last stood over the window; a pointer
// placed before the window is shown rests there and has not moved.
void SetScriptedMouse(bool inside, int x, int y, bool left, bool right);
