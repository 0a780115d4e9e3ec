// Files the game keeps that cannot be written are said, never hidden: the
// reason a write failed (protected, read-only, no space, no folder) reaches the
// screen that asked for it, and standard error; a clear that progress.dat could
// not keep is tried again at the next clear and at the end of the game; two
// copies of the game that clear different puzzles both keep them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/frame_renderer.h"
#include "puzzle/file_replace.h"
#include "puzzle/progress_file.h"
#include "puzzle/user_puzzle_file.h"
#include "scenes/editor/editor_draw.h"
#include "scenes/puzzle_grid/puzzle_grid_draw.h"
#include "scenes/title/title_draw.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A good progress.dat with the given entries cleared (category * 20 + puzzle).
std::string GoodFile(std::initializer_list<int> cleared) {
    std::string bytes = std::string("TSPR") + '\x01' + std::string(40, '\0');
    for (int i : cleared) bytes[5 + i] = 1;
    return bytes;
}

// Every text the last drawing wrote, one after another.
std::string DrawnText() {
    std::string all;
    for (const DrawCall& call : Scripted().draws) all += call.text + "\n";
    return all;
}

class WriteFailureTest : public ScriptedGameTest {
protected:
    // The cleared sequence of the given puzzle runs to its end, and what it
    // asks is carried out.
    void ClearPuzzle(int category, int puzzle) {
        state->machine.category = static_cast<Category>(category);
        state->machine.puzzleIndex = puzzle;
        state->machine.scene = SceneCleared;
        state->play.clearTimer = 3.99;
        state->clock.dt = 0.016;
        RunSceneUpdate(*state);
        RunPlatformRequests(*state, platform);
    }
    std::string ProgressFile() const { return state->settings.settingsFolder + ProgressName; }
};

TEST(WriteFailureOf, SystemErrorsBecomeTheReasonsThePlayerIsTold) {
    const std::pair<int, WriteFailure> cases[] = {
        {0, WriteDone},           {EACCES, WriteReadOnly}, {EPERM, WriteReadOnly},  {EROFS, WriteReadOnly},
        {ENOSPC, WriteNoSpace},   {EDQUOT, WriteNoSpace},  {EFBIG, WriteNoSpace},   {ENOENT, WriteNoFolder},
        {ENOTDIR, WriteNoFolder}, {EIO, WriteFailed},      {EISDIR, WriteFailed},
    };
    for (const auto& [error, failure] : cases) EXPECT_EQ(WriteFailureOf(error), failure) << std::strerror(error);
}

// Real failures of the writer, each with the reason it gives.
TEST_F(WriteFailureTest, TheWriterSaysWhyAFileWasNotWritten) {
    const uint8_t byte = 1;
    // A file where the folder must be: no folder can be made.
    std::ofstream("plain") << "x";
    EXPECT_EQ(ReplaceFile("plain/sub/window.dat", &byte, 1, true).failure, WriteNoFolder);
    // A folder of a file system nobody may write (the kernel's own).
    EXPECT_EQ(ReplaceFile("/sys/tesseram-test/window.dat", &byte, 1, true).failure, WriteReadOnly);
    // A full disk, as a file size limit makes it.
    {
        FileSizeLimit full(0);
        const WriteOutcome outcome = ReplaceFile("game/window.dat", &byte, 1, false);
        EXPECT_EQ(outcome.failure, WriteNoSpace);
        EXPECT_NE(WriteOutcomeText(outcome).find("no space left"), std::string::npos) << WriteOutcomeText(outcome);
    }
    EXPECT_FALSE(fs::exists("game/window.dat"));
    EXPECT_TRUE(ReplaceFile("game/window.dat", &byte, 1, false));
}

// The player protects a slot by its mode: the save is refused whoever runs
// the game, the superuser too, and the file stays as it was.
TEST_F(WriteFailureTest, AReadOnlySlotIsRefusedEvenForTheSuperuser) {
    fs::create_directory("edit");
    std::ofstream("edit/1.logic") << "kept";
    ASSERT_EQ(chmod("edit/1.logic", 0444), 0);
    const WriteOutcome outcome = WriteUserPuzzle(*state, 0);
    EXPECT_EQ(outcome.failure, WriteProtected);
    EXPECT_EQ(outcome.path, "edit/1.logic");
    EXPECT_EQ(Contents("edit/1.logic"), "kept");
    // Writable again, it is saved.
    ASSERT_EQ(chmod("edit/1.logic", 0644), 0);
    EXPECT_TRUE(WriteUserPuzzle(*state, 0));
    EXPECT_EQ(Contents("edit/1.logic").size(), static_cast<size_t>(UserPuzzleBytes));
}

