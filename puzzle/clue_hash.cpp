/*
 * Hashes a puzzle's width, height and clues with 64-bit FNV-1a. Mix feeds each value in as four
 * bytes; MixLine adds a line's run count, then its runs; ClueHash does the size, then rows, then
 * columns.
 */
#include "puzzle/clue_hash.h"

namespace {

constexpr uint64_t FnvOffset = 14695981039346656037ull;
constexpr uint64_t FnvPrime = 1099511628211ull;

void Mix(uint64_t& hash, uint32_t value) {
    // Four bytes, low first, so the hash is the same on every machine.
    for (int i = 0; i < 4; ++i) {
        hash ^= static_cast<uint8_t>(value >> (8 * i));
        hash *= FnvPrime;
    }
}

void MixLine(uint64_t& hash, const LineClue& line) {
    Mix(hash, static_cast<uint32_t>(line.count));
    // The count is always hashed, but runs past MaxLineRuns are not read.
    for (int i = 0; i < line.count && i < MaxLineRuns; ++i) Mix(hash, line.runs[i]);
}

}  // namespace

uint64_t ClueHash(const Puzzle& puzzle) {
    uint64_t hash = FnvOffset;
    Mix(hash, static_cast<uint32_t>(puzzle.width));
    Mix(hash, static_cast<uint32_t>(puzzle.height));
    // Lines beyond MaxSide are never read, even when width or height claims more.
    for (int y = 0; y < puzzle.height && y < MaxSide; ++y) MixLine(hash, puzzle.rowClues[y]);
    for (int x = 0; x < puzzle.width && x < MaxSide; ++x) MixLine(hash, puzzle.columnClues[x]);
    return hash;
}
