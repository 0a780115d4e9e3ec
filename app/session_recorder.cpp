// The session recorder: replay script lines written as the game runs. Frames
// with the same devices and step are counted into one `frames N` line.
#include "app/session_recorder.h"

#include "game/scene_machine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "game/scene_machine.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/file_read.h"
#include "puzzle/progress_file.h"
#include "puzzle/user_puzzle_file.h"

namespace {

constexpr uint32_t MaxStep = 10000;  // the longest step a script may take

// The line that makes a replay's file at scriptPath hold what the game read
// from path: its bytes, or its removal when the game found no readable file.
std::string FileLine(const std::string& path, const std::string& scriptPath, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(path, maxBytes, LongFile::Cut, bytes) != FileOutcome::Read) return "remove " + scriptPath;
    std::string line = "write " + scriptPath;
    for (uint8_t byte : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", byte);
        line += hex;
    }
    return line;
}

std::string Number(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Scripts have taps for keys only: a button of the controller or the mouse
// pressed and released between two frames is written as held for one frame.
RecordedDevices DevicesOf(const InputSample& sample) {
    RecordedDevices devices;
    if (sample.keyboardRead) std::copy(std::begin(sample.keyboard.down), std::end(sample.keyboard.down), devices.keys);
    if (sample.joystickRead) {
        for (int b = 0; b < JoystickButtonCount; ++b) {
            devices.pad[b] = sample.joystick.pressed[b] ? 0x80 : sample.joystick.buttons[b];
        }
        devices.stickX = sample.joystick.x;
        devices.stickY = sample.joystick.y;
    }
    if (sample.mouseRead && sample.mouse.inside) {
        devices.mouseInside = true;
        devices.mouseX = sample.mouse.x;
        devices.mouseY = sample.mouse.y;
        devices.mouseLeft = sample.mouse.left || sample.mouse.leftPressed;
        devices.mouseRight = sample.mouse.right || sample.mouse.rightPressed;
    }
    return devices;
}

bool AnyTap(const InputSample& sample) {
    return sample.keyboardRead && std::any_of(std::begin(sample.keyboard.pressed), std::end(sample.keyboard.pressed),
                                              [](bool tapped) { return tapped; });
}

}  // namespace

SessionRecorder::SessionRecorder(const std::string& path) : out_(path, std::ios::trunc) {}

void SessionRecorder::Begin(const GameState& state, const Platform& platform) {
    out_ << "# A session recorded by tesseram --record; play it back with tesseram-replay.\n";
    // The files the session starts from, read where this game keeps them
    // (the working directory's or the player's folders) and written where a
    // replay's game reads them: the working directory's game/ and edit/.
    const GameState replay;
    out_ << FileLine(DisplayModePath(state), DisplayModePath(replay), 1) << "\n";
    out_ << FileLine(ProgressPath(state), ProgressPath(replay), ProgressBytes) << "\n";
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        out_ << FileLine(UserPuzzlePath(state, n), UserPuzzlePath(replay, n), UserPuzzleBytes) << "\n";
    }
    // The controller, and a window that started without the focus.
    if (platform.joystick != nullptr) out_ << "controller on\n";
    if (!state.devices.windowActive) out_ << "focus off\n";
    out_ << "step " << step_ << "\n";
    lastTick_ = state.clock.lastTick;
}

void SessionRecorder::Message(WindowMessage message) {
    if (message == MessageActivate || message == MessageDeactivate) {
        FlushFrames();
        out_ << (message == MessageActivate ? "focus on" : "focus off") << "\n";
    } else if (message == MessageKeyEscape) {
        FlushFrames();
        RecordedDevices now = held_;
        now.escape = true;
        WriteDevices(now);
    }
}

void SessionRecorder::Frame(const GameState& state, const InputSample& sample) {
    const uint32_t step = std::min(state.clock.lastTick - lastTick_, MaxStep);
    lastTick_ = state.clock.lastTick;
    const RecordedDevices now = DevicesOf(sample);
    const bool tap = AnyTap(sample);
    // The wheel's notches are a turn between frames, as a tap is.
    const int32_t wheel = sample.mouseRead && sample.mouse.inside ? sample.mouse.wheel : 0;
    if (step != step_ || !(now == held_) || tap || wheel != 0) FlushFrames();
    if (step != step_) {
        step_ = step;
        out_ << "step " << step_ << "\n";
    }
    if (!(now == held_)) WriteDevices(now);
    if (tap) WriteTaps(sample.keyboard);
    // A drop names the path as the player's machine had it.
    if (!sample.droppedPaths.empty()) FlushFrames();
    for (const std::string& path : sample.droppedPaths) out_ << "drop " << path << "\n";
    if (wheel != 0) out_ << "wheel " << std::clamp(wheel, -100, 100) << "\n";
    pendingFrames_ += 1;
    framesRun_ += 1;
}

