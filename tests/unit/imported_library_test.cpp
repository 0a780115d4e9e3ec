// The library of imported puzzles: the index an import writes lets the library
// open without reading the puzzles again, and an index that is missing,
// damaged or out of date is made whole again from the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "puzzle/clue_hash.h"
#include "puzzle/imported_library.h"
#include "puzzle/non_file.h"
#include "puzzle/puzzle_import.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Three puzzles: a cross of 3 by 3 (line-solvable), a 2 by 2 with two answers,
// and an untitled 1 by 1.
const std::string Cross = "title \"Cross\"\nwidth 3\nheight 3\nrows\n1\n3\n1\ncolumns\n1\n3\n1\n";
// One clue in each row and column of a 2 by 2 fits either diagonal, which is why this puzzle has
// two answers.
const std::string Twins = "title \"Blinks\"\nwidth 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";
// With no title line, its entry's title is empty, and that empty title sorts first.
const std::string Dot = "width 1\nheight 1\nrows\n1\ncolumns\n1\n";

uint64_t HashOf(const std::string& text) {
    // at(0) throws instead of reading past an empty result if the text held no puzzle.
    const std::vector<NonEntry> entries = ParseNonText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return ClueHash(entries.at(0).puzzle.puzzle);
}

// The library as a fresh import leaves it: "kept/" with its index beside it.
LibraryOpened ImportThree() {
    WriteText("in/cross.non", Cross);
    WriteText("in/twins.non", Twins);
    WriteText("in/dot.non", Dot);
    ImportPuzzleFiles({"in/cross.non", "in/twins.non"}, "kept/");
    // The second import repeats the cross, yet the folder ends with three files, not four, because
    // each name comes from the clue hash.
    ImportPuzzleFiles({"in/dot.non", "in/cross.non"}, "kept/");  // the cross is there already
    return OpenLibrary("kept/");
}

}  // namespace

TEST(ImportedLibraryTest, AnImportWritesTheIndexSoTheLibraryOpensWithoutReadingThePuzzles) {
    WorkingDirectory dir;
    const LibraryOpened opened = ImportThree();
    // Nothing read and nothing written shows that every entry came from the index the imports
    // left.
    EXPECT_EQ(opened.filesRead, 0);
    EXPECT_FALSE(opened.indexWritten);
    // The index lives beside the folder as kept.index, not inside kept/.
    EXPECT_TRUE(fs::exists("kept.index"));
    EXPECT_EQ(std::distance(fs::directory_iterator("kept"), fs::directory_iterator{}), 3);
    // By title, the untitled first; each with its file, size, verdict and clue hash.
    ASSERT_EQ(opened.entries.size(), 3u);
    const struct {
        std::string title;
        int width, height;
        PuzzleVerdict verdict;
        uint64_t hash;
    } expected[] = {
        {"", 1, 1, VerdictLineSolvable, HashOf(Dot)},
        {"Blinks", 2, 2, VerdictSeveralAnswers, HashOf(Twins)},
        {"Cross", 3, 3, VerdictLineSolvable, HashOf(Cross)},
    };
    for (size_t i = 0; i < 3; ++i) {
        const LibraryEntry& e = opened.entries[i];
        EXPECT_EQ(e.title, expected[i].title);
        EXPECT_EQ(e.width, expected[i].width);
        EXPECT_EQ(e.height, expected[i].height);
        EXPECT_EQ(e.verdict, expected[i].verdict) << e.title;
        EXPECT_EQ(e.clueHash, expected[i].hash);
        EXPECT_EQ(e.file, ImportedPuzzleName(expected[i].hash));
        // The size kept in the entry must equal the file's size on disk.
        EXPECT_EQ(e.bytes, fs::file_size(fs::path("kept") / e.file));
    }
}

