// Reading and writing resume.dat.
#include "puzzle/resume_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "puzzle/catalogue.h"
#include "puzzle/clue_hash.h"
#include "puzzle/file_read.h"

namespace {

// The fixed fields before the marks, in the order Decode reads them. A file shorter than this is
// refused before any field is read, so the header reads themselves never run past the end.
constexpr size_t HeaderBytes = 4 + 1 + 1 + 1 + 8 + 1 + 1 + 4 + 4 + 1 + 1;  // 27
// The cap passed to ReadFileBytes with LongFile::Refuse. It assumes a full GridSize square of
// marks, both 4-byte history counts, every stroke end and every change at their limits, and the
// time. A longer file is refused without being decoded.
constexpr size_t LargestFile = HeaderBytes + GridSize * GridSize + 8 + 4 * HistoryStrokes + 4 * HistoryChanges + 4;
// EncodeResume clamps the time left to this. Decode refuses more than this times 1000, that is
// 1800900 ms, so any time the writer emits is read back.
constexpr double TimeLimitSeconds = 1800.9;

// Writes the low byte first, so 0x01020304 goes out as 04 03 02 01. Le32 reads it back in that
// order.
void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Reads the bytes in order; every read past the end fails the whole read.
struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
    bool ok = true;
    // A failed read moves at to the end, so every later read fails too and returns 0. Callers
    // therefore test ok at checkpoints instead of after each read.
    uint32_t Byte() {
        if (at + 1 > bytes.size()) return Fail();
        return bytes[at++];
    }
    uint32_t Le32() {
        if (at + 4 > bytes.size()) return Fail();
        uint32_t value = 0;
        // Goes from the last byte down, so bytes 04 03 02 01 fold to 0x01020304.
        for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + i];
        at += 4;
        return value;
    }
    uint64_t Le64() {
        // The low half is read in its own statement, so it always comes from the earlier four
        // bytes, matching the order EncodeResume writes them.
        const uint64_t low = Le32();
        return low | (static_cast<uint64_t>(Le32()) << 32);
    }
    uint32_t Fail() {
        ok = false;
        at = bytes.size();
        return 0;
    }
};

// What a file holds, decoded and checked.
struct ResumePoint {
    int32_t category = 0;
    int32_t puzzleIndex = 0;
    uint64_t clueHash = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t mistakes = 0;
    int32_t hints = 0;
    int32_t cursorX = 0;
    int32_t cursorY = 0;
    std::vector<uint8_t> marks;  // row by row
    int32_t strokeCount = 0;
    int32_t strokesDone = 0;
    std::vector<int32_t> strokeEnds;
    std::vector<MarkChange> changes;
    uint32_t timeLeftMs = 0;
};

