// Every operation the game asks of the platform. Game code includes only this
// header (and the drawing and input headers beside it); two implementations are
// chosen at link time: platform/sdl (the shipping game) and platform/scripted
// (replays and tests, with a scripted clock and devices).
#pragma once

#include <cstdint>

#include "core/game_state.h"

// Result codes of the start-up steps: 0 or a positive value is success, a
// negative value a failure. A failing step may name its cause in failedFile and
// failureReason for the message.
constexpr int ResultOk = 0;
constexpr int ResultFail = -2147467259;  // E_FAIL

// ---- Clock ----

// Called by UpdateFrame and start-up. Milliseconds since some fixed point; wraps
// at 2^32, and the game only ever takes differences in modular arithmetic.
uint32_t GetTickCount32();

// Called by the main loop at the start of every frame. Sleeps at least ms
// milliseconds (the scripted clock advances its tick counter instead).
void SleepMs(uint32_t ms);

// ---- Window and its messages ----

// The window messages the game reacts to; the platform turns its own events
// into these, and the window procedure (window_procedure.cpp) handles them.
enum WindowMessage : int {
    MessageNone = 0,
    MessageActivate,     // the window became the active window
    MessageDeactivate,   // another window became active
    MessageKeyEscape,    // the Escape key went down
    MessageClose,        // close request: close box, Escape, the quit entry
    MessageQuit,         // the quit message, posted when the window is destroyed
};

// Called by WinMain first. Creates the window (not yet shown) for
// fullscreenSetting and stores it in mainWindow; false on failure.
bool InitWindow(GameState& state);

// Called by WinMain right after InitWindow: shows the window in its normal state.
// The platform may queue an activation message here.
void ShowGameWindow(GameState& state);

// Called by the main loop once per pass. Removes one waiting message into
// message and returns true, or returns false when none is waiting.
bool PeekWindowMessage(GameState& state, WindowMessage& message);

// Called by the window procedure and the title menu. Queues a message for a later
// pass of the main loop (the close request, the quit message).
void PostWindowMessage(GameState& state, WindowMessage message);

// Called by the window procedure on a close request: the window goes away (the
// platform may keep its resources until Cleanup).
void DestroyGameWindow(GameState& state);

// Called by WinMain when a start-up step fails, after the failure went to
// standard error: a modal box with one OK button that Enter and Escape also
// press. False when no box could be shown (no window system).
bool ShowMessageBox(const char* caption, const char* text);

// Called on the two failures that are traced without a box: font creation and sound
// playback failures. Writes file, line, code and message to standard error.
void TraceError(const char* file, int line, int code, const char* message);

// ---- Graphics ----

// Called by WinMain after the window is shown. Creates the renderer, loads the
// atlas bitmap.png of assetFolder (opaque white made transparent) and the font;
// 0 on success, a negative code on failure.
int InitDXGraphics(GameState& state);

// Called by WinMain after every RenderFrame. True while the device is usable.
bool TestDevice(GameState& state);

// Called by WinMain when TestDevice fails: restores what a lost device lost.
void ResetDevice(GameState& state);

// ---- Input ----

// Called by WinMain after InitDXGraphics: prepares the keyboard. 1 on success,
// ResultFail on failure.
int InitDXInput(GameState& state);

// Called right after InitDXInput: takes the first controller attached at start-up
// into joystick. 1 when a controller is ready, ResultFail otherwise (ignored).
int InitJoystick(GameState& state);

// ---- Sound ----

// Called by WinMain after the input set-up: opens the audio output and loads the
// ten sounds of assetFolder. 0 on success, ResultFail on failure.
int InitDXMusic(GameState& state);

// Called by every scene that makes a sound. Songs (0, 1) replace each other and
// start from their start point; effects (2..9) play once over everything. A sound
// whose file failed to load is silent.
void PlaySegment(GameState& state, int soundNumber);

// Called by the pause menu, the end of the cleared sequence and Cleanup: stops
// every song and effect at once.
void StopAllSound(GameState& state);

// ---- Cleanup, in the order Cleanup calls them ----
void CleanupSound(GameState& state);
void CleanupInput(GameState& state);
void CleanupGraphics(GameState& state);
void CleanupWindow(GameState& state);
