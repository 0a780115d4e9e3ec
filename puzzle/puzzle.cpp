// The Puzzle record's small operations: an empty puzzle, its cells and its size
// class.
#include "puzzle/puzzle.h"

#include <algorithm>

// Out-of-range sizes are clamped rather than refused: a width of 0 becomes 1, and one over MaxSide
// becomes MaxSide. The picture and clues keep their defaults, no cell and no run, so the clues
// already match the empty picture.
Puzzle EmptyPuzzle(int width, int height, Category category) {
    Puzzle puzzle;
    puzzle.width = std::clamp(width, 1, MaxSide);
    puzzle.height = std::clamp(height, 1, MaxSide);
    puzzle.titleGlyphs.fill(BlankGlyph);
    puzzle.category = category;
    return puzzle;
}

bool Filled(const Puzzle& puzzle, int x, int y) {
    if (x < 0 || y < 0 || x >= puzzle.width || y >= puzzle.height) return false;
    return puzzle.picture[y][static_cast<size_t>(x)];
}

void SetFilled(Puzzle& puzzle, int x, int y, bool filled) {
    if (x < 0 || y < 0 || x >= puzzle.width || y >= puzzle.height) return;
    puzzle.picture[y][static_cast<size_t>(x)] = filled;
}

// Only rows below height are counted; bits beyond width are never set through SetFilled.
int FilledCount(const Puzzle& puzzle) {
    int count = 0;
    for (int y = 0; y < puzzle.height; ++y) count += static_cast<int>(puzzle.picture[y].count());
    return count;
}

// Rounds the longer side up to a multiple of five: side 7 gives (7+4)/5-1 = 1 (the 10-cell board),
// side 5 gives 0, side 20 gives 3, and anything longer is clamped to 3.
int SizeClassOf(const Puzzle& puzzle) {
    const int side = std::max(puzzle.width, puzzle.height);
    return std::clamp((side + 4) / 5 - 1, 0, SizeClassCount - 1);
}
