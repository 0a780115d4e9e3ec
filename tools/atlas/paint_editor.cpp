// The puzzle editor's images: its heading, the five row headings, the size and
// leave choices, the miniature's backing, the twenty slot icons and the four
// verdict badges.
#include <string>

#include "core/game_state.h"
#include "puzzle/texts.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

void Heading(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(EditorHeading, language));
    Panel(cr, 4, 5, 370, 42, 14, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
    Panel(cr, 2, 2, 370, 42, 14, MintLight, MintDeep, 2);
    // A pencil on the left.
    cairo_save(cr);
    cairo_translate(cr, 40, 23);
    cairo_rotate(cr, 0.75);
    FillRect(cr, -4, -14, 8, 20, Butter);
    FillRect(cr, -4, -18, 8, 4, Rose);
    cairo_move_to(cr, -4, 6);
    cairo_line_to(cr, 4, 6);
    cairo_line_to(cr, 0, 13);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF3DDB6));
    cairo_fill(cr);
    Circle(cr, 0, 11.5, 1.3, Ink);
    cairo_rectangle(cr, -4, -18, 8, 24);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Ink);
    cairo_stroke(cr);
    cairo_restore(cr);
    TextStyle s;
    s.px = 26;
    s.fill = Ink;
    s.outline = White;
    s.outlineWidth = 2;
    s.spacing = 2;
    DrawText(cr, TextOf(language, TextPaintedEditorHeading), 196, 23, s);
}

// A row heading: a tab with a mint bullet, the label and, where the entry is
// wider, a short note on what the row does.
void RowHeading(cairo_t* cr, const PaintLanguage& language, int row, std::string_view label, std::string_view note) {
    Region r(cr, InLanguage(EditorRowHeadings(row), language));
    double w = r.Width() - 2;
    Panel(cr, 0, 2, w, 27, 8, White, MintDeep, 1.5);
    Panel(cr, 8, 11, 9, 9, 2, Mint, MintDeep, 1);
    TextStyle s;
    s.px = 16;
    s.fill = Ink;
    DrawText(cr, label, 24, 15, s, Align::Left);
    if (!note.empty()) {
        TextStyle n;
        n.px = 12;
        n.fill = InkSoft;
        n.bold = false;
        double x = 24 + TextWidth(cr, label, s) + 10;
        n.maxWidth = w - x - 8;
        DrawText(cr, note, x, 16, n, Align::Left);
    }
}

void RowHeadings(cairo_t* cr, const PaintLanguage& language) {
    auto text = [&language](TextId id) { return TextOf(language, id); };
    RowHeading(cr, language, 0, text(TextPaintedEditorSize), "");
    RowHeading(cr, language, 1, text(TextPaintedEditorTitle), "");
    RowHeading(cr, language, 2, text(TextPaintedEditorSetter), "");
    RowHeading(cr, language, 3, text(TextPaintedEditorSlot), text(TextPaintedEditorSlotNote));
    RowHeading(cr, language, 4, text(TextPaintedEditorLeave), text(TextPaintedEditorLeaveNote));
}

// A choice chip; the cursor's tip points at its lower left.
void Chip(cairo_t* cr, double x, double w, std::string_view label, const Colour& fill, const Colour& rim) {
    Panel(cr, x + 1, 4, w, 25, 10, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
    Panel(cr, x, 2, w, 25, 10, fill, rim, 1.5);
    TextStyle s;
    s.px = 15;
    s.fill = Ink;
    s.maxWidth = w - 10;
    DrawText(cr, label, x + w / 2, 14, s);
}

void SizeChoices(cairo_t* cr) {
    {
        Region r(cr, EditorSizeChoices);
        const char* sizes[4] = {"5×5", "10×10", "15×15", "20×20"};
        for (int k = 0; k < 4; ++k) Chip(cr, 80 * k + 2, 72, sizes[k], SkyLight, SkyDeep);
    }
}

void LeaveChoices(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(EditorLeaveChoices, language));
    Chip(cr, 2, 148, TextOf(language, TextPaintedEditorSaveAndLeave), MintLight, MintDeep);
    Chip(cr, 162, 148, TextOf(language, TextPaintedEditorLeaveUnsaved), RoseLight, RoseDeep);
    TextStyle n;
    n.px = 11;
    n.fill = InkSoft;
    n.bold = false;
    DrawText(cr, TextOf(language, TextPaintedEditorSaveNote), 76, 42, n);
    DrawText(cr, TextOf(language, TextPaintedEditorUnsavedNote), 236, 42, n);
}

