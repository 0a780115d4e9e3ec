// The user puzzle files: names, the bit order of the cells, the round trip,
// files that are short, long or hold out-of-range values, slots that cannot be
// read, and saves that create the folder or fail without losing anything.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Parent folders are made first so that a case can write into edit/ before it exists. Truncating
// lets each case replace the previous case's bytes in the same slot file.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A 62-byte record: size class, glyphs 100..109, setter icon, cell bytes.
Bytes Record(uint8_t sizeClass, uint8_t icon, uint8_t cellByte) {
    // Every byte starts as cellByte, and then the header bytes 0 to 11 are overwritten. cellByte
    // therefore fills only bytes 12 to 61: 50 bytes, or 400 cell bits.
    Bytes bytes(UserPuzzleBytes, cellByte);
    bytes[0] = sizeClass;
    for (int i = 0; i < TitleLength; ++i) bytes[1 + i] = static_cast<uint8_t>(100 + i);
    bytes[11] = icon;
    return bytes;
}

// Sums the values, so this is a count of filled cells only while each cell holds 0 or 1.
int FilledCells(const GameState& state) {
    int count = 0;
    for (const auto& column : state.play.solution)
        for (int32_t cell : column) count += cell;
    return count;
}

class UserPuzzleFileTest : public ::testing::Test {
protected:
    WorkingDirectory dir;
    GameState state;
};

}  // namespace

// Slot indexes start at 0 and the file name is the index plus one, with no zero padding: slot 8 is
// 9.logic and slot 9 is 10.logic.
TEST(UserPuzzlePathTest, SlotsAreNumberedFromOneWithoutPadding) {
    EXPECT_EQ(UserPuzzlePath(GameState{}, 0), "edit/1.logic");
    EXPECT_EQ(UserPuzzlePath(GameState{}, 8), "edit/9.logic");
    EXPECT_EQ(UserPuzzlePath(GameState{}, 9), "edit/10.logic");
    EXPECT_EQ(UserPuzzlePath(GameState{}, 19), "edit/20.logic");
}

TEST_F(UserPuzzleFileTest, EachCellHasItsOwnBitInRowOrder) {
    struct Case {
        int x, y, byte;
        uint8_t value;
    };
    // Cell (x,y) is bit y*20+x counted from byte 12, lowest bit first. For example (0,1) is bit
    // 20, which is byte 12+20/8 = 14 with mask 1<<(20%8) = 0x10. (19,19) is bit 399, byte 61, mask
    // 0x80.
    const Case cases[] = {{0, 0, 12, 0x01}, {7, 0, 12, 0x80}, {0, 1, 14, 0x10}, {19, 19, 61, 0x80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.y);
        GameState canvas;
        canvas.editor.sizeClass = 3;
        canvas.editor.setterIcon = 14;
        for (int i = 0; i < TitleLength; ++i) canvas.editor.titleGlyphs[i] = 200 + i;
        canvas.editor.board.marks[c.x][c.y] = MarkFilled;
        ASSERT_TRUE(WriteUserPuzzle(canvas, 0));
        Bytes bytes = ReadBytes("edit/1.logic");
        ASSERT_EQ(bytes.size(), 62u);
        EXPECT_EQ(bytes[0], 3);
        EXPECT_EQ(bytes[1], 200);
        EXPECT_EQ(bytes[10], 209);
        EXPECT_EQ(bytes[11], 14);
        // Each case starts from a fresh canvas, so exactly one cell bit must be set and every
        // other cell byte must be zero.
        for (int k = 12; k < 62; ++k) EXPECT_EQ(bytes[k], k == c.byte ? c.value : 0) << "byte " << k;
    }
}

// The last cell of the square, (4,4), is bit 4*20+4 = 84. That falls in byte 12+84/8 = 22, so
// nothing may reach byte 23.
TEST_F(UserPuzzleFileTest, AFiveByFivePictureUsesBytes12To22Only) {
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) state.editor.board.marks[x][y] = MarkFilled;
    ASSERT_TRUE(WriteUserPuzzle(state, 4));
    Bytes bytes = ReadBytes("edit/5.logic");
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_NE(bytes[22], 0);
    for (int k = 23; k < 62; ++k) EXPECT_EQ(bytes[k], 0) << "byte " << k;
}

