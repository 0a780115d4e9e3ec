// The editor's export as a .non file: where the documents folder is, the safe
// and free file name, the file read back as the same puzzle, and what the
// editor shows and plays for the outcome; with the tally of dropped files and
// the path cut to fit the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/drop_import.h"
#include "app/puzzle_commands.h"
#include "app/puzzle_export.h"
#include "render/path_text.h"
#include "scenes/editor/editor_scene.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

struct DocumentsCase {
    const char* what;
    const char* userDirs;  // nullptr: no user-dirs.dirs
    const char* home;
    const char* want;
};

TEST(PuzzleExport, DocumentsFolderFollowsUserDirsElseHome) {
    // In these cases a value counts only when it is quoted and absolute or starts with $HOME/; a
    // value naming the home itself counts as none, and with no home and no usable value the result
    // is empty.
    const DocumentsCase cases[] = {
        {"no user-dirs.dirs", nullptr, "/home/ann", "/home/ann/Documents/"},
        {"under the home", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/ann", "/home/ann/Docs/"},
        {"absolute, among other lines",
         "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"/data/papers/\"\n",
         "/home/ann", "/data/papers/"},
        {"localised name", "XDG_DOCUMENTS_DIR=\"$HOME/ドキュメント\"\n", "/home/ann", "/home/ann/ドキュメント/"},
        {"commented out", "#XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/ann", "/home/ann/Documents/"},
        {"the home itself means none", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/ann", "/home/ann/Documents/"},
        {"relative value ignored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", "/home/ann", "/home/ann/Documents/"},
        {"unquoted value ignored", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", "/home/ann", "/home/ann/Documents/"},
        {"$HOMEWORK is not the home", "XDG_DOCUMENTS_DIR=\"$HOMEWORK\"\n", "/home/ann", "/home/ann/Documents/"},
        {"no home, absolute value", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", "", "/srv/docs/"},
        {"no home at all", nullptr, "", ""},
    };
    for (const DocumentsCase& c : cases) {
        SCOPED_TRACE(c.what);
        // nullptr stands for no file at all, which is not the same as a file with no lines.
        const std::optional<std::string> userDirs = c.userDirs ? std::optional<std::string>(c.userDirs) : std::nullopt;
        EXPECT_EQ(DocumentsFolderOf(userDirs, c.home), c.want);
    }
}

struct StemCase {
    const char* title;
    int slot;
    const char* want;
};

TEST(PuzzleExport, FileStemIsSafeAndNeverEmpty) {
    // Spaces, slashes and control characters become dashes, leading dots and climbing parts are
    // dropped, a run of bad bytes becomes one dash and a cut character at the end is dropped; a
    // stem left empty becomes puzzle- and the slot plus one.
    const StemCase cases[] = {
        {"Heart", 0, "Heart"},
        {"a b/c", 0, "a-b-c"},
        {"../../etc/passwd", 0, "etc-passwd"},
        {".hidden", 0, "hidden"},
        {"ねこ と いぬ", 0, "ねこ-と-いぬ"},
        {"tab\there\nnew", 0, "tab-here-new"},
        {"  ", 4, "puzzle-5"},
        {"", 19, "puzzle-20"},
        {"...", 0, "puzzle-1"},
        {"bad\xFF\xFEutf", 0, "bad-utf"},
        {"cut \xE3\x81", 0, "cut"},
    };
    for (const StemCase& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(ExportFileStem(c.title, c.slot), c.want);
    }
    // A long title stops at 64 bytes, between whole characters.
    std::string longTitle;
    // 30 three-byte characters make 90 bytes; 21 of them make 63, since a 22nd would reach 66,
    // past the 64-byte limit.
    for (int i = 0; i < 30; ++i) longTitle += "ね";  // 3 bytes each
    const std::string stem = ExportFileStem(longTitle, 0);
    EXPECT_EQ(stem.size(), 63u);
    // The stem starts with a whole first character.
    EXPECT_EQ(stem.substr(0, 3), "ね");
}

TEST(PuzzleExport, FreePathCountsUpPastTakenNames) {
    const std::set<std::string> taken = {"d/heart.non", "d/heart-2.non", "d/heart-3.non"};
    const auto isTaken = [&taken](const std::string& p) { return taken.count(p) != 0; };
    // A folder given without a trailing slash still gets one before the name.
    EXPECT_EQ(FreeExportPath("d", "cat", isTaken), "d/cat.non");
    // The bare name and the suffixes -2 and -3 are taken, so -4 is the first free one.
    EXPECT_EQ(FreeExportPath("d/", "heart", isTaken), "d/heart-4.non");
    // When every name is taken the search gives up and returns an empty path.
    EXPECT_EQ(FreeExportPath("d/", "x", [](const std::string&) { return true; }), "");
}

EditorState DrawnEditor() {
    EditorState editor;
    ResetEditor(editor);
    // Both the size class and the board's own width and height are set; the export sees the board
    // as 10 by 10.
    editor.sizeClass = 1;  // 10 by 10
    editor.board.width = editor.board.height = 10;
    for (int x = 0; x < 10; ++x) editor.board.marks[x][x] = MarkFilled;
    editor.board.marks[9][0] = MarkFilled;
    editor.board.marks[3][5] = MarkCrossed;  // a cross is no part of the picture
    editor.titleGlyphs[0] = 14;
    editor.titleGlyphs[1] = 15;
    // Slot 6 shows as 7 in a file name made from the slot.
    editor.editSlot = 6;
    return editor;
}

TEST(PuzzleExport, WrittenFileReadsBackAsThePuzzleAndNeverOverwrites) {
    WorkingDirectory work;
    const EditorState editor = DrawnEditor();
    // Neither folder exists yet; the export must make both.
    const std::string folder = (work.Path() / "docs" / "deep").string();  // made when missing
    const WriteOutcome first = ExportEditorPuzzle(editor, folder);
    ASSERT_TRUE(first) << WriteOutcomeText(first);
    // The same folder with a trailing slash gives a second, free name, not an overwrite.
    const WriteOutcome second = ExportEditorPuzzle(editor, folder + "/");
    ASSERT_TRUE(second);
    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(fs::path(second.path).stem().string(), fs::path(first.path).stem().string() + "-2");

    const std::vector<NonEntry> entries = ReadNonFile(first.path);
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].Read());
    const NonPuzzle& read = entries[0].puzzle;
    EXPECT_TRUE(read.hasGoal);
    // The read title must match the editor's glyphs turned back into text.
    EXPECT_EQ(read.title, TitleText(editor.titleGlyphs, TitleLength));
    EXPECT_FALSE(read.title.empty());
    ASSERT_EQ(read.puzzle.width, 10);
    ASSERT_EQ(read.puzzle.height, 10);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            // Only filled marks count as picture, so the cross at 3,5 reads back as an empty cell.
            EXPECT_EQ(Filled(read.puzzle, x, y), editor.board.marks[x][y] == MarkFilled) << x << "," << y;
        }
    }
}

