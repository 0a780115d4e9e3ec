// Decoding the atlas with libpng's whole-picture reader: the file read once
// into memory, the pixels decoded in blue-green-red-alpha byte order (ARGB
// words on this machine) into the caller's rows, then colour-keyed in place.
#include "platform/renderer/atlas_decode.h"

#include <bit>

#include "puzzle/file_read.h"

namespace {

constexpr uint32_t OpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t Transparent = 0x00000000u;

bool Fail(AtlasDecode& decode, std::string why) {
    decode.error = std::move(why);
    return false;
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
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
        for (int x = 0; x < decode.width; ++x) {
            if (row[x] == OpaqueWhite) row[x] = Transparent;
        }
    }
    return true;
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
