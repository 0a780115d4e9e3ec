// A puzzle as a value: its width and height (each 1..MaxSide), its picture, the
// clues of its rows and columns, its title, its setter icon and its category.
// The catalogue and the user files are loaded into one (catalogue.h), the line
// solver and the verdict read one, and play copies one into its state. The
// clues are always those of the picture: draw with SetFilled, then ComputeClues
// (puzzle_model.h).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "core/game_types.h"

// The runs of one line in reading order: left to right along a row, top to
// bottom down a column.
struct LineClue {
    int count = 0;                       // number of runs, 0..MaxLineRuns
    uint8_t runs[MaxLineRuns] = {};      // run lengths, 1..MaxSide; entries from count on are 0
};

// One row of a picture, bit x set when cell x is filled.
using PictureRow = std::bitset<MaxSide>;

struct Puzzle {
    int width = 1;                              // cells across, 1..MaxSide
    int height = 1;                             // cells down, 1..MaxSide
    PictureRow picture[MaxSide];                // picture[y], bit x: cell (x, y) filled
    LineClue rowClues[MaxSide];                 // rowClues[y]: row y's runs, left to right
    LineClue columnClues[MaxSide];              // columnClues[x]: column x's runs, top to bottom
    std::array<int32_t, TitleLength> titleGlyphs{};  // glyph codes, BlankGlyph padded
    int32_t setterIcon = 0;                     // the icon shown with the puzzle, 0..14 in the atlas
    Category category = CategoryFirst;
};

// True for a width or height a puzzle can have.
constexpr bool ValidSide(int cells) { return cells >= 1 && cells <= MaxSide; }

// A puzzle of width by height cells (each clamped to 1..MaxSide) with no cell
// filled, clues to match, a blank title and setter icon 0.
Puzzle EmptyPuzzle(int width, int height, Category category = CategoryFirst);

// Whether cell (x, y) of the picture is filled; false outside the puzzle.
bool Filled(const Puzzle& puzzle, int x, int y);

// Fills or empties cell (x, y) of the picture; a cell outside the puzzle is
// left alone. The clues follow at the next ComputeClues.
void SetFilled(Puzzle& puzzle, int x, int y, bool filled = true);

// The filled cells of the picture.
int FilledCount(const Puzzle& puzzle);

// The square size class (0..3: 5, 10, 15, 20 cells a side) whose board holds
// the puzzle; a puzzle wider or taller than 20 cells gives 3.
int SizeClassOf(const Puzzle& puzzle);
