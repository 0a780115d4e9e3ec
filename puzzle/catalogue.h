// LoadPuzzle, which turns a choice of slot (category, index) into a puzzle
// value: a built-in record (catalogue_data.h) or a user puzzle file; and the
// miniatures of the puzzle grid, built from those values.
#pragma once

#include <string>

#include "core/game_state.h"
#include "puzzle/puzzle.h"

// The puzzle in slot index (0..19) of category: for categories 0 and 1 the
// built-in record with the category's setter icon (1 or 2), for category 2
// the user file of the slot in puzzleFolder (user_puzzle_file.h). A slot with
// nothing to read (an index outside 0..19, an unknown category, a user file
// that cannot be read) loads as an empty picture without clues whose ten glyph
// codes are 0, on a board the size of before, the puzzle loaded until now,
// with before's setter icon (a built-in category's own icon in categories 0
// and 1).
Puzzle LoadPuzzle(Category category, int index, const std::string& puzzleFolder, const Puzzle& before);

// The miniature of a puzzle on the grid: its size class and its cells, its
// width and height, and the hash of its clues (the key of its record).
PuzzlePreview PreviewOf(const Puzzle& puzzle);

// The grid's miniatures: every puzzle of category loaded in slot order, each
// after the one before it (the first after before), user files read here
// once. Returns the last puzzle loaded.
Puzzle RefreshPreviews(PuzzlePreview (&previews)[PuzzlesPerCategory], Category category,
                       const std::string& puzzleFolder, const Puzzle& before);
