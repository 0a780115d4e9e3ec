// The narrow clue digits: two of them side by side make a clue number of two
// digits in a cell too small for its sprite. Drawn pixel by pixel, since a
// typeface three or four pixels wide smears into grey; each set in the clue
// numbers' ink and again in their dimmed ink.
#include <array>

#include "tools/atlas/board_look.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

namespace {

// Each digit row by row, '#' an inked pixel.
constexpr std::array<std::array<const char*, SmallClueDigitHeight>, 10> SmallShapes = {{
    {"###", "#.#", "#.#", "#.#", "#.#", "#.#", "###"},
    {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"},
    {"###", "..#", "..#", "###", "#..", "#..", "###"},
    {"###", "..#", "..#", "###", "..#", "..#", "###"},
    {"#.#", "#.#", "#.#", "###", "..#", "..#", "..#"},
    {"###", "#..", "#..", "###", "..#", "..#", "###"},
    {"###", "#..", "#..", "###", "#.#", "#.#", "###"},
    {"###", "..#", "..#", ".#.", ".#.", ".#.", ".#."},
    {"###", "#.#", "#.#", "###", "#.#", "#.#", "###"},
    {"###", "#.#", "#.#", "###", "..#", "..#", "###"},
}};

constexpr std::array<std::array<const char*, MediumClueDigitHeight>, 10> MediumShapes = {{
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", "..#.", "..#.", ".###"},
    {".##.", "#..#", "...#", "...#", "..#.", ".#..", "#...", "#...", "####"},
    {".##.", "#..#", "...#", "...#", ".##.", "...#", "...#", "#..#", ".##."},
    {"...#", "..##", ".#.#", "#..#", "#..#", "####", "...#", "...#", "...#"},
    {"####", "#...", "#...", "###.", "...#", "...#", "...#", "#..#", ".##."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", "#..#", "#..#", ".##."},
    {"####", "...#", "...#", "..#.", "..#.", ".#..", ".#..", ".#..", ".#.."},
    {".##.", "#..#", "#..#", "#..#", ".##.", "#..#", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", "#..#", ".###", "...#", "...#", "...#", ".##."},
}};

template <size_t Rows>
void Digit(cairo_t* cr, const AtlasRect& place, const std::array<const char*, Rows>& shape, const Colour& ink) {
    Region r(cr, place);
    for (int y = 0; y < static_cast<int>(Rows); ++y) {
        for (int x = 0; shape[y][x] != '\0'; ++x) {
            if (shape[y][x] == '#') FillRect(cr, x, y, 1, 1, ink);
        }
    }
}

}  // namespace

void PaintNarrowClueDigits(cairo_t* cr) {
    for (int d = 0; d < 10; ++d) {
        Digit(cr, SmallClueDigits(d), SmallShapes[d], ClueInk);
        Digit(cr, DimmedSmallClueDigits(d), SmallShapes[d], DimmedClueInk);
        Digit(cr, MediumClueDigits(d), MediumShapes[d], ClueInk);
        Digit(cr, DimmedMediumClueDigits(d), MediumShapes[d], DimmedClueInk);
    }
}
