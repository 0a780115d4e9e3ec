// The two glyph strips, painted from the glyph code table: code c at column
// c mod 16 and row c div 16. The large blank (code 22) and every code without
// a character stay fully transparent; the small blank is an empty letter tile,
// so the picker shows it as a tile among the others and the editor's title row
// shows every place.
#include <string>

#include "puzzle/glyph_table.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

bool HasGlyph(int c) { return c != BlankGlyph && !GlyphTable[c].empty(); }

// Large glyphs stand on the title backing of the cleared screen: dark letters
// with a white rim, on nothing.
void Large(cairo_t* cr, int c) {
    Region r(cr, LargeGlyphs(c));
    TextStyle s;
    s.px = 30;
    s.fill = Ink;
    s.outline = White;
    s.outlineWidth = 2;
    s.maxWidth = 34;
    s.emBox = true;
    DrawText(cr, GlyphTable[c], 20, 20, s);
}

// Small glyphs are tiles of their own: the editor's title row and its glyph
// picker (the strip itself) both show them as letter tiles.
void SmallTile(cairo_t* cr) {
    Panel(cr, 0, 0, 24, 24, 4, Lilac, Lilac, 0);
    Panel(cr, 1, 1, 22, 21, 3, Paper, Paper, 0);
}

void Small(cairo_t* cr, int c) {
    Region r(cr, SmallGlyphs(c));
    SmallTile(cr);
    TextStyle s;
    s.px = 17;
    s.fill = Ink;
    s.maxWidth = 20;
    s.emBox = true;
    DrawText(cr, GlyphTable[c], 12, 12, s);
}

}  // namespace

void PaintGlyphs(cairo_t* cr) {
    {
        Region r(cr, SmallGlyphs(BlankGlyph));
        SmallTile(cr);
    }
    for (int c = 0; c < GlyphCount; ++c) {
        if (!HasGlyph(c)) continue;
        Large(cr, c);
        Small(cr, c);
    }
}
