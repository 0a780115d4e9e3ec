// The menu screens' images: heading backings, the title logo, the select
// heading, the side illustration, the title and category menus, the pad
// captions and the three puzzle card faces.
#include <cmath>
#include <string>

#include "puzzle/texts.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

// The backing is drawn at a quarter alpha; the narrow backing of the select
// screen is the top-left part of the wide one, so it is a plain frosted wash
// without corners that a crop could cut.
void HeadingBacking(cairo_t* cr) {
    Region r(cr, HeadingBackingWide);
    cairo_rectangle(cr, 0, 0, r.Width(), r.Height());
    VerticalGradient(cr, 0, 80, White, LilacLight);
    cairo_fill(cr);
}

// Letters in a pastel colour inside a white rim inside an ink rim, with a soft
// drop shadow: the look of every heading.
void PopText(cairo_t* cr, std::string_view text, double x, double cy, double px, const Colour& fill,
             double rim, Align align = Align::Left) {
    TextStyle s;
    s.px = px;
    s.fill = Rgb(0x3A3450, 0.3);
    s.outline = Rgb(0x3A3450, 0.3);
    s.outlineWidth = rim * 1.6;
    DrawText(cr, text, x + 2, cy + 3, s, align);
    s.fill = fill;
    s.outline = Ink;
    s.outlineWidth = rim * 1.6;
    DrawText(cr, text, x, cy, s, align);
    s.outline = White;
    s.outlineWidth = rim * 0.8;
    DrawText(cr, text, x, cy, s, align);
}

// A little nonogram: filled cells from the pattern, the others empty.
void MiniGrid(cairo_t* cr, double x, double y, double cell, const char* const* rows, int count) {
    for (int j = 0; j < count; ++j) {
        for (int i = 0; rows[j][i] != '\0'; ++i) {
            bool filled = rows[j][i] == '#';
            Panel(cr, x + cell * i + 0.5, y + cell * j + 0.5, cell - 1, cell - 1, cell / 5,
                  filled ? CellInk : White, filled ? CellInk : GridThick, filled ? 0 : 1);
        }
    }
}

void Sparkle(cairo_t* cr, double cx, double cy, double size, const Colour& c) {
    StarPath(cr, cx, cy, size, size * 0.45);
    SetColour(cr, c);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, Ink);
    cairo_stroke(cr);
}

// テッセラム, each letter its own pastel and lifted alternately, between two
// small puzzles.
void Logo(cairo_t* cr) {
    Region r(cr, TitleLogo);
    const char* letters[5] = {"テ", "ッ", "セ", "ラ", "ム"};
    const Colour colours[5] = {Rose, Butter, Mint, Sky, Lilac};
    const double lift[5] = {-2, 3, -3, 2, -1};
    const double sizes[5] = {54, 44, 54, 54, 54};
    TextStyle probe;
    double widths[5];
    double total = 0;
    for (int i = 0; i < 5; ++i) {
        probe.px = sizes[i];
        widths[i] = TextWidth(cr, letters[i], probe);
        total += widths[i];
    }
    double gap = 10;
    total += gap * 4;
    double x = 256 - total / 2;
    for (int i = 0; i < 5; ++i) {
        double cy = 40 + lift[i] + (i == 1 ? 6 : 0);
        PopText(cr, letters[i], x, cy, sizes[i], colours[i], 2.6);
        x += widths[i] + gap;
    }
    static const char* const left[3] = {"#.#", "###", ".#."};
    static const char* const right[3] = {".#.", "###", "#.#"};
    MiniGrid(cr, 40, 22, 12, left, 3);
    MiniGrid(cr, 436, 22, 12, right, 3);
    Sparkle(cr, 92, 16, 7, Butter);
    Sparkle(cr, 420, 64, 6, Rose);
    Sparkle(cr, 30, 66, 5, Mint);
    Sparkle(cr, 484, 14, 5, Sky);
}

