// Shared .non puzzle files: what the reader takes from a good file in any key
// order, bundles, a table of bad files each with its named refusal and line,
// the answer search for files without a goal, the writer read back, and the
// command line's import and export.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/puzzle_commands.h"
#include "puzzle/clue_answer.h"
#include "puzzle/file_batch_write.h"
#include "puzzle/clue_hash.h"
#include "puzzle/non_file.h"
#include "puzzle/puzzle_import.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Hands the string's bytes to ParseNonText as a pointer and a length, so a NUL byte inside the
// text, as in the "a NUL byte" case below, reaches the reader instead of ending the string.
std::vector<NonEntry> Parse(const std::string& text) {
    return ParseNonText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Joins the first count runs of a clue with commas, so runs {1,1} with count 2 give "1,1"; a clue
// with no runs prints "0", the same way an empty line is written in the files.
std::string Runs(const LineClue& clue) {
    std::string text;
    for (int k = 0; k < clue.count; ++k) text += (k > 0 ? "," : "") + std::to_string(clue.runs[k]);
    return text.empty() ? "0" : text;
}

// One text row per board row, '#' for a filled cell and '.' for any other, each row ending in a
// newline; a 3 by 2 board filled 101 over 111 gives "#.#\n###\n".
std::string Picture(const Puzzle& puzzle) {
    std::string text;
    for (int y = 0; y < puzzle.height; ++y) {
        for (int x = 0; x < puzzle.width; ++x) text += Filled(puzzle, x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

// A heart, 5 by 4, with its strings, keys out of the usual order, blank lines,
// an unknown key, CRLF line ends and escapes in the strings.
const std::string Heart =
    "rows\r\n1,1\r\n\r\n5\r\n3\r\n1\r\n"
    "columns\r\n1\r\n3\r\n3\r\n3\r\n1\r\n"
    "color a 000000\r\n"
    "height 4\r\nwidth 5\r\n"
    "title \"Hearts &amp; &#x2665; &lt;3 &quot;x&quot;\"\r\n"
    "by \"A. Maker\"\r\nlicense CC-BY-4.0\r\ncatalogue \"#12\"\r\ncopyright \"&#169; 2020\"\r\n"
    "articleurl http://example.invalid/\r\n";

}  // namespace

// The heart has no goal key, so hasGoal stays false. The color, articleurl and license keys and
// the CRLF ends cause no refusal, and the entities &amp;, &#x2665;, &lt;, &quot; and &#169; come
// back as the characters they name.
TEST(NonFileTest, ReadsKeysInAnyOrderWithTheirStringsDecoded) {
    const std::vector<NonEntry> entries = Parse(Heart);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].Read()) << NonRefusalText(entries[0].refusal);
    const NonPuzzle& non = entries[0].puzzle;
    EXPECT_EQ(non.puzzle.width, 5);
    EXPECT_EQ(non.puzzle.height, 4);
    const char* rows[] = {"1,1", "5", "3", "1"};
    for (int y = 0; y < 4; ++y) EXPECT_EQ(Runs(non.puzzle.rowClues[y]), rows[y]);
    const char* columns[] = {"1", "3", "3", "3", "1"};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Runs(non.puzzle.columnClues[x]), columns[x]);
    EXPECT_FALSE(non.hasGoal);
    EXPECT_EQ(non.title, "Hearts & \u2665 <3 \"x\"");
    EXPECT_EQ(non.by, "A. Maker");
    EXPECT_EQ(non.license, "CC-BY-4.0");
    EXPECT_EQ(non.catalogue, "#12");
    EXPECT_EQ(non.copyright, "\u00a9 2020");
}

// Four spellings of one goal must give the same board: digits on the goal line, the same digits
// quoted, one row per line below a bare goal key, and the letter of the only colour with '.' for a
// blank cell.
TEST(NonFileTest, GoalsOnTheirLineOrBelowItAndOneColourLettersAreTheAnswer) {
    const std::string clues = "width 3\nheight 2\nrows\n1,1\n3\ncolumns\n2\n1\n2\n";
    const std::string goals[] = {
        "goal 101111\n",
        "goal \"101111\"\n",
        "goal\n101\n111\n",
        "goal \"a.aaaa\"\n",  // the letter of its one colour
    };
    for (const std::string& goal : goals) {
        const std::vector<NonEntry> entries = Parse(clues + goal);
        ASSERT_EQ(entries.size(), 1u) << goal;
        EXPECT_TRUE(entries[0].Read()) << goal << NonRefusalText(entries[0].refusal);
        // EXPECT does not leave the loop, and a refused entry has no puzzle worth checking, so the
        // loop skips to the next spelling.
        if (!entries[0].Read()) continue;
        EXPECT_TRUE(entries[0].puzzle.hasGoal) << goal;
        EXPECT_EQ(Picture(entries[0].puzzle.puzzle), "#.#\n###\n") << goal;
    }
}