// A clear progress.dat cannot keep is said on the puzzle grid (with its
// reason); the old file stays whole, and the clear is written with the next
// one, or else when the game ends.
TEST_F(WriteFailureTest, AClearThatCannotBeKeptIsSaidAndTriedAgain) {
    std::ofstream(ProgressFile(), std::ios::binary) << GoodFile({7});
    ASSERT_TRUE(StartUp(*state, platform));
    {
        // (Standard error is not captured here: the limit would cut it short.)
        FileSizeLimit full(10);
        ClearPuzzle(0, 8);
    }
    EXPECT_EQ(Contents(ProgressFile()), GoodFile({7}));
    EXPECT_TRUE(state->progress.progressUnsaved);
    EXPECT_EQ(state->select.keepFailure, WriteNoSpace);
    Scripted().draws.clear();
    DrawPuzzleSelectScreen(state->select, ViewOf(*state), platform.graphics);
    EXPECT_NE(DrawnText().find("クリアを記録できませんでした（ディスクの空きがありません）"), std::string::npos);

    // The next clear writes both, and the grid says nothing more.
    ClearPuzzle(1, 2);
    EXPECT_EQ(Contents(ProgressFile()), GoodFile({7, 8, 22}));
    EXPECT_FALSE(state->progress.progressUnsaved);
    EXPECT_EQ(state->select.keepFailure, WriteDone);
    Scripted().draws.clear();
    DrawPuzzleSelectScreen(state->select, ViewOf(*state), platform.graphics);
    EXPECT_EQ(DrawnText().find("クリア"), std::string::npos);

    Cleanup(platform);
}

// A clear still unkept when the game ends is written on the way out.
TEST_F(WriteFailureTest, AClearStillUnkeptIsWrittenWhenTheGameEnds) {
    state->progress.puzzleState[0][3] = ProgressCleared;
    state->progress.progressUnsaved = true;
    Scripted().messages.push_back(MessageClose);
    EXPECT_EQ(GameMain(*state, platform), 0);
    EXPECT_EQ(Contents(ProgressFile()), GoodFile({3}));
}

// The display mode that cannot be kept: the notice says so, and why, instead
// of promising the next start.
TEST_F(WriteFailureTest, TheTitleSaysTheDisplayModeWasNotKept) {
    fs::create_directory("game/window.dat");
    state->title.titleCursor = TitleItemDisplayMode;
    state->input.held = InputConfirm;
    testing::internal::CaptureStderr();
    RunSceneUpdate(*state);
    RunPlatformRequests(*state, platform);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not keep the display mode"), std::string::npos);
    Scripted().draws.clear();
    DrawTitleTexts(state->title, ViewOf(*state), platform.graphics);
    const std::string text = DrawnText();
    EXPECT_NE(text.find("表示形式を保存できませんでした"), std::string::npos) << text;
    EXPECT_NE(text.find("（書き込みに失敗しました）"), std::string::npos) << text;
    EXPECT_EQ(text.find("切り替えました"), std::string::npos) << text;
    EXPECT_EQ(text.find("次回起動時"), std::string::npos) << text;
}

// The editor's refused save keeps the refusal sound and says why and where.
TEST_F(WriteFailureTest, TheEditorSaysWhyASaveWasRefusedAndWhere) {
    fs::create_directory("edit");
    std::ofstream("edit/4.logic") << "kept";
    ASSERT_EQ(chmod("edit/4.logic", 0444), 0);
    state->machine.scene = SceneEditor;
    state->editor.editSlot = 3;
    state->editor.editorRow = EditorRowLeave;
    state->editor.editorColumn = 0;
    AddRequest(state->requests, RequestReplaceUserPuzzle, 3);
    testing::internal::CaptureStderr();
    RunPlatformRequests(*state, platform);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("edit/4.logic: the file is protected"), std::string::npos);
    EXPECT_EQ(Scripted().sounds, std::vector<int>{SoundRefusal});
    EXPECT_EQ(state->machine.fadePhase, FadeNone);
    Scripted().draws.clear();
    DrawEditorScreen(state->editor, ViewOf(*state), platform.graphics);
    const std::string text = DrawnText();
    EXPECT_NE(text.find("保存できませんでした：ファイルが保護されています"), std::string::npos) << text;
    EXPECT_NE(text.find("edit/4.logic"), std::string::npos) << text;
}

// Two copies of the game, each clearing its own puzzles at the same time:
// every clear of both is kept, and none the file held before is lost.
TEST_F(WriteFailureTest, TwoCopiesClearingDifferentPuzzlesBothKeepThem) {
    std::ofstream(ProgressFile(), std::ios::binary) << GoodFile({39});
    constexpr int Copies = 2;
    constexpr int ClearsEach = 19;
    std::vector<pid_t> copies;
    for (int copy = 0; copy < Copies; ++copy) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each copy started before the other's clears: it knows only its own.
            GameState own;
            bool kept = true;
            for (int i = 0; i < ClearsEach; ++i) {
                const int entry = i * Copies + copy;  // copy 0 the even entries, copy 1 the odd
                own.progress.puzzleState[entry / PuzzlesPerCategory][entry % PuzzlesPerCategory] = ProgressCleared;
                kept = WriteProgress(own) && kept;
            }
            _exit(kept ? 0 : 1);
        }
        copies.push_back(pid);
    }
    for (pid_t pid : copies) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string expected = GoodFile({});
    for (int entry = 0; entry < Copies * ClearsEach; ++entry) expected[5 + entry] = 1;
    expected[5 + 39] = 1;
    EXPECT_EQ(Contents(ProgressFile()), expected);
}

}  // namespace