TEST(ImportedLibraryTest, AMissingDamagedOrStaleIndexIsRebuiltFromTheFiles) {
    // The names are worked out once and passed to each spoil function, because a plain function
    // pointer cannot hold a lambda that captures.
    const std::string crossName = ImportedPuzzleName(HashOf(Cross));
    const std::string dotName = ImportedPuzzleName(HashOf(Dot));
    struct Case {
        const char* name;
        void (*spoil)(const std::string& crossName, const std::string& dotName);
        int filesRead;  // the files the damaged index no longer covers
    } cases[] = {
        {"no index", [](const std::string&, const std::string&) { fs::remove("kept.index"); }, 3},
        {"not an index", [](const std::string&, const std::string&) { WriteText("kept.index", "\x89PNG\r\n"); }, 3},
        {"empty", [](const std::string&, const std::string&) { WriteText("kept.index", ""); }, 3},
        {"too big",
         [](const std::string&, const std::string&) {
             // Appending 17 << 20 = 17,825,792 newlines to a valid index makes it too big to take
             // whole, so all 3 files are read again.
             WriteText("kept.index", ReadText("kept.index") + std::string(17u << 20, '\n'));
         },
         3},
        {"last line cut short",
         [](const std::string&, const std::string&) {
             const std::string text = ReadText("kept.index");
             // Dropping the last 3 bytes damages only the final line, so the lines before it still
             // count and only the one puzzle it covered is read.
             WriteText("kept.index", text.substr(0, text.size() - 3));
         },
         1},
        {"lines of nonsense, a size of 0 and of 100, a verdict of 9, a path",
         [](const std::string& cross, const std::string&) {
             std::string text = ReadText("kept.index");
             const size_t at = text.find(cross);
             // Erases the cross's real line, from its name through the newline that ends it.
             text.erase(at, text.find('\n', at) + 1 - at);
             // Each appended line names the cross but is spoiled in the way the case name lists,
             // so none can stand for it and the cross's file is the one read again.
             text += "garbage\n" + cross + " 70 0 0 3 1 Cross\n" + cross + " 70 0 100 3 1 Cross\n" + cross +
                     " 70 0 3 3 9 Cross\n../" + cross + " 70 0 3 3 1 Cross\n";
             WriteText("kept.index", text);
         },
         1},
        {"a puzzle changed by hand",
         [](const std::string&, const std::string& dot) { WriteText(fs::path("kept") / dot, "\n" + Dot); }, 1},
        {"a puzzle removed, one added by hand",
         [](const std::string& cross, const std::string&) {
             fs::remove(fs::path("kept") / cross);
             // The added file holds the cross's text, so the entries match the fresh ones again
             // while only added.non is read.
             WriteText("kept/added.non", Cross);
         },
         1},
    };
    for (const Case& c : cases) {
        WorkingDirectory dir;
        // A fresh import gives the reference entries that the rebuilt library must match.
        const LibraryOpened fresh = ImportThree();
        c.spoil(crossName, dotName);
        const LibraryOpened opened = OpenLibrary("kept/");
        EXPECT_EQ(opened.filesRead, c.filesRead) << c.name;
        EXPECT_TRUE(opened.indexWritten) << c.name;
        EXPECT_TRUE(opened.write) << c.name;
        ASSERT_EQ(opened.entries.size(), fresh.entries.size()) << c.name;
        for (size_t i = 0; i < fresh.entries.size(); ++i) {
            EXPECT_EQ(opened.entries[i].title, fresh.entries[i].title) << c.name;
            EXPECT_EQ(opened.entries[i].clueHash, fresh.entries[i].clueHash) << c.name;
            EXPECT_EQ(opened.entries[i].verdict, fresh.entries[i].verdict) << c.name;
        }
        // Rewritten, the index covers every file again.
        const LibraryOpened again = OpenLibrary("kept/");
        EXPECT_EQ(again.filesRead, 0) << c.name;
        EXPECT_FALSE(again.indexWritten) << c.name;
    }
}

TEST(ImportedLibraryTest, FilesThatAreNoPuzzleAreLeftOutAndAnEmptyFolderWritesNothing) {
    WorkingDirectory dir;
    // An absent folder gives no entries and writes no index file.
    EXPECT_TRUE(OpenLibrary("kept/").entries.empty());
    EXPECT_FALSE(fs::exists("kept.index"));
    WriteText("kept/broken.non", "width 2\n");
    WriteText("kept/notes.txt", "not a puzzle\n");
    // A folder named with the puzzle extension must not be taken for a file.
    fs::create_directories("kept/folder.non");
    const LibraryOpened opened = OpenLibrary("kept/");
    EXPECT_TRUE(opened.entries.empty());
    // One file read and no entry: what was read yields no puzzle, and the other two are passed
    // over.
    EXPECT_EQ(opened.filesRead, 1);
}

TEST(ImportedLibraryTest, TitlesKeepToOneLineOfTheIndex) {
    // The title holds a tab, a newline and a carriage return, each of which could split the
    // entry's line in the index.
    LibraryEntry entry{"0123456789abcdef.non", 80, 0x0123456789abcdefu, 99, 1, VerdictNeedsGuessing,
                       "tab\there\nnew line\r"};
    LibraryEntry longTitle = entry;
    longTitle.file = "long.non";
    // 255 bytes of x, then a three-byte character that would straddle a cut made at byte 256.
    longTitle.title = std::string(255, 'x') + "\xe3\x83\x8f\xe3\x83\xbc";  // a character across the cut
    const std::string text = EncodeLibraryIndex({entry, longTitle});
    std::vector<LibraryEntry> back;
    ASSERT_TRUE(DecodeLibraryIndex(reinterpret_cast<const uint8_t*>(text.data()), text.size(), back));
    ASSERT_EQ(back.size(), 2u);
    // Each control character comes back as a space: "tab\there\nnew line\r" becomes "tab here new
    // line ".
    EXPECT_EQ(back[0].title, "tab here new line ");
    EXPECT_EQ(back[0].clueHash, entry.clueHash);
    EXPECT_EQ(back[0].width, 99);
    EXPECT_EQ(back[0].verdict, VerdictNeedsGuessing);
    // The title is cut to 255 bytes, and the character that would straddle the cut is dropped
    // whole rather than split.
    EXPECT_EQ(back[1].title, std::string(255, 'x'));
}

TEST(ImportedLibraryTest, PagesHoldTwentyPuzzles) {
    const struct {
        size_t count;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {1000, 50}};
    // Pages round up at twenty puzzles each, and an empty library is still one page: 21 gives 2,
    // 40 gives 2, 1000 gives 50.
    for (const auto& c : cases) EXPECT_EQ(LibraryPageCount(c.count), c.pages) << c.count;
}
