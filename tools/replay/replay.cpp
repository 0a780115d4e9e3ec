// The replay interpreter: one command a line, run against the real start-up,
// main loop, updates and drawing, on the scripted clock and devices.
#include "tools/replay/replay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/drop_import.h"
#include "app/main_loop.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/file_read.h"
#include "puzzle/puzzle_import.h"
#include "tools/replay/field_table.h"

namespace fs = std::filesystem;

namespace {

// Thrown for a malformed line: an unknown command, a wrong argument count, a bad number, value,
// key or field name. ExecuteLine turns it into ReplayScriptError, and RunReplay then reports it on
// stderr and stops.
struct ScriptError {
    std::string message;
};

// Thrown when a line is well formed but the game does not meet it (expect, until, hintcheck, a
// failed start-up, shot or import). ExecuteLine turns it into ReplayCheckFailed, which RunReplay
// prints on stdout.
struct CheckFailure {
    std::string message;
};

// Any run of spaces, tabs or a trailing '\r' separates words, so an empty or blank line gives no
// words.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

int ParseInt(const std::string& text, int low, int high) {
    auto value = ParseValue(text);
    if (!value || *value != static_cast<int>(*value) || *value < low || *value > high) {
        throw ScriptError{"expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                          ", got " + text};
    }
    return static_cast<int>(*value);
}

// hintcheck: the hint on the board fixes at least one cell, and every cell it
// fixes is one the player has not marked and that the puzzle's answer has as
// the hint says, filled or empty.
void CheckHint(const PlayState& play) {
    const HintShown& hint = play.hint;
    // Only a hint of kind HintFixes passes. Any other kind fails, with its number in the message.
    if (hint.kind != HintFixes) throw CheckFailure{"expected a hint that fixes cells, got kind " + std::to_string(hint.kind)};
    const char* line = hint.column ? "column " : "row ";
    int count = 0;
    // At most GridSize entries are read, even when length is larger. HintCellNone entries are
    // skipped and not counted.
    for (int i = 0; i < std::min(hint.length, GridSize); ++i) {
        if (hint.cells[i] == HintCellNone) continue;
        // For a column hint, index is the x and i walks down y; for a row hint, the reverse. For
        // example, a column hint with index 2 at i = 5 checks marks[2][5].
        const int x = hint.column ? hint.index : i;
        const int y = hint.column ? i : hint.index;
        const std::string where = line + std::to_string(hint.index) + " cell " + std::to_string(i);
        // The line index is checked only once a fixed cell is found. A hint with no fixed cells
        // therefore fails below as "fixes no cell" instead.
        if (hint.index < 0 || hint.index >= GridSize) throw CheckFailure{"the hint's line is off the board: " + where};
        if (play.board.marks[x][y] != MarkEmpty) throw CheckFailure{"the hint fixes a marked cell: " + where};
        const bool fill = hint.cells[i] == HintCellFill;
        // A fill must land on a solution value of 1, and a cross on any other value.
        if (fill != (play.solution[x][y] == 1)) {
            throw CheckFailure{std::string("the hint ") + (fill ? "fills " : "crosses ") + where +
                               ", which the answer has " + (fill ? "empty" : "filled")};
        }
        count += 1;
    }
    if (count == 0) throw CheckFailure{"the hint fixes no cell"};
    // The tally of fixed cells seen must equal hint.fixed, the count the hint carries.
    if (count != hint.fixed) {
        throw CheckFailure{"the hint counts " + std::to_string(hint.fixed) + " cells and shows " + std::to_string(count)};
    }
}

// An exact comparison of doubles. Any other operator text is a script error, not a failed check.
bool Compare(double a, const std::string& op, double b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    throw ScriptError{"unknown operator " + op};
}

class Interpreter {
public:
    // The game is not started here; EnsureStarted does that on the first frames, until or
    // fullscreen. Until then, controller, import and set can still shape the state.
    Interpreter(const fs::path& scriptDir, unsigned rasterEvery) : scriptDir_(scriptDir) {
        state_ = std::make_unique<GameState>();
        ResetScriptedDevices();
        Scripted().rasterEvery = rasterEvery;
    }

    // started_ is set before StartUp runs, so Cleanup also runs after a failed start-up.
    ~Interpreter() {
        if (started_) Cleanup(platform_);
    }

    int ExecuteLine(const std::string& line, std::string& message) {
        // Everything from the first '#' is dropped, even inside a drop path. A blank or
        // comment-only line passes and does nothing.
        std::vector<std::string> words = Split(line.substr(0, line.find('#')));
        if (words.empty()) return ReplayPassed;
        // Only the two script exception types become statuses; anything else thrown passes
        // straight out of ExecuteLine.
        try {
            Execute(words);
        } catch (const ScriptError& e) {
            message = e.message;
            return ReplayScriptError;
        } catch (const CheckFailure& e) {
            message = e.message;
            return ReplayCheckFailed;
        }
        return ReplayPassed;
    }

    GameState& State() { return *state_; }
    // Counts only passes that produced a frame, not message-only passes.
    int Frame() const { return frame_; }
    bool Ended() const { return ended_; }

private:
    // Device commands (step, keys, tap, mouse, pad, stick, focus, window, drop, wheel) only change
    // the scripted devices' state. The game sees them when frames next run.
    void Execute(const std::vector<std::string>& w) {
        const std::string& command = w[0];
        if (command == "step") {
            Expect(w, 2);
            // Sets the scripted clock's step, from 0 to 10000.
            Scripted().step = static_cast<uint32_t>(ParseInt(w[1], 0, 10000));
        } else if (command == "keys" || command == "tap") {
            SetKeys(w);
        } else if (command == "mouse") {
            SetMouse(w);
        } else if (command == "controller") {
            Expect(w, 2);
            // Refused once the game has started, whether by frames, until or fullscreen.
            if (started_) throw ScriptError{"controller can only be set before the first frame"};
            if (w[1] != "on" && w[1] != "off") throw ScriptError{"controller takes on or off"};
            Scripted().controllerAttached = w[1] == "on";
        } else if (command == "pad") {
            // Every listed button is held (0x80) and all others are released. A bare "pad"
            // releases every button, and a repeated index is harmless.
            uint8_t buttons[JoystickButtonCount] = {};
            for (size_t i = 1; i < w.size(); ++i) buttons[ParseInt(w[i], 0, JoystickButtonCount - 1)] = 0x80;
            std::copy(std::begin(buttons), std::end(buttons), Scripted().padButtons);
        } else if (command == "stick") {
            Expect(w, 3);
            Scripted().stickX = ParseInt(w[1], -1000, 1000);
            Scripted().stickY = ParseInt(w[2], -1000, 1000);
        } else if (command == "focus") {
            Expect(w, 2);
            if (w[1] != "on" && w[1] != "off") throw ScriptError{"focus takes on or off"};
            // Queued as a window message rather than set as state. RunOneFrame handles it in the
            // loop passes before the next frame.
            Scripted().messages.push_back(w[1] == "on" ? MessageActivate : MessageDeactivate);
        } else if (command == "window") {
            // The window manager resizes the window: W H, in window pixels.
            Expect(w, 3);
            ResizeScriptedWindow(ParseInt(w[1], 1, 16384), ParseInt(w[2], 1, 16384));
        } else if (command == "fullscreen") {
            // As F11: full screen on or off at once.
            Expect(w, 2);
            if (w[1] != "on" && w[1] != "off") throw ScriptError{"fullscreen takes on or off"};
            // Starts the game first, since SetFullScreen works on the started platform.
            EnsureStarted();
            SetFullScreen(platform_, w[1] == "on");
        } else if (command == "drop") {
            // A file or folder dropped on the window: the rest of the line,
            // its words joined by single spaces.
            if (w.size() < 2) throw ScriptError{"drop takes PATH"};
            std::string path = w[1];
            // Split has already collapsed the spacing, so a path with double spaces or tabs cannot
            // be written.
            for (size_t i = 2; i < w.size(); ++i) path += " " + w[i];
            Scripted().dropped.push_back(path);
        } else if (command == "settle") {
            // Waits, in real time, until the game's import of dropped files is
            // done; the scripted clock stands still. The next frame takes the tally.
            Expect(w, 1);
            // Does nothing when the platform has no drop importer, for example before start-up.
            if (platform_.dropImporter) FinishDrops(*platform_.dropImporter);
        } else if (command == "frames") {
            Expect(w, 2);
            // Starts the game if needed, and stops early if the main loop ends.
            RunFrames(ParseInt(w[1], 0, 1 << 30));
        } else if (command == "until") {
            Until(w);
        } else if (command == "expect") {
            if (w.size() != 4) throw ScriptError{"expect takes FIELD OP VALUE"};
            Check(w[1], w[2], w[3]);
        } else if (command == "print") {
            // Writes FIELD=VALUE lines to stdout. A bad name throws at that field, after the
            // earlier fields are already printed.
            for (size_t i = 1; i < w.size(); ++i) std::cout << w[i] << "=" << Show(w[i]) << "\n";
        } else if (command == "shot") {
            Expect(w, 2);
            // The path is relative to the script's folder. A failed save counts as a failed check,
            // not a script error.
            fs::path target = scriptDir_ / w[1];
            if (!SaveScriptedFrame(platform_.graphics, target.string())) throw CheckFailure{"could not write " + target.string()};
        } else if (command == "set") {
            Expect(w, 3);
            std::string error;
            // Writes straight into the game state and does not start the game, so it also works
            // before the first frame.
            auto field = FindField(*state_, w[1], error);
            if (!field) throw ScriptError{error};
            auto value = ParseValue(w[2]);
            if (!value) throw ScriptError{"bad value " + w[2]};
            WriteField(*field, *value);
        } else if (command == "write") {
            if (w.size() < 2) throw ScriptError{"write takes PATH HEX..."};
            // The hex words after PATH are joined into one string, so "de ad" and "dead" write the
            // same two bytes.
            WriteBytes(w);
        } else if (command == "hintcheck") {
            Expect(w, 1);
            CheckHint(state_->play);
        } else if (command == "wheel") {
            Expect(w, 2);
            // Adds to what is already there, so several wheel lines before one frame add up.
            Scripted().wheel += ParseInt(w[1], -100, 100);
        } else if (command == "import") {
            // As `tesseram FILE`: the file (beside the script) is imported into
            // DIR's imported/ and the game starts in play on its first puzzle.
            Expect(w, 2);
            // Only before start-up. Both Imported and AlreadyThere count as kept; any other result
            // fails the check. importedFile takes only the first kept path, and later lines never
            // replace it.
            if (started_) throw ScriptError{"import can only be used before the first frame"};
            const fs::path source = scriptDir_ / w[1];
            for (const ImportLine& line : ImportPuzzleFiles({source.string()}, state_->settings.importedFolder)) {
                const bool kept = line.result == ImportResult::Imported || line.result == ImportResult::AlreadyThere;
                if (!kept) throw CheckFailure{"import: " + ImportLineText(line)};
                if (state_->machine.importedFile.empty()) state_->machine.importedFile = line.keptPath;
            }
        } else if (command == "remove") {
            Expect(w, 2);
            std::error_code ec;
            // The path is relative to the working directory, not the script's folder. Errors are
            // ignored, so removing a missing file passes.
            fs::remove(w[1], ec);
        } else {
            throw ScriptError{"unknown command " + command};
        }
    }

    // count includes the command word, so 2 means one argument.
    static void Expect(const std::vector<std::string>& w, size_t count) {
        if (w.size() != count) throw ScriptError{w[0] + " takes " + std::to_string(count - 1) + " argument(s)"};
    }

    // keys: exactly these held from the next frame on; tap: these pressed and
    // released before the next frame.
    static void SetKeys(const std::vector<std::string>& w) {
        // Every word must be a GameKeyNames entry or "esc". An unknown one throws before any
        // device state changes. "keys" with no words releases every key.
        bool keys[GameKeyCount] = {};
        bool escape = false;
        for (size_t i = 1; i < w.size(); ++i) {
            bool known = false;
            for (int k = 0; k < GameKeyCount; ++k) {
                if (w[i] == GameKeyNames[k]) keys[k] = known = true;
            }
            if (w[i] == "esc") escape = known = true;
            if (!known) throw ScriptError{"unknown key " + w[i]};
        }
        if (w[0] == "tap") {
            TapScriptedKeys(keys, escape);
        } else {
            SetScriptedKeys(keys, escape);
        }
    }

    // mouse X Y [left] [right], or mouse off.
    static void SetMouse(const std::vector<std::string>& w) {
        // "mouse off" passes false, zero coordinates and no buttons.
        if (w.size() == 2 && w[1] == "off") {
            SetScriptedMouse(false, 0, 0, false, false);
            return;
        }
        if (w.size() < 3 || w.size() > 5) throw ScriptError{"mouse takes X Y [left] [right], or off"};
        // Bounded by ScreenWidth and ScreenHeight, unlike window, which takes window pixels.
        const int x = ParseInt(w[1], 0, ScreenWidth - 1);
        const int y = ParseInt(w[2], 0, ScreenHeight - 1);
        bool left = false;
        bool right = false;
        for (size_t i = 3; i < w.size(); ++i) {
            if (w[i] == "left") left = true;
            else if (w[i] == "right") right = true;
            else throw ScriptError{"unknown mouse button " + w[i]};
        }
        SetScriptedMouse(true, x, y, left, right);
    }

    // started_ is set first, so a failed start-up is never retried. ended_ also stops every later
    // frame, and until then fails at once.
    void EnsureStarted() {
        if (started_) return;
        started_ = true;
        startedOk_ = StartUp(*state_, platform_);
        if (!startedOk_) {
            ended_ = true;
            exitCode_ = StartupFailureExitCode;
            std::cout << Scripted().messageCaption << ": " << Scripted().messageText << "\n";
            throw CheckFailure{"start-up failed"};
        }
    }

    // One frame, after handling the window messages waiting before it.
    void RunOneFrame() {
        // Passes that are neither a frame nor a quit repeat until a frame comes. A quit sets
        // ended_ and returns without counting a frame.
        while (!ended_) {
            LoopPass pass = RunLoopPass(*state_, platform_, exitCode_);
            if (pass == PassQuit) ended_ = true;
            if (pass == PassFrame) {
                frame_ += 1;
                return;
            }
        }
    }

    void RunFrames(int count) {
        EnsureStarted();
        for (int i = 0; i < count && !ended_; ++i) RunOneFrame();
    }

    // The condition is tested before each frame, including before the first, so a condition that
    // already holds runs no frame. With max 2 the sequence is: test, frame, test, frame, test,
    // then fail. Without max, the limit is 100000 frames.
    void Until(const std::vector<std::string>& w) {
        if (w.size() != 4 && !(w.size() == 6 && w[4] == "max")) throw ScriptError{"until takes FIELD OP VALUE [max N]"};
        int limit = w.size() == 6 ? ParseInt(w[5], 0, 1 << 30) : 100000;
        EnsureStarted();
        for (int i = 0; i <= limit; ++i) {
            if (Holds(w[1], w[2], w[3])) return;
            if (i == limit || ended_) break;
            RunOneFrame();
        }
        // The message shows the field's value at the time of failure.
        throw CheckFailure{"expected " + w[1] + " " + w[2] + " " + w[3] + ", got " + Show(w[1])};
    }

    void Check(const std::string& field, const std::string& op, const std::string& value) {
        if (!Holds(field, op, value)) throw CheckFailure{"expected " + field + " " + op + " " + value + ", got " + Show(field)};
    }

    // The recorded sound numbers joined by commas, for example "3,7", or "none" when nothing has
    // played.
    std::string SoundList() const {
        std::string list;
        for (int n : Scripted().sounds) list += (list.empty() ? "" : ",") + std::to_string(n);
        return list.empty() ? "none" : list;
    }

    // sounds, stops, quit, exitCode and frame are read from the devices and the interpreter. Every
    // other name goes through the field table.
    std::string Show(const std::string& field) {
        if (field == "sounds") return SoundList();
        if (field == "stops") return std::to_string(Scripted().stops);
        if (field == "quit") return ended_ ? "1" : "0";
        if (field == "exitCode") return std::to_string(exitCode_);
        if (field == "frame") return std::to_string(frame_);
        std::string error;
        auto ref = FindField(*state_, field, error);
        if (!ref) throw ScriptError{error};
        return FormatField(*ref);
    }

    bool Holds(const std::string& field, const std::string& op, const std::string& value) {
        // Compared as text against the whole list, so "sounds == 3,7" matches only that exact
        // order.
        if (field == "sounds") {
            if (op != "==" && op != "!=") throw ScriptError{"sounds compare with == or != only"};
            return (SoundList() == value) == (op == "==");
        }
        // Every other field compares as a number, and the value may be an enumerator name.
        auto expected = ParseValue(value);
        if (!expected) throw ScriptError{"bad value " + value};
        double actual = 0;
        if (field == "stops") actual = Scripted().stops;
        else if (field == "quit") actual = ended_ ? 1 : 0;
        else if (field == "exitCode") actual = exitCode_;
        else if (field == "frame") actual = frame_;
        else {
            std::string error;
            auto ref = FindField(*state_, field, error);
            if (!ref) throw ScriptError{error};
            actual = ReadField(*ref);
            // A float field compares with the literal rounded to float, exactly.
            if (ref->kind == FieldRef::Float) *expected = static_cast<float>(*expected);
        }
        return Compare(actual, op, *expected);
    }

    // Each two hex characters become one byte; for example, "0a" becomes 10. end must advance
    // exactly two characters, which rejects a pair like "zz".
    void WriteBytes(const std::vector<std::string>& w) {
        std::string hex;
        for (size_t i = 2; i < w.size(); ++i) hex += w[i];
        if (hex.size() % 2 != 0) throw ScriptError{"odd number of hex digits"};
        std::string bytes;
        for (size_t i = 0; i < hex.size(); i += 2) {
            char* end = nullptr;
            std::string pair = hex.substr(i, 2);
            long value = std::strtol(pair.c_str(), &end, 16);
            if (end != pair.c_str() + 2) throw ScriptError{"bad hex " + pair};
            bytes.push_back(static_cast<char>(value));
        }
        // Relative to the working directory, unlike shot and import. Errors from creating the
        // parent folders are ignored, so an unwritable path shows up when the file is opened; an
        // existing file is truncated.
        fs::path path = w[1];
        std::error_code ec;
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) throw CheckFailure{"could not write " + w[1]};
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::unique_ptr<GameState> state_;
    // Handed to StartUp, RunLoopPass, SetFullScreen and Cleanup. The scripted device functions
    // hold their own state apart from it.
    Platform platform_;
    fs::path scriptDir_;
    // True once StartUp has been attempted, whatever its result.
    bool started_ = false;
    bool startedOk_ = false;
    // Set by a quit pass or a failed start-up. After that, no frame runs.
    bool ended_ = false;
    // Filled by RunLoopPass or by a failed start-up.
    int exitCode_ = 0;
    int frame_ = 0;
};

}  // namespace

struct ReplaySession::Impl {
    // scriptDir is made absolute here, so shot and import paths stay put if the working directory
    // changes later.
    Impl(const std::string& scriptDir, unsigned rasterEvery) : interpreter(fs::absolute(scriptDir), rasterEvery) {}
    Interpreter interpreter;
};

ReplaySession::ReplaySession(const std::string& scriptDir, unsigned rasterEvery)
    : impl_(std::make_unique<Impl>(scriptDir, rasterEvery)) {}

ReplaySession::~ReplaySession() = default;

int ReplaySession::ExecuteLine(const std::string& line, std::string& message) {
    return impl_->interpreter.ExecuteLine(line, message);
}

GameState& ReplaySession::State() { return impl_->interpreter.State(); }
int ReplaySession::Frame() const { return impl_->interpreter.Frame(); }
bool ReplaySession::Ended() const { return impl_->interpreter.Ended(); }

// 64 MiB, passed to ReadFileBytes with LongFile::Refuse. Any outcome other than Read stops before
// a line runs.
constexpr size_t MaxScriptBytes = 64u << 20;  // far beyond any recorded session

int RunReplay(const ReplayOptions& options) {
    std::vector<uint8_t> bytes;
    FileOutcome outcome = ReadFileBytes(options.script, MaxScriptBytes, LongFile::Refuse, bytes);
    if (outcome != FileOutcome::Read) {
        std::cerr << options.script << ": cannot read the script: it " << FileOutcomeText(outcome) << "\n";
        return ReplayScriptError;
    }
    // The script is read and scriptDir resolved before chdir, because options.script may be
    // relative to the starting directory.
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    fs::path scriptDir = fs::absolute(fs::path(options.script)).parent_path();
    // The game's files, and the paths for write and remove, resolve inside --dir from here on.
    if (chdir(options.dir.c_str()) != 0) {
        std::cerr << options.dir << ": cannot enter the directory\n";
        return ReplayScriptError;
    }
    ReplaySession session(scriptDir.string(), options.rasterEvery);
    // The first line that does not pass ends the run, reported with its 1-based line number:
    // script errors on stderr, failed checks on stdout.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string message;
        int status = session.ExecuteLine(lines[i], message);
        if (status == ReplayScriptError) {
            std::cerr << options.script << ":" << i + 1 << ": " << message << "\n";
            return status;
        }
        if (status == ReplayCheckFailed) {
            std::cout << options.script << ":" << i + 1 << ": " << message << "\n";
            return status;
        }
    }
    // Every line passed. The session's destructor then runs Cleanup if the game was started.
    return ReplayPassed;
}
