// make-atlas ATLAS.png ICON.png LARGE-ICON.png PLACES.cpp TEMPLATE.pot LANG.po...:
// draws the sprite atlas (2048 by 2048, opaque pure white standing for
// transparent) with its bands file beside it (ATLAS.bands: the same pixels
// ready for the game's textures), the window icon (64 by 64, with a real alpha
// channel) and the same icon at 256 by 256 for the desktop's launcher, from
// the drawing code of this folder. The words are painted in every language of
// the PO files given: Japanese and English at the places of the atlas map,
// every further language packed into the atlas's free space, whose places are
// written to PLACES.cpp for the game. When a language finds no room the tool
// says which and fails.
#include <cairo.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/renderer/atlas_bands.h"
#include "puzzle/file_read.h"
#include "render/atlas_map.h"
#include "tools/atlas/language_packer.h"
#include "tools/atlas/paint_kit.h"
#include "tools/atlas/painters.h"
#include "tools/texts/po_catalogue.h"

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

// The gap kept around each packed image, so that no neighbour bleeds into it
// when the picture is scaled.
constexpr int PackedImageGap = 2;

// Every group of entries painted on a fresh transparent canvas, the words in
// the languages given; false when cairo failed.
cairo_surface_t* PaintAtlas(const std::vector<PaintLanguage>& languages, bool& ok) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, AtlasSize, AtlasSize);
    cairo_t* cr = cairo_create(surface);
    PaintPlayBoards(cr);
    PaintTilesAndCursors(cr);
    PaintCellsAndNumbers(cr);
    PaintGlyphs(cr);
    PaintMenus(cr, languages);
    PaintPlayOverlays(cr, languages);
    PaintEditor(cr, languages);
    PaintNarrowClueDigits(cr);
    PaintLibraryMarks(cr);
    ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "make-atlas: drawing failed: %s\n", cairo_status_to_string(cairo_status(cr)));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

std::vector<uint32_t> PixelsOf(cairo_surface_t* surface) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint32_t> argb(static_cast<size_t>(AtlasSize) * AtlasSize);
    for (int y = 0; y < AtlasSize; ++y) {
        std::memcpy(argb.data() + static_cast<size_t>(y) * AtlasSize, data + static_cast<size_t>(y) * stride,
                    sizeof(uint32_t) * AtlasSize);
    }
    return argb;
}

// The atlas entries and the English images: kept clear of further languages.
std::vector<AtlasRect> ReservedRects() {
    std::vector<AtlasRect> reserved;
    for (const AtlasEntry& e : JapaneseAtlasEntries()) reserved.push_back(e.rect);
    for (const LocalisedImage& image : LocalisedImages) {
        const AtlasRect& j = image.japanese;
        reserved.push_back({image.english.left, image.english.top, image.english.left + j.Width(),
                            image.english.top + j.Height()});
    }
    return reserved;
}

// Gives every language beyond English its places in the free space of the
// atlas painted so far; false, with the reason, when one finds no room.
bool PackFurtherLanguages(cairo_surface_t* painted, std::vector<PaintLanguage>& languages) {
    std::vector<std::string> codes;
    for (size_t l = 2; l < languages.size(); ++l) codes.push_back(languages[l].code);
    if (codes.empty()) return true;
    std::vector<AtlasRect> images;
    for (const LocalisedImage& image : LocalisedImages) images.push_back(image.japanese);
    const LanguagePacking packing =
        PackLanguages(FreeSpaceOf(PixelsOf(painted), AtlasSize, AtlasSize, ReservedRects()), codes, images,
                      PackedImageGap);
    if (!packing.failure.empty()) {
        std::fprintf(stderr, "make-atlas: %s\n", packing.failure.c_str());
        return false;
    }
    for (size_t l = 2; l < languages.size(); ++l) languages[l].places = packing.places[l - 2];
    return true;
}

// Copies the images of the further languages from where they were painted
// into the atlas, leaving every other pixel of it as it was.
void CopyPackedImages(cairo_surface_t* from, cairo_surface_t* into, const std::vector<PaintLanguage>& languages) {
    cairo_t* cr = cairo_create(into);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from, 0, 0);
    for (size_t l = 2; l < languages.size(); ++l) {
        for (int image = 0; image < LocalisedImageCount; ++image) {
            const AtlasRect& j = LocalisedImages[image].japanese;
            const ImagePlace& p = languages[l].places[image];
            cairo_rectangle(cr, p.left, p.top, j.Width(), j.Height());
        }
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(into);
}