TEST(NonFileTest, BundlesSplitAtSeparatorLinesAndEachPuzzleStandsAlone) {
    const std::string text = "width 1\nheight 1\nrows\n1\ncolumns\n1\n"
                             "====\n"
                             "width 2\nheight 1\nrows\n3\ncolumns\n1\n1\n"  // line 11: too long
                             "=====\n\n"
                             "title \"third\"\nwidth 2\nheight 1\nrows\n0\ncolumns\n0\n0\n"
                             "====\n";
    const std::vector<NonEntry> entries = Parse(text);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].Read());
    // A refused puzzle in a bundle does not stop the puzzles after it from being read.
    EXPECT_EQ(entries[1].refusal.fault, NonFault::ClueTooLong);
    EXPECT_EQ(entries[1].refusal.line, 11);
    ASSERT_TRUE(entries[2].Read());
    EXPECT_EQ(entries[2].puzzle.title, "third");
    EXPECT_EQ(entries[2].puzzle.line, 17);
}

TEST(NonFileTest, EveryBadFileHasItsNamedRefusalAndLine) {
    const std::string size = "width 3\nheight 2\n";  // lines 1 and 2
    const std::string rows = "rows\n1,1\n3\n";        // lines 3 to 5 after size
    const std::string columns = "columns\n2\n1\n2\n";
    // One bad file per case: a name for the failure message, the whole text, the refusal expected,
    // and its 1-based line.
    struct Case {
        const char* name;
        std::string text;
        NonFault fault;
        int line;
    };
    const Case cases[] = {
        {"empty", "", NonFault::NoSize, 1},
        {"no width", "height 2\n" + rows + columns, NonFault::NoSize, 1},
        {"a width that is no number", "width three\nheight 2\n" + rows + columns, NonFault::NoSize, 1},
        {"a width over 99", "width 100\nheight 2\n" + rows + columns, NonFault::SizeOutOfRange, 1},
        {"a height of 0", "width 3\nheight 0\n" + rows + columns, NonFault::SizeOutOfRange, 2},
        {"a clue of words", size + "rows\n1,one\n3\n" + columns, NonFault::BadClue, 4},
        {"too few rows", size + "rows\n1,1\n" + columns, NonFault::TooFewClueLines, 3},
        {"no columns at all", size + rows, NonFault::TooFewClueLines, 1},
        {"too many columns", size + rows + "columns\n2\n1\n2\n1\n", NonFault::TooManyClueLines, 10},
        {"a clue wider than its row", size + "rows\n2,1\n3\n" + columns, NonFault::ClueTooLong, 4},
        {"a run longer than the board", size + "rows\n1,1\n999999999999\n" + columns, NonFault::ClueTooLong, 5},
        {"rows and columns fill different counts", size + rows + "columns\n2\n1\n1\n", NonFault::CellCountsDiffer, 6},
        {"two colours", size + "rows\n1a,1b\n3a\ncolumns\n2a\n1b\n2a\n", NonFault::Colours, 4},
        {"a goal of the wrong length", size + rows + columns + "goal 10111\n", NonFault::BadGoal, 10},
        {"a goal with other signs", size + rows + columns + "goal 1011?1\n", NonFault::BadGoal, 10},
        {"a goal that is another picture", size + rows + columns + "goal 111101\n", NonFault::GoalMismatch, 10},
        {"a NUL byte", size + std::string(1, '\0') + rows + columns, NonFault::NotText, 3},
        {"bytes that are not UTF-8", size + rows + "\xff\xfe\n" + columns, NonFault::NotText, 6},
        {"a cut UTF-8 character", size + rows + columns + "title \"\xe3\x81", NonFault::NotText, 10},
    };
    // Every text, the empty one included, must give exactly one entry, so a refusal is always an
    // entry and never an empty result.
    for (const Case& c : cases) {
        const std::vector<NonEntry> entries = Parse(c.text);
        ASSERT_EQ(entries.size(), 1u) << c.name;
        EXPECT_EQ(entries[0].refusal.fault, c.fault) << c.name << ": " << NonRefusalText(entries[0].refusal);
        EXPECT_EQ(entries[0].refusal.line, c.line) << c.name << ": " << NonRefusalText(entries[0].refusal);
    }
}

