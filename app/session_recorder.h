// The recorder behind `tesseram --record FILE`: it writes the session as a
// replay script (the user files it started with, the clock's steps, the keys,
// taps shorter than a frame, the mouse, the controller's buttons and stick, the
// window's focus), ending with checks
// of the final state, so tesseram-replay plays a player's report back to the
// same state and the report becomes a test.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "platform/input.h"
#include "platform/platform.h"

// What the devices held in one frame, as a replay script names it. A device the
// game learns to read later (a tap, the mouse) adds its fields here and one
// line writer in session_recorder.cpp.
struct RecordedDevices {
    bool keys[GameKeyCount] = {};
    bool escape = false;
    uint8_t pad[JoystickButtonCount] = {};
    int32_t stickX = 0;
    int32_t stickY = 0;
    bool mouseInside = false;  // the pointer over the picture, in picture pixels
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    bool mouseLeft = false;
    bool mouseRight = false;
    bool operator==(const RecordedDevices&) const = default;
};

class SessionRecorder {
public:
    // Opens path for writing; Open() tells whether that worked.
    explicit SessionRecorder(const std::string& path);
    bool Open() const { return out_.is_open() && out_.good(); }

    // After a successful start-up: the files the session
    // starts from, whether a controller exists, and the window's focus.
    void Begin(const GameState& state, const Platform& platform);

    // Every window message the main loop handles.
    void Message(WindowMessage message);

    // After each frame's update, with that frame's sample.
    void Frame(const GameState& state, const InputSample& sample);

    // When the loop has ended: the last frames and the
    // checks of the final state.
    void End(const GameState& state);

private:
    void FlushFrames();
    void WriteDevices(const RecordedDevices& now);
    void WriteTaps(const KeyboardState& keyboard);

    std::ofstream out_;
    RecordedDevices held_;      // what the script holds so far
    uint32_t lastTick_ = 0;     // the tick count of the previous frame
    uint32_t step_ = 16;        // the script's current step
    int pendingFrames_ = 0;     // frames not yet written as `frames N`
    int framesRun_ = 0;
};