TEST(PuzzleExport, RefusalNamesTheFileAndWhy) {
    WorkingDirectory work;
    // A plain file stands where the export folder would have to be made.
    std::ofstream(work.Path() / "blocker") << "a file where the folder should be";
    EditorState editor = DrawnEditor();
    for (int32_t& glyph : editor.titleGlyphs) glyph = BlankGlyph;  // named by its slot
    const WriteOutcome blocked = ExportEditorPuzzle(editor, (work.Path() / "blocker").string());
    EXPECT_FALSE(blocked);
    // Even when refused, the outcome names the file it meant to write: the slot name puzzle-7,
    // since the title is blank.
    EXPECT_EQ(blocked.path, (work.Path() / "blocker" / "puzzle-7.non").string());
    const WriteOutcome homeless = ExportEditorPuzzle(editor, "");
    // An empty folder gives the failure for having no folder rather than a path.
    EXPECT_EQ(homeless.failure, WriteNoFolder);
}

TEST(PuzzleExport, EditorShowsTheOutcomeAndStaysPut) {
    EditorState editor = DrawnEditor();
    editor.editorRow = EditorRowSlot;
    editor.editorColumn = 2;
    editor.saveFailure = WriteNoSpace;  // an older line gives way
    Requests requests;
    FinishExport(editor, requests, WriteDone, "/home/ann/Documents/a.non");
    EXPECT_TRUE(editor.exportShown);
    EXPECT_EQ(editor.exportPath, "/home/ann/Documents/a.non");
    // A finished export clears an earlier save failure, so the foot line shows only the export.
    EXPECT_EQ(editor.saveFailure, WriteDone);
    EXPECT_EQ(editor.editorRow, EditorRowSlot);
    ASSERT_EQ(requests.count, 1);
    // Each outcome queues exactly one sound: a decision on success, a refusal on failure.
    EXPECT_EQ(requests.list[0].value, SoundDecision);

    Requests refused;
    FinishExport(editor, refused, WriteReadOnly, "/mnt/ro/a.non");
    EXPECT_EQ(editor.exportFailure, WriteReadOnly);
    ASSERT_EQ(refused.count, 1);
    EXPECT_EQ(refused.list[0].value, SoundRefusal);
    // A save's outcome takes the foot line over.
    Requests saved;
    FinishSave(editor, saved, WriteNoSpace, "edit/7.logic");
    EXPECT_FALSE(editor.exportShown);
}

