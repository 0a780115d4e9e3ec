// Decoding the atlas with libpng's whole-picture reader: the file read once
// into memory, the pixels decoded in blue-green-red-alpha byte order (ARGB
// words on this machine) into the caller's rows, then colour-keyed in place;
// and with its row-by-row reader, a band of rows alone.
#include "platform/renderer/atlas_decode.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "puzzle/file_read.h"

namespace {

constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t Transparent = 0x00000000u;
// The usual screen's gamma as a PNG file states it (1/2.2 in 100000ths).
constexpr png_fixed_point ScreenGamma = 45455;

bool Fail(AtlasDecode& decode, std::string why) {
    decode.error = std::move(why);
    return false;
}

// The colour key, on one row of ARGB words.
void KeyOutWhite(uint32_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        if (row[x] == OpaqueWhite) row[x] = Transparent;
    }
}

}  // namespace

bool BeginAtlasDecode(const std::string& path, size_t maxBytes, AtlasDecode& decode) {
    FileOutcome outcome = ReadFileBytes(path, maxBytes, LongFile::Refuse, decode.bytes);
    if (outcome != FileOutcome::Read) return Fail(decode, std::string("the file ") + FileOutcomeText(outcome));
    png_image& png = decode.png;
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, decode.bytes.data(), decode.bytes.size())) {
        return Fail(decode, std::string("not a PNG picture (") + png.message + ")");
    }
    if (png.width == 0 || png.height == 0 || png.width > MaxAtlasSide || png.height > MaxAtlasSide) {
        return Fail(decode, "the picture is " + std::to_string(png.width) + " by " + std::to_string(png.height) +
                                " pixels, more than " + std::to_string(MaxAtlasSide) + " on a side");
    }
    // ARGB words are blue, green, red, alpha in memory on a little-endian machine.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    decode.width = static_cast<int>(png.width);
    decode.height = static_cast<int>(png.height);
    return true;
}

bool FinishAtlasDecode(AtlasDecode& decode, void* pixels, int pitch) {
    if (!png_image_finish_read(&decode.png, nullptr, pixels, pitch, nullptr)) {
        return Fail(decode, std::string("a broken PNG picture (") + decode.png.message + ")");
    }
    // The colour key: opaque pure white is the transparent colour.
    for (int y = 0; y < decode.height; ++y) {
        KeyOutWhite(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch),
                    decode.width);
    }
    return true;
}

namespace {

// The file's bytes as libpng reads them, and why it gave up.
struct RowSource {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;
    char why[160] = {};
};

void ReadSourceBytes(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<RowSource*>(png_get_io_ptr(png));
    if (length > source->size - source->at) png_error(png, "the file ends inside the picture");
    std::memcpy(out, source->data + source->at, length);
    source->at += length;
}

[[noreturn]] void NoteSourceError(png_structp png, png_const_charp message) {
    auto* source = static_cast<RowSource*>(png_get_error_ptr(png));
    std::snprintf(source->why, sizeof source->why, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The reading steps between the setjmp and the return: a libpng error jumps
// back over them, so they hold nothing that needs destroying. row has room
// for MaxAtlasSide words. Null when the rows were read, else why not.
const char* ReadRowsInto(png_structp png, png_infop info, int top, int rows, int width, uint8_t* pixels, int pitch,
                         png_bytep row) {
    if (setjmp(png_jmpbuf(png)) != 0) return "a broken PNG picture";
    png_read_info(png, info);
    png_uint_32 pictureWidth = 0;
    png_uint_32 pictureHeight = 0;
    int depth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &pictureWidth, &pictureHeight, &depth, &colourType, &interlace, nullptr, nullptr);
    if (pictureWidth > MaxAtlasSide || pictureHeight > MaxAtlasSide) return "a PNG picture larger than the game takes";
    if (pictureWidth < static_cast<png_uint_32>(width) || pictureHeight < static_cast<png_uint_32>(top + rows)) {
        return "a PNG picture smaller than the rows asked";
    }
    if (depth > 8) return "a PNG picture of 16 bits a channel";
    if (interlace != PNG_INTERLACE_NONE) return "an interlaced PNG picture";
    png_fixed_point gamma = 0;
    if (png_get_gAMA_fixed(png, info, &gamma) != 0 && gamma != ScreenGamma &&
        png_get_valid(png, info, PNG_INFO_sRGB) == 0) {
        return "a PNG picture of a gamma of its own";
    }
    // Every kind of picture to 8-bit red, green, blue and alpha, in the
    // memory order of ARGB words.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(png);
        if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
        if (hasAlpha) png_set_swap_alpha(png);
        else png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(pictureWidth) * 4) return "a PNG picture of an unexpected row layout";
    for (int y = 0; y < top + rows; ++y) {
        png_read_row(png, row, nullptr);
        if (y < top) continue;
        auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y - top) * pitch);
        std::memcpy(out, row, static_cast<size_t>(width) * 4);
        KeyOutWhite(out, width);
    }
    return nullptr;
}

}  // namespace

bool DecodeAtlasRows(const std::vector<uint8_t>& png, int top, int rows, int width, void* pixels, int pitch,
                     std::string& error) {
    if (top < 0 || rows <= 0 || width <= 0 || width > MaxAtlasSide || pitch < width * 4) {
        error = "no rows asked";
        return false;
    }
    if (png.size() < 8 || png_sig_cmp(png.data(), 0, 8) != 0) {
        error = "not a PNG picture";
        return false;
    }
    RowSource source{png.data(), png.size()};
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, NoteSourceError, IgnoreWarning);
    png_infop info = reader != nullptr ? png_create_info_struct(reader) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&reader, nullptr, nullptr);
        error = "no memory for the PNG reader";
        return false;
    }
    png_set_read_fn(reader, &source, ReadSourceBytes);
    std::vector<png_byte> row(static_cast<size_t>(MaxAtlasSide) * 4);
    const char* failure = ReadRowsInto(reader, info, top, rows, width, static_cast<uint8_t*>(pixels), pitch, row.data());
    png_destroy_read_struct(&reader, &info, nullptr);
    if (failure == nullptr) return true;
    error = failure;
    if (source.why[0] != '\0') error += std::string(" (") + source.why + ")";
    return false;
}

AtlasImage DecodeAtlasImage(const std::string& path, size_t maxBytes) {
    AtlasImage image;
    AtlasDecode decode;
    if (BeginAtlasDecode(path, maxBytes, decode)) {
        std::vector<uint32_t> pixels(static_cast<size_t>(decode.width) * decode.height);
        if (FinishAtlasDecode(decode, pixels.data(), decode.width * 4)) {
            image.width = decode.width;
            image.height = decode.height;
            image.pixels = std::move(pixels);
            return image;
        }
    }
    image.error = decode.error;
    return image;
}
