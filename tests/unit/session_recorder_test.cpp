// tesseram --record: a session on the scripted platform, written as a replay
// script, plays back through tesseram-replay's interpreter to the same state.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/session_recorder.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"
#include "tools/replay/replay.h"

namespace {

class SessionRecorderTest : public ScriptedGameTest {
protected:
    // Runs passes of the main loop until count frames have run.
    void Frames(int count, SessionRecorder& recorder) {
        int exitCode = 0;
        for (int done = 0; done < count;) {
            LoopPass pass = RunLoopPass(*state, platform, exitCode, &recorder);
            ASSERT_NE(pass, PassQuit);
            if (pass == PassFrame) done += 1;
        }
    }
    void Keys(const std::vector<GameKey>& down) {
        bool keys[GameKeyCount] = {};
        for (GameKey k : down) keys[k] = true;
        SetScriptedKeys(keys, false);
    }
};

TEST_F(SessionRecorderTest, ARecordedSessionPlaysBackToTheSameState) {
    // A user puzzle on disk, a controller, uneven frame times, a lost focus,
    // and a player who starts the first puzzle and marks some cells.
    std::filesystem::create_directory("edit");
    std::ofstream("edit/3.logic", std::ios::binary) << std::string("\x01\x05", 2);
    Scripted().controllerAttached = true;
    ASSERT_TRUE(StartUp(*state, platform));
    const std::string script = (dir.Path() / "session.replay").string();
    SessionRecorder recorder(script);
    ASSERT_TRUE(recorder.Open());
    recorder.Begin(*state, platform);

    const std::vector<std::pair<std::vector<GameKey>, int>> presses = {
        {{}, 3}, {{KeyJ}, 2}, {{}, 80}, {{KeyJ}, 1}, {{}, 80}, {{KeyJ}, 1}, {{}, 90},
        {{KeyS}, 20}, {{KeyJ}, 1}, {{KeyJ, KeyZ}, 9}, {{}, 2}, {{KeyK}, 1}, {{}, 5},
    };
    for (const auto& [keys, frames] : presses) {
        Keys(keys);
        Scripted().step = 10 + static_cast<uint32_t>(frames % 13);
        Frames(frames, recorder);
    }
    Scripted().padButtons[2] = 0x80;
    Scripted().stickX = -700;
    Frames(4, recorder);
    Scripted().messages.push_back(MessageDeactivate);
    Frames(3, recorder);
    Scripted().messages.push_back(MessageActivate);
    Scripted().padButtons[2] = 0;
    Scripted().stickX = 0;
    Frames(6, recorder);
    recorder.End(*state);
    Cleanup(platform);
    ASSERT_EQ(state->machine.scene, ScenePause);  // the pad's pause button reached the game
    int marked = 0;
    for (const auto& column : state->play.board.marks) {
        for (int32_t mark : column) marked += mark != MarkEmpty;
    }
    ASSERT_GT(marked, 0);

    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("write edit/3.logic 01 05\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("remove edit/1.logic\n"), std::string::npos);
    EXPECT_NE(text.str().find("controller on\n"), std::string::npos);
    EXPECT_NE(text.str().find("focus off\n"), std::string::npos);
    EXPECT_NE(text.str().find("stick -700 0\n"), std::string::npos);

    // Played back in a fresh working directory, every check of the final state holds.
    WorkingDirectory fresh;
    ReplayOptions options;
    options.script = script;
    EXPECT_EQ(RunReplay(options), ReplayPassed) << text.str();
}

// A session that ends on the editor's canvas writes the checks of the canvas
// (its size, cursor and marks), which a replay reads there too, not those of
// the play board left behind.
TEST_F(SessionRecorderTest, ASessionEndingInTheEditorChecksItsCanvas) {
    ASSERT_TRUE(StartUp(*state, platform));
    const std::string script = (dir.Path() / "editor.replay").string();
    SessionRecorder recorder(script);
    ASSERT_TRUE(recorder.Open());
    recorder.Begin(*state, platform);
    // Down to the editor, in, open the canvas, then fill two cells to the right.
    const std::vector<std::pair<std::vector<GameKey>, int>> presses = {
        {{}, 3}, {{KeyZ}, 2}, {{}, 2}, {{KeyJ}, 2}, {{}, 60}, {{KeyJ}, 2}, {{}, 3},
        {{KeyS}, 2}, {{}, 2}, {{KeyJ}, 2}, {{}, 2}, {{KeyS}, 2}, {{}, 2}, {{KeyJ}, 2}, {{}, 2},
    };
    for (const auto& [keys, frames] : presses) {
        Keys(keys);
        Frames(frames, recorder);
    }
    recorder.End(*state);
    Cleanup(platform);
    ASSERT_EQ(state->machine.scene, SceneEditor);
    ASSERT_TRUE(state->editor.editorEditing);
    ASSERT_NE(state->editor.board.cursorX, state->play.board.cursorX);

    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("expect marks["), std::string::npos) << text.str();
    WorkingDirectory fresh;
    ReplayOptions options;
    options.script = script;
    EXPECT_EQ(RunReplay(options), ReplayPassed) << text.str();
}

// Taps shorter than a frame, the new keys and the mouse are written too: a
// session that starts a puzzle by taps of Enter, marks cells with mouse drags
// and takes one back with Ctrl+Z plays back to the same marks.
TEST_F(SessionRecorderTest, TapsMouseAndNewKeysAreRecorded) {
    ASSERT_TRUE(StartUp(*state, platform));
    const std::string script = (dir.Path() / "session.replay").string();
    SessionRecorder recorder(script);
    ASSERT_TRUE(recorder.Open());
    recorder.Begin(*state, platform);
    auto tap = [&](GameKey key, int frames) {
        bool keys[GameKeyCount] = {};
        keys[key] = true;
        TapScriptedKeys(keys, false);
        Frames(frames, recorder);
    };
    Frames(2, recorder);
    tap(KeyEnter, 80);
    tap(KeySpace, 80);
    tap(KeyDown, 1);
    tap(KeyEnter, 120);
    ASSERT_EQ(state->machine.scene, ScenePlay);
    // Category 0, puzzle 5: a drag along row 0 and one down column 4.
    SetScriptedMouse(true, 312, 232, true, false);
    Frames(2, recorder);
    SetScriptedMouse(true, 376, 234, true, false);
    Frames(2, recorder);
    SetScriptedMouse(true, 376, 234, false, false);
    Frames(1, recorder);
    SetScriptedMouse(true, 376, 300, false, true);
    Frames(2, recorder);
    SetScriptedMouse(false, 0, 0, false, false);
    Frames(1, recorder);
    Keys({KeyCtrl, KeyZ});
    Frames(1, recorder);
    Keys({});
    Frames(2, recorder);
    recorder.End(*state);
    Cleanup(platform);
    ASSERT_EQ(state->machine.puzzleIndex, 5);
    ASSERT_EQ(state->play.board.historyDone, 1);

    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("tap enter\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("tap down\n"), std::string::npos);
    EXPECT_NE(text.str().find("mouse 376 234 left\n"), std::string::npos);
    EXPECT_NE(text.str().find("mouse 376 300 right\n"), std::string::npos);
    EXPECT_NE(text.str().find("mouse off\n"), std::string::npos);
    EXPECT_NE(text.str().find("keys z ctrl\n"), std::string::npos);

    WorkingDirectory fresh;
    ReplayOptions options;
    options.script = script;
    EXPECT_EQ(RunReplay(options), ReplayPassed) << text.str();
}

// An installed game keeps its files in the player's folders; the script takes
// them from there and puts them where a replay's game reads them.
TEST_F(SessionRecorderTest, KeptFilesComeFromThePlayersFoldersAndGoWhereAReplayReadsThem) {
    const std::filesystem::path config = dir.Path() / "config/tesseram";
    const std::filesystem::path puzzles = dir.Path() / "data/tesseram/edit";
    std::filesystem::create_directories(config);
    std::filesystem::create_directories(puzzles);
    std::string progress = std::string("TSPR\x01", 5) + std::string(40, '\0');
    progress[5 + 20 + 4] = 1;  // the second category's fifth puzzle is cleared
    std::ofstream(config / "progress.dat", std::ios::binary) << progress;
    std::ofstream(puzzles / "2.logic", std::ios::binary) << std::string("\x00\x07", 2);
    state->settings.settingsFolder = config.string() + "/";
    state->settings.puzzleFolder = puzzles.string() + "/";
    state->settings.settingsInAssetFolder = false;
    ASSERT_TRUE(StartUp(*state, platform));
    ASSERT_EQ(state->progress.puzzleState[1][4], ProgressCleared);
    const std::string script = (dir.Path() / "session.replay").string();
    SessionRecorder recorder(script);
    ASSERT_TRUE(recorder.Open());
    recorder.Begin(*state, platform);
    Frames(5, recorder);
    recorder.End(*state);
    Cleanup(platform);

    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("remove game/window.dat\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("write game/progress.dat 54 53 50 52 01 00"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("write edit/2.logic 00 07\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("expect puzzleState[1][4] == 1\n"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find(dir.Path().string()), std::string::npos) << "no path of this machine";

    WorkingDirectory fresh;
    ReplayOptions options;
    options.script = script;
    EXPECT_EQ(RunReplay(options), ReplayPassed) << text.str();
}

}  // namespace
