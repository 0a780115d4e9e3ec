// Saving the player's files: a save killed at any step leaves the old bytes or
// the new ones, and its temporary file goes at the next scan or save; a slot
// that is a symbolic link updates the file it names; a slot the player
// protected, or owned by someone else, is refused and left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <vector>

#include "scenes/puzzle_grid/puzzle_grid_scene.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/file_replace.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;  // the unprivileged user and group of every Linux system

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> Record(uint8_t fill) { return std::vector<uint8_t>(UserPuzzleBytes, fill); }

// Dates every file in folder two minutes back, as if the game had been killed
// then and started again now.
void AgeFiles(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        timespec times[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
        utimensat(AT_FDCWD, entry.path().c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// A small picture on the canvas, ready to save.
GameState Canvas() {
    GameState s;
    s.editor.sizeClass = 1;
    s.editor.setterIcon = 4;
    s.editor.board.marks[0][0] = s.editor.board.marks[3][7] = MarkFilled;
    return s;
}

struct StepCase {
    ReplaceStep killedAfter;
    bool newBytes;  // whether the slot holds the new puzzle afterwards
};

class KilledSave : public ::testing::TestWithParam<StepCase> {
protected:
    WorkingDirectory dir;
};

TEST_P(KilledSave, LeavesOldOrNewBytesAndTheNextScanClearsTheTemporaryFile) {
    const StepCase& c = GetParam();
    const std::vector<uint8_t> before = Record(0x11);
    const std::vector<uint8_t> after = Record(0x22);
    const std::string slot = UserPuzzlePath(GameState{}, 2);
    ASSERT_TRUE(ReplaceFile(slot, before.data(), before.size(), true));
    EXPECT_FALSE(ReplaceFileUntil(slot, after.data(), after.size(), true, c.killedAfter));
    const std::vector<uint8_t>& kept = c.newBytes ? after : before;
    EXPECT_EQ(Contents(slot), std::string(kept.begin(), kept.end()));

    // Started again a while later: the scan of the user category clears what
    // the killed save left, and the slot plays as it holds.
    AgeFiles("edit");
    GameState state;
    ScanUserPuzzles(state);
    EXPECT_EQ(FilesIn("edit"), std::vector<std::string>{"3.logic"});
    EXPECT_EQ(state.progress.puzzleState[CategoryUser][2], ProgressOpen);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledSave,
                         ::testing::Values(StepCase{ReplaceStep::TemporaryMade, false},
                                           StepCase{ReplaceStep::HalfWritten, false},
                                           StepCase{ReplaceStep::Written, false},
                                           StepCase{ReplaceStep::Flushed, false},
                                           StepCase{ReplaceStep::Renamed, true}));

TEST(LeftoverTemporaries, OnlyTheGamesOwnStaleOnesGoWhenTheFolderIsSavedTo) {
    WorkingDirectory dir;
    const std::vector<uint8_t> bytes = Record(0x33);
    const std::string window = DisplayModePath(GameState{});
    ASSERT_TRUE(ReplaceFile(window, bytes.data(), 1, false));
    EXPECT_FALSE(ReplaceFileUntil(window, bytes.data(), 1, false, ReplaceStep::Written));
    fs::create_directory("edit");
    for (const char* name : {"5.logic.Ab12Cd", "notes.txt", "5.logic.bak", "5.logic.Ab12Cd7", "21.logic.Ab12Cd",
                             "5.logicXAb12Cd"}) {
        std::ofstream("edit/" + std::string(name)) << "x";
    }
    AgeFiles("edit");
    AgeFiles("game");
    // A temporary file of a save still under way (another game saving now) stays.
    std::ofstream("edit/6.logic.Zz99Yy") << "x";

    GameState state = Canvas();
    ASSERT_TRUE(WriteUserPuzzle(state, 0));
    EXPECT_EQ(FilesIn("edit"), (std::vector<std::string>{"1.logic", "21.logic.Ab12Cd", "5.logic.Ab12Cd7", "5.logic.bak",
                                                         "5.logicXAb12Cd", "6.logic.Zz99Yy", "notes.txt"}));
    state.settings.fullscreenSetting = 1;
    ASSERT_TRUE(WriteDisplayMode(state));
    for (const std::string& name : FilesIn("game")) EXPECT_FALSE(IsTemporaryName(name, "window.dat")) << name;
    EXPECT_EQ(Contents(window), std::string(1, '\1'));
}

TEST(SymbolicLinkSlot, ASaveUpdatesTheFileItNamesAndKeepsTheLink) {
    WorkingDirectory dir;
    fs::create_directory("edit");
    fs::create_directory("kept");
    std::ofstream("kept/heart.logic") << "old";
    fs::create_symlink("../kept/heart.logic", "edit/4.logic");
    // A link that leads nowhere is replaced by the puzzle, as before.
    fs::create_symlink("../kept/gone.logic", "edit/5.logic");

    ASSERT_TRUE(WriteUserPuzzle(Canvas(), 3));
    ASSERT_TRUE(WriteUserPuzzle(Canvas(), 4));
    EXPECT_TRUE(fs::is_symlink("edit/4.logic"));
    EXPECT_EQ(Contents("kept/heart.logic").size(), static_cast<size_t>(UserPuzzleBytes));
    EXPECT_EQ(FilesIn("kept"), std::vector<std::string>{"heart.logic"});
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("edit/5.logic")));
    EXPECT_EQ(Contents("edit/5.logic"), Contents("kept/heart.logic"));
    GameState state;
    ReadUserPuzzle(state, 3);
    EXPECT_EQ(state.play.solution[3][7], 1);
}

// Saves to the protected slots as the unprivileged user: a bit per slot that
// was refused, and the control slot's bit when it was saved.
int SaveAsPlayer(bool othersSlot) {
    const GameState canvas = Canvas();
    int refused = 0;
    if (!WriteUserPuzzle(canvas, 0)) refused |= 1;  // read-only
    if (othersSlot && !WriteUserPuzzle(canvas, 1)) refused |= 2;  // someone else's
    if (WriteUserPuzzle(canvas, 2)) refused |= 4;   // the player's own, writable
    return refused;
}

TEST(ProtectedSlot, ReadOnlyAndOtherOwnersSlotsAreRefusedAndKept) {
    WorkingDirectory dir;
    const bool asRoot = geteuid() == 0;
    const uid_t player = asRoot ? Nobody : geteuid();
    const gid_t group = asRoot ? Nobody : getegid();
    // The player's working directory and edit/ folder.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                                    fs::perms::group_read | fs::perms::group_exec);
    fs::create_directory("edit");
    std::ofstream("edit/1.logic") << "read-only";
    // Only root can give a file to another user; an ordinary user running the
    // tests checks the read-only slot alone.
    if (asRoot) std::ofstream("edit/2.logic") << "another's";
    std::ofstream("edit/3.logic") << "own";
    ASSERT_EQ(chmod("edit/1.logic", 0444), 0);
    ASSERT_EQ(chmod("edit/3.logic", 0640), 0);
    if (asRoot) {
        // Everything is the player's but 2.logic, which stays root's.
        ASSERT_EQ(chown("edit", player, group), 0);
        ASSERT_EQ(chown("edit/1.logic", player, group), 0);
        ASSERT_EQ(chown("edit/3.logic", player, group), 0);
    }

    int status = 0;
    if (asRoot) {
        // As root every file may be written; the player is an ordinary user.
        pid_t child = fork();
        if (child == 0) {
            bool dropped = setgroups(0, nullptr) == 0 && setgid(group) == 0 && setuid(player) == 0;
            _exit(dropped ? SaveAsPlayer(true) : 100);
        }
        int wait = 0;
        waitpid(child, &wait, 0);
        status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 101;
    } else {
        status = SaveAsPlayer(false);
    }
    EXPECT_EQ(status & 1, 1) << "the read-only slot was replaced";
    EXPECT_EQ(Contents("edit/1.logic"), "read-only");
    EXPECT_EQ(ModeOf("edit/1.logic"), 0444u);
    if (asRoot) {
        EXPECT_EQ(status & 2, 2) << "another user's slot was replaced";
        EXPECT_EQ(Contents("edit/2.logic"), "another's");
    }
    EXPECT_EQ(status & 4, 4) << "the player's own slot was not saved";
    EXPECT_EQ(Contents("edit/3.logic").size(), static_cast<size_t>(UserPuzzleBytes));
    EXPECT_EQ(ModeOf("edit/3.logic"), 0640u) << "a saved slot keeps its permissions";
    for (const std::string& name : FilesIn("edit")) EXPECT_EQ(name.find(".logic."), std::string::npos) << name;
}

}  // namespace
