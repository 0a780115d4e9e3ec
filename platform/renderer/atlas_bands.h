// The atlas in bands, as the atlas tool writes it beside bitmap.png
// (bitmap.bands): the same pixels, already in the texture's ARGB order with
// opaque white made transparent, cut into bands of rows, each only as wide as
// its rightmost visible pixel and compressed with LZ4, so that the game makes
// textures of a band's used area alone, only when a sprite first needs them,
// and fills them without a PNG decode. The
// file names the PNG it was made from (its size and CRC-32); the game takes it
// only when that PNG is the one beside it, and reads the PNG otherwise.
//
// Layout, every number a little-endian 32-bit word:
//   "TSBANDS1", PNG size, PNG CRC-32, atlas width, atlas height, band count,
//   CRC-32 of the compressed pixels,
//   then per band its top row, rows, width and compressed size,
//   then the bands' compressed pixels one after the other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr char AtlasBandsMagic[8] = {'T', 'S', 'B', 'A', 'N', 'D', 'S', '1'};
constexpr int AtlasBandRows = 64;        // rows of every band but perhaps the last
constexpr size_t MaxBandsFileBytes = 64u << 20;

struct AtlasBandEntry {
    uint32_t top = 0;
    uint32_t rows = 0;
    uint32_t width = 0;  // 0: nothing visible in the band, no texture
    uint32_t packedBytes = 0;
};

// A bands file read and checked against its PNG: every band lies inside the
// atlas, the bands follow one another from the top row to the bottom one, and
// the packed pixels fit in the file. packed[i] points into bytes, which a
// move keeps where it is and a copy would not: it moves only.
struct AtlasBands {
    std::vector<uint8_t> bytes;
    int width = 0;
    int height = 0;
    size_t pngSize = 0;  // the PNG it was made from
    uint32_t pngCrc = 0;
    std::vector<AtlasBandEntry> bands;
    std::vector<const uint8_t*> packed;

    AtlasBands() = default;
    AtlasBands(AtlasBands&&) = default;
    AtlasBands& operator=(AtlasBands&&) = default;
    AtlasBands(const AtlasBands&) = delete;
    AtlasBands& operator=(const AtlasBands&) = delete;
};

// The bands file beside the PNG at pngPath (its .png replaced by .bands).
std::string AtlasBandsPath(const std::string& pngPath);

// The CRC-32 (as zlib and PNG count it) of the bytes.
uint32_t AtlasCrc32(const std::vector<uint8_t>& bytes);

// Reads the bands file at path and checks it against the PNG's size and
// CRC-32 and against its own checksum. False when it is missing, broken, or
// made from another picture.
bool ReadAtlasBands(const std::string& path, size_t pngSize, uint32_t pngCrc, AtlasBands& bands);

// Unpacks band i into rows pitch bytes apart at pixels (its width by rows).
// False when its packed pixels are broken.
bool UnpackAtlasBand(const AtlasBands& bands, size_t i, void* pixels, int pitch);

// The bands file of a colour-keyed ARGB atlas (width by height words, row
// after row) made from a PNG of the given bytes: for the atlas tool and tests.
std::vector<uint8_t> PackAtlasBands(const std::vector<uint32_t>& pixels, int width, int height,
                                    const std::vector<uint8_t>& pngBytes);