void SessionRecorder::End(const GameState& state) {
    FlushFrames();
    out_ << "# The state the session ended in.\n";
    out_ << "expect frame == " << framesRun_ << "\n";
    // The board and the puzzle on screen, as a script names them.
    const bool editor = EditorOnScreen(state.machine);
    const Board& board = editor ? state.editor.board : state.play.board;
    const std::pair<const char*, double> fields[] = {
        {"scene", state.machine.scene},           {"fadePhase", state.machine.fadePhase},     {"category", state.machine.category},
        {"puzzleIndex", state.machine.puzzleIndex}, {"sizeClass", editor ? state.editor.sizeClass : state.play.sizeClass},   {"cursorX", board.cursorX},
        {"cursorY", board.cursorY},       {"mistakes", state.play.mistakes},       {"timeLeft", state.play.timeLeft},
        {"titleCursor", state.title.titleCursor}, {"titleStep", state.title.titleStep},   {"categoryCursor", state.categoryMenu.categoryCursor},
        {"selectColumn", state.select.selectColumn}, {"selectRow", state.select.selectRow}, {"editorRow", state.editor.editorRow},
        {"editSlot", state.editor.editSlot},     {"fullscreenSetting", state.settings.fullscreenSetting},
    };
    for (const auto& [name, value] : fields) out_ << "expect " << name << " == " << Number(value) << "\n";
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            if (board.marks[x][y] != MarkEmpty) {
                out_ << "expect marks[" << x << "][" << y << "] == " << board.marks[x][y] << "\n";
            }
        }
    }
    for (int c = 0; c < CategoryCount; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            if (state.progress.puzzleState[c][p] == ProgressCleared) out_ << "expect puzzleState[" << c << "][" << p << "] == 1\n";
        }
    }
    for (int b = 0; b < 3; ++b) out_ << "expect ButtonMap[" << b << "] == " << state.settings.ButtonMap[b] << "\n";
    out_.flush();
}

void SessionRecorder::FlushFrames() {
    if (pendingFrames_ > 0) out_ << "frames " << pendingFrames_ << "\n";
    pendingFrames_ = 0;
}

// One line per device whose state changed. Escape is a key of its own: the
// replay turns a newly held esc into the window's Escape message.
void SessionRecorder::WriteDevices(const RecordedDevices& now) {
    if (!std::equal(std::begin(now.keys), std::end(now.keys), std::begin(held_.keys)) || now.escape != held_.escape) {
        out_ << "keys";
        for (int k = 0; k < GameKeyCount; ++k) {
            if (now.keys[k]) out_ << " " << GameKeyNames[k];
        }
        if (now.escape) out_ << " esc";
        out_ << "\n";
    }
    if (!std::equal(std::begin(now.pad), std::end(now.pad), std::begin(held_.pad))) {
        out_ << "pad";
        for (int b = 0; b < JoystickButtonCount; ++b) {
            if (now.pad[b] & 0x80) out_ << " " << b;
        }
        out_ << "\n";
    }
    if (now.stickX != held_.stickX || now.stickY != held_.stickY) {
        out_ << "stick " << now.stickX << " " << now.stickY << "\n";
    }
    if (now.mouseInside != held_.mouseInside || now.mouseX != held_.mouseX || now.mouseY != held_.mouseY ||
        now.mouseLeft != held_.mouseLeft || now.mouseRight != held_.mouseRight) {
        if (!now.mouseInside) {
            out_ << "mouse off\n";
        } else {
            out_ << "mouse " << now.mouseX << " " << now.mouseY << (now.mouseLeft ? " left" : "")
                 << (now.mouseRight ? " right" : "") << "\n";
        }
    }
    held_ = now;
}

// Keys pressed and released since the frame before: one tap line before the
// frame that saw them.
void SessionRecorder::WriteTaps(const KeyboardState& keyboard) {
    out_ << "tap";
    for (int k = 0; k < GameKeyCount; ++k) {
        if (keyboard.pressed[k]) out_ << " " << GameKeyNames[k];
    }
    out_ << "\n";
}
