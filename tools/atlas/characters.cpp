// The game's characters: the mascot (a round cat-eared rice-cake creature with a
// sprout on its head), the fifteen setter faces and the window icon built from
// the mascot. All draw in a 32-unit box that callers may scale.
#include <cmath>

#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"

using namespace palette;

namespace {

constexpr Colour MascotBody = Rgb(0xFFF6EA);

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void FillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Colour& c) {
    Ellipse(cr, cx, cy, rx, ry);
    SetColour(cr, c);
    cairo_fill(cr);
}

// A filled shape outlined in ink, the look of every character line.
void FillAndOutline(cairo_t* cr, const Colour& fill, double width = 1.1) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Ink);
    cairo_stroke(cr);
}

// Two eyes: dots with a white catch light, or closed happy arcs.
void Eyes(cairo_t* cr, double y, double spread, bool happy, const Colour& c = Ink, double size = 1.0) {
    for (double side : {-1.0, 1.0}) {
        double x = 16 + side * spread;
        if (happy) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y + 0.8, 1.8 * size, M_PI * 1.1, M_PI * 1.9);
            cairo_set_line_width(cr, 1.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetColour(cr, c);
            cairo_stroke(cr);
        } else {
            FillEllipse(cr, x, y, 1.35 * size, 1.75 * size, c);
            Circle(cr, x + 0.45 * size, y - 0.6 * size, 0.5 * size, White);
        }
    }
}

void Cheeks(cairo_t* cr, double y, double spread) {
    FillEllipse(cr, 16 - spread, y, 2.0, 1.2, Rgb(0xF49AB4, 0.7));
    FillEllipse(cr, 16 + spread, y, 2.0, 1.2, Rgb(0xF49AB4, 0.7));
}

void SmallMouth(cairo_t* cr, double y, bool open) {
    if (open) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 16, y - 0.4, 1.8, 0, M_PI);
        cairo_close_path(cr);
        SetColour(cr, Rgb(0xC8506E));
        cairo_fill(cr);
        return;
    }
    // A small cat mouth, two arcs side by side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 15.1, y, 0.9, 0, M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 16.9, y, 0.9, 0, M_PI);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, Ink);
    cairo_stroke(cr);
}

}  // namespace

void DrawMascot(cairo_t* cr, const MascotPose& pose) {
    // 1. The shadow on the ground shrinks as the mascot rises.
    double shadowRx = 9.5 - 0.5 * pose.lift;
    FillEllipse(cr, 16, 30.2, shadowRx, 1.6, Rgb(0x3A3450, 0.18));

    // 2. The body: one soft blob that squashes on landing.
    double rx = 11.0 * (1 + pose.squash);
    double ry = 9.0 * (1 - pose.squash);
    double cy = 29.5 - ry - pose.lift;
    double top = cy - ry;

    // 3. Ears and sprout behind the outline of the body.
    for (double side : {-1.0, 1.0}) {
        double bx = 16 + side * rx * 0.55;
        cairo_move_to(cr, bx - side * 3.6, top + 2.6);
        cairo_line_to(cr, bx + side * 1.2, top - 3.6);
        cairo_line_to(cr, bx + side * 3.8, top + 3.4);
        cairo_close_path(cr);
        FillAndOutline(cr, MascotBody);
        cairo_move_to(cr, bx - side * 1.6, top + 2.2);
        cairo_line_to(cr, bx + side * 1.0, top - 1.6);
        cairo_line_to(cr, bx + side * 2.4, top + 2.6);
        cairo_close_path(cr);
        SetColour(cr, Rose);
        cairo_fill(cr);
    }
    Line(cr, 16, top + 0.5, 16.4, top - 2.6, 1.0, MintDeep);
    Ellipse(cr, 18.3, top - 3.2, 2.2, 1.2);
    FillAndOutline(cr, Mint, 0.8);

    // 4. The body over the ear roots, the waving arm, then the face.
    Ellipse(cr, 16, cy, rx, ry);
    FillAndOutline(cr, MascotBody, 1.2);
    double shoulderX = 16 + rx * 0.78;
    double shoulderY = cy + ry * 0.15;
    double angle = -0.3 - pose.wave;
    Ellipse(cr, shoulderX + 3.2 * std::cos(angle), shoulderY + 3.2 * std::sin(angle), 2.2, 2.0);
    FillAndOutline(cr, MascotBody, 1.0);
    Ellipse(cr, 16 - rx * 0.72, cy + ry * 0.45, 2.2, 1.9);
    FillAndOutline(cr, MascotBody, 1.0);

    Eyes(cr, cy - 0.8, 4.0, pose.happy);
    Cheeks(cr, cy + 2.1, 6.6);
    SmallMouth(cr, cy + 1.6, pose.happy);
}

