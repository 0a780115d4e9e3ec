// What the board pictures and the grid cells must agree on: where the grid of
// each size class stands on the play screen and the colours of its paper and
// lines. The cells are drawn over the board's grid, so both use these.
#pragma once

#include "tools/atlas/paint_kit.h"

#include "render/atlas_map.h"

constexpr int CellSize = 16;
constexpr int CluePlaces = 10;

// The grid origin on the play screen is where the editor's canvas lies inside
// the board picture; the atlas map holds both rectangles.
constexpr int GridX(int s) { return EditorGrids(s).left - PlayBoards(s).left; }
constexpr int GridY(int s) { return EditorGrids(s).top - PlayBoards(s).top; }
constexpr int GridCells(int s) { return 5 * (s + 1); }
// The top-left corner of the solution miniature on the play screen.
constexpr int MiniX[4] = {272, 224, 176, 128};
constexpr int MiniY[4] = {192, 144, 96, 48};

// The grid's paper (opaque, on the board) and the empty cell's paper, the same
// colour but partly see-through so that a highlight under it shows.
inline constexpr Colour GridPaper = palette::Paper;
inline constexpr Colour EmptyCellPaper = Rgb(0xFEFBF3, 0.55);

// The ink of a clue number, and of one whose line is finished: faded most of
// the way into the paper of the clue panels.
inline constexpr Colour ClueInk = palette::Ink;
inline constexpr Colour DimmedClueInk = Rgb(0xA9A3BD);
