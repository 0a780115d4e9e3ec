// progress.dat: the cleared marks of the two built-in categories survive a
// restart; every kind of bad file gives no progress and a running game; a
// write that fails keeps the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/main_loop.h"
#include "scenes/play/sequences.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/progress_file.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const char* const File = "game/progress.dat";

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteContents(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A good file with the given entries cleared (category * 20 + puzzle).
std::string GoodFile(std::initializer_list<int> cleared) {
    std::string bytes = std::string("TSPR") + '\x01' + std::string(40, '\0');
    for (int i : cleared) bytes[5 + i] = 1;
    return bytes;
}

int ClearedCount(const GameState& s) {
    int count = 0;
    for (const auto& row : s.progress.puzzleState) {
        for (int v : row) count += v == 1;
    }
    return count;
}

class ProgressFileTest : public ScriptedGameTest {
protected:
    // Runs the cleared sequence to its end for the given puzzle, and carries
    // out what it asks.
    void ClearPuzzle(GameState& s, int category, int puzzle) {
        s.machine.category = static_cast<Category>(category);
        s.machine.puzzleIndex = puzzle;
        s.machine.scene = SceneCleared;
        s.play.clearTimer = 3.99;
        s.clock.dt = 0.016;
        RunSceneUpdate(s);
        RunPlatformRequests(s, platform);
        ASSERT_EQ(s.progress.puzzleState[category][puzzle], 1);
    }
};

TEST_F(ProgressFileTest, ClearsOfTheBuiltInCategoriesSurviveARestart) {
    ASSERT_TRUE(StartUp(*state, platform));
    EXPECT_EQ(ClearedCount(*state), 0);
    EXPECT_FALSE(fs::exists(File)) << "nothing is written before a clear";
    ClearPuzzle(*state, 0, 3);
    ClearPuzzle(*state, 1, 19);
    EXPECT_EQ(Contents(File), GoodFile({3, 20 + 19}));
    // The user category is not kept: its row comes from the files.
    ClearPuzzle(*state, 2, 5);
    EXPECT_EQ(Contents(File), GoodFile({3, 20 + 19}));
    Cleanup(platform);

    ResetScriptedDevices();
    GameState next;
    Platform nextPlatform;
    ASSERT_TRUE(StartUp(next, nextPlatform));
    EXPECT_EQ(next.progress.puzzleState[0][3], 1);
    EXPECT_EQ(next.progress.puzzleState[1][19], 1);
    EXPECT_EQ(next.progress.puzzleState[2][5], 0);
    EXPECT_EQ(ClearedCount(next), 2);
    Cleanup(nextPlatform);
}

TEST_F(ProgressFileTest, EveryBadFileGivesNoProgressAndTheNextClearWritesAGoodOne) {
    struct Case {
        const char* name;
        std::function<void()> make;
        bool replaceable;  // the next clear can put a good file in its place
    };
    std::string good = GoodFile({0, 1, 2, 39});
    std::string wrongVersion = good;
    wrongVersion[4] = 2;
    std::string badEntry = good;
    badEntry[10] = 2;
    std::string badMagic = good;
    badMagic[0] = 'X';
    const Case cases[] = {
        {"missing", [] {}, true},
        {"empty", [] { WriteContents(File, ""); }, true},
        {"short", [&] { WriteContents(File, good.substr(0, 44)); }, true},
        {"long", [&] { WriteContents(File, good + '\0'); }, true},
        {"garbage", [] { WriteContents(File, std::string(45, '\x93')); }, true},
        {"another magic", [&] { WriteContents(File, badMagic); }, true},
        {"another version", [&] { WriteContents(File, wrongVersion); }, true},
        {"an entry that is neither 0 nor 1", [&] { WriteContents(File, badEntry); }, true},
        {"a dangling link", [] { fs::create_symlink("/nonexistent/progress.dat", File); }, true},
        {"a pipe", [] { mkfifo(File, 0600); }, true},
        {"a folder", [] { fs::create_directory(File); }, false},
    };
    for (const Case& c : cases) {
        WorkingDirectory fresh;
        c.make();
        ResetScriptedDevices();
        GameState s;
        Platform p;
        ASSERT_TRUE(StartUp(s, p)) << c.name;
        EXPECT_EQ(ClearedCount(s), 0) << c.name;
        for (int i = 0; i < 10; ++i) RunFrame(s, p);
        EXPECT_EQ(s.machine.scene, SceneTitle) << c.name;
        ClearPuzzle(s, 1, 4);
        if (c.replaceable) {
            EXPECT_EQ(Contents(File), GoodFile({20 + 4})) << c.name;
        } else {
            EXPECT_TRUE(fs::is_directory(File)) << c.name << ": the player's folder is left alone";
        }
        Cleanup(p);
    }
}

TEST_F(ProgressFileTest, AFailedWriteKeepsTheOldFileAndTheGameRuns) {
    WriteContents(File, GoodFile({7}));
    ASSERT_TRUE(StartUp(*state, platform));
    ASSERT_EQ(state->progress.puzzleState[0][7], 1);
    {
        FileSizeLimit full(10);  // room for less than the file
        EXPECT_FALSE(WriteProgress(*state));
        ClearPuzzle(*state, 0, 8);
    }
    EXPECT_EQ(Contents(File), GoodFile({7})) << "the old file is whole";
    for (const auto& entry : fs::directory_iterator("game")) {
        EXPECT_EQ(entry.path().string().find("progress.dat."), std::string::npos) << "left behind: " << entry.path();
    }
    EXPECT_EQ(state->progress.puzzleState[0][8], 1) << "the clear holds for this run";
    for (int i = 0; i < 10; ++i) RunFrame(*state, platform);
    // With room again the next clear writes both.
    ClearPuzzle(*state, 0, 9);
    EXPECT_EQ(Contents(File), GoodFile({7, 8, 9}));
    Cleanup(platform);
}

// Away from the working directory the kept files go to the XDG folders, which
// are made, private to the player, on the first write.
TEST_F(ProgressFileTest, KeptFilesGoToTheirFoldersMadeWhenFirstNeeded) {
    state->settings.settingsFolder = (dir.Path() / "home/.config/tesseram/").string();
    state->settings.puzzleFolder = (dir.Path() / "home/.local/share/tesseram/edit/").string();
    state->settings.settingsInAssetFolder = false;
    ASSERT_TRUE(StartUp(*state, platform));
    ClearPuzzle(*state, 0, 0);
    EXPECT_EQ(Contents(dir.Path() / "home/.config/tesseram/progress.dat"), GoodFile({0}));
    EXPECT_EQ(fs::status(dir.Path() / "home/.config").permissions() & fs::perms::all, fs::perms::owner_all);
    state->settings.fullscreenSetting = 1;
    EXPECT_TRUE(WriteDisplayMode(*state));
    EXPECT_EQ(Contents(dir.Path() / "home/.config/tesseram/window.dat"), std::string(1, '\x01'));
    EXPECT_TRUE(WriteUserPuzzle(*state, 2));
    EXPECT_EQ(fs::file_size(dir.Path() / "home/.local/share/tesseram/edit/3.logic"), 62u);
    EXPECT_TRUE(UserPuzzleExists(*state, 2));
    EXPECT_FALSE(fs::exists("edit")) << "nothing in the working directory";
    Cleanup(platform);
}

}  // namespace