TEST(NonFileTest, FilesThatCannotBeReadAreRefusedWhole) {
    WorkingDirectory dir;
    // The puzzle's own lines come before MaxNonFileBytes newlines, so the file is over the limit
    // by their length, though the text is valid.
    WriteText("big.non", "width 1\nheight 1\nrows\n1\ncolumns\n1\n" + std::string(MaxNonFileBytes, '\n'));
    fs::create_directory("folder.non");
    const struct {
        const char* path;
        NonFault fault;
    } cases[] = {{"big.non", NonFault::TooBig}, {"folder.non", NonFault::Unreadable}, {"missing.non", NonFault::Unreadable}};
    for (const auto& c : cases) {
        const std::vector<NonEntry> entries = ReadNonFile(c.path);
        ASSERT_EQ(entries.size(), 1u) << c.path;
        EXPECT_EQ(entries[0].refusal.fault, c.fault) << c.path;
        EXPECT_EQ(entries[0].refusal.line, 0) << c.path;
    }
}

// The written text is parsed back and compared field by field and by ClueHash. The title holds
// quotes, an ampersand, angle brackets and a CJK character, all of which the writer must escape or
// keep.
TEST(NonFileTest, WhatIsWrittenIsReadBackAsTheSamePuzzle) {
    NonPuzzle non;
    non.puzzle = EmptyPuzzle(35, 30, CategoryUser);
    for (int y = 0; y < 30; ++y) {
        // The pattern fills a cell when (x*7 + y*3) % 5 < 2, or when the cell is on the diagonal.
        // At (0,0) 0 < 2 fills it, and at (1,0) 7 % 5 = 2 leaves it empty.
        for (int x = 0; x < 35; ++x) SetFilled(non.puzzle, x, y, (x * 7 + y * 3) % 5 < 2 || x == y);
    }
    // The clues are computed only after every cell is set, so they describe the finished picture.
    ComputeClues(non.puzzle);
    non.hasGoal = true;
    non.title = "\"Quoted\" & <angled> \u5c71";
    non.by = "Maker";
    non.copyright = "none";
    non.license = "CC0";
    non.catalogue = "c-7";
    const std::string text = EncodeNon(non);
    const std::vector<NonEntry> entries = Parse(text);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].Read()) << NonRefusalText(entries[0].refusal) << "\n" << text;
    const NonPuzzle& back = entries[0].puzzle;
    EXPECT_TRUE(back.hasGoal);
    EXPECT_EQ(Picture(back.puzzle), Picture(non.puzzle));
    EXPECT_EQ(ClueHash(back.puzzle), ClueHash(non.puzzle));
    EXPECT_EQ(back.title, non.title);
    EXPECT_EQ(back.by, non.by);
    EXPECT_EQ(back.copyright, non.copyright);
    EXPECT_EQ(back.license, non.license);
    EXPECT_EQ(back.catalogue, non.catalogue);
}

