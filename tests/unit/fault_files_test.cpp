// The player's folders when things go wrong: a disk that fills up during a
// save, an edit/ that is not a folder, and an edit/ full of garbage and of
// folders named like puzzles. Nothing saved before is ever lost, and every
// puzzle the game loads is a valid one.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "scenes/puzzle_grid/puzzle_grid_scene.h"
#include "puzzle/catalogue.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A small picture on the canvas, ready to save.
GameState Canvas(int sizeClass) {
    GameState s;
    s.editor.sizeClass = sizeClass;
    s.editor.setterIcon = 4;
    for (int i = 0; i < TitleLength; ++i) s.editor.titleGlyphs[i] = i;
    s.editor.board.marks[0][0] = s.editor.board.marks[2][1] = s.editor.board.marks[4][4] = MarkFilled;
    return s;
}

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
    return files;
}

TEST(FaultFiles, DiskFillingUpDuringASaveLosesNothing) {
    WorkingDirectory dir;
    ASSERT_TRUE(WriteUserPuzzle(Canvas(0), 5));
    std::string before = Contents("edit/6.logic");
    ASSERT_EQ(before.size(), 62u);
    GameState other = Canvas(3);
    other.editor.board.marks[19][19] = MarkFilled;
    {
        FileSizeLimit full(30);  // room for half a puzzle
        EXPECT_FALSE(WriteUserPuzzle(other, 5));
        EXPECT_FALSE(WriteUserPuzzle(other, 6));
    }
    EXPECT_EQ(Contents("edit/6.logic"), before) << "the old puzzle is whole";
    EXPECT_FALSE(fs::exists("edit/7.logic")) << "no half-written new slot";
    EXPECT_EQ(FilesIn("edit"), std::vector<fs::path>{"6.logic"}) << "no temporary file left behind";
    // With room again the save goes through.
    EXPECT_TRUE(WriteUserPuzzle(other, 5));
    EXPECT_EQ(Contents("edit/6.logic").size(), 62u);
}

TEST(FaultFiles, EditThatIsNotAFolderRefusesTheSave) {
    WorkingDirectory dir;
    std::ofstream("edit") << "not a folder";
    EXPECT_FALSE(WriteUserPuzzle(Canvas(0), 0));
    EXPECT_EQ(Contents("edit"), "not a folder");
    GameState s;
    ScanUserPuzzles(s);
    for (int p = 0; p < PuzzlesPerCategory; ++p) EXPECT_EQ(s.progress.puzzleState[2][p], 2);
}

TEST(FaultFiles, GarbageAndFoldersInEditLoadOnlyValidPuzzles) {
    WorkingDirectory dir;
    fs::create_directory("edit");
    std::mt19937 rng(7);
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        fs::path path = UserPuzzlePath(GameState{}, n);
        if (n % 5 == 4) {
            fs::create_directory(path);  // a folder named like a puzzle
            continue;
        }
        std::string bytes(static_cast<size_t>(rng() % 130), '\0');
        for (char& b : bytes) b = static_cast<char>(rng());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    GameState s;
    s.machine.category = CategoryUser;
    ScanUserPuzzles(s);
    Puzzle before = EmptyPuzzle(15, 15);
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        EXPECT_EQ(s.progress.puzzleState[2][n], n % 5 == 4 ? 2 : 0) << "slot " << n;
        const Puzzle loaded = LoadPuzzle(CategoryUser, n, s.settings.puzzleFolder, before);
        // A square of a size class, nothing drawn outside it.
        const int size = loaded.width;
        ASSERT_TRUE(size == 5 || size == 10 || size == 15 || size == 20) << "slot " << n;
        ASSERT_EQ(loaded.height, size) << "slot " << n;
        if (n % 5 == 4) {
            EXPECT_EQ(size, before.width) << "a folder keeps the board of the puzzle before it";
            EXPECT_EQ(FilledCount(loaded), 0) << "slot " << n;
        }
        for (int y = 0; y < MaxSide; ++y) {
            const PictureRow outside = y < size ? loaded.picture[y] >> size : loaded.picture[y];
            ASSERT_TRUE(outside.none()) << "slot " << n << " row " << y;
        }
        before = loaded;
    }
}

}  // namespace