TEST_F(UserPuzzleFileTest, ReadingBackASavedCanvasGivesTheSamePuzzle) {
    GameState canvas;
    canvas.editor.sizeClass = 3;
    canvas.editor.setterIcon = 11;
    // Glyphs and cells are spread so that a swapped or shifted field would show up; about two
    // fifths of the cells are filled. Slot 19 is edit/20.logic, the last slot tested.
    for (int i = 0; i < TitleLength; ++i) canvas.editor.titleGlyphs[i] = (i * 37) % GlyphCount;
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) canvas.editor.board.marks[x][y] = ((x * 7 + y * 13) % 5 < 2) ? MarkFilled : MarkEmpty;
    ASSERT_TRUE(WriteUserPuzzle(canvas, 19));

    // Reading fills state.play from the file that the editor's fields were saved into:
    // editor.board.marks come back as play.solution.
    ReadUserPuzzle(state, 19);
    EXPECT_EQ(state.play.sizeClass, 3);
    EXPECT_EQ(state.play.setterIcon, 11);
    for (int i = 0; i < TitleLength; ++i) EXPECT_EQ(state.play.titleGlyphs[i], canvas.editor.titleGlyphs[i]);
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) ASSERT_EQ(state.play.solution[x][y], canvas.editor.board.marks[x][y]) << x << "," << y;
}

// Whatever a file holds, reading must give values the game can use. A size class above 3 becomes 3
// (both 7 and 255 do). Bytes past the end of a short file read as 0. Cells outside the square of
// side 5*(sizeClass+1) are cleared: 25 cells for class 0, 225 for class 2, 400 for class 3. The
// icon and the glyphs are kept as they are.
TEST_F(UserPuzzleFileTest, UntrustedBytesAlwaysGiveAPlayablePuzzle) {
    struct Case {
        const char* what;
        Bytes bytes;
        int sizeClass, icon, glyph0, filled;
    };
    Bytes longFile = Record(1, 4, 0x00);
    longFile.resize(200, 0xFF);
    // Only the first cell byte remains, and it is 0xFF: row 0, cells 0 to 7, so 8 filled cells.
    // The header bytes before it are all present.
    Bytes firstEightCells = Record(2, 5, 0x00);
    firstEightCells[12] = 0xFF;
    firstEightCells.resize(13);
    const Case cases[] = {
        {"empty file", {}, 0, 0, 0, 0},
        {"size byte only", {2}, 2, 0, 0, 0},
        {"short file ending in the cells", firstEightCells, 2, 5, 100, 8},
        {"longer than 62 bytes", longFile, 1, 4, 100, 0},
        {"size class 7", Record(7, 3, 0x00), 3, 3, 100, 0},
        {"size class 255, every cell set", Record(255, 3, 0xFF), 3, 3, 100, 400},
        {"cells outside the 5 by 5 square", Record(0, 3, 0xFF), 0, 3, 100, 25},
        {"cells outside the 15 by 15 square", Record(2, 3, 0xFF), 2, 3, 100, 225},
        {"icon and glyphs beyond the atlas", Record(0, 255, 0x00), 0, 255, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("edit/3.logic", c.bytes);
        GameState loaded;
        // These preset values are overwritten even when the file lacks those bytes; the empty file
        // must leave 0, not 1 and 9.
        loaded.play.sizeClass = 1;
        loaded.play.setterIcon = 9;
        // Slot 2 is edit/3.logic, and it counts as present even when the file is empty.
        ASSERT_TRUE(UserPuzzleExists(GameState{}, 2));
        ReadUserPuzzle(loaded, 2);
        EXPECT_EQ(loaded.play.sizeClass, c.sizeClass);
        EXPECT_EQ(loaded.play.setterIcon, c.icon);
        EXPECT_EQ(loaded.play.titleGlyphs[0], c.glyph0);
        EXPECT_EQ(FilledCells(loaded), c.filled);
        int side = 5 * (loaded.play.sizeClass + 1);
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                if (x >= side || y >= side) {
                    ASSERT_EQ(loaded.play.solution[x][y], 0) << x << "," << y;
                }
            }
        }
    }
    // The long file read like its first 62 bytes: its extra 0xFF bytes set nothing.
    WriteBytes("edit/3.logic", longFile);
    ReadUserPuzzle(state, 2);
    EXPECT_EQ(state.play.titleGlyphs[9], 109);
}

