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
#include "scenes/play/play_scene.h"
#include "scenes/play/sequences.h"
#include "game/scene_machine.h"
#include "puzzle/catalogue.h"
#include "puzzle/display_mode_file.h"
#include "puzzle/progress_file.h"
#include "puzzle/user_puzzle_file.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Relative path, so every read and write here lands in whatever working directory is current when
// the test runs.
const char* const File = "game/progress.dat";

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, because
// the iterator over a stream that failed to open is already at its end.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream opens, truncates, writes and closes in this one statement; a failed open or
// write is not reported.
void WriteContents(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A good file with the given entries cleared (category * 20 + puzzle).
std::string GoodFile(std::initializer_list<int> cleared) {
    // Version 1 layout: four magic bytes, the version byte, then 40 one-byte entries, 45 bytes in
    // all; category c, puzzle p sits at offset 5 + c * 20 + p, so {3, 39} sets bytes 8 and 44.
    std::string bytes = std::string("TSPR") + '\x01' + std::string(40, '\0');
    // Indexes outside 0..39 would write past the 45 bytes, so callers keep to that range.
    for (int i : cleared) bytes[5 + i] = 1;
    return bytes;
}

// A version 2 file: the cleared entries, then the records as given.
std::string RecordsFile(std::initializer_list<int> cleared, const std::vector<PuzzleRecord>& records) {
    std::string bytes = GoodFile(cleared);
    // Only the version byte changes; the 40 entries keep the same offsets as in version 1.
    bytes[4] = 2;
    // Appends the low count bytes of value, lowest byte first; 61'500 with count 4 gives 0x3C,
    // 0xF0, 0x00, 0x00.
    auto put = [&bytes](uint64_t value, int count) {
        for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    // The record count takes offsets 45..48; each record then takes 17 bytes (8 + 4 + 4 + 1), so
    // the first record starts at 49 and its flag byte is at 49 + 16.
    put(records.size(), 4);
    for (const PuzzleRecord& r : records) {
        put(r.clueHash, 8);
        put(r.bestMs, 4);
        put(r.fewestMistakes, 4);
        // Bit 0 is set for a clear without hints and bit 1 for a clear with hints; both can be set
        // together.
        put((r.clearedWithoutHints ? 1 : 0) | (r.clearedWithHints ? 2 : 0), 1);
    }
    return bytes;
}

// Compares record by record in order, so the same records in another order count as different.
bool SameRecords(const std::vector<PuzzleRecord>& a, const std::vector<PuzzleRecord>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].clueHash != b[i].clueHash || a[i].bestMs != b[i].bestMs || a[i].fewestMistakes != b[i].fewestMistakes ||
            a[i].clearedWithoutHints != b[i].clearedWithoutHints || a[i].clearedWithHints != b[i].clearedWithHints) {
            return false;
        }
    }
    return true;
}

// Counts every entry equal to 1 in every row of puzzleState, the user category's row included.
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
        // Category and index choose which entry the cleared sequence marks.
        s.machine.category = static_cast<Category>(category);
        s.machine.puzzleIndex = puzzle;
        s.machine.scene = SceneCleared;
        // Starting the timer at 3.99 lets one 0.016 s update end the sequence; the ASSERT below
        // fails if it does not.
        s.play.clearTimer = 3.99;
        s.clock.dt = 0.016;
        RunSceneUpdate(s);
        // The write to disk happens only when the requests the update queued are carried out, not
        // during the update itself.
        RunPlatformRequests(s, platform);
        // An ASSERT inside a helper returns from the helper only; the test itself goes on after a
        // failure.
        ASSERT_EQ(s.progress.puzzleState[category][puzzle], 1);
    }
};

