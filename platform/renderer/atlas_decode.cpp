// Decoding the atlas with libpng's whole-picture reader: the file is read once
// into memory, decoded in blue-green-red-alpha byte order (the texture's ARGB
// on this machine's byte order) and colour-keyed in place, with no copy.
#include "platform/renderer/atlas_decode.h"

#include <png.h>

#include <bit>
#include <cstring>

#include "puzzle/file_read.h"

namespace {

constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t Transparent = 0x00000000u;

static_assert(PNG_FORMAT_BGRA == (PNG_FORMAT_FLAG_COLOR | PNG_FORMAT_FLAG_ALPHA | PNG_FORMAT_FLAG_BGR));

AtlasImage Failed(std::string why) {
    AtlasImage image;
    image.error = std::move(why);
    return image;
}

}  // namespace

AtlasImage DecodeAtlasImage(const std::string& path, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    FileOutcome outcome = ReadFileBytes(path, maxBytes, LongFile::Refuse, bytes);
    if (outcome != FileOutcome::Read) return Failed(std::string("the file ") + FileOutcomeText(outcome));
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return Failed(std::string("not a PNG picture (") + png.message + ")");
    }
    if (png.width == 0 || png.height == 0 || png.width > MaxAtlasSide || png.height > MaxAtlasSide) {
        std::string size = std::to_string(png.width) + " by " + std::to_string(png.height);
        png_image_free(&png);
        return Failed("the picture is " + size + " pixels, more than " + std::to_string(MaxAtlasSide) + " on a side");
    }
    // Little-endian ARGB words are blue, green, red, alpha in memory.
    png.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    AtlasImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        return Failed(std::string("a broken PNG picture (") + png.message + ")");
    }
    // The colour key: opaque pure white is the transparent colour.
    for (uint32_t& pixel : image.pixels) {
        if (pixel == OpaqueWhite) pixel = Transparent;
    }
    return image;
}