// Each case is parsed and then searched. Where an answer is expected, the cells left in puzzle are
// checked by recomputing clues from them on a copy and comparing the hash with the file's clues.
TEST(ClueAnswerTest, FindsAnAnswerWhereLineLogicStallsAndNoneWhereThereIsNone) {
    struct Case {
        const char* name;
        std::string text;
        AnswerSearch want;
    };
    const Case cases[] = {
        // Line logic fixes nothing in either: the search must guess.
        {"one cell a row and column", "width 6\nheight 6\nrows\n1\n1\n1\n1\n1\n1\ncolumns\n1\n1\n1\n1\n1\n1\n",
         AnswerSearch::Found},
        {"two diagonals", "width 4\nheight 4\nrows\n1,1\n2\n2\n1,1\ncolumns\n1,1\n2\n2\n1,1\n", AnswerSearch::Found},
        // Counts agree, but no picture has these lines.
        {"full row over an empty column", "width 2\nheight 2\nrows\n2\n0\ncolumns\n2\n0\n", AnswerSearch::None},
        {"a checkerboard the search must guess",
         "width 4\nheight 4\nrows\n1,1\n1,1\n1,1\n1,1\ncolumns\n1,1\n1,1\n1,1\n1,1\n", AnswerSearch::Found},
    };
    for (const Case& c : cases) {
        std::vector<NonEntry> entries = Parse(c.text);
        ASSERT_TRUE(entries.at(0).Read()) << c.name << NonRefusalText(entries[0].refusal);
        Puzzle puzzle = entries[0].puzzle.puzzle;
        EXPECT_EQ(FindClueAnswer(puzzle), c.want) << c.name;
        if (c.want != AnswerSearch::Found) continue;
        Puzzle answer = puzzle;
        ComputeClues(answer);
        EXPECT_EQ(ClueHash(answer), ClueHash(entries[0].puzzle.puzzle)) << c.name << "\n" << Picture(puzzle);
    }
    // A bound too small to finish is said so, not taken for no answer.
    Puzzle open = Parse(cases[0].text)[0].puzzle.puzzle;
    // With a bound of 3 the 6 by 6 case cannot finish, and the search must answer BoundHit, not
    // None.
    EXPECT_EQ(FindClueAnswer(open, 3), AnswerSearch::BoundHit);
}

TEST(PuzzleImportTest, KeepsEachPuzzleOnceByItsCluesAndSaysWhatBecameOfEveryOne) {
    WorkingDirectory dir;
    WriteText("in/heart.non", Heart);
    WriteText("in/sub/pack.nonpack", "width 1\nheight 1\nrows\n1\ncolumns\n1\n====\nwidth 1\nheight 1\nrows\n1\n");
    WriteText("in/sub/notes.txt", "not a puzzle\n");
    WriteText("renamed.non", Heart);  // the same clues under another name
    WriteText("none.non", "width 2\nheight 2\nrows\n2\n0\ncolumns\n2\n0\n");
    fs::create_directory("empty");
    DataFolders folders;
    folders.imported = "kept/";
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // The exit code is 1 because at least one input was refused.
    EXPECT_EQ(RunImportCommand({"in", "renamed.non", "none.non", "empty"}, folders, out), 1);
    std::rewind(out);
    std::string printed;
    // The report went to a temporary file, so it is read back byte by byte from the start.
    for (int c; (c = std::fgetc(out)) != EOF;) printed += static_cast<char>(c);
    std::fclose(out);
    EXPECT_EQ(printed,
              "refused: empty: cannot be read (a folder with no .non or .nonpack file)\n"
              "imported: in/heart.non: \"Hearts & \u2665 <3 \"x\"\", 5 by 4, line-solvable\n"
              "imported: in/sub/pack.nonpack, puzzle 1: untitled, 1 by 1, line-solvable\n"
              "refused: in/sub/pack.nonpack, puzzle 2: line 8: too few clue lines (0 column clues for 1 columns)\n"
              "already there: renamed.non: \"Hearts & \u2665 <3 \"x\"\", 5 by 4\n"
              "refused: none.non: line 1: the clues have no answer\n");
    // Each kept file holds its answer as the goal and its strings.
    const std::vector<NonEntry> heart = Parse(Heart);
    // The kept file's name comes from the clue hash, so the same clues under any file name map to
    // one kept file.
    const fs::path kept = fs::path("kept") / ImportedPuzzleName(ClueHash(heart[0].puzzle.puzzle));
    const std::vector<NonEntry> back = ReadNonFile(kept.string());
    ASSERT_TRUE(back.at(0).Read());
    EXPECT_TRUE(back[0].puzzle.hasGoal);
    EXPECT_EQ(Picture(back[0].puzzle.puzzle), ".#.#.\n#####\n.###.\n..#..\n");
    EXPECT_EQ(back[0].puzzle.by, "A. Maker");
    // Exactly two puzzles were kept: the heart and the 1 by 1 puzzle from the pack.
    EXPECT_EQ(std::distance(fs::directory_iterator("kept"), fs::directory_iterator{}), 2);
    // Nothing new is refused the second time: every puzzle is there.
    std::FILE* again = std::tmpfile();
    // Importing the heart again exits with 0, so "already there" does not count as a refusal.
    EXPECT_EQ(RunImportCommand({"in/heart.non"}, folders, again), 0);
    std::fclose(again);
}