bool MakeAtlas(const char* path, std::vector<PaintLanguage>& languages) {
    // 1. Every group of entries, each painter confined to its rectangles, with
    //    the words of the two languages laid out by hand.
    bool ok = true;
    const std::vector<PaintLanguage> fixed(languages.begin(), languages.begin() + 2);
    cairo_surface_t* surface = PaintAtlas(fixed, ok);
    // 2. Every further language in the space left, painted apart and copied in.
    if (ok && languages.size() > 2) {
        ok = PackFurtherLanguages(surface, languages);
        if (ok) {
            const std::vector<PaintLanguage> further(languages.begin() + 2, languages.end());
            cairo_surface_t* apart = PaintAtlas(further, ok);
            CopyPackedImages(apart, surface, languages);
            cairo_surface_destroy(apart);
        }
    }
    // 3. Every painted word, in every language, fits its image.
    for (const std::string& problem : std::set<std::string>(TextFitProblems().begin(), TextFitProblems().end())) {
        std::fprintf(stderr, "make-atlas: %s\n", problem.c_str());
        ok = false;
    }
    // 4. The transparent colour, then the file.
    ApplyColourKey(surface);
    ok = ok && WriteAtlasPng(surface, path);
    cairo_surface_destroy(surface);
    return ok;
}

std::string ReadText(const std::string& path, bool& ok) {
    std::vector<uint8_t> bytes;
    constexpr size_t MaxPoBytes = 4u << 20;
    if (ReadFileBytes(path, MaxPoBytes, LongFile::Refuse, bytes) != FileOutcome::Read) {
        std::fprintf(stderr, "make-atlas: cannot read %s\n", path.c_str());
        ok = false;
    }
    return std::string(bytes.begin(), bytes.end());
}

// The languages of the PO files, in the game's order, with the places of the
// two laid out by hand; false when a file cannot be read or leaves a message out.
bool ReadLanguages(const std::string& templatePath, const std::vector<std::string>& poPaths,
                   std::vector<PaintLanguage>& languages) {
    bool ok = true;
    const PoFile templ = ParsePo(ReadText(templatePath, ok));
    if (ok && templ.entries.size() != static_cast<size_t>(TextCount)) {
        std::fprintf(stderr, "make-atlas: %s holds %zu messages, the game %d\n", templatePath.c_str(),
                     templ.entries.size(), static_cast<int>(TextCount));
        ok = false;
    }
    for (const std::string& path : LanguageOrder(poPaths)) {
        const PoFile po = ParsePo(ReadText(path, ok));
        for (const std::string& problem : CoverageProblems(templ, po)) {
            std::fprintf(stderr, "make-atlas: %s: %s\n", path.c_str(), problem.c_str());
            ok = false;
        }
        PaintLanguage language;
        language.index = static_cast<int>(languages.size());
        language.code = LanguageCodeOf(path);
        language.texts = TranslationsInOrder(templ, po);
        language.places = FixedPlaces(language.index);
        languages.push_back(std::move(language));
    }
    if (languages.size() < 2 || languages[0].code != "ja" || languages[1].code != "en") {
        std::fprintf(stderr, "make-atlas: ja.po and en.po are both needed\n");
        ok = false;
    }
    return ok;
}

// The game's table of the further languages' places, rewritten only when it
// changes so that an untouched table is not compiled again.
bool WritePlaces(const std::string& path, const std::vector<PaintLanguage>& languages) {
    std::ostringstream cpp;
    cpp << "// Made by make-atlas from the PO files of po/: where the images with words\n"
        << "// of every language beyond English lie in the atlas.\n"
        << "#include \"render/atlas_map.h\"\n\n"
        << "static_assert(LanguageCount == " << languages.size() << ");\n"
        << "static_assert(LocalisedImageCount == " << LocalisedImageCount << ");\n\n"
        << "extern const ImagePlace PackedImagePlaces[] = {\n";
    for (size_t l = 2; l < languages.size(); ++l) {
        cpp << "    // " << languages[l].code << "\n";
        for (int image = 0; image < LocalisedImageCount; ++image) {
            const ImagePlace& p = languages[l].places[image];
            cpp << "    {" << p.left << ", " << p.top << "},\n";
        }
    }
    if (languages.size() <= 2) cpp << "    {0, 0},  // none: Japanese and English only\n";
    cpp << "};\n";
    std::ifstream oldFile(path, std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(oldFile), std::istreambuf_iterator<char>()};
    if (oldFile && old == cpp.str()) return true;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << cpp.str();
    file.close();
    if (!file) {
        std::fprintf(stderr, "make-atlas: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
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
    if (argc < 8) {
        std::fprintf(stderr, "usage: make-atlas ATLAS.png ICON.png LARGE-ICON.png PLACES.cpp TEMPLATE.pot LANG.po...\n");
        return 2;
    }
    std::vector<PaintLanguage> languages;
    if (!ReadLanguages(argv[5], std::vector<std::string>(argv + 6, argv + argc), languages)) return 1;
    if (!MakeAtlas(argv[1], languages)) return 1;
    if (!WritePlaces(argv[4], languages)) return 1;
    if (!MakeIcon(argv[2], IconSize)) return 1;
    if (!MakeIcon(argv[3], LargeIconSize)) return 1;
    return 0;
}
