// What the play screens lay over the board: the intro and result banners, the
// setter and time boxes, the title backing, the corner panel with the mascot's
// frames, the setter icons and the pause heading and menu.
#include <cmath>

#include "puzzle/texts.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

TextStyle Rimmed(double px, const Colour& fill, const Colour& rim, double width) {
    TextStyle s;
    s.px = px;
    s.fill = fill;
    s.outline = rim;
    s.outlineWidth = width;
    return s;
}

// A pill-shaped ribbon with a soft shadow, for the short intro banners.
void Pill(cairo_t* cr, double w, double h, const Colour& fill, const Colour& rim) {
    Panel(cr, 2, 3, w - 3, h - 3, (h - 3) / 2, Rgb(0x3A3450, 0.2), Rgb(0, 0), 0);
    Panel(cr, 0, 0, w - 3, h - 3, (h - 3) / 2, fill, rim, 2);
}

void IntroBanners(cairo_t* cr, const PaintLanguage& language) {
    {
        // "問題" on the left; the puzzle number follows on screen at x 384..448.
        Region r(cr, InLanguage(IntroBanner, language));
        Pill(cr, 160, 32, RoseLight, RoseDeep);
        DrawText(cr, TextOf(language, TextPaintedIntroPuzzle), 80, 14, Rimmed(20, Ink, White, 1.5));
        Circle(cr, 22, 14, 4, Rose);
        Circle(cr, 136, 14, 4, Rose);
    }
    {
        Region r(cr, InLanguage(StartBanner, language));
        Pill(cr, 208, 32, ButterLight, ButterDeep);
        DrawText(cr, TextOf(language, TextPaintedIntroStart), 104, 14, Rimmed(21, RoseDeep, White, 2));
    }
}

// A ribbon banner with folded tails, for the cleared and failed screens.
void Ribbon(cairo_t* cr, const AtlasRect& rect, std::string_view text, const Colour& body, const Colour& edge,
            const Colour& tail) {
    Region r(cr, rect);
    for (double side : {0.0, 1.0}) {
        double x = side == 0 ? 0 : 288;
        double d = side == 0 ? 1 : -1;
        cairo_move_to(cr, x, 14);
        cairo_line_to(cr, x + d * 34, 14);
        cairo_line_to(cr, x + d * 34, 46);
        cairo_line_to(cr, x, 46);
        cairo_line_to(cr, x + d * 9, 30);
        cairo_close_path(cr);
        SetColour(cr, tail);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        SetColour(cr, edge);
        cairo_stroke(cr);
    }
    Panel(cr, 20, 2, 248, 40, 10, edge, edge, 0);
    Panel(cr, 22, 4, 244, 36, 8, body, body, 0);
    FillRect(cr, 28, 8, 232, 1, Rgb(0xFEFEFE, 0.6));
    DrawText(cr, text, 144, 22, Rimmed(28, White, edge, 3));
}

void ResultBanners(cairo_t* cr, const PaintLanguage& language) {
    const AtlasRect cleared = InLanguage(ClearedBanner, language);
    const AtlasRect timeUp = InLanguage(TimeUpBanner, language);
    const AtlasRect mistakes = InLanguage(MistakesBanner, language);
    Ribbon(cr, cleared, TextOf(language, TextPaintedCleared), Butter, RoseDeep, Rose);
    {
        Region r(cr, cleared);
        for (double x : {46.0, 242.0}) {
            StarPath(cr, x, 22, 9, 4);
            SetColour(cr, White);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1.2);
            SetColour(cr, RoseDeep);
            cairo_stroke(cr);
        }
    }
    Ribbon(cr, timeUp, TextOf(language, TextPaintedTimeUp), Sky, SkyDeep, Rgb(0xC7DCF5));
    {
        // A small clock on each side.
        Region r(cr, timeUp);
        for (double x : {46.0, 242.0}) {
            Circle(cr, x, 22, 9, SkyDeep);
            Circle(cr, x, 22, 7.5, White);
            Line(cr, x, 22, x, 17, 1.5, Ink);
            Line(cr, x, 22, x + 4, 22, 1.5, Ink);
        }
    }
    Ribbon(cr, mistakes, TextOf(language, TextPaintedThreeMistakes), Rose, RoseDeep, RoseLight);
    {
        Region r(cr, mistakes);
        for (double x : {46.0, 242.0}) {
            Line(cr, x - 5, 17, x + 5, 27, 3, White);
            Line(cr, x + 5, 17, x - 5, 27, 3, White);
        }
    }
}

// The setter and time boxes share one frame: a lilac header band for the
// caption over a white body.
void InfoBox(cairo_t* cr) {
    {
        Region r(cr, InfoFrame);
        Panel(cr, 1, 2, 63, 62, 9, Rgb(0x3A3450, 0.15), Rgb(0, 0), 0);
        Panel(cr, 0, 0, 63, 62, 9, White, LilacDeep, 2);
        cairo_save(cr);
        RoundedPath(cr, 2, 2, 59, 58, 7);
        cairo_clip(cr);
        FillRect(cr, 2, 2, 59, 27, LilacLight);
        FillRect(cr, 2, 29, 59, 1, Lilac);
        cairo_restore(cr);
    }
}

// The captions over the setter and time boxes.
void InfoCaptions(cairo_t* cr, const PaintLanguage& language) {
    TextStyle s;
    s.px = 15;
    s.fill = Ink;
    {
        Region r(cr, InLanguage(SetterCaption, language));
        DrawText(cr, TextOf(language, TextPaintedSetterCaption), 32, 15, s);
    }
    {
        Region r(cr, InLanguage(TimeCaption, language));
        DrawText(cr, TextOf(language, TextPaintedTimeCaption), 32, 15, s);
    }
}

