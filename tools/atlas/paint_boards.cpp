// The four board pictures of the play screen, one per size class: a pastel
// backdrop, a desk panel holding the clue panels (ten places left of and above
// the grid), the empty grid itself, and the frame of the solution miniature in
// the free corner. The grid area is also the editor's empty canvas.
#include <cmath>
#include <string>

#include "tools/atlas/board_look.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

// 1. The backdrop: a sky-to-lilac wash with soft round blobs and a few
//    scattered cells, kept clear of the info column on the right.
void Backdrop(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 640, 512);
    VerticalGradient(cr, 0, 512, Rgb(0xE6F0FB), Rgb(0xF4ECF8));
    cairo_fill(cr);
    for (int y = 8; y < 512; y += 24) {
        for (int x = 8 + (y / 24 % 2) * 12; x < 640; x += 24) Circle(cr, x, y, 1.2, Rgb(0xFEFEFE, 0.7));
    }
    Circle(cr, 40, 60, 46, Rgb(0xFCDDE7, 0.55));
    Circle(cr, 600, 300, 60, Rgb(0xDCF2E8, 0.6));
    Circle(cr, 110, 330, 36, Rgb(0xFDF2CF, 0.7));
}

// 2. The desk: one rounded paper panel around the clues and the grid.
void Desk(cairo_t* cr, int gx, int gy, int n) {
    double left = gx - CellSize * CluePlaces - 6;
    double top = gy - CellSize * CluePlaces - 6;
    double right = gx + CellSize * n + 6;
    double bottom = gy + CellSize * n + 6;
    Panel(cr, left + 2, top + 3, right - left, bottom - top, 10, Rgb(0x3A3450, 0.12), Rgb(0, 0), 0);
    Panel(cr, left, top, right - left, bottom - top, 10, Paper, Lilac, 2);
}

// 3. The clue panels: stripes per line so a row's numbers read across, and a
//    divider every five lines in step with the grid's thick lines.
void CluePanels(cairo_t* cr, int gx, int gy, int n) {
    int depth = CellSize * CluePlaces;
    for (int i = 0; i < n; ++i) {
        Colour rowTint = i % 2 == 0 ? Rgb(0xEFE9F9) : Rgb(0xF7F3FC);
        Colour columnTint = i % 2 == 0 ? Rgb(0xE4EEFA) : Rgb(0xF0F5FC);
        FillRect(cr, gx - depth, gy + CellSize * i, depth, CellSize, rowTint);
        FillRect(cr, gx + CellSize * i, gy - depth, CellSize, depth, columnTint);
    }
    for (int i = 5; i < n; i += 5) {
        FillRect(cr, gx - depth, gy + CellSize * i - 1, depth, 2, Rgb(0xCFC4E8));
        FillRect(cr, gx + CellSize * i - 1, gy - depth, 2, depth, Rgb(0xC2D4EE));
    }
}

// 4. The grid: 16-pixel cells whose outer pixel ring is line colour and whose
//    14 by 14 inside is paper; a thicker, darker line every five cells and
//    around the edge. Empty cells drawn over it leave this look unchanged.
void Grid(cairo_t* cr, int gx, int gy, int n) {
    int size = CellSize * n;
    FillRect(cr, gx, gy, size, size, GridLine);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) FillRect(cr, gx + CellSize * x + 1, gy + CellSize * y + 1, 14, 14, GridPaper);
    }
    for (int k = 0; k <= n; k += 5) {
        FillRect(cr, gx + CellSize * k - 1, gy - 1, 2, size + 2, GridThick);
        FillRect(cr, gx - 1, gy + CellSize * k - 1, size + 2, 2, GridThick);
    }
}

// 5. The free corner: the size of the puzzle and a framed window where the
//    solution miniature appears while the 9 key is held.
void Corner(cairo_t* cr, int s, int n) {
    int mx = MiniX[s];
    int my = MiniY[s];
    int side = 3 * n;
    Panel(cr, mx - 4, my - 4, side + 8, side + 8, 4, White, Lilac, 1);
    for (int i = 1; i < n; ++i) {
        if (i % 5 != 0) continue;
        FillRect(cr, mx + 3 * i, my, 1, side, Rgb(0xE8E2F4));
        FillRect(cr, mx, my + 3 * i, side, 1, Rgb(0xE8E2F4));
    }
    TextStyle label;
    label.px = 13;
    label.fill = LilacDeep;
    std::string text = std::to_string(n) + "×" + std::to_string(n);
    DrawText(cr, text, mx + side / 2.0, my - 15, label);
}

void Board(cairo_t* cr, int s) {
    Region r(cr, PlayBoards(s));
    int gx = GridX(s);
    int gy = GridY(s);
    int n = GridCells(s);
    Backdrop(cr);
    Desk(cr, gx, gy, n);
    CluePanels(cr, gx, gy, n);
    Grid(cr, gx, gy, n);
    Corner(cr, s, n);
}

}  // namespace

void PaintPlayBoards(cairo_t* cr) {
    for (int s = 0; s < 4; ++s) Board(cr, s);
}
