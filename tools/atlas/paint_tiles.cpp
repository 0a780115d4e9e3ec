// Backdrop tiles, the band and dimmer tiles, the menu cursor and the three cell
// pointers. Tiles repeat across the screen, so every pattern wraps at 32 pixels.
#include <cmath>

#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

// The shared menu backdrop: blush pink with scattered pastel "cells", the
// motif of the game, laid out so that the tile repeats without seams.
void MenuBackdrop(cairo_t* cr) {
    Region r(cr, MenuBackdropTile);
    FillRect(cr, 0, 0, 32, 32, Rgb(0xFCEEF3));
    Panel(cr, 3, 3, 7, 7, 2, Rgb(0xF8DAE5), Rgb(0xF8DAE5), 0);
    Panel(cr, 19, 19, 7, 7, 2, Rgb(0xE2EEFA), Rgb(0xE2EEFA), 0);
    Panel(cr, 20, 5, 4, 4, 1, Rgb(0xE5F4EC), Rgb(0xE5F4EC), 0);
    Panel(cr, 6, 21, 4, 4, 1, Rgb(0xF6EDD0), Rgb(0xF6EDD0), 0);
}

// The editor's backdrop: mint graph paper, a line every 8 pixels and a
// stronger one every 32.
void EditorBackdrop(cairo_t* cr) {
    Region r(cr, EditorBackdropTile);
    FillRect(cr, 0, 0, 32, 32, Rgb(0xF1F8F3));
    for (int k = 8; k < 32; k += 8) {
        FillRect(cr, k, 0, 1, 32, Rgb(0xE3F1E9));
        FillRect(cr, 0, k, 32, 1, Rgb(0xE3F1E9));
    }
    FillRect(cr, 0, 0, 32, 1, Rgb(0xD2E8DC));
    FillRect(cr, 0, 0, 1, 32, Rgb(0xD2E8DC));
}

// The menu cursor: a chunky rose arrow pointing up and to the right, its tip
// at (28.5, 2). Every screen places the cursor left of and below the item it
// marks, so the tip reaches into the item's lower left. The arrow stays inside
// columns 0..29, so that the editor's copy, two pixels further left, holds the
// whole arrow too.
void Cursor(cairo_t* cr) {
    Region r(cr, MenuCursor);
    // The arrow is laid out pointing along +x with its tip at the origin.
    auto arrow = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, 28.0 + dx, 2.5 + dy);
        cairo_rotate(cr, -M_PI / 4);
        cairo_new_path(cr);
        cairo_move_to(cr, -25.0, -3.2);
        cairo_line_to(cr, -12.5, -3.2);
        cairo_line_to(cr, -12.5, -8.0);
        cairo_line_to(cr, -1.0, 0.0);
        cairo_line_to(cr, -12.5, 8.0);
        cairo_line_to(cr, -12.5, 3.2);
        cairo_line_to(cr, -25.0, 3.2);
        cairo_close_path(cr);
        cairo_restore(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.0);
    arrow(0.0, 1.5);
    SetColour(cr, Rgb(0x3A3450, 0.25));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    arrow(0, 0);
    SetColour(cr, Rose);
    cairo_fill_preserve(cr);
    SetColour(cr, Ink);
    cairo_stroke(cr);
    // A white gleam along the shaft.
    cairo_save(cr);
    cairo_translate(cr, 28.0, 2.5);
    cairo_rotate(cr, -M_PI / 4);
    Line(cr, -22, -1.2, -14, -1.2, 1.2, Rgb(0xFEFEFE, 0.85));
    Line(cr, -10, -4.4, -5, -1.6, 1.2, Rgb(0xFEFEFE, 0.85));
    cairo_restore(cr);
}

// A cell pointer: a mouse arrow whose tip is the picture's top-left corner,
// with a badge that tells what a held button does.
void Pointer(cairo_t* cr, int mode) {
    Region r(cr, CellPointer(mode));
    cairo_new_path(cr);
    cairo_move_to(cr, 1.0, 1.0);
    cairo_line_to(cr, 1.0, 15.0);
    cairo_line_to(cr, 4.6, 11.8);
    cairo_line_to(cr, 7.2, 17.2);
    cairo_line_to(cr, 9.8, 16.0);
    cairo_line_to(cr, 7.3, 10.7);
    cairo_line_to(cr, 12.0, 10.7);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, White);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.3);
    SetColour(cr, Ink);
    cairo_stroke(cr);

    const Colour badge[3] = {Rose, Sky, Butter};
    Circle(cr, 17, 17, 6.4, Ink);
    Circle(cr, 17, 17, 5.3, badge[mode]);
    if (mode == 0) {
        FillRect(cr, 14, 14, 6, 6, CellInk);
    } else if (mode == 1) {
        Line(cr, 14.4, 14.4, 19.6, 19.6, 1.6, SkyDeep);
        Line(cr, 19.6, 14.4, 14.4, 19.6, 1.6, SkyDeep);
        Line(cr, 14.4, 14.4, 19.6, 19.6, 1.6, Ink);
        Line(cr, 19.6, 14.4, 14.4, 19.6, 1.6, Ink);
    } else {
        // An eraser: a tilted block, half pink and half white.
        cairo_save(cr);
        cairo_translate(cr, 17, 17);
        cairo_rotate(cr, -0.6);
        FillRect(cr, -4, -2.2, 4, 4.4, RoseDeep);
        FillRect(cr, 0, -2.2, 4, 4.4, White);
        cairo_rectangle(cr, -4, -2.2, 8, 4.4);
        cairo_set_line_width(cr, 0.9);
        SetColour(cr, Ink);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace

void PaintTilesAndCursors(cairo_t* cr) {
    MenuBackdrop(cr);
    EditorBackdrop(cr);
    {
        // The band carries dark text over the backdrop at alpha 120.
        Region r(cr, BandTile);
        FillRect(cr, 0, 0, 32, 32, White);
    }
    {
        Region r(cr, DimTile);
        FillRect(cr, 0, 0, 32, 32, Rgb(0x2B2540));
    }
    Cursor(cr);
    for (int m = 0; m < 3; ++m) Pointer(cr, m);
}
