// The library's verdict marks: each a disc of the editor's badge colour for
// the verdict with the badge's symbol in white, small enough for a row of the
// list.
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

void VerdictMark(cairo_t* cr, int verdict, const Colour& disc) {
    Region r(cr, LibraryVerdictMarks(verdict));
    Circle(cr, 8.5, 8.5, 7.5, Rgb(0x3A3450, 0.2));
    Circle(cr, 8, 8, 7.5, disc);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    TextStyle s;
    s.px = 12;
    s.fill = White;
    switch (verdict) {
    case VerdictLineSolvable:
        cairo_move_to(cr, 4.5, 8);
        cairo_line_to(cr, 7, 11);
        cairo_line_to(cr, 11.5, 5);
        cairo_set_line_width(cr, 2);
        SetColour(cr, White);
        cairo_stroke(cr);
        break;
    case VerdictSeveralAnswers:
        Circle(cr, 5.5, 8, 2, White);
        Circle(cr, 10.5, 8, 2, White);
        break;
    case VerdictSearchBoundHit:
        DrawText(cr, "!", 8, 8, s);
        break;
    default:
        DrawText(cr, "?", 8, 8, s);
        break;
    }
}

}  // namespace

void PaintLibraryMarks(cairo_t* cr) {
    VerdictMark(cr, VerdictLineSolvable, MintDeep);
    VerdictMark(cr, VerdictNeedsGuessing, ButterDeep);
    VerdictMark(cr, VerdictSeveralAnswers, RoseDeep);
    VerdictMark(cr, VerdictSearchBoundHit, RoseDeep);
}
