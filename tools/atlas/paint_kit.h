// The atlas tool's drawing kit: the game's palette, a scope that confines
// drawing to one atlas rectangle, pixel-aligned shapes and Japanese text set
// with pango through fontconfig. Every painter of the atlas draws with these.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

#include "render/atlas_map.h"

// A colour with straight (not premultiplied) alpha, components 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour Rgb(unsigned hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

// One palette for every screen: soft pastels, one dark ink for text and lines.
// Pure white is the atlas's transparent colour, so "white" here is 0xFEFEFE.
namespace palette {
inline constexpr Colour White = Rgb(0xFEFEFE);
inline constexpr Colour Paper = Rgb(0xFEFBF3);
inline constexpr Colour Ink = Rgb(0x3A3450);
inline constexpr Colour InkSoft = Rgb(0x6E6888);
inline constexpr Colour Rose = Rgb(0xF4A3BC);
inline constexpr Colour RoseLight = Rgb(0xFCDDE7);
inline constexpr Colour RoseDeep = Rgb(0xD9607F);
inline constexpr Colour Mint = Rgb(0x9DD8C0);
inline constexpr Colour MintLight = Rgb(0xDCF2E8);
inline constexpr Colour MintDeep = Rgb(0x48A582);
inline constexpr Colour Sky = Rgb(0xA6C7EE);
inline constexpr Colour SkyLight = Rgb(0xE0ECFA);
inline constexpr Colour SkyDeep = Rgb(0x5486C6);
inline constexpr Colour Butter = Rgb(0xF8D889);
inline constexpr Colour ButterLight = Rgb(0xFDF2CF);
inline constexpr Colour ButterDeep = Rgb(0xD39B2E);
inline constexpr Colour Lilac = Rgb(0xC6B5E6);
inline constexpr Colour LilacLight = Rgb(0xEEE8F8);
inline constexpr Colour LilacDeep = Rgb(0x8A70C0);
inline constexpr Colour Peach = Rgb(0xF7C4A5);
inline constexpr Colour Skin = Rgb(0xFCE6D6);
inline constexpr Colour CellInk = Rgb(0x3D4667);
inline constexpr Colour GridLine = Rgb(0xD2D8E8);
inline constexpr Colour GridThick = Rgb(0x8E98BA);
inline constexpr Colour Grey = Rgb(0xB9B7C4);
inline constexpr Colour GreyLight = Rgb(0xE6E5EC);
}  // namespace palette

// Confines drawing to one atlas rectangle with the origin at its top-left
// corner, so that no painter can spill into a neighbouring entry.
class Region {
public:
    Region(cairo_t* cr, const AtlasRect& rect);
    // Confined to rect, with the origin at (left, top) in the atlas.
    Region(cairo_t* cr, const AtlasRect& rect, int left, int top);
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    cairo_t* cr_;
    int width_;
    int height_;
};

void SetColour(cairo_t* cr, const Colour& c);
// A filled rectangle on whole pixels.
void FillRect(cairo_t* cr, double x, double y, double w, double h, const Colour& c);
// A rounded rectangle path (no drawing).
void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double radius);
// A rounded panel: fill, then an inside border of the given width (0 for none).
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& fill,
           const Colour& border, double borderWidth);
// A vertical gradient between two colours over the given band.
void VerticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
void Circle(cairo_t* cr, double cx, double cy, double radius, const Colour& c);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& c);
// A five-pointed star centred on (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner);

enum class Align { Left, Centre, Right };

struct TextStyle {
    double px = 16;                       // font size in pixels
    Colour fill = palette::Ink;
    Colour outline{0, 0, 0, 0};           // drawn around the letters when its alpha is above 0
    double outlineWidth = 0;              // in pixels, on each side of the letter edge
    bool bold = true;
    bool serif = false;
    double maxWidth = 0;                  // squeeze the text horizontally to fit, 0 for no limit
    double squeeze = 1.0;                 // horizontal scale applied always (narrow digits)
    double spacing = 0;                   // extra pixels between letters
    bool emBox = false;                   // place by the font's em box, not the ink (glyph strips,
                                          // where punctuation keeps its place in the square)
};

// Draws text whose inked part is aligned horizontally on x by the alignment and
// centred vertically on cy. The position is rounded to whole pixels so that
// letters keep crisp edges.
void DrawText(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style,
              Align align = Align::Centre);
// Every text drawn so far whose letters ran out of the region being drawn, or
// that had to be squeezed below 70 % of its width to fit its maxWidth: each a
// line naming the text. The atlas tool fails when there is one, in any language.
const std::vector<std::string>& TextFitProblems();
// The inked width of the text in the style, before any maxWidth squeeze.
double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