TEST_F(ProgressFileTest, ClearsOfTheBuiltInCategoriesSurviveARestart) {
    ASSERT_TRUE(StartUp(*state, platform));
    EXPECT_EQ(ClearedCount(*state), 0);
    EXPECT_FALSE(fs::exists(File)) << "nothing is written before a clear";
    // The first clear writes the file: entry 3 of category 0.
    ClearPuzzle(*state, 0, 3);
    ClearPuzzle(*state, 1, 19);
    // Both clears are in one file, at entries 3 and 39.
    EXPECT_EQ(Contents(File), GoodFile({3, 20 + 19}));
    // The user category is not kept: its row comes from the files.
    ClearPuzzle(*state, 2, 5);
    // The bytes are unchanged after the category 2 clear, even though its entry in the state is
    // now 1.
    EXPECT_EQ(Contents(File), GoodFile({3, 20 + 19}));
    Cleanup(platform);

    // New devices, state and platform stand for a second run of the game, reading only what the
    // first run left on disk.
    ResetScriptedDevices();
    GameState next;
    Platform nextPlatform;
    ASSERT_TRUE(StartUp(next, nextPlatform));
    EXPECT_EQ(next.progress.puzzleState[0][3], 1);
    EXPECT_EQ(next.progress.puzzleState[1][19], 1);
    // The working directory holds no user files, so the user row starts at 0 even though the first
    // run had cleared that puzzle.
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
    // Four cleared entries, so a loader that took any part of a bad file would leave ClearedCount
    // above 0.
    std::string good = GoodFile({0, 1, 2, 39});
    std::string wrongVersion = good;
    // The version byte reads 2, but the file ends after the 40 entries, with no record count.
    wrongVersion[4] = 2;
    std::string badEntry = good;
    // Offset 10 is entry 5 of category 0.
    badEntry[10] = 2;
    std::string badMagic = good;
    badMagic[0] = 'X';
    // Sizes beside the good 45 bytes: the short file has 44 and the long one 46. The test expects
    // the dangling link and the pipe to end up as a regular file holding the new bytes, and
    // StartUp to return for the pipe rather than wait for a writer.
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
        // Each case gets its own working directory for one iteration, so no file made for one case
        // is there for the next.
        WorkingDirectory fresh;
        c.make();
        ResetScriptedDevices();
        GameState s;
        Platform p;
        ASSERT_TRUE(StartUp(s, p)) << c.name;
        EXPECT_EQ(ClearedCount(s), 0) << c.name;
        // Ten frames after a bad load, the game must still be running and still be on the title
        // scene.
        for (int i = 0; i < 10; ++i) RunFrame(s, p);
        EXPECT_EQ(s.machine.scene, SceneTitle) << c.name;
        // Category 1, puzzle 4 is entry 24.
        ClearPuzzle(s, 1, 4);
        if (c.replaceable) {
            EXPECT_EQ(Contents(File), GoodFile({20 + 4})) << c.name;
        } else {
            // A folder at the file's path is never removed or replaced.
            EXPECT_TRUE(fs::is_directory(File)) << c.name << ": the player's folder is left alone";
        }
        Cleanup(p);
    }
}

TEST_F(ProgressFileTest, AFailedWriteKeepsTheOldFileAndTheGameRuns) {
    // A valid file with entry 7 set is on disk before start-up reads it.
    WriteContents(File, GoodFile({7}));
    ASSERT_TRUE(StartUp(*state, platform));
    ASSERT_EQ(state->progress.puzzleState[0][7], 1);
    {
        // The limit, 10 bytes, is below the 45 the file needs, so every write fails until the
        // limit goes out of scope at the closing brace.
        FileSizeLimit full(10);  // room for less than the file
        // A direct write reports the failure by returning false.
        EXPECT_FALSE(WriteProgress(*state));
        // The clear also tries to write and fails, but ClearPuzzle's own check on the state still
        // passes.
        ClearPuzzle(*state, 0, 8);
    }
    // The failed writes did not truncate or partly overwrite the file already on disk.
    EXPECT_EQ(Contents(File), GoodFile({7})) << "the old file is whole";
    // No file whose name starts with the full file name and goes on past it is left in the folder
    // after the failures.
    for (const auto& entry : fs::directory_iterator("game")) {
        EXPECT_EQ(entry.path().string().find("progress.dat."), std::string::npos) << "left behind: " << entry.path();
    }
    EXPECT_EQ(state->progress.puzzleState[0][8], 1) << "the clear holds for this run";
    // The game keeps running after the failed writes.
    for (int i = 0; i < 10; ++i) RunFrame(*state, platform);
    // With room again the next clear writes both.
    ClearPuzzle(*state, 0, 9);
    // The next write saves the whole state, including entry 8, whose own write had failed.
    EXPECT_EQ(Contents(File), GoodFile({7, 8, 9}));
    Cleanup(platform);
}

