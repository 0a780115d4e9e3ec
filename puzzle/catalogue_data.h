// The 40 built-in puzzles of categories 0 and 1: per slot a size class, a title
// and a picture drawn as text art. Slot row r of the select grid holds size
// class r; within a row the puzzles grow harder from left to right.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "core/game_state.h"
#include "puzzle/glyph_table.h"
#include "puzzle/puzzle.h"

constexpr int BuiltInCategoryCount = 2;

struct CatalogueRecord {
    int sizeClass = 0;                                // 0..3: 5, 10, 15, 20 cells a side
    std::array<int, TitleLength> title{};             // glyph codes, BlankGlyph padded
    std::string_view subject;                         // what the picture shows, for tools and tests
    std::array<std::string_view, GridSize> rows{};    // n rows of n cells, '#' filled, '.' empty

    constexpr int Size() const { return SideOf(sizeClass); }
    constexpr bool Filled(int x, int y) const { return rows[y][x] == '#'; }
};

// A record from its text art. Used in constant expressions only: a picture with
// the wrong number of rows or cells for its size class, or with a character
// other than '#' and '.', stops the build at the puzzle that has it.
consteval CatalogueRecord Drawn(int sizeClass, std::array<int, TitleLength> title, std::string_view subject,
                                std::initializer_list<std::string_view> rows) {
    if (sizeClass < 0 || sizeClass > 3) throw "size class must be 0..3";
    CatalogueRecord record;
    record.sizeClass = sizeClass;
    record.title = title;
    record.subject = subject;
    const size_t n = static_cast<size_t>(record.Size());
    if (rows.size() != n) throw "a picture needs one row per cell of its size";
    size_t y = 0;
    for (std::string_view row : rows) {
        if (row.size() != n) throw "every row needs exactly one character per cell";
        for (char c : row) {
            if (c != '#' && c != '.') throw "rows are drawn with '#' and '.' only";
        }
        record.rows[y++] = row;
    }
    return record;
}

// The record of a slot; category 0..1, index 0..19.
const CatalogueRecord& BuiltInPuzzle(int category, int index);

// The record as a puzzle of category: its square, picture, clues and title,
// and the category's setter icon (1 for category 0, 2 for category 1).
Puzzle PuzzleFromRecord(const CatalogueRecord& record, Category category);
