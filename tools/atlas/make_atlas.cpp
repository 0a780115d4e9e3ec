// make-atlas ATLAS.png ICON.png [LARGE-ICON.png]: draws the sprite atlas (2048
// by 2048, opaque pure white standing for transparent) with its bands file
// beside it (ATLAS.bands: the same pixels ready for the game's textures), the
// window icon (64 by 64, with a real alpha channel) and, when asked, the same
// icon at 256 by 256 for the desktop's launcher, from the drawing code of this
// folder.
#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/renderer/atlas_bands.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"
#include "render/atlas_map.h"

namespace {

// The game turns opaque pure white into transparency when it loads the atlas,
// so untouched pixels become exactly that, and any pure white a painter left
// fully opaque is nudged to near-white so it stays visible.
void ApplyColourKey(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] >> 24) == 0) {
                row[x] = 0xFFFFFFFFu;
            } else if (row[x] == 0xFFFFFFFFu) {
                row[x] = 0xFFFEFEFEu;
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

bool WritePng(cairo_surface_t* surface, const char* path) {
    cairo_status_t status = cairo_surface_write_to_png(surface, path);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make-atlas: cannot write %s: %s\n", path, cairo_status_to_string(status));
        return false;
    }
    return true;
}

// libpng's writing steps for an RGBA picture with no row filters and the
// fastest compression; false when libpng gave up (it jumps back here).
bool WriteRgbaRows(png_structp png, png_infop info, std::FILE* file, const png_image& image,
                   const std::vector<unsigned char>& pixels) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < image.height; ++y) {
        png_write_row(png, pixels.data() + static_cast<size_t>(y) * image.width * 4);
    }
    png_write_end(png, info);
    return true;
}

// The bands file beside the atlas, from the pixels just written to it (RGBA,
// row after row) and the file itself: ARGB words with opaque white made
// transparent, as the game's PNG decode gives them.
bool WriteAtlasBands(const std::vector<unsigned char>& rgba, int width, int height, const char* pngPath) {
    std::ifstream png(pngPath, std::ios::binary);
    const std::vector<uint8_t> pngBytes{std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()};
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < argb.size(); ++i) {
        const unsigned char* p = rgba.data() + i * 4;
        const uint32_t word = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                              static_cast<uint32_t>(p[1]) << 8 | p[2];
        argb[i] = word == 0xFFFFFFFFu ? 0u : word;
    }
    const std::vector<uint8_t> bands = PackAtlasBands(argb, width, height, pngBytes);
    const std::string path = AtlasBandsPath(pngPath);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bands.data()), static_cast<std::streamsize>(bands.size()));
    out.close();
    if (pngBytes.empty() || !out) {
        std::fprintf(stderr, "make-atlas: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The atlas is written for a quick load: cairo's picture is taken as it wrote
// it, then stored again with no row filters and the fastest compression. The
// file stays as small (the atlas is mostly long runs of one colour) and
// decodes several times faster at start-up. Its bands file follows it.
bool WriteAtlasPng(cairo_surface_t* surface, const char* path) {
    std::vector<unsigned char> encoded;
    cairo_status_t status = cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<unsigned char>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &encoded);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "make-atlas: cannot encode the atlas: %s\n", cairo_status_to_string(status));
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) {
        std::fprintf(stderr, "make-atlas: cannot read the atlas back: %s\n", image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::fprintf(stderr, "make-atlas: cannot read the atlas back: %s\n", image.message);
        return false;
    }
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "make-atlas: cannot write %s\n", path);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool ok = info != nullptr && WriteRgbaRows(png, info, file, image, pixels);
    png_destroy_write_struct(&png, &info);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::fprintf(stderr, "make-atlas: cannot write %s\n", path);
    return ok && WriteAtlasBands(pixels, static_cast<int>(image.width), static_cast<int>(image.height), path);
}

bool MakeAtlas(const char* path) {
    // 1. A fully transparent canvas.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, AtlasSize, AtlasSize);
    cairo_t* cr = cairo_create(surface);
    // 2. Every group of entries, each painter confined to its rectangles.
    PaintPlayBoards(cr);
    PaintTilesAndCursors(cr);
    PaintCellsAndNumbers(cr);
    PaintGlyphs(cr);
    PaintMenus(cr);
    PaintPlayOverlays(cr);
    PaintEditor(cr);
    PaintNarrowClueDigits(cr);
    PaintLibraryMarks(cr);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "make-atlas: drawing failed: %s\n", cairo_status_to_string(cairo_status(cr)));
    // 3. Every painted word, in every language, fits its image.
    for (const std::string& problem : TextFitProblems()) {
        std::fprintf(stderr, "make-atlas: %s\n", problem.c_str());
        ok = false;
    }
    cairo_destroy(cr);
    // 4. The transparent colour, then the file.
    ApplyColourKey(surface);
    ok = ok && WriteAtlasPng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

constexpr int IconSize = 64;
constexpr int LargeIconSize = 256;

bool MakeIcon(const char* path, int size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawWindowIcon(cr, size);
    bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (!drawn) {
        std::fprintf(stderr, "make-atlas: drawing the icon failed: %s\n", cairo_status_to_string(cairo_status(cr)));
    }
    cairo_destroy(cr);
    bool ok = drawn && WritePng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make-atlas ATLAS.png ICON.png [LARGE-ICON.png]\n");
        return 2;
    }
    if (!MakeAtlas(argv[1])) return 1;
    if (!MakeIcon(argv[2], IconSize)) return 1;
    if (argc == 4 && !MakeIcon(argv[3], LargeIconSize)) return 1;
    return 0;
}