// Away from the working directory the kept files go to the XDG folders, which
// are made, private to the player, on the first write.
TEST_F(ProgressFileTest, KeptFilesGoToTheirFoldersMadeWhenFirstNeeded) {
    // Both folders lie inside the test's directory and end in a slash.
    state->settings.settingsFolder = (dir.Path() / "home/.config/tesseram/").string();
    state->settings.puzzleFolder = (dir.Path() / "home/.local/share/tesseram/edit/").string();
    // With this false, the kept files go to the two folders above rather than into the working
    // directory.
    state->settings.settingsInAssetFolder = false;
    ASSERT_TRUE(StartUp(*state, platform));
    ClearPuzzle(*state, 0, 0);
    EXPECT_EQ(Contents(dir.Path() / "home/.config/tesseram/progress.dat"), GoodFile({0}));
    // Only the folder .config is checked: masking with perms::all drops the special bits, and what
    // is left must be read, write and search for the owner only.
    EXPECT_EQ(fs::status(dir.Path() / "home/.config").permissions() & fs::perms::all, fs::perms::owner_all);
    state->settings.fullscreenSetting = 1;
    EXPECT_TRUE(WriteDisplayMode(*state));
    // The display mode file holds one byte, the fullscreen setting.
    EXPECT_EQ(Contents(dir.Path() / "home/.config/tesseram/window.dat"), std::string(1, '\x01'));
    // Slot 2 is written as 3.logic, so the file names count from 1; the file is 62 bytes long.
    EXPECT_TRUE(WriteUserPuzzle(*state, 2));
    EXPECT_EQ(fs::file_size(dir.Path() / "home/.local/share/tesseram/edit/3.logic"), 62u);
    EXPECT_TRUE(UserPuzzleExists(*state, 2));
    EXPECT_FALSE(fs::exists("edit")) << "nothing in the working directory";
    Cleanup(platform);
}

