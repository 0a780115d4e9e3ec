// The user puzzle files: their names, the presence test of the category menu,
// the reader used by LoadPuzzle and the writer used by the editor's save.
#include "puzzle/user_puzzle_file.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "puzzle/file_replace.h"

namespace {

constexpr int CellCount = GridSize * GridSize;
constexpr int SizeOffset = 0;
constexpr int TitleOffset = 1;
constexpr int IconOffset = 11;
constexpr int CellOffset = 12;

// Opens the file of slot n for reading, or returns null. Only regular files
// are opened: a directory opens on this platform but reads nothing sensible,
// and a pipe or device could block the game on a read.
FILE* OpenUserPuzzle(const GameState& state, int n) {
    std::error_code ec;
    std::string path = UserPuzzlePath(state, n);
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    return std::fopen(path.c_str(), "rb");
}

// Fills bytes with the file's first 62 bytes, leaving 0 where the file ends
// early. Returns false when the file cannot be read at all.
bool ReadRecord(const GameState& state, int n, uint8_t (&bytes)[UserPuzzleBytes]) {
    FILE* file = OpenUserPuzzle(state, n);
    if (file == nullptr) return false;
    for (uint8_t& b : bytes) {
        int c = std::fgetc(file);
        if (c == EOF) break;  // the bytes after a short file's end stay 0
        b = static_cast<uint8_t>(c);
    }
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        // A read error part-way (a failing disk, say) gives no trustworthy
        // bytes at all, so the slot is treated as missing.
        for (uint8_t& b : bytes) b = 0;
        return false;
    }
    return true;
}

// Cell i is column i mod 20 of row i div 20, and bit i mod 8 of byte 12 + i div 8.
bool CellBit(const uint8_t (&bytes)[UserPuzzleBytes], int i) {
    return ((bytes[CellOffset + i / 8] >> (i % 8)) & 1) != 0;
}

}  // namespace

std::string UserPuzzleName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, n <= 8 ? "%1d.logic" : "%2d.logic", n + 1);
    return name;
}

std::string UserPuzzlePath(const GameState& state, int n) { return state.puzzleFolder + UserPuzzleName(n); }

bool UserPuzzleExists(const GameState& state, int n) {
    FILE* file = OpenUserPuzzle(state, n);
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

void ReadUserPuzzle(GameState& state, int n) {
    // 1. An empty picture and ten glyph codes 0, kept when nothing can be read.
    int32_t cells[CellCount] = {};
    int32_t glyphs[TitleLength] = {};
    uint8_t bytes[UserPuzzleBytes] = {};

    // 2. The file's 62 bytes; a short file's missing bytes read as 0.
    if (ReadRecord(state, n, bytes)) {
        // 3. The size class, 3 for anything larger.
        state.sizeClass = bytes[SizeOffset] > 3 ? 3 : bytes[SizeOffset];
        // 4. The title and 5. the setter icon, as stored: they only pick
        // places in the atlas.
        for (int i = 0; i < TitleLength; ++i) glyphs[i] = bytes[TitleOffset + i];
        state.setterIcon = bytes[IconOffset];
        // 6. The cells. A filled cell outside the square of the size class
        // could never be reached in play and would make the puzzle unsolvable,
        // so it is dropped.
        int side = 5 * (state.sizeClass + 1);
        for (int i = 0; i < CellCount; ++i) {
            int x = i % GridSize;
            int y = i / GridSize;
            cells[i] = (x < side && y < side && CellBit(bytes, i)) ? 1 : 0;
        }
    }

    // 7. Into the loaded puzzle.
    for (int i = 0; i < CellCount; ++i) state.solution[i % GridSize][i / GridSize] = cells[i];
    for (int i = 0; i < TitleLength; ++i) state.titleGlyphs[i] = glyphs[i];
}

bool WriteUserPuzzle(const GameState& state, int n) {
    // 1. The record: size class, title, setter icon, then the canvas packed
    // eight cells to a byte in the reader's order.
    uint8_t bytes[UserPuzzleBytes] = {};
    bytes[SizeOffset] = static_cast<uint8_t>(state.sizeClass);
    for (int i = 0; i < TitleLength; ++i) bytes[TitleOffset + i] = static_cast<uint8_t>(state.titleGlyphs[i]);
    bytes[IconOffset] = static_cast<uint8_t>(state.setterIcon);
    for (int i = 0; i < CellCount; ++i) {
        if (state.marks[i % GridSize][i / GridSize] == MarkFilled) {
            bytes[CellOffset + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
        }
    }

    // 2. Written whole or not at all: the old puzzle stays until the new one
    // is complete, and edit/ is made on the first save.
    return ReplaceFile(UserPuzzlePath(state, n), bytes, UserPuzzleBytes, true);
}
