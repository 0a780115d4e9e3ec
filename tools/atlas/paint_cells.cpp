// Grid cells, the cursor's row and column highlights, and every family of
// digits: clue numbers, pad digits, puzzle labels, intro digits, the clock and
// the mistake marks.
#include <string>

#include "tools/atlas/board_look.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

// Cells leave their outer pixel ring transparent: the board picture beneath
// draws the grid lines, thin ones and the thicker line every five cells.
void Cells(cairo_t* cr) {
    {
        // Dark ink with a faint bevel along the top; rows 3..14 are one solid
        // colour, so the 3x3 and 4x4 preview dots cut from the centre are too.
        Region r(cr, FilledCell);
        FillRect(cr, 1, 1, 14, 14, CellInk);
        FillRect(cr, 2, 2, 12, 1, Rgb(0x56608A));
        FillRect(cr, 1, 1, 1, 1, Rgb(0x3D4667, 0.5));
        FillRect(cr, 14, 1, 1, 1, Rgb(0x3D4667, 0.5));
        FillRect(cr, 1, 14, 1, 1, Rgb(0x3D4667, 0.5));
        FillRect(cr, 14, 14, 1, 1, Rgb(0x3D4667, 0.5));
    }
    {
        // Paper, partly see-through, so that the cursor's highlight shows
        // inside the grid as well as over the clues.
        Region r(cr, EmptyCell);
        FillRect(cr, 1, 1, 14, 14, EmptyCellPaper);
    }
    {
        Region r(cr, CrossedCell);
        FillRect(cr, 1, 1, 14, 14, EmptyCellPaper);
        Line(cr, 4.5, 4.5, 11.5, 11.5, 1.8, SkyDeep);
        Line(cr, 11.5, 4.5, 4.5, 11.5, 1.8, SkyDeep);
    }
}

// The highlights are drawn at three quarters of the fade alpha; the strip's
// own alpha makes them a soft butter wash. The widest row strip holds the
// narrower ones; the column strip is 14 pixels wide with nothing right of it.
void Highlights(cairo_t* cr) {
    const Colour wash = Rgb(0xF6CF62, 0.62);
    {
        Region r(cr, RowHighlight(3));
        FillRect(cr, 0, 0, r.Width(), r.Height(), wash);
    }
    AtlasRect column = ColumnHighlight(3);
    column.right = column.left + ColumnHighlightStripWidth;
    Region r(cr, column);
    FillRect(cr, 0, 0, r.Width(), r.Height(), wash);
}

// A number in a narrow box: one digit at full width, two squeezed together.
TextStyle NumberStyle(double px, double boxWidth, const Colour& fill) {
    TextStyle s;
    s.px = px;
    s.fill = fill;
    s.maxWidth = boxWidth;
    return s;
}

// The clue numbers, and beside them the same numbers dimmed for a finished
// line: the ink faded most of the way into the paper of the clue panels.
void ClueDigits(cairo_t* cr) {
    // Clue 0 is an empty clue place and stays blank.
    for (int v = 1; v <= 20; ++v) {
        for (bool dimmed : {false, true}) {
            Region r(cr, dimmed ? DimmedClueNumbers(v) : ClueNumbers(v));
            TextStyle s = NumberStyle(12, 14, dimmed ? DimmedClueInk : ClueInk);
            if (v >= 10) s.squeeze = 0.8;
            DrawText(cr, std::to_string(v), 8, 8, s);
        }
    }
}

void PadKeys(cairo_t* cr) {
    for (int n = 0; n < 10; ++n) {
        Region r(cr, PadDigits(n));
        Panel(cr, 0, 1, 16, 22, 4, LilacLight, LilacDeep, 1);
        FillRect(cr, 2, 19, 12, 2, Rgb(0xC6B5E6, 0.8));
        DrawText(cr, std::to_string(n), 8, 11, NumberStyle(14, 12, Ink));
    }
}

// Labels 1..20 of the select grid: a rose tag in the card's top-left corner.
void PuzzleLabels(cairo_t* cr) {
    for (int p = 0; p < 20; ++p) {
        Region r(cr, PuzzleNumbers(p));
        Panel(cr, 0, 0, 16, 16, 4, RoseDeep, RoseDeep, 0);
        TextStyle s = NumberStyle(11, 14, White);
        if (p + 1 >= 10) s.squeeze = 0.78;
        DrawText(cr, std::to_string(p + 1), 8, 8, s);
    }
}

// The intro's puzzle number: big rose digits 0 to 9 with a double outline, so
// two of them side by side read as one number (the play screen draws the
// player's number, 1 to 20, one or two digits wide).
void IntroNumber(cairo_t* cr) {
    for (int d = 0; d < 10; ++d) {
        Region r(cr, IntroDigits(d));
        TextStyle s;
        s.px = 28;
        s.maxWidth = 26;
        s.fill = RoseDeep;
        s.outline = Ink;
        s.outlineWidth = 2.6;
        std::string number = std::to_string(d);
        DrawText(cr, number, 16, 16, s);
        s.outline = White;
        s.outlineWidth = 1.4;
        DrawText(cr, number, 16, 16, s);
    }
}

// Clock digits overlap their neighbours by two pixels on screen, so each keeps
// a clear margin on both sides.
// The warning set, for the last minute, is the same in the deep rose of the
// mistake tokens.
void ClockSet(cairo_t* cr, AtlasRect (*digits)(int), const AtlasRect& colon, const Colour& ink) {
    for (int d = 0; d < 10; ++d) {
        Region r(cr, digits(d));
        TextStyle s = NumberStyle(21, 12, ink);
        s.squeeze = 0.9;
        DrawText(cr, std::to_string(d), 8, 15, s);
    }
    Region r(cr, colon);
    Circle(cr, 4, 11, 1.8, ink);
    Circle(cr, 4, 20, 1.8, ink);
}

void Clock(cairo_t* cr) {
    ClockSet(cr, ClockDigits, ClockColon, Ink);
    ClockSet(cr, WarningClockDigits, WarningClockColon, RoseDeep);
}

// Three rose tokens with a white cross; the first, second and third lie in the
// parts the three entries share (0..28, 28..51, 51..80).
void Mistakes(cairo_t* cr) {
    Region r(cr, MistakeMarks(3));
    for (double cx : {13.5, 39.5, 65.0}) {
        Circle(cr, cx + 0.5, 17, 10.5, Rgb(0x3A3450, 0.25));
        Circle(cr, cx, 16, 10.5, Ink);
        Circle(cr, cx, 16, 9.3, Rose);
        Circle(cr, cx, 16, 7.2, RoseDeep);
        Line(cr, cx - 3.4, 12.6, cx + 3.4, 19.4, 2.4, White);
        Line(cr, cx + 3.4, 12.6, cx - 3.4, 19.4, 2.4, White);
    }
}

}  // namespace

void PaintCellsAndNumbers(cairo_t* cr) {
    Cells(cr);
    Highlights(cr);
    ClueDigits(cr);
    PadKeys(cr);
    PuzzleLabels(cr);
    IntroNumber(cr);
    Clock(cr);
    Mistakes(cr);
}
