// The painters of the atlas, one per group of entries, and the characters they
// share. Each painter draws its entries at the places the atlas map gives, and
// the words of each language it is handed at that language's places.
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/atlas/paint_language.h"

// Backdrop tiles, bands, the dimmer, the menu cursor and the cell pointers.
void PaintTilesAndCursors(cairo_t* cr);
// Grid cells, row and column highlights, and every family of digits.
void PaintCellsAndNumbers(cairo_t* cr);
// The narrow clue digits of two-digit clues in small cells, plain and dimmed.
void PaintNarrowClueDigits(cairo_t* cr);
// The library's verdict marks.
void PaintLibraryMarks(cairo_t* cr);
// The large and small glyph strips, from the glyph code table.
void PaintGlyphs(cairo_t* cr);
// Headings, the logo, the side illustration, the menu images, pad captions and cards.
void PaintMenus(cairo_t* cr, const std::vector<PaintLanguage>& languages);
// The four board pictures of the play screen.
void PaintPlayBoards(cairo_t* cr);
// Banners, info boxes, the title backing, the corner panel, mascot frames, setter
// icons and the pause images.
void PaintPlayOverlays(cairo_t* cr, const std::vector<PaintLanguage>& languages);
// The editor's heading, row headings, choices, miniature backing, slot icons and verdict badges.
void PaintEditor(cairo_t* cr, const std::vector<PaintLanguage>& languages);

// The mascot in a 32 by 32 box at the current origin: lift raises it (pixels),
// squash flattens it (0 none), wave is the raised arm's angle in radians, and a
// happy mascot closes its eyes in a smile.
struct MascotPose {
    double lift = 0;
    double squash = 0;
    double wave = 0;
    bool happy = false;
};
void DrawMascot(cairo_t* cr, const MascotPose& pose);
// Setter face v (0..14) filling a 32 by 32 box at the current origin.
void DrawSetterFace(cairo_t* cr, int v);
// The window icon, size by size pixels, at the current origin.
void DrawWindowIcon(cairo_t* cr, int size);