namespace {

// A person's face: hair behind, face, bangs, eyes. Each setter varies the hair.
struct Person {
    Colour hair;
    int style;  // 0 twin tails, 1 long, 2 bob, 3 short, 4 ponytail, 5 bun
};

void Hair(cairo_t* cr, const Person& p) {
    switch (p.style) {
        case 0:  // twin tails low on each side
            Ellipse(cr, 6.0, 22, 3.6, 6.5);
            FillAndOutline(cr, p.hair, 0.9);
            Ellipse(cr, 26.0, 22, 3.6, 6.5);
            FillAndOutline(cr, p.hair, 0.9);
            break;
        case 1:  // long hair to the bottom edge
            RoundedPath(cr, 5.5, 11, 21, 22, 8);
            FillAndOutline(cr, p.hair, 0.9);
            break;
        case 2:  // bob to the jaw
            RoundedPath(cr, 5.5, 9, 21, 17, 8);
            FillAndOutline(cr, p.hair, 0.9);
            break;
        case 4:  // ponytail to the right
            Ellipse(cr, 26.5, 17, 4.0, 7.0);
            FillAndOutline(cr, p.hair, 0.9);
            break;
        case 5:  // bun on top
            Ellipse(cr, 16, 6.5, 4.0, 3.4);
            FillAndOutline(cr, p.hair, 0.9);
            break;
        default:
            break;
    }
    // The crown of the head.
    Ellipse(cr, 16, 17, 10.5, 10.0);
    FillAndOutline(cr, p.hair, 0.9);
}

void Face(cairo_t* cr) {
    Ellipse(cr, 16, 19.5, 8.6, 8.2);
    FillAndOutline(cr, Skin, 0.9);
}

// Bangs: the top of the hair circle down to a scalloped edge.
void Bangs(cairo_t* cr, const Person& p, double edge) {
    cairo_save(cr);
    Ellipse(cr, 16, 17, 10.5, 10.0);
    cairo_clip(cr);
    SetColour(cr, p.hair);
    cairo_rectangle(cr, 0, 0, 32, edge);
    cairo_fill(cr);
    for (double x : {8.0, 12.0, 16.0, 20.0, 24.0}) Circle(cr, x, edge, 2.3, p.hair);
    cairo_restore(cr);
}

void DrawPerson(cairo_t* cr, const Person& p, double bangsEdge = 14.0) {
    Hair(cr, p);
    Face(cr);
    Bangs(cr, p, bangsEdge);
    Eyes(cr, 20.2, 3.6, false);
    Cheeks(cr, 23.2, 5.6);
    Line(cr, 15.0, 24.6, 17.0, 24.6, 0.9, Rgb(0xC8506E));
}

void RoundGlasses(cairo_t* cr) {
    for (double x : {12.4, 19.6}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 20.2, 2.9, 0, 2 * M_PI);
    }
    cairo_move_to(cr, 15.3, 20.2);
    cairo_line_to(cr, 16.7, 20.2);
    cairo_set_line_width(cr, 0.9);
    SetColour(cr, Ink);
    cairo_stroke(cr);
}

// An animal head: a round face with ears of a kind, drawn in its colours.
void AnimalHead(cairo_t* cr, const Colour& fur, double cy = 18.5) {
    Ellipse(cr, 16, cy, 10.5, 9.5);
    FillAndOutline(cr, fur, 1.0);
}

void PointedEars(cairo_t* cr, const Colour& fur, const Colour& inner) {
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 16 + side * 3.5, 11);
        cairo_line_to(cr, 16 + side * 9.5, 4.0);
        cairo_line_to(cr, 16 + side * 10.0, 14);
        cairo_close_path(cr);
        FillAndOutline(cr, fur, 1.0);
        cairo_move_to(cr, 16 + side * 5.5, 11.5);
        cairo_line_to(cr, 16 + side * 8.8, 7.0);
        cairo_line_to(cr, 16 + side * 9.0, 12.5);
        cairo_close_path(cr);
        SetColour(cr, inner);
        cairo_fill(cr);
    }
}

struct FaceTile {
    Colour back;
    Colour edge;
};

constexpr FaceTile Tiles[15] = {
    {MintLight, MintDeep},   {ButterLight, ButterDeep}, {SkyLight, SkyDeep},   {RoseLight, RoseDeep},
    {Rgb(0xE8F3D8), Rgb(0x7FA654)}, {LilacLight, LilacDeep}, {GreyLight, Rgb(0x8A879A)}, {Rgb(0xFCE5D8), Rgb(0xD27A57)},
    {Rgb(0xF3E9F8), LilacDeep}, {ButterLight, Rgb(0xB88A4E)}, {RoseLight, RoseDeep}, {Rgb(0xFFF0DC), Rgb(0xD98A3A)},
    {Rgb(0xEDE6DD), Rgb(0x9A7B5E)}, {Rgb(0xE4F5E0), Rgb(0x5FA45A)}, {SkyLight, SkyDeep},
};

}  // namespace

