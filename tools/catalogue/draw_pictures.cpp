// tesseram-pictures OUT-DIR KEY-FILE [SEED]: draws each built-in picture as a
// PNG (black cells on white with a thin grid, no title) named only by a number,
// 01.png to 40.png in an order shuffled from SEED, for showing the pictures to
// someone who must name them unaided. KEY-FILE maps the numbers back to slots.
// Exit status: 0 written, 2 bad arguments or a file that cannot be written.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "puzzle/catalogue_data.h"

namespace {

constexpr int ImageSide = 420;       // pixels, every picture the same size whatever its cells
constexpr int Margin = 10;           // pixels of white around the board
constexpr uint32_t DefaultSeed = 18;

struct Slot {
    int category;
    int index;
};

// Fisher-Yates with the raw engine, so one seed gives the same order on every
// standard library (the library's distributions may differ between them).
std::vector<Slot> ShuffledSlots(uint32_t seed) {
    std::vector<Slot> slots;
    for (int category = 0; category < BuiltInCategoryCount; ++category) {
        for (int index = 0; index < PuzzlesPerCategory; ++index) slots.push_back({category, index});
    }
    std::mt19937 rng(seed);
    for (size_t i = slots.size() - 1; i > 0; --i) std::swap(slots[i], slots[rng() % (i + 1)]);
    return slots;
}

// Cells scaled to fill the board, grid lines a pixel wide in light grey so the
// picture, not the grid, is what the eye sees.
bool DrawPicture(const CatalogueRecord& record, const std::string& path) {
    const int n = record.Size();
    const double cell = static_cast<double>(ImageSide - 2 * Margin) / n;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ImageSide, ImageSide);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            if (record.Filled(x, y)) cairo_rectangle(cr, Margin + x * cell, Margin + y * cell, cell, cell);
        }
    }
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.75);
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= n; ++i) {
        double at = Margin + i * cell;
        cairo_move_to(cr, at, Margin);
        cairo_line_to(cr, at, ImageSide - Margin);
        cairo_move_to(cr, Margin, at);
        cairo_line_to(cr, ImageSide - Margin, at);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "tesseram-pictures: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

std::string TitleText(const CatalogueRecord& record) {
    std::string text;
    for (int code : record.title) {
        if (code != BlankGlyph) text += GlyphTable[code];
    }
    return text;
}

bool ParseSeed(const char* text, uint32_t& seed) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text, &end, 10);
    if (*text == '\0' || *text == '-' || *end != '\0' || value > UINT32_MAX) return false;
    seed = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = DefaultSeed;
    if (argc < 3 || argc > 4 || (argc == 4 && !ParseSeed(argv[3], seed))) {
        std::fprintf(stderr, "usage: tesseram-pictures OUT-DIR KEY-FILE [SEED]   (SEED a whole number, default %u)\n",
                     DefaultSeed);
        return 2;
    }
    const std::string folder = argv[1];
    const char* keyPath = argv[2];

    // 1. The key first: a key that cannot be written makes the pictures useless.
    FILE* key = std::fopen(keyPath, "w");
    if (key == nullptr) {
        std::fprintf(stderr, "tesseram-pictures: cannot write %s\n", keyPath);
        return 2;
    }
    std::fprintf(key, "# tesseram-pictures, seed %u: number, category, slot (row, column), title, subject\n", seed);

    // 2. One picture per slot, in the shuffled order.
    std::vector<Slot> slots = ShuffledSlots(seed);
    bool ok = true;
    for (size_t i = 0; i < slots.size() && ok; ++i) {
        const CatalogueRecord& record = BuiltInPuzzle(slots[i].category, slots[i].index);
        char name[16];
        std::snprintf(name, sizeof name, "%02d", static_cast<int>(i + 1));
        ok = DrawPicture(record, folder + "/" + name + ".png");
        std::fprintf(key, "%s  category %d  slot %2d (row %d, column %d)  %s  %.*s\n", name, slots[i].category,
                     slots[i].index, slots[i].index / 5 + 1, slots[i].index % 5 + 1, TitleText(record).c_str(),
                     static_cast<int>(record.subject.size()), record.subject.data());
    }
    if (std::fclose(key) != 0) {
        std::fprintf(stderr, "tesseram-pictures: cannot write %s\n", keyPath);
        ok = false;
    }
    if (!ok) return 2;
    std::printf("tesseram-pictures: %zu pictures in %s, key in %s\n", slots.size(), folder.c_str(), keyPath);
    return 0;
}