void SelectTitle(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(SelectHeading, language));
    const char* heading = TextOf(language, TextPaintedSelectHeading);
    TextStyle shadow;
    shadow.px = 30;
    shadow.fill = Rgb(0x3A3450, 0.25);
    shadow.outline = Rgb(0x3A3450, 0.25);
    shadow.outlineWidth = 3;
    DrawText(cr, heading, 202, 33, shadow);
    TextStyle s;
    s.px = 30;
    s.fill = Ink;
    s.outline = White;
    s.outlineWidth = 3;
    DrawText(cr, heading, 200, 30, s);
    Line(cr, 70, 55, 330, 55, 3, Rose);
    static const char* const pattern[2] = {"#.", "##"};
    MiniGrid(cr, 12, 22, 10, pattern, 2);
    MiniGrid(cr, 368, 22, 10, pattern, 2);
}

// The side illustration: the mascot waving beside a half-solved puzzle on an
// easel, with a speech bubble, on a soft sky card.
// In a language other than Japanese only the speech bubble's rectangle is
// painted, at its place in that language, the scene drawn around it as it
// stands in the illustration.
void Illustration(cairo_t* cr, const PaintLanguage& language) {
    const AtlasRect words = InLanguage(SideIllustrationWords, language);
    const int left = words.left - (SideIllustrationWords.left - SideIllustration.left);
    const int top = words.top - (SideIllustrationWords.top - SideIllustration.top);
    Region r(cr, language.index == LanguageJapanese ? SideIllustration : words, left, top);
    // 1. The card and its sky.
    RoundedPath(cr, 1, 1, 238, 334, 16);
    VerticalGradient(cr, 0, 336, Rgb(0xDDEBFA), Rgb(0xFBE4EC));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, LilacDeep);
    cairo_stroke(cr);
    cairo_save(cr);
    RoundedPath(cr, 2, 2, 236, 332, 15);
    cairo_clip(cr);
    Circle(cr, 200, 40, 22, Rgb(0xFEFEFE, 0.7));
    Circle(cr, 30, 70, 14, Rgb(0xFEFEFE, 0.6));
    Circle(cr, 50, 64, 10, Rgb(0xFEFEFE, 0.6));
    // 2. The floor: a mint hill.
    cairo_move_to(cr, 0, 290);
    cairo_curve_to(cr, 60, 270, 170, 272, 240, 286);
    cairo_line_to(cr, 240, 336);
    cairo_line_to(cr, 0, 336);
    cairo_close_path(cr);
    SetColour(cr, Mint);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 300);
    cairo_curve_to(cr, 70, 286, 160, 290, 240, 300);
    cairo_line_to(cr, 240, 336);
    cairo_line_to(cr, 0, 336);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xB7E3CF));
    cairo_fill(cr);
    cairo_restore(cr);

    // 3. The easel with a 10 by 10 puzzle, a cat's face, its upper half solved.
    Line(cr, 90, 190, 76, 286, 4, Rgb(0xC08A5A));
    Line(cr, 200, 190, 214, 286, 4, Rgb(0xC08A5A));
    Panel(cr, 60, 36, 170, 170, 8, Paper, Rgb(0xC08A5A), 3);
    static const char* const picture[10] = {
        "#........#", "##......##", "###....###", "##########", "#.##..##.#",
        "#.##..##.#", "##########", "###.##.###", ".########.", "..######..",
    };
    const int solvedRows = 5;
    double cell = 12;
    double ox = 94;
    double oy = 70;
    for (int y = 0; y < 10; ++y) {
        // Row clues as small dots of ink standing for numbers.
        int runs = 0;
        for (int x = 0; x < 10; ++x) {
            if (picture[y][x] == '#' && (x == 0 || picture[y][x - 1] != '#')) ++runs;
        }
        for (int k = 0; k < runs; ++k) FillRect(cr, ox - 8 - 6 * k, oy + cell * y + 4, 3, 4, InkSoft);
    }
    for (int x = 0; x < 10; ++x) {
        int runs = 0;
        for (int y = 0; y < 10; ++y) {
            if (picture[y][x] == '#' && (y == 0 || picture[y - 1][x] != '#')) ++runs;
        }
        for (int k = 0; k < runs; ++k) FillRect(cr, ox + cell * x + 4, oy - 8 - 6 * k, 4, 3, InkSoft);
    }
    FillRect(cr, ox - 1, oy - 1, cell * 10 + 2, cell * 10 + 2, GridThick);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            double px = ox + cell * x;
            double py = oy + cell * y;
            bool filled = picture[y][x] == '#';
            bool solved = y < solvedRows || (y == solvedRows && x < 4);
            FillRect(cr, px, py, cell - 1, cell - 1, solved && filled ? CellInk : White);
            if (solved && !filled) {
                Line(cr, px + 3, py + 3, px + cell - 4, py + cell - 4, 1.2, SkyDeep);
                Line(cr, px + cell - 4, py + 3, px + 3, py + cell - 4, 1.2, SkyDeep);
            }
        }
    }
    // 4. A giant pencil leaning on the easel.
    cairo_save(cr);
    cairo_translate(cr, 196, 214);
    cairo_rotate(cr, -0.9);
    FillRect(cr, -6, -40, 12, 56, Butter);
    FillRect(cr, -6, -40, 4, 56, Rgb(0xF3C45E));
    FillRect(cr, -6, -50, 12, 10, Rose);
    FillRect(cr, -6, -41, 12, 3, Grey);
    cairo_move_to(cr, -6, 16);
    cairo_line_to(cr, 6, 16);
    cairo_line_to(cr, 0, 30);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xF3DDB6));
    cairo_fill(cr);
    cairo_move_to(cr, -2, 25);
    cairo_line_to(cr, 2, 25);
    cairo_line_to(cr, 0, 30);
    cairo_close_path(cr);
    SetColour(cr, Ink);
    cairo_fill(cr);
    cairo_rectangle(cr, -6, -50, 12, 66);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);

    // 5. The mascot in front, waving, and its speech bubble.
    cairo_save(cr);
    cairo_translate(cr, 2, 196);
    cairo_scale(cr, 3.4, 3.4);
    DrawMascot(cr, {0, 0, 0.9, false});
    cairo_restore(cr);
    // The bubble sits on the hill to the right, its tail toward the mascot.
    cairo_move_to(cr, 146, 304);
    cairo_line_to(cr, 122, 300);
    cairo_line_to(cr, 146, 314);
    cairo_close_path(cr);
    SetColour(cr, White);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, LilacDeep);
    cairo_stroke(cr);
    Panel(cr, 140, 288, 92, 40, 12, White, LilacDeep, 1.5);
    FillRect(cr, 141.5, 302, 6, 10, White);
    TextStyle talk;
    talk.px = 13;
    talk.fill = Ink;
    talk.maxWidth = 84;
    DrawText(cr, TextOf(language, TextPaintedCheerBubbleFirst), 186, 300, talk);
    DrawText(cr, TextOf(language, TextPaintedCheerBubbleSecond), 186, 317, talk);
    Sparkle(cr, 40, 24, 7, Butter);
    Sparkle(cr, 216, 218, 6, Rose);
    Sparkle(cr, 24, 160, 5, Mint);
}

