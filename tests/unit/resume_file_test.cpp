// resume.dat: a puzzle in hand comes back as it was; every kind of bad file is
// set aside with a line on standard error, never played and never lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/scene_machine.h"
#include "puzzle/catalogue.h"
#include "puzzle/resume_file.h"
#include "scenes/play/play_scene.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Relative path of the resume file; the loop below expects ReadResume to move a bad file away from
// this exact path.
const char* const File = "game/resume.dat";

// Reads the whole file as raw bytes. A path that cannot be opened gives an empty vector, since the
// stream yields no characters.
std::vector<uint8_t> Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream truncates any old file and closes at the end of the statement, so the bytes
// are on disk before ReadResume runs.
void WriteContents(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class ResumeFileTest : public ScriptedGameTest {
protected:
    // Puzzle 3 of the second category, a few strokes into it.
    void PlayAWhile(GameState& s) {
        // The slot is set on the machine as well as loaded, so the encoded snapshot names the same
        // slot the puzzle came from.
        s.machine.category = CategorySecond;
        s.machine.puzzleIndex = 3;
        StartPlay(s.play, LoadPuzzle(CategorySecond, 3, s.settings.puzzleFolder, Puzzle{}));
        s.play.board.marks[0][0] = MarkFilled;
        s.play.board.marks[4][2] = MarkCrossed;
        s.play.board.historyStrokeCount = 2;
        s.play.board.historyDone = 1;
        // Stroke ends are running counts into historyChanges: ends 1 and 2 give stroke 0 change 0
        // and stroke 1 change 1.
        s.play.board.historyStrokeEnd[0] = 1;
        s.play.board.historyStrokeEnd[1] = 2;
        s.play.board.historyChanges[0] = {0, 0, MarkEmpty, MarkFilled};
        s.play.board.historyChanges[1] = {4, 2, MarkEmpty, MarkCrossed};
        s.play.board.cursorX = 4;
        s.play.board.cursorY = 2;
        s.play.hints = 2;
        s.play.timeLeft = 1234.5;
    }
};

TEST_F(ResumeFileTest, APuzzleInHandComesBackAsItWas) {
    PlayAWhile(*state);
    const std::vector<uint8_t> bytes = EncodeResume(*state);
    EXPECT_TRUE(ValidResume(bytes));
    ASSERT_TRUE(WriteResume(*state, bytes));

    // A fresh state, so everything restored here can only have come from the file.
    GameState next;
    ReadResume(next);
    ASSERT_EQ(next.resume.snapshot, bytes);
    int32_t category = -1;
    int32_t index = -1;
    ResumeSlot(next.resume.snapshot, category, index);
    EXPECT_EQ(category, CategorySecond);
    EXPECT_EQ(index, 3);
    // The matching puzzle is started first; RestoreResume then lays the saved board onto that
    // play.
    StartPlay(next.play, LoadPuzzle(CategorySecond, 3, next.settings.puzzleFolder, Puzzle{}));
    ASSERT_TRUE(RestoreResume(next.resume.snapshot, next.play));
    EXPECT_EQ(next.play.board.marks[0][0], MarkFilled);
    EXPECT_EQ(next.play.board.marks[4][2], MarkCrossed);
    EXPECT_EQ(next.play.board.historyStrokeCount, 2);
    EXPECT_EQ(next.play.board.historyDone, 1);
    EXPECT_EQ(next.play.board.historyChanges[1].after, MarkCrossed);
    EXPECT_EQ(next.play.board.cursorX, 4);
    EXPECT_EQ(next.play.hints, 2);
    EXPECT_DOUBLE_EQ(next.play.timeLeft, 1234.5);
    // The slot is set again as PlayAWhile set it, so re-encoding can be compared byte for byte
    // with the first encoding.
    next.machine.category = CategorySecond;
    next.machine.puzzleIndex = 3;
    EXPECT_EQ(EncodeResume(next), bytes) << "written again unchanged, the file is the same";

    // Another puzzle in play is not this snapshot's.
    StartPlay(next.play, LoadPuzzle(CategorySecond, 4, next.settings.puzzleFolder, Puzzle{}));
    // A refused restore must leave the freshly started board untouched; the mark at 0,0 stays
    // empty.
    EXPECT_FALSE(RestoreResume(bytes, next.play));
    EXPECT_EQ(next.play.board.marks[0][0], MarkEmpty);
}

TEST_F(ResumeFileTest, EveryBadFileIsSetAsideWithALineAndNothingIsOffered) {
    PlayAWhile(*state);
    const std::vector<uint8_t> good = EncodeResume(*state);
    // Copies the good bytes and changes the one at the given offset.
    auto with = [&good](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    std::vector<uint8_t> noTime = good;
    // Zeroing the last four bytes is the "no time left" case, so the time is stored there.
    std::fill(noTime.end() - 4, noTime.end(), 0);
    std::vector<uint8_t> otherPuzzle = good;
    // Going by the cases, offset 6 holds the slot, 5 the category, 15 a width and 27 the first
    // mark. The byte at 27 + 25 comes right after 25 marks.
    otherPuzzle[6] = 4;  // the slot of another puzzle: the clues differ
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"a byte too many", longer},
        {"another magic", with(0, 'X')},
        {"another version", with(4, 2)},
        {"a category beyond the three", with(5, 3)},
        {"a slot beyond twenty", with(6, 20)},
        {"a width beyond the board", with(15, 21)},
        {"a mark that is none", with(27, 3)},
        {"more strokes than the history keeps", with(27 + 25, 200)},
        {"no time left", noTime},
        {"more time than a puzzle has", with(good.size() - 1, 0xff)},
        {"a puzzle that is no longer in its slot", otherPuzzle},
    };
    // Each case runs in a fresh state. The read must offer nothing, print the message and move the
    // file aside with its bytes intact. The aside copy is then removed, so the next case compares
    // only its own bytes.
    for (const auto& [name, bytes] : cases) {
        WriteContents(File, bytes);
        testing::internal::CaptureStderr();
        GameState s;
        ReadResume(s);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(s.resume.snapshot.empty()) << name;
        EXPECT_NE(said.find("cannot be continued"), std::string::npos) << name << ": " << said;
        EXPECT_FALSE(fs::exists(File)) << name;
        EXPECT_EQ(Contents(std::string(File) + ResumeSetAsideSuffix), bytes) << name << ": kept aside whole";
        fs::remove(std::string(File) + ResumeSetAsideSuffix);
    }
    // A folder in its place is set aside too; a missing file says nothing.
    fs::create_directory(File);
    testing::internal::CaptureStderr();
    GameState folder;
    ReadResume(folder);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(folder.resume.snapshot.empty());
    testing::internal::CaptureStderr();
    GameState none;
    ReadResume(none);
    EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
}

// The title: exactly as it was with nothing to continue; with something, the
// first item, chosen.
TEST_F(ResumeFileTest, TheTitleOffersToContinueOnlyWhatThereIs) {
    // No snapshot has been read yet, so nothing is offered and the cursor stays on Start.
    ResetToTitle(*state);
    EXPECT_FALSE(state->title.continueOffered);
    EXPECT_EQ(state->title.titleCursor, TitleItemStart);
    PlayAWhile(*state);
    ASSERT_TRUE(WriteResume(*state, EncodeResume(*state)));
    GameState next;
    // The resume is read back into a fresh state, so the offer on the title depends only on the
    // file written just above.
    ReadResume(next);
    ResetToTitle(next);
    EXPECT_TRUE(next.title.continueOffered);
    EXPECT_EQ(next.title.titleCursor, TitleItemContinue);
}

}  // namespace