// The miniature's backing is drawn at alpha 64; the smaller sizes are its
// top-left parts, so it is one even shade.
void PreviewBacking(cairo_t* cr) {
    Region r(cr, EditorPreviewBacking(3));
    FillRect(cr, 0, 0, r.Width(), r.Height(), Ink);
}

// Slot icons: a folded note with the slot's number, on a butter tile.
void Slots(cairo_t* cr) {
    for (int v = 0; v < 20; ++v) {
        Region r(cr, SlotIcons(v));
        FillRect(cr, 0, 0, 32, 32, ButterDeep);
        Panel(cr, 1, 1, 30, 30, 5, ButterLight, ButterLight, 0);
        cairo_move_to(cr, 7, 4);
        cairo_line_to(cr, 20, 4);
        cairo_line_to(cr, 25, 9);
        cairo_line_to(cr, 25, 28);
        cairo_line_to(cr, 7, 28);
        cairo_close_path(cr);
        SetColour(cr, White);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, ButterDeep);
        cairo_stroke(cr);
        cairo_move_to(cr, 20, 4);
        cairo_line_to(cr, 20, 9);
        cairo_line_to(cr, 25, 9);
        cairo_stroke(cr);
        TextStyle s;
        s.px = 13;
        s.fill = Ink;
        s.maxWidth = 16;
        DrawText(cr, std::to_string(v + 1), 16, 17, s);
    }
}

// The verdict badges: a pill with an icon and a word on what the check found.
// Green with a tick: line logic alone solves it. Butter with a question mark:
// one answer, but a player must guess. Rose with two dots: several answers.
// The guessing badge with a rose exclamation mark at its end: the search
// stopped at its bound, so one answer was not proved.
void VerdictBadge(cairo_t* cr, const PaintLanguage& language, int verdict, TextId label, const Colour& fill, const Colour& rim) {
    Region r(cr, InLanguage(VerdictBadges(verdict), language));
    const double w = r.Width() - 2;
    Panel(cr, 1, 2, w, 21, 10, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
    Panel(cr, 0, 0, w, 21, 10, fill, rim, 1.5);
    Circle(cr, 11, 10.5, 7, rim);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (verdict == VerdictLineSolvable) {
        cairo_move_to(cr, 7.5, 10.5);
        cairo_line_to(cr, 10, 13.5);
        cairo_line_to(cr, 14.5, 7.5);
        cairo_set_line_width(cr, 2);
        SetColour(cr, palette::White);
        cairo_stroke(cr);
    } else if (verdict == VerdictSeveralAnswers) {
        Circle(cr, 8.5, 10.5, 2, palette::White);
        Circle(cr, 13.5, 10.5, 2, palette::White);
    } else {
        TextStyle q;
        q.px = 12;
        q.fill = palette::White;
        DrawText(cr, "?", 11, 10.5, q);
    }
    TextStyle s;
    s.px = 12;
    s.fill = palette::Ink;
    const double right = verdict == VerdictSearchBoundHit ? w - 22 : w - 6;
    s.maxWidth = right - 22;
    DrawText(cr, TextOf(language, label), 22, 11, s, Align::Left);
    if (verdict == VerdictSearchBoundHit) {
        Circle(cr, w - 11, 10.5, 7, palette::RoseDeep);
        TextStyle mark;
        mark.px = 12;
        mark.fill = palette::White;
        DrawText(cr, "!", w - 11, 10.5, mark);
    }
}

void VerdictBadgeSet(cairo_t* cr, const PaintLanguage& language) {
    VerdictBadge(cr, language, VerdictLineSolvable, TextPaintedVerdictLogic, MintLight, MintDeep);
    VerdictBadge(cr, language, VerdictNeedsGuessing, TextPaintedVerdictGuessing, ButterLight, ButterDeep);
    VerdictBadge(cr, language, VerdictSeveralAnswers, TextPaintedVerdictSeveral, RoseLight, RoseDeep);
    VerdictBadge(cr, language, VerdictSearchBoundHit, TextPaintedVerdictGuessing, ButterLight, ButterDeep);
}

}  // namespace

void PaintEditor(cairo_t* cr, const std::vector<PaintLanguage>& languages) {
    SizeChoices(cr);
    PreviewBacking(cr);
    Slots(cr);
    for (const PaintLanguage& language : languages) {
        Heading(cr, language);
        RowHeadings(cr, language);
        LeaveChoices(cr, language);
        VerdictBadgeSet(cr, language);
    }
}