// Imported, AlreadyThere, Refused and NotSaved: the last two both add to refused, giving 2.
TEST(DropImport, TallyCountsNotSavedAsRefused) {
    std::vector<ImportLine> lines(6);
    lines[0].result = ImportResult::Imported;
    lines[1].result = ImportResult::Imported;
    lines[2].result = ImportResult::AlreadyThere;
    lines[3].result = ImportResult::Refused;
    lines[4].result = ImportResult::NotSaved;
    lines[5].result = ImportResult::Imported;
    const DropTally tally = TallyOf(lines);
    EXPECT_EQ(tally.imported, 3);
    EXPECT_EQ(tally.already, 1);
    EXPECT_EQ(tally.refused, 2);
}

TEST(DropImport, DropsImportOffTheFrameAndTallyOnce) {
    WorkingDirectory work;
    const char* heart = "width 5\nheight 4\nrows\n1,1\n5\n3\n1\ncolumns\n1\n3\n3\n3\n1\n";
    fs::create_directory(work.Path() / "in");
    std::ofstream(work.Path() / "in" / "heart.non") << heart;
    std::ofstream(work.Path() / "in" / "broken.non") << "width 5\n";
    const std::string kept = (work.Path() / "kept").string() + "/";
    DropImporter importer;
    DropTally tally;
    EXPECT_FALSE(TakeDropTally(importer, tally));  // nothing dropped yet
    // The first drop is the whole folder, so both files in it are taken.
    HandDrop(importer, {(work.Path() / "in").string()}, kept);
    // The second drop names the heart file again, which the tally counts as already there.
    HandDrop(importer, {(work.Path() / "in" / "heart.non").string()}, kept);
    // After FinishDrops the importer is no longer busy and the tally is ready to take.
    FinishDrops(importer);
    EXPECT_FALSE(DropImportBusy(importer));
    ASSERT_TRUE(TakeDropTally(importer, tally));
    // Both drops in one tally: the heart kept, then found there; the broken file refused.
    EXPECT_EQ(tally.imported, 1);
    EXPECT_EQ(tally.already, 1);
    EXPECT_EQ(tally.refused, 1);
    // The tally is handed out once; a second take finds nothing.
    EXPECT_FALSE(TakeDropTally(importer, tally));
    // Only one file is kept, from the heart: the broken file and the repeat add nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), 1);
}

// Widths as a cell font gives them: 8 pixels an ASCII character, 16 any other.
int CellWidth(const std::string& text) {
    int width = 0;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) width += 8;
        else if ((byte & 0xC0) != 0x80) width += 16;
    }
    return width;
}

struct ShortCase {
    const char* path;
    int maxWidth;
    const char* want;
};

TEST(PathText, LongPathsKeepTheirEnd) {
    // The ellipsis itself is 16 pixels wide here.
    const ShortCase cases[] = {
        {"/home/ann/Documents/heart.non", 400, "/home/ann/Documents/heart.non"},
        {"/home/ann/Documents/heart.non", 232, "/home/ann/Documents/heart.non"},
        {"/home/ann/Documents/heart.non", 112, "\xE2\x80\xA6" "ts/heart.non"},
        {"/home/ann/Documents/heart.non", 119, "\xE2\x80\xA6" "ts/heart.non"},
        // Never cut inside a Japanese character.
        {"/home/ann/ドキュメント/ねこ.non", 104, "\xE2\x80\xA6" "ト/ねこ.non"},
        {"/home/ann/ドキュメント/ねこ.non", 96, "\xE2\x80\xA6" "/ねこ.non"},
        {"/home/ann/ドキュメント/ねこ.non", 80, "\xE2\x80\xA6" "ねこ.non"},
        {"abc", 4, "\xE2\x80\xA6"},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.path);
        // The width measure is passed in, so the cut follows whatever font widths the caller
        // gives.
        const std::string shown = ShortenedPath(c.path, c.maxWidth, CellWidth);
        EXPECT_EQ(shown, c.want);
    }
}

}  // namespace