// One menu item: a white pill with a coloured rim and a coloured dot, the
// label centred on the pill.
void MenuItem(cairo_t* cr, double x, double y, double w, double h, std::string_view label, const Colour& accent,
              double px) {
    Panel(cr, x + 1, y + 2, w, h, h / 2, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
    Panel(cr, x, y, w, h, h / 2, White, accent, 2);
    Circle(cr, x + 14, y + h / 2, 4, accent);
    TextStyle s;
    s.px = px;
    s.fill = Ink;
    s.maxWidth = w - 40;
    DrawText(cr, label, x + w / 2 + 6, y + h / 2, s);
}

void TitleMenu(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(TitleMenuImage, language));
    const TextId items[6] = {TextPaintedTitleStart, TextPaintedTitleEditor,  TextPaintedTitlePad,
                             TextPaintedTitleDisplayMode, TextPaintedTitleOptions, TextPaintedTitleQuit};
    const Colour accents[6] = {RoseDeep, MintDeep, SkyDeep, ButterDeep, Rgb(0xF2A444), LilacDeep};
    // Item i in rows 2 + 32i to 34 + 32i (TitleMenuItem), its pill 4 rows down.
    for (int i = 0; i < 6; ++i) MenuItem(cr, 4, 6 + 32 * i, 196, 26, TextOf(language, items[i]), accents[i], 18);
}