TEST(PuzzleExportTest, ASlotExportedAndImportedAgainIsTheSamePuzzleWithItsTitle) {
    WorkingDirectory dir;
    // Slot 4: a 10 by 10 puzzle titled "ハート 1" with blanks after it.
    std::vector<uint8_t> bytes(UserPuzzleBytes, 0);
    bytes[0] = 1;
    const uint8_t title[TitleLength] = {121, 47, 115, BlankGlyph, 179, BlankGlyph, BlankGlyph, BlankGlyph, BlankGlyph,
                                        BlankGlyph};
    for (int i = 0; i < TitleLength; ++i) bytes[1 + static_cast<size_t>(i)] = title[i];
    // From byte 12 on, each byte gets i*37 cut to 8 bits, so byte 12 gets 444 - 256 = 188 and no
    // two neighbouring bytes are equal.
    for (size_t i = 12; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37);
    const std::string text(bytes.begin(), bytes.end());
    WriteText("edit/4.logic", text);
    DataFolders folders;
    folders.puzzles = "edit/";
    folders.imported = "kept/";
    // One temporary file takes both of the command's output streams, since only the exit codes are
    // checked.
    std::FILE* sink = std::tmpfile();
    // Expected exit codes: 1 while out/ is missing, 0 once it exists, 2 for slot 21, and 1 again
    // for the empty slot 5.
    ASSERT_EQ(RunExportCommand("4", "out/heart.non", folders, sink, sink), 1);  // no such folder: not written
    fs::create_directory("out");
    ASSERT_EQ(RunExportCommand("4", "out/heart.non", folders, sink, sink), 0);
    EXPECT_EQ(RunExportCommand("21", "out/x.non", folders, sink, sink), 2);
    EXPECT_EQ(RunExportCommand("5", "out/x.non", folders, sink, sink), 1);  // an empty slot
    std::fclose(sink);

    UserPuzzle stored;
    ASSERT_TRUE(ReadUserPuzzleFile("edit/4.logic", stored));
    // The slot as the game reads it is the reference, and the exported file must match it by
    // picture and by clue hash.
    const Puzzle original = PuzzleFromFile(stored);
    const std::vector<NonEntry> back = ReadNonFile("out/heart.non");
    ASSERT_TRUE(back.at(0).Read()) << NonRefusalText(back[0].refusal) << ReadText("out/heart.non");
    EXPECT_EQ(back[0].puzzle.title, "\u30cf\u30fc\u30c8 1");
    EXPECT_EQ(Picture(back[0].puzzle.puzzle), Picture(original));
    EXPECT_EQ(ClueHash(back[0].puzzle.puzzle), ClueHash(original));
    // Imported, it keeps the title.
    const std::vector<ImportLine> lines = ImportPuzzleFiles({"out/heart.non"}, folders.imported);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].result, ImportResult::Imported) << ImportLineText(lines[0]);
    EXPECT_EQ(ReadNonFile(lines[0].keptPath).at(0).puzzle.title, "\u30cf\u30fc\u30c8 1");
}

// Three files are written into made/here. The one in a missing subfolder fails with WriteNoFolder
// and its full path, while the other two, one of 70000 bytes, are written whole. Each outcome
// tests as true only when its file was written.
TEST(BatchWriteTest, WritesEveryFileWholeAndLeavesNothingOfOneThatFailed) {
    WorkingDirectory dir;
    const std::vector<NewFile> files = {{"a.non", "first"}, {"missing/b.non", "second"}, {"c.non", std::string(70000, 'c')}};
    const std::vector<WriteOutcome> outcomes = WriteNewFiles("made/here", files);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0]);
    EXPECT_FALSE(outcomes[1]);
    EXPECT_EQ(outcomes[1].failure, WriteNoFolder);
    EXPECT_EQ(outcomes[1].path, "made/here/missing/b.non");
    EXPECT_TRUE(outcomes[2]);
    EXPECT_EQ(ReadText("made/here/a.non"), "first");
    EXPECT_EQ(ReadText("made/here/c.non"), files[2].bytes);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("made/here")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.non", "c.non"}));  // no temporary file is left
}
