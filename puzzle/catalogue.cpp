// LoadPuzzle: turns a slot into a puzzle value, from the built-in catalogue or
// a user file; and the miniatures of the puzzle grid, loaded the same way.
#include "puzzle/catalogue.h"

#include "puzzle/catalogue_data.h"
#include "puzzle/clue_hash.h"
#include "puzzle/user_puzzle_file.h"

namespace {

// What a slot with nothing to read shows: an empty picture with ten glyph
// codes 0 (not the blank: no title was read) on the board and with the setter
// icon of the puzzle loaded before it.
Puzzle NothingRead(Category category, const Puzzle& before) {
    Puzzle puzzle = EmptyPuzzle(before.width, before.height, category);
    puzzle.titleGlyphs.fill(0);
    puzzle.setterIcon = before.setterIcon;
    return puzzle;
}

}  // namespace

Puzzle LoadPuzzle(Category category, int index, const std::string& puzzleFolder, const Puzzle& before) {
    const bool validIndex = index >= 0 && index < PuzzlesPerCategory;
    const bool builtIn = category == CategoryFirst || category == CategorySecond;
    if (builtIn && validIndex) return PuzzleFromRecord(BuiltInPuzzle(category, index), category);
    UserPuzzle file;
    if (category == CategoryUser && validIndex && ReadUserPuzzleFile(puzzleFolder + UserPuzzleName(index), file)) {
        return PuzzleFromFile(file);
    }
    Puzzle puzzle = NothingRead(category, before);
    if (builtIn) puzzle.setterIcon = category == CategoryFirst ? 1 : 2;
    return puzzle;
}

PuzzlePreview PreviewOf(const Puzzle& puzzle) {
    PuzzlePreview preview;
    preview.sizeClass = SizeClassOf(puzzle);
    preview.width = puzzle.width;
    preview.height = puzzle.height;
    preview.clueHash = ClueHash(puzzle);
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) preview.cells[x][y] = Filled(puzzle, x, y) ? 1 : 0;
    }
    return preview;
}

Puzzle RefreshPreviews(PuzzlePreview (&previews)[PuzzlesPerCategory], Category category,
                       const std::string& puzzleFolder, const Puzzle& before) {
    Puzzle puzzle = before;
    for (int p = 0; p < PuzzlesPerCategory; ++p) {
        puzzle = LoadPuzzle(category, p, puzzleFolder, puzzle);
        previews[p] = PreviewOf(puzzle);
    }
    return puzzle;
}