// Tiles for the revealed title, one per 40 pixels, so that the backing of a
// k-glyph title (the first 40k columns) always ends on a whole tile.
void TitleTiles(cairo_t* cr) {
    Region r(cr, TitleBacking(10));
    for (int i = 0; i < 10; ++i) Panel(cr, 40 * i + 1, 1, 38, 38, 7, ButterLight, ButterDeep, 1.5);
}

// The corner panel: a little garden stage; the mascot stands at its upper right.
void Corner(cairo_t* cr, const PaintLanguage& language) {
    Region r(cr, InLanguage(CornerPanel, language));
    Panel(cr, 0, 0, 64, 64, 10, SkyLight, MintDeep, 2);
    cairo_save(cr);
    RoundedPath(cr, 2, 2, 60, 60, 8);
    cairo_clip(cr);
    cairo_move_to(cr, 0, 35);
    cairo_curve_to(cr, 20, 31, 44, 31, 64, 35);
    cairo_line_to(cr, 64, 64);
    cairo_line_to(cr, 0, 64);
    cairo_close_path(cr);
    SetColour(cr, Mint);
    cairo_fill(cr);
    cairo_restore(cr);
    // A flower pot on the left.
    Line(cr, 14, 26, 14, 16, 1.5, MintDeep);
    for (int k = 0; k < 5; ++k) {
        double a = k * 2 * M_PI / 5;
        Circle(cr, 14 + 3.2 * std::cos(a), 13 + 3.2 * std::sin(a), 2.4, Rose);
    }
    Circle(cr, 14, 13, 1.8, Butter);
    cairo_move_to(cr, 8, 25);
    cairo_line_to(cr, 20, 25);
    cairo_line_to(cr, 18, 34);
    cairo_line_to(cr, 10, 34);
    cairo_close_path(cr);
    SetColour(cr, Rgb(0xE3A075));
    cairo_fill(cr);
    TextStyle s;
    s.px = 11;
    s.fill = Ink;
    DrawText(cr, TextOf(language, TextPaintedCheer), 32, 50, s);
}

// Eight frames of a hop with a wave, then the happy frame of the cleared screen.
void Mascot(cairo_t* cr) {
    for (int f = 0; f < 8; ++f) {
        Region r(cr, MascotFrames(f));
        double t = f / 8.0;
        MascotPose pose;
        pose.lift = f == 0 ? 0 : 5.0 * std::sin(M_PI * t);
        pose.squash = f == 0 ? 0.1 : f == 7 ? 0.04 : 0;
        pose.wave = 0.7 + 0.7 * std::sin(2 * M_PI * t);
        DrawMascot(cr, pose);
    }
    Region r(cr, MascotFrames(8));
    DrawMascot(cr, {3, 0, 1.6, true});
    for (auto [x, y] : {std::pair{4.0, 6.0}, std::pair{28.0, 5.0}}) {
        StarPath(cr, x, y, 3.5, 1.5);
        SetColour(cr, Butter);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        SetColour(cr, ButterDeep);
        cairo_stroke(cr);
    }
}

void Setters(cairo_t* cr) {
    for (int v = 0; v < 15; ++v) {
        Region r(cr, SetterIcons(v));
        DrawSetterFace(cr, v);
    }
}

void Pause(cairo_t* cr, const PaintLanguage& language) {
    {
        Region r(cr, InLanguage(PauseHeading, language));
        Panel(cr, 3, 6, 276, 56, 16, Rgb(0x1A1628, 0.35), Rgb(0, 0), 0);
        Panel(cr, 0, 2, 276, 56, 16, LilacLight, LilacDeep, 3);
        Panel(cr, 34, 18, 8, 24, 3, LilacDeep, LilacDeep, 0);
        Panel(cr, 48, 18, 8, 24, 3, LilacDeep, LilacDeep, 0);
        TextStyle s = Rimmed(32, Ink, White, 2);
        s.spacing = 6;
        DrawText(cr, TextOf(language, TextPaintedPauseHeading), 156, 30, s);
    }
    Region r(cr, InLanguage(PauseMenuImage, language));
    const TextId items[2] = {TextPaintedPauseResume, TextPaintedPauseBack};
    const Colour accents[2] = {MintDeep, RoseDeep};
    // The cursor's tip reaches y = 9 + 40i of this image, inside item i.
    for (int i = 0; i < 2; ++i) {
        double y = 4 + 40 * i;
        Panel(cr, 1, y + 2, 196, 26, 13, Rgb(0x1A1628, 0.3), Rgb(0, 0), 0);
        Panel(cr, 0, y, 196, 26, 13, White, accents[i], 2);
        Circle(cr, 14, y + 13, 4, accents[i]);
        TextStyle s;
        s.px = 17;
        s.fill = Ink;
        DrawText(cr, TextOf(language, items[i]), 104, y + 13, s);
    }
}

}  // namespace

void PaintPlayOverlays(cairo_t* cr, const std::vector<PaintLanguage>& languages) {
    InfoBox(cr);
    TitleTiles(cr);
    Mascot(cr);
    Setters(cr);
    for (const PaintLanguage& language : languages) {
        IntroBanners(cr, language);
        ResultBanners(cr, language);
        InfoCaptions(cr, language);
        Corner(cr, language);
        Pause(cr, language);
    }
}