// Ranges are checked as soon as each group is read, before anything sized by it is read. Width and
// height bound the marks and the changes, and the stroke ends give the change count.
bool Decode(const std::vector<uint8_t>& bytes, ResumePoint& p) {
    if (bytes.size() < HeaderBytes || std::memcmp(bytes.data(), ResumeMagic, sizeof ResumeMagic) != 0) return false;
    Reader r{bytes, sizeof ResumeMagic};
    if (r.Byte() != ResumeVersion) return false;
    p.category = static_cast<int32_t>(r.Byte());
    p.puzzleIndex = static_cast<int32_t>(r.Byte());
    p.clueHash = r.Le64();
    p.width = static_cast<int32_t>(r.Byte());
    p.height = static_cast<int32_t>(r.Byte());
    p.mistakes = static_cast<int32_t>(r.Le32());
    p.hints = static_cast<int32_t>(r.Le32());
    p.cursorX = static_cast<int32_t>(r.Byte());
    p.cursorY = static_cast<int32_t>(r.Byte());
    // Category and index come from single bytes, so they cannot be negative and only their upper
    // bounds need checking. The same holds for the cursor on the later check.
    if (!r.ok || p.category >= CategoryCount || p.puzzleIndex >= PuzzlesPerCategory) return false;
    if (p.width < 1 || p.width > GridSize || p.height < 1 || p.height > GridSize) return false;
    if (p.mistakes < 0 || p.mistakes >= MistakeLimit || p.hints < 0) return false;
    if (p.cursorX >= p.width || p.cursorY >= p.height) return false;
    p.marks.clear();
    // If the file runs out here, the failed reads yield 0, which passes the mark check. The short
    // file is caught by the ok test after the stroke counts.
    for (int i = 0; i < p.width * p.height; ++i) {
        const uint32_t mark = r.Byte();
        if (mark > MarkCrossed) return false;
        p.marks.push_back(static_cast<uint8_t>(mark));
    }
    p.strokeCount = static_cast<int32_t>(r.Le32());
    p.strokesDone = static_cast<int32_t>(r.Le32());
    if (!r.ok || p.strokeCount < 0 || p.strokeCount > HistoryStrokes || p.strokesDone < 0 ||
        p.strokesDone > p.strokeCount) {
        return false;
    }
    p.strokeEnds.clear();
    int32_t last = 0;
    for (int i = 0; i < p.strokeCount; ++i) {
        const int32_t end = static_cast<int32_t>(r.Le32());
        // Stroke ends must not decrease and must stay within HistoryChanges. The last one becomes
        // the number of changes read next; with no strokes, no changes are read.
        if (!r.ok || end < last || end > HistoryChanges) return false;
        p.strokeEnds.push_back(end);
        last = end;
    }
    p.changes.clear();
    for (int i = 0; i < last; ++i) {
        MarkChange change;
        change.x = static_cast<uint8_t>(r.Byte());
        change.y = static_cast<uint8_t>(r.Byte());
        change.before = static_cast<uint8_t>(r.Byte());
        change.after = static_cast<uint8_t>(r.Byte());
        if (!r.ok || change.x >= p.width || change.y >= p.height || change.before > MarkCrossed ||
            change.after > MarkCrossed) {
            return false;
        }
        p.changes.push_back(change);
    }
    p.timeLeftMs = r.Le32();
    // The length must match exactly, so trailing bytes are refused. A time of 0 is also refused,
    // which is why the writer never emits less than 1 ms.
    if (!r.ok || r.at != bytes.size() || p.timeLeftMs == 0 || p.timeLeftMs > TimeLimitSeconds * 1000) return false;
    return true;
}

// Sets the file aside, so that it neither stops the game nor is lost.
void SetAside(const std::string& path, const char* why) {
    std::error_code error;
    // The error_code form does not throw. The message is printed whether or not the rename
    // succeeded.
    std::filesystem::rename(path, path + ResumeSetAsideSuffix, error);
    std::fprintf(stderr, "tesseram: the unfinished puzzle in %s cannot be continued (%s); it is kept as %s%s\n",
                 path.c_str(), why, path.c_str(), ResumeSetAsideSuffix);
}

}  // namespace

// Plain concatenation with no separator added, so settingsFolder is joined as it stands.
std::string ResumePath(const GameState& state) { return state.settings.settingsFolder + ResumeName; }

std::vector<uint8_t> EncodeResume(const GameState& state) {
    const PlayState& play = state.play;
    const Board& board = play.board;
    // Clamped so the number of mark bytes and the cursor always fall in the ranges Decode accepts.
    const int width = std::clamp(board.width, 1, GridSize);
    const int height = std::clamp(board.height, 1, GridSize);
    std::vector<uint8_t> out(ResumeMagic, ResumeMagic + sizeof ResumeMagic);
    out.push_back(ResumeVersion);
    out.push_back(static_cast<uint8_t>(state.machine.category));
    out.push_back(static_cast<uint8_t>(state.machine.puzzleIndex));
    Put32(out, static_cast<uint32_t>(play.clueHash));
    Put32(out, static_cast<uint32_t>(play.clueHash >> 32));
    out.push_back(static_cast<uint8_t>(width));
    out.push_back(static_cast<uint8_t>(height));
    Put32(out, static_cast<uint32_t>(play.mistakes));
    Put32(out, static_cast<uint32_t>(play.hints));
    out.push_back(static_cast<uint8_t>(std::clamp(board.cursorX, 0, width - 1)));
    out.push_back(static_cast<uint8_t>(std::clamp(board.cursorY, 0, height - 1)));
    for (int y = 0; y < height; ++y) {
        // Written row by row although board.marks is indexed [x][y]. RestoreResume undoes this
        // with y * width + x.
        for (int x = 0; x < width; ++x) out.push_back(static_cast<uint8_t>(board.marks[x][y]));
    }
    const int strokes = std::clamp(board.historyStrokeCount, 0, HistoryStrokes);
    Put32(out, static_cast<uint32_t>(strokes));
    Put32(out, static_cast<uint32_t>(std::clamp(board.historyDone, 0, strokes)));
    for (int i = 0; i < strokes; ++i) Put32(out, static_cast<uint32_t>(board.historyStrokeEnd[i]));
    // The change count is the last kept stroke's end, which is exactly the count Decode derives
    // from the stroke ends.
    const int changes = strokes > 0 ? std::clamp(board.historyStrokeEnd[strokes - 1], 0, HistoryChanges) : 0;
    for (int i = 0; i < changes; ++i) {
        const MarkChange& change = board.historyChanges[i];
        out.insert(out.end(), {change.x, change.y, change.before, change.after});
    }
    // For example, a time left of 0 is written as 1 ms, and 2000 s is written as 1800900 ms.
    const double timeLeft = std::clamp(play.timeLeft, 0.001, TimeLimitSeconds);
    Put32(out, static_cast<uint32_t>(timeLeft * 1000));
    return out;
}