// When slot 0 cannot be read, it counts as missing and reading it changes only part of play. The
// size class and the icon keep their old values, while the cells and the title glyphs are cleared.
TEST_F(UserPuzzleFileTest, ASlotThatCannotBeReadCountsAsMissingAndLoadsNothing) {
    struct Case {
        const char* what;
        void (*make)();
    };
    const Case cases[] = {
        {"no edit folder", [] {}},
        {"no file", [] { fs::create_directory("edit"); }},
        {"a folder", [] { fs::create_directories("edit/1.logic"); }},
        {"a dangling link",
         [] {
             fs::create_directory("edit");
             // A link's target is resolved from the link's own folder, so this points to
             // edit/nowhere.logic, which does not exist.
             fs::create_symlink("nowhere.logic", "edit/1.logic");
         }},
        {"a link to a folder",
         [] {
             fs::create_directories("edit/folder");
             fs::create_symlink("folder", "edit/1.logic");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no edit folder at all, so what the previous case made cannot
        // affect it.
        fs::remove_all("edit");
        c.make();
        EXPECT_FALSE(UserPuzzleExists(GameState{}, 0));
        GameState loaded;
        loaded.play.sizeClass = 2;
        loaded.play.setterIcon = 7;
        loaded.play.solution[3][3] = 1;
        loaded.play.titleGlyphs[0] = 50;
        ReadUserPuzzle(loaded, 0);
        EXPECT_EQ(loaded.play.sizeClass, 2);
        EXPECT_EQ(loaded.play.setterIcon, 7);
        EXPECT_EQ(loaded.play.solution[3][3], 0);
        EXPECT_EQ(loaded.play.titleGlyphs[0], 0);
    }
}

TEST_F(UserPuzzleFileTest, AFileWithoutReadPermissionCountsAsMissing) {
    // The test is skipped when run as the superuser, who can read the file despite its mode.
    if (geteuid() == 0) GTEST_SKIP() << "read permission does not bind the superuser";
    WriteBytes("edit/1.logic", Record(1, 1, 0xFF));
    fs::permissions("edit/1.logic", fs::perms::none);
    EXPECT_FALSE(UserPuzzleExists(GameState{}, 0));
    state.play.sizeClass = 2;
    ReadUserPuzzle(state, 0);
    // The size class is unchanged and no cells are set, although the record holds 0xFF cells.
    EXPECT_EQ(state.play.sizeClass, 2);
    EXPECT_EQ(FilledCells(state), 0);
}

// An empty file counts as present, unlike the unreadable slots above. A link to a file is
// followed, from edit/ to shared/puzzle.logic.
TEST_F(UserPuzzleFileTest, AnEmptyFileAndALinkToAFileArePresent) {
    WriteBytes("edit/1.logic", {});
    WriteBytes("shared/puzzle.logic", Record(1, 1, 0x00));
    fs::create_symlink("../shared/puzzle.logic", "edit/2.logic");
    EXPECT_TRUE(UserPuzzleExists(GameState{}, 0));
    EXPECT_TRUE(UserPuzzleExists(GameState{}, 1));
    ReadUserPuzzle(state, 1);
    EXPECT_EQ(state.play.sizeClass, 1);
}

// Slot 5 is edit/6.logic, and the save has to create the folder. The 300-byte file in slot 6 must
// come back as exactly 62 bytes, with cell (0,0) in the lowest bit of byte 12, so the whole file
// is replaced rather than written over in place.
TEST_F(UserPuzzleFileTest, SavingCreatesTheEditFolderAndReplacesAnOldFile) {
    ASSERT_FALSE(fs::exists("edit"));
    state.editor.board.marks[0][0] = MarkFilled;
    ASSERT_TRUE(WriteUserPuzzle(state, 5));
    EXPECT_EQ(ReadBytes("edit/6.logic").size(), 62u);

    WriteBytes("edit/7.logic", Bytes(300, 0xEE));
    ASSERT_TRUE(WriteUserPuzzle(state, 6));
    Bytes bytes = ReadBytes("edit/7.logic");
    ASSERT_EQ(bytes.size(), 62u);
    EXPECT_EQ(bytes[12], 0x01);
    EXPECT_EQ(bytes[13], 0x00);
    // Nothing but the two puzzles is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator("edit"), fs::directory_iterator()), 2);
}

// A save into a slot whose name is a folder fails, and afterward the folder still exists and
// nothing else is in edit/. A save where edit itself is a plain file fails and leaves that file as
// it was.
TEST_F(UserPuzzleFileTest, AFailedSaveReportsItAndLeavesNothingBehind) {
    // The slot's name is taken by a folder.
    fs::create_directories("edit/6.logic");
    EXPECT_FALSE(WriteUserPuzzle(state, 5));
    EXPECT_TRUE(fs::is_directory("edit/6.logic"));
    EXPECT_EQ(std::distance(fs::directory_iterator("edit"), fs::directory_iterator()), 1);

    // The folder's name is taken by a file.
    fs::remove_all("edit");
    WriteBytes("edit", {});
    EXPECT_FALSE(WriteUserPuzzle(state, 0));
    EXPECT_TRUE(fs::is_regular_file("edit"));
}