void CategoryMenu(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(CategoryMenuImage, language));
    const TextId items[3] = {TextPaintedCategoryFirst, TextPaintedCategorySecond, TextPaintedCategoryUser};
    const Colour accents[3] = {Rgb(0xF2A444), Rgb(0x6F98D6), MintDeep};
    for (int i = 0; i < 3; ++i) MenuItem(cr, 4, 12 + 40 * i, 166, 26, TextOf(language, items[i]), accents[i], 17);
}

// The library's item, painted like the three above it as their picture's
// fourth row would hold it.
void CategoryLibraryMenuItem(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(CategoryLibraryItem, language));
    MenuItem(cr, 4, 12, 166, 26, TextOf(language, TextCategoryLibrary), LilacDeep, 17);
}

void Captions(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(PadCaptions, language));
    Panel(cr, 0, 0, 156, 16, 8, White, LilacDeep, 1);
    TextStyle s;
    s.px = 11;
    s.fill = Ink;
    const TextId captions[3] = {TextPaintedPadConfirm, TextPaintedPadCancel, TextPaintedPadPause};
    // Centred over the digits, whose left edges are 22, 70 and 118.
    for (int i = 0; i < 3; ++i) {
        s.maxWidth = 46;
        DrawText(cr, TextOf(language, captions[i]), 30 + 48 * i, 8, s);
    }
}

// The three card faces. The middle 60 by 60 stays calm for the preview dots.
void Cards(cairo_t* cr) {
    {
        Region r(cr, PuzzleCards(0));
        Panel(cr, 2, 3, 93, 76, 10, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
        Panel(cr, 0, 0, 93, 76, 10, Paper, SkyDeep, 2);
        TextStyle s;
        s.px = 36;
        s.fill = Rgb(0xD5E3F6);
        DrawText(cr, "？", 48, 40, s);
    }
    {
        Region r(cr, PuzzleCards(1));
        Panel(cr, 2, 3, 93, 76, 10, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
        Panel(cr, 0, 0, 93, 76, 10, MintLight, MintDeep, 2);
        Panel(cr, 16, 8, 64, 64, 4, White, Mint, 1);
        // The cleared mark: a gold star in the top right corner, clear of the preview.
        StarPath(cr, 87, 12, 8.5, 4);
        SetColour(cr, Butter);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColour(cr, ButterDeep);
        cairo_stroke(cr);
    }
}

// The face of a card whose file is missing.
void MissingCard(cairo_t* cr, const PaintLanguage& language) {
    {
        Region r(cr, InLanguage(PuzzleCards(2), language));
        Panel(cr, 0, 0, 93, 76, 10, GreyLight, Grey, 2);
        Line(cr, 30, 22, 64, 56, 5, Grey);
        Line(cr, 64, 22, 30, 56, 5, Grey);
        TextStyle s;
        s.px = 11;
        s.fill = Rgb(0x8A879A);
        DrawText(cr, TextOf(language, TextPaintedCardMissing), 48, 68, s);
    }
}

}  // namespace

void PaintMenus(cairo_t* cr, const std::vector<PaintLanguage>& languages) {
    HeadingBacking(cr);
    Logo(cr);
    for (const PaintLanguage& language : languages) {
        SelectTitle(cr, language);
        Illustration(cr, language);
        TitleMenu(cr, language);
        CategoryMenu(cr, language);
        CategoryLibraryMenuItem(cr, language);
        Captions(cr, language);
        MissingCard(cr, language);
    }
    Cards(cr);
}