void DrawSetterFace(cairo_t* cr, int v) {
    // 1. The tile: a square of the setter's colour with a rounded inner field,
    //    so that the palette of all fifteen reads as one board.
    const FaceTile& tile = Tiles[v];
    FillRect(cr, 0, 0, 32, 32, tile.edge);
    Panel(cr, 1, 1, 30, 30, 5, tile.back, tile.back, 0);

    // 2. The character.
    cairo_save(cr);
    cairo_rectangle(cr, 1, 1, 30, 30);
    cairo_clip(cr);
    switch (v) {
        case 0: {  // the mascot itself
            cairo_translate(cr, 0, 1);
            DrawMascot(cr, {});
            break;
        }
        case 1: {  // Yuzuri: citrus-orange twin tails and a leaf pin
            DrawPerson(cr, {Rgb(0xF2A444), 0});
            Ellipse(cr, 22.5, 9.5, 2.6, 1.5);
            FillAndOutline(cr, Rgb(0x7CC46A), 0.7);
            Circle(cr, 9.5, 10, 1.8, Rgb(0xFFD24A));
            break;
        }
        case 2: {  // Chisame: long rain-blue hair and a raindrop pin
            DrawPerson(cr, {Rgb(0x6F98D6), 1});
            cairo_move_to(cr, 9.5, 7.5);
            cairo_curve_to(cr, 11.5, 10.5, 11.5, 12.5, 9.5, 12.5);
            cairo_curve_to(cr, 7.5, 12.5, 7.5, 10.5, 9.5, 7.5);
            FillAndOutline(cr, Rgb(0xCFE6FF), 0.7);
            break;
        }
        case 3: {  // pink bob with a red bow
            DrawPerson(cr, {Rgb(0xF3A0B8), 2});
            cairo_move_to(cr, 22, 8);
            cairo_line_to(cr, 27, 5.5);
            cairo_line_to(cr, 27, 10.5);
            cairo_close_path(cr);
            cairo_move_to(cr, 22, 8);
            cairo_line_to(cr, 17, 5.5);
            cairo_line_to(cr, 17, 10.5);
            cairo_close_path(cr);
            FillAndOutline(cr, Rgb(0xE2506E), 0.7);
            break;
        }
        case 4: {  // a boy with short brown hair and a green cap
            DrawPerson(cr, {Rgb(0x8B6B4E), 3}, 13.0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 16, 12.5, 9.5, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            FillAndOutline(cr, Rgb(0x7FB85A), 0.9);
            RoundedPath(cr, 15, 10.5, 12, 3.2, 1.5);
            FillAndOutline(cr, Rgb(0x6AA348), 0.8);
            break;
        }
        case 5: {  // a witch with lilac hair and a pointed hat
            DrawPerson(cr, {Rgb(0x9D7BD0), 1});
            cairo_move_to(cr, 4, 12.5);
            cairo_line_to(cr, 28, 12.5);
            cairo_line_to(cr, 19, 1.5);
            cairo_close_path(cr);
            FillAndOutline(cr, Rgb(0x5B4690), 0.9);
            FillRect(cr, 9.5, 10, 13, 2, Rgb(0xF8D889));
            break;
        }
        case 6: {  // the old village head: grey hair, glasses and a beard
            Ellipse(cr, 16, 17.5, 10, 9.5);
            FillAndOutline(cr, Rgb(0xDCDAE4), 0.9);
            Face(cr);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 16, 22, 8.2, 0.1 * M_PI, 0.9 * M_PI);
            cairo_close_path(cr);
            FillAndOutline(cr, Rgb(0xF4F3F8), 0.9);
            Eyes(cr, 19.5, 3.6, true);
            RoundGlasses(cr);
            break;
        }
        case 7: {  // red ponytail
            DrawPerson(cr, {Rgb(0xE0705A), 4});
            Circle(cr, 24.5, 12.0, 1.6, Rgb(0xF8D889));
            break;
        }
        case 8: {  // a black cat
            PointedEars(cr, Rgb(0x4A4458), Rose);
            AnimalHead(cr, Rgb(0x4A4458));
            Eyes(cr, 18.5, 4.2, false, Rgb(0xF6D44A), 1.2);
            Circle(cr, 11.8, 18.5, 0.6, Ink);
            Circle(cr, 20.2, 18.5, 0.6, Ink);
            Circle(cr, 16, 21.5, 0.9, Rose);
            break;
        }
        case 9: {  // a bear
            Circle(cr, 8, 10, 4, Ink);
            Circle(cr, 8, 10, 3.1, Rgb(0xC89A6E));
            Circle(cr, 24, 10, 4, Ink);
            Circle(cr, 24, 10, 3.1, Rgb(0xC89A6E));
            AnimalHead(cr, Rgb(0xC89A6E));
            FillEllipse(cr, 16, 22, 4.2, 3.2, Rgb(0xF1DEC6));
            Circle(cr, 16, 20.8, 1.2, Ink);
            Eyes(cr, 17.0, 4.3, false);
            break;
        }
        case 10: {  // a rabbit
            for (double x : {11.5, 20.5}) {
                Ellipse(cr, x, 7.5, 2.8, 7.0);
                FillAndOutline(cr, Rgb(0xFBF7F4), 1.0);
                FillEllipse(cr, x, 7.5, 1.3, 5.0, Rose);
            }
            AnimalHead(cr, Rgb(0xFBF7F4), 20);
            Eyes(cr, 20, 4.0, false);
            Cheeks(cr, 23, 6);
            Circle(cr, 16, 22.5, 0.9, RoseDeep);
            break;
        }
        case 11: {  // a fox
            PointedEars(cr, Rgb(0xF0A060), Rgb(0xFFF3E2));
            AnimalHead(cr, Rgb(0xF0A060));
            cairo_move_to(cr, 6, 20);
            cairo_curve_to(cr, 10, 27, 22, 27, 26, 20);
            cairo_curve_to(cr, 22, 22, 18, 21, 16, 23);
            cairo_curve_to(cr, 14, 21, 10, 22, 6, 20);
            SetColour(cr, Rgb(0xFFF3E2));
            cairo_fill(cr);
            Eyes(cr, 17.5, 4.4, true);
            Circle(cr, 16, 23, 1.1, Ink);
            break;
        }
        case 12: {  // an owl
            AnimalHead(cr, Rgb(0xA8866A), 18);
            for (double side : {-1.0, 1.0}) {
                Circle(cr, 16 + side * 4.6, 17, 4.2, Rgb(0xF7EEDC));
                Circle(cr, 16 + side * 4.6, 17, 1.9, Ink);
                Circle(cr, 16.6 + side * 4.6, 16.3, 0.6, White);
            }
            cairo_move_to(cr, 14.5, 21);
            cairo_line_to(cr, 17.5, 21);
            cairo_line_to(cr, 16, 24);
            cairo_close_path(cr);
            SetColour(cr, Rgb(0xF2B440));
            cairo_fill(cr);
            break;
        }
        case 13: {  // a frog
            for (double x : {10.0, 22.0}) {
                Circle(cr, x, 11, 4.6, Ink);
                Circle(cr, x, 11, 3.7, Rgb(0x8FD08A));
                Circle(cr, x, 11, 2.6, White);
                Circle(cr, x, 11.5, 1.4, Ink);
            }
            Ellipse(cr, 16, 20.5, 11, 8);
            FillAndOutline(cr, Rgb(0x8FD08A), 1.0);
            FillEllipse(cr, 16, 12.2, 6, 1.6, Rgb(0x8FD08A));
            cairo_new_sub_path(cr);
            cairo_arc(cr, 16, 19.5, 5, 0.15 * M_PI, 0.85 * M_PI);
            cairo_set_line_width(cr, 1.0);
            SetColour(cr, Ink);
            cairo_stroke(cr);
            Cheeks(cr, 22, 7.5);
            break;
        }
        default: {  // the librarian: a mint bun and round glasses
            DrawPerson(cr, {Rgb(0x6CC2A2), 5});
            RoundGlasses(cr);
            break;
        }
    }
    cairo_restore(cr);
}

void DrawWindowIcon(cairo_t* cr, int size) {
    double unit = size / 32.0;
    cairo_save(cr);
    cairo_scale(cr, unit, unit);
    // A rounded tile with a small nonogram grid behind the mascot.
    RoundedPath(cr, 0.5, 0.5, 31, 31, 7);
    VerticalGradient(cr, 0, 32, RoseLight, LilacLight);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    SetColour(cr, LilacDeep);
    cairo_stroke(cr);
    static const char* const pattern[4] = {"#.#.", ".##.", "#..#", "####"};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            bool filled = pattern[y][x] == '#';
            RoundedPath(cr, 3.5 + 4.5 * x, 3.5 + 4.5 * y, 3.8, 3.8, 0.8);
            SetColour(cr, filled ? CellInk : Rgb(0xFEFEFE, 0.8));
            cairo_fill(cr);
        }
    }
    cairo_translate(cr, 9, 6);
    cairo_scale(cr, 0.75, 0.75);
    DrawMascot(cr, {0, 0, 0.5, false});
    cairo_restore(cr);
}
