// The user puzzle files: the one decoder of their bytes, their names, the
// presence test of the category menu, the reader LoadPuzzle uses and the
// writer used by the editor's save.
#include "puzzle/user_puzzle_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/file_replace.h"
#include "puzzle/puzzle_model.h"

namespace {

constexpr int CellCount = GridSize * GridSize;
constexpr int SizeOffset = 0;
constexpr int TitleOffset = 1;
constexpr int IconOffset = 11;
constexpr int CellOffset = 12;

// Fills bytes with the file's first 62 bytes and size with how many there
// were. Returns false when the file cannot be read at all: it is missing, no
// regular file (a folder, a pipe or device that could block the game), or a
// read failed part-way, which gives no trustworthy bytes.
bool ReadRecord(const std::string& path, uint8_t (&bytes)[UserPuzzleBytes], size_t& size) {
    std::vector<uint8_t> read;
    if (ReadFileBytes(path, UserPuzzleBytes, LongFile::Cut, read) != FileOutcome::Read) return false;
    size = read.size();
    std::memcpy(bytes, read.data(), size);
    return true;
}

// Cell i is column i mod 20 of row i div 20, and bit i mod 8 of byte 12 + i div 8.
bool CellBit(const uint8_t* bytes, size_t size, int i) {
    const size_t at = static_cast<size_t>(CellOffset + i / 8);
    return at < size && ((bytes[at] >> (i % 8)) & 1) != 0;
}

uint8_t ByteAt(const uint8_t* bytes, size_t size, size_t at) { return at < size ? bytes[at] : 0; }

}  // namespace

UserPuzzle DecodeUserPuzzle(const uint8_t* bytes, size_t size) {
    UserPuzzle puzzle;
    // The size class, 3 for anything larger.
    const uint8_t stored = ByteAt(bytes, size, SizeOffset);
    puzzle.sizeClass = stored > 3 ? 3 : stored;
    // The title and 3. the setter icon, as stored: they only pick places in
    // the atlas.
    for (int i = 0; i < TitleLength; ++i) puzzle.title[i] = ByteAt(bytes, size, static_cast<size_t>(TitleOffset + i));
    puzzle.setterIcon = ByteAt(bytes, size, IconOffset);
    // The cells. A filled cell outside the square of the size class could
    // never be reached in play and would make the puzzle unsolvable, so it is
    // dropped.
    const int side = SideOf(puzzle.sizeClass);
    for (int i = 0; i < CellCount; ++i) {
        if (!CellBit(bytes, size, i)) continue;
        const int x = i % GridSize;
        const int y = i / GridSize;
        if (x < side && y < side) {
            puzzle.picture[x][y] = 1;
        } else {
            puzzle.filledOutside += 1;
        }
    }
    return puzzle;
}

Puzzle PuzzleFromFile(const UserPuzzle& file) {
    const int side = SideOf(file.sizeClass);
    Puzzle puzzle = EmptyPuzzle(side, side, CategoryUser);
    std::copy(std::begin(file.title), std::end(file.title), puzzle.titleGlyphs.begin());
    puzzle.setterIcon = file.setterIcon;
    // The decoder keeps the picture inside the square of its size class.
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) SetFilled(puzzle, x, y, file.picture[x][y] == 1);
    }
    ComputeClues(puzzle);
    return puzzle;
}

bool ReadUserPuzzleFile(const std::string& path, UserPuzzle& out) {
    uint8_t bytes[UserPuzzleBytes] = {};
    size_t size = 0;
    if (!ReadRecord(path, bytes, size)) return false;
    out = DecodeUserPuzzle(bytes, size);
    return true;
}

std::string UserPuzzleName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, n <= 8 ? "%1d.logic" : "%2d.logic", n + 1);
    return name;
}

std::string UserPuzzlePath(const GameState& state, int n) { return state.settings.puzzleFolder + UserPuzzleName(n); }

bool UserPuzzleExists(const GameState& state, int n) {
    // Any length will do: the reader takes the first 62 bytes.
    return CheckFile(UserPuzzlePath(state, n), SIZE_MAX) == FileOutcome::Read;
}

WriteOutcome WriteUserPuzzle(const GameState& state, int n, bool replaceHeld) {
    // The record: size class, title, setter icon, then the canvas packed
    // eight cells to a byte in the reader's order.
    uint8_t bytes[UserPuzzleBytes] = {};
    bytes[SizeOffset] = static_cast<uint8_t>(state.editor.sizeClass);
    for (int i = 0; i < TitleLength; ++i) bytes[TitleOffset + i] = static_cast<uint8_t>(state.editor.titleGlyphs[i]);
    bytes[IconOffset] = static_cast<uint8_t>(state.editor.setterIcon);
    for (int i = 0; i < CellCount; ++i) {
        if (state.editor.board.marks[i % GridSize][i / GridSize] == MarkFilled) {
            bytes[CellOffset + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
        }
    }

    // The slot's file replaced whole, puzzleFolder made on the first save;
    // what killed saves left there goes.
    RemoveStaleUserPuzzleTemporaries(state);
    if (!replaceHeld && UserPuzzleSlotHeld(state, n)) return {WriteSlotHeld, 0, UserPuzzlePath(state, n)};
    return ReplaceFile(UserPuzzlePath(state, n), bytes, UserPuzzleBytes, true);
}

bool UserPuzzleSlotHeld(const GameState& state, int n) {
    struct stat info {};
    return stat(UserPuzzlePath(state, n).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void RemoveStaleUserPuzzleTemporaries(const GameState& state) {
    std::vector<std::string> names;
    for (int n = 0; n < PuzzlesPerCategory; ++n) names.push_back(UserPuzzleName(n));
    RemoveStaleTemporaries(state.settings.puzzleFolder, names);
}

void ScanUserPuzzles(GameState& state) {
    RemoveStaleUserPuzzleTemporaries(state);
    for (int n = 0; n < PuzzlesPerCategory; ++n) {
        state.progress.puzzleState[CategoryUser][n] = UserPuzzleExists(state, n) ? ProgressOpen : ProgressFileMissing;
    }
}
