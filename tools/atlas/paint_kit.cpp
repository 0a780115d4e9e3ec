// The atlas tool's drawing kit: regions, pixel-aligned shapes and pango text.
#include "tools/atlas/paint_kit.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

Region::Region(cairo_t* cr, const AtlasRect& rect) : cr_(cr), width_(rect.Width()), height_(rect.Height()) {
    cairo_save(cr_);
    cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_clip(cr_);
    cairo_translate(cr_, rect.left, rect.top);
}

Region::Region(cairo_t* cr, const AtlasRect& rect, int left, int top)
    : cr_(cr), width_(rect.Width()), height_(rect.Height()) {
    cairo_save(cr_);
    cairo_rectangle(cr_, rect.left, rect.top, rect.Width(), rect.Height());
    cairo_clip(cr_);
    cairo_translate(cr_, left, top);
}

Region::~Region() { cairo_restore(cr_); }

void SetColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void FillRect(cairo_t* cr, double x, double y, double w, double h, const Colour& c) {
    SetColour(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& fill,
           const Colour& border, double borderWidth) {
    if (borderWidth > 0) {
        // The border is the outer shape; the fill is the same shape inset, so
        // both edges land on whole pixels for whole-pixel widths.
        RoundedPath(cr, x, y, w, h, radius);
        SetColour(cr, border);
        cairo_fill(cr);
        RoundedPath(cr, x + borderWidth, y + borderWidth, w - 2 * borderWidth, h - 2 * borderWidth,
                    std::max(0.0, radius - borderWidth));
    } else {
        RoundedPath(cr, x, y, w, h, radius);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void Circle(cairo_t* cr, double cx, double cy, double radius, const Colour& c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    SetColour(cr, c);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& c) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, c);
    cairo_stroke(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        double angle = -M_PI / 2 + i * M_PI / 5;
        double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
}

namespace {

std::vector<std::string>& FitProblems() {
    static std::vector<std::string> problems;
    return problems;
}

// A text squeezed below this share of its width is too narrow to read.
constexpr double NarrowestSqueeze = 0.7;

// Notes a text whose letters, outline included, leave the region being drawn
// (they would be cut off) or that had to be squeezed too narrow to fit.
void CheckFit(cairo_t* cr, std::string_view text, double left, double top, double width, double height,
              double fitScale, const TextStyle& style) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const double rim = style.outline.a > 0 ? style.outlineWidth : 0;
    const double slack = 1;  // antialiasing may touch the pixel beyond the inked box
    if (left - rim < x0 - slack || top - rim < y0 - slack || left + width + rim > x1 + slack ||
        top + height + rim > y1 + slack) {
        FitProblems().push_back("\"" + std::string(text) + "\" runs out of its image");
    }
    if (fitScale < NarrowestSqueeze) {
        FitProblems().push_back("\"" + std::string(text) + "\" is squeezed to " +
                                std::to_string(static_cast<int>(fitScale * 100)) + "% of its width to fit");
    }
}

// A layout of the text in the style's face, with grey antialiasing and
// unhinted metrics so that squeezed and centred text keeps its shapes.
PangoLayout* MakeLayout(cairo_t* cr, std::string_view text, const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.serif ? "Noto Serif CJK JP" : "Noto Sans CJK JP");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, style.px * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    if (style.spacing != 0) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(style.spacing * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace

double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    PangoLayout* layout = MakeLayout(cr, text, style);
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    g_object_unref(layout);
    return ink.width * style.squeeze;
}

void DrawText(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style, Align align) {
    PangoLayout* layout = MakeLayout(cr, text, style);
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    if (style.emBox) {
        // The em box of CJK faces stands 0.88 em above the baseline and 0.12 em
        // below it; centring that square keeps 、 and 。 low and ー centred.
        double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
        ink.x = logical.x;
        ink.width = logical.width;
        ink.y = static_cast<int>(std::lround(baseline - 0.88 * style.px));
        ink.height = static_cast<int>(std::lround(style.px));
    }

    // 1. The horizontal scale: the style's squeeze, narrowed further to fit.
    double scale = style.squeeze;
    double width = ink.width * scale;
    double fitScale = 1;
    if (style.maxWidth > 0 && width > style.maxWidth) {
        fitScale = style.maxWidth / width;
        scale *= fitScale;
        width = style.maxWidth;
    }
    // 2. Where the inked box starts, on whole pixels.
    double left = align == Align::Left ? x : align == Align::Right ? x - width : x - width / 2;
    double top = cy - ink.height / 2.0;
    left = std::round(left);
    top = std::round(top);
    CheckFit(cr, text, left, top, width, ink.height, fitScale, style);

    // 3. The outline under the letters, then the letters.
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, 1.0);
    cairo_translate(cr, -ink.x, -ink.y);
    if (style.outline.a > 0 && style.outlineWidth > 0) {
        cairo_move_to(cr, 0, 0);
        pango_cairo_layout_path(cr, layout);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, style.outlineWidth * 2);
        SetColour(cr, style.outline);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, 0);
    SetColour(cr, style.fill);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

const std::vector<std::string>& TextFitProblems() { return FitProblems(); }
