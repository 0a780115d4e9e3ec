// The atlas picture as the renderer takes it: bitmap.png decoded straight into
// the texture's pixel order, with opaque white made transparent. The file is
// read and its header checked first, so the texture can be made at its size
// and the pixels decoded into it with no copy in between.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest atlas side the game accepts; the game's own atlas is 2048.
constexpr int MaxAtlasSide = 8192;

// One picture on its way: the file's bytes and its checked header.
struct AtlasDecode {
    std::vector<uint8_t> bytes;
    png_image png{};
    int width = 0;
    int height = 0;
    std::string error;  // why a step failed; empty while none did

    AtlasDecode() = default;
    AtlasDecode(const AtlasDecode&) = delete;
    AtlasDecode& operator=(const AtlasDecode&) = delete;
    ~AtlasDecode() { png_image_free(&png); }
};

// Reads the PNG file at path through the game's file reader (at most maxBytes)
// and checks its header. False when the file cannot be read, is no PNG picture
// or is larger than MaxAtlasSide on a side; decode.error says which.
bool BeginAtlasDecode(const std::string& path, size_t maxBytes, AtlasDecode& decode);

// Decodes the pixels as ARGB words into rows pitch bytes apart at pixels
// (width by height of them) and makes opaque pure white transparent. False
// when the picture data is broken; decode.error says how.
bool FinishAtlasDecode(AtlasDecode& decode, void* pixels, int pitch);

// Decodes rows top to top + rows of the PNG picture whose file's bytes are png,
// columns 0 to width, into rows pitch bytes apart at pixels: the same
// colour-keyed ARGB words FinishAtlasDecode gives there. The picture is read
// row by row only as far as the last row wanted, and no more than one of its
// rows is held besides the caller's. It takes pictures of 8 bits a channel or
// fewer, not interlaced, with no gamma but the usual screen's (as the atlas
// tool writes them). False when the picture is none of those, smaller than
// asked, or broken before the last row wanted; error says which.
bool DecodeAtlasRows(const std::vector<uint8_t>& png, int top, int rows, int width, void* pixels, int pitch,
                     std::string& error);

// Both steps into memory of its own: for tests and tools.
struct AtlasImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row after row; empty on failure
    std::string error;
};
AtlasImage DecodeAtlasImage(const std::string& path, size_t maxBytes);