bool ValidResume(const std::vector<uint8_t>& bytes) {
    ResumePoint point;
    return Decode(bytes, point);
}

void ReadResume(GameState& state) {
    // Cleared first, so a missing, set-aside or mismatched file leaves nothing to continue.
    state.resume.snapshot.clear();
    const std::string path = ResumePath(state);
    std::vector<uint8_t> bytes;
    const FileOutcome outcome = ReadFileBytes(path, LargestFile, LongFile::Refuse, bytes);
    if (outcome == FileOutcome::Missing) return;
    ResumePoint point;
    // Any outcome other than Missing or Read is set aside as damaged, and so is a file that fails
    // Decode.
    if (outcome != FileOutcome::Read || !Decode(bytes, point)) {
        SetAside(path, "the file is damaged or from another version");
        return;
    }
    const Puzzle puzzle = LoadPuzzle(static_cast<Category>(point.category), point.puzzleIndex,
                                     state.settings.puzzleFolder, Puzzle{});
    // The slot's current puzzle must have the same clue hash. A puzzle changed or removed from its
    // slot is set aside rather than resumed over different clues.
    if (ClueHash(puzzle) != point.clueHash) {
        SetAside(path, "its puzzle is no longer there");
        return;
    }
    // The raw bytes are kept. ResumeSlot and RestoreResume decode them again when needed.
    state.resume.snapshot = std::move(bytes);
}

void ResumeSlot(const std::vector<uint8_t>& snapshot, int32_t& category, int32_t& puzzleIndex) {
    ResumePoint point;
    // On an invalid snapshot the outputs are left as the caller set them.
    if (!Decode(snapshot, point)) return;
    category = point.category;
    puzzleIndex = point.puzzleIndex;
}

bool RestoreResume(const std::vector<uint8_t>& snapshot, PlayState& play) {
    ResumePoint p;
    // The width and height must also match the board StartPlay set up, since the marks are laid
    // out by the snapshot's width.
    if (!Decode(snapshot, p) || p.clueHash != play.clueHash || p.width != play.board.width ||
        p.height != play.board.height) {
        return false;
    }
    Board& board = play.board;
    for (int y = 0; y < p.height; ++y) {
        // For example, with width 5 the cell at x 2, y 3 is byte 17.
        for (int x = 0; x < p.width; ++x) board.marks[x][y] = p.marks[static_cast<size_t>(y * p.width + x)];
    }
    board.cursorX = p.cursorX;
    board.cursorY = p.cursorY;
    // The float cursor is set to the same cell, so it starts at rest there.
    board.cursorXf = p.cursorX;
    board.cursorYf = p.cursorY;
    board.historyStrokeCount = p.strokeCount;
    board.historyDone = p.strokesDone;
    for (int i = 0; i < p.strokeCount; ++i) board.historyStrokeEnd[i] = p.strokeEnds[static_cast<size_t>(i)];
    // Decode has already checked each change against the board and capped the count at
    // HistoryChanges.
    for (size_t i = 0; i < p.changes.size(); ++i) board.historyChanges[i] = p.changes[i];
    play.mistakes = p.mistakes;
    play.hints = p.hints;
    play.timeLeft = p.timeLeftMs / 1000.0;
    return true;
}

WriteOutcome WriteResume(const GameState& state, const std::vector<uint8_t>& bytes) {
    return ReplaceFile(ResumePath(state), bytes.data(), bytes.size(), !state.settings.settingsInAssetFolder);
}