// Records: a version 1 file is read as it always was and stays version 1 until
// there is a record to keep; a record survives a restart; two copies keep the
// best of both; a damaged version 2 file gives nothing.
TEST_F(ProgressFileTest, RecordsAreKeptInVersionTwoAndVersionOneFilesStillLoad) {
    // Entries 2 and 21 are category 0, puzzle 2 and category 1, puzzle 1.
    WriteContents(File, GoodFile({2, 21}));
    ASSERT_TRUE(StartUp(*state, platform));
    EXPECT_EQ(state->progress.puzzleState[0][2], 1);
    EXPECT_EQ(state->progress.puzzleState[1][1], 1);
    EXPECT_TRUE(state->progress.records.empty());
    // With no records, the write keeps the version 1 bytes exactly as they were read.
    EXPECT_TRUE(WriteProgress(*state));
    EXPECT_EQ(Contents(File), GoodFile({2, 21})) << "nothing more to keep: the file is left as version 1";

    // A clear through the requests play makes: its record, then the file.
    state->machine.category = CategoryFirst;
    state->machine.puzzleIndex = 4;
    // An empty text and an empty Puzzle are passed; for a built-in puzzle the play starts from the
    // catalogue.
    StartPlay(state->play, LoadPuzzle(CategoryFirst, 4, "", Puzzle{}));
    state->play.clearMs = 61'500;
    state->play.mistakes = 2;
    // The record is noted first, then the file is kept, so the written file already holds the new
    // record.
    AddRequest(state->requests, RequestNoteClear);
    AddRequest(state->requests, RequestKeepClear);
    RunPlatformRequests(*state, platform);
    // Field order: clue hash, best time in ms, fewest mistakes, then the flags for clears without
    // and with hints; this clear used no hints.
    const PuzzleRecord kept{state->play.clueHash, 61'500, 2, true, false};
    // The file is now version 2: entry 4 is set beside 2 and 21, followed by the one record.
    EXPECT_EQ(Contents(File), RecordsFile({2, 4, 21}, {kept}));
    Cleanup(platform);

    ResetScriptedDevices();
    GameState next;
    Platform nextPlatform;
    ASSERT_TRUE(StartUp(next, nextPlatform));
    // Three entries: the two from the version 1 file and the new clear.
    EXPECT_EQ(ClearedCount(next), 3);
    EXPECT_TRUE(SameRecords(next.progress.records, {kept}));
    Cleanup(nextPlatform);
}

// No StartUp here: WriteProgress merges the fixture's state with the file already on disk.
TEST_F(ProgressFileTest, TwoCopiesKeepTheBestOfBothRecords) {
    // The other copy wrote a faster time with more mistakes, with hints, and
    // a puzzle this copy never cleared.
    WriteContents(File, RecordsFile({}, {{11, 5'000, 3, false, true}, {22, 9'000, 0, true, false}}));
    state->progress.records = {{11, 7'000, 1, true, false}, {33, 4'000, 0, true, true}};
    // For hash 11, the best time is min(7'000, 5'000) = 5'000 and the fewest mistakes min(1, 3) =
    // 1; the flags are ORed, so both come out true.
    EXPECT_TRUE(WriteProgress(*state));
    // This copy's records come first in their own order, then the file's records that this copy
    // lacked.
    const std::vector<PuzzleRecord> both = {{11, 5'000, 1, true, true}, {33, 4'000, 0, true, true}, {22, 9'000, 0, true, false}};
    EXPECT_TRUE(SameRecords(state->progress.records, both));
    // The merged list is what gets written back to the file.
    EXPECT_EQ(Contents(File), RecordsFile({}, both));
}

TEST_F(ProgressFileTest, ADamagedVersionTwoFileGivesNothing) {
    // Two records after the 45 bytes: the count is at 45..48, the first record at 49..65 and its
    // flag byte at 65.
    const std::string good = RecordsFile({1}, {{11, 5'000, 3, false, true}, {22, 9'000, 0, true, false}});
    std::string noFlags = good;
    // Neither flag bit set, a record with no clear.
    noFlags[49 + 16] = 0;
    std::string unknownFlag = good;
    // Bit 2 is outside the two flags the writer sets.
    unknownFlag[49 + 16] = 4;
    std::string tooMany = good;
    // A count of 3 with only two records behind it.
    tooMany[45] = 3;
    std::string hugeCount = good;
    // The top count byte set to 0x7f makes the count above two thousand million, far more records
    // than the file has bytes for.
    hugeCount[48] = 0x7f;
    // Two records with the same clue hash.
    const std::string twice = RecordsFile({1}, {{11, 5'000, 3, false, true}, {11, 9'000, 0, true, false}});
    std::string badEntry = good;
    // Offset 6 is entry 1, the cleared entry of this file, now set to 5.
    badEntry[6] = 5;
    // Cutting the file at 47 bytes leaves the count half written.
    const std::pair<const char*, std::string> cases[] = {
        {"no count", good.substr(0, 47)},
        {"a record cut short", good.substr(0, good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"a count beyond the records", tooMany},
        {"a count beyond any file", hugeCount},
        {"a record with no flag", noFlags},
        {"a flag the game never writes", unknownFlag},
        {"one puzzle twice", twice},
        {"an entry that is neither 0 nor 1", badEntry},
    };
    ASSERT_TRUE(StartUp(*state, platform));
    Cleanup(platform);
    for (const auto& [name, bytes] : cases) {
        WriteContents(File, bytes);
        GameState s;
        // Each case reads into a new GameState, so an empty result cannot come from an earlier
        // case; any damage rejects the whole file, entries and records alike.
        ReadProgress(s);
        EXPECT_EQ(ClearedCount(s), 0) << name;
        EXPECT_TRUE(s.progress.records.empty()) << name;
    }
    // The undamaged file loads, so each case above fails only through its own damage.
    WriteContents(File, good);
    GameState s;
    ReadProgress(s);
    EXPECT_EQ(s.progress.puzzleState[0][1], 1);
    EXPECT_EQ(s.progress.records.size(), 2u);
}

}  // namespace
