// Reading, checking, unpacking and writing the atlas bands file.
#include "platform/renderer/atlas_bands.h"

#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "puzzle/file_read.h"

namespace {

// The header words follow the eight magic bytes, so the header takes 8 + 4 * 6 = 32 bytes and the
// band table starts at byte 32.
constexpr size_t HeaderWords = 6;  // PNG size, PNG CRC, width, height, band count, packed CRC
// Each band entry holds top, rows, width and packed size, which is 16 bytes. With 3 bands the
// table ends, and the packed pixels begin, at 32 + 48 = 80.
constexpr size_t EntryWords = 4;

// Assembles a little-endian word byte by byte, so it reads the same on any host byte order and at
// any alignment. For example, the bytes 01 02 00 00 give 513.
uint32_t Word(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

// Appends the lowest byte first, which is the inverse of Word.
void PutWord(std::vector<uint8_t>& out, uint32_t value) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

}  // namespace

std::string AtlasBandsPath(const std::string& pngPath) {
    const std::string suffix = ".png";
    // Only an exact, case-sensitive trailing ".png" is replaced. "a/bitmap.png" gives
    // "a/bitmap.bands", while "a/bitmap.PNG" gives "a/bitmap.PNG.bands".
    if (pngPath.size() >= suffix.size() && pngPath.compare(pngPath.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return pngPath.substr(0, pngPath.size() - suffix.size()) + ".bands";
    }
    return pngPath + ".bands";
}

namespace {

uint32_t Crc32(const uint8_t* at, size_t left) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (left > 0) {
        // zlib's crc32 takes a uInt length, so the span is fed in pieces of at most 1 GiB. An
        // empty span yields zlib's starting value.
        const uInt step = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
        crc = crc32(crc, at, step);
        at += step;
        left -= step;
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace

uint32_t AtlasCrc32(const std::vector<uint8_t>& bytes) { return Crc32(bytes.data(), bytes.size()); }

bool ReadAtlasBands(const std::string& path, size_t pngSize, uint32_t pngCrc, AtlasBands& bands) {
    // The output is reset first, so that every false return leaves an empty AtlasBands.
    bands = AtlasBands{};
    if (ReadFileBytes(path, MaxBandsFileBytes, LongFile::Refuse, bands.bytes) != FileOutcome::Read) return false;
    const std::vector<uint8_t>& b = bands.bytes;
    const size_t headerBytes = sizeof AtlasBandsMagic + 4 * HeaderWords;
    // The size check comes before memcmp and the header reads, so a short file is never read past
    // its end.
    if (b.size() < headerBytes || std::memcmp(b.data(), AtlasBandsMagic, sizeof AtlasBandsMagic) != 0) return false;
    const uint8_t* header = b.data() + sizeof AtlasBandsMagic;
    // Made from this very PNG, or not taken at all.
    if (Word(header) != pngSize || Word(header + 4) != pngCrc) return false;
    const uint32_t width = Word(header + 8);
    const uint32_t height = Word(header + 12);
    const uint32_t count = Word(header + 16);
    // Every band has at least one row, so more bands than rows cannot follow one another down the
    // atlas.
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || count == 0 || count > height) return false;
    size_t at = headerBytes + static_cast<size_t>(count) * 4 * EntryWords;
    // at is checked against the size before the subtraction, so the CRC span cannot wrap. It
    // covers everything after the table, the same bytes PackAtlasBands checksums.
    if (at > b.size() || Word(header + 20) != Crc32(b.data() + at, b.size() - at)) return false;
    uint32_t nextTop = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = b.data() + headerBytes + static_cast<size_t>(i) * 4 * EntryWords;
        AtlasBandEntry band{Word(entry), Word(entry + 4), Word(entry + 8), Word(entry + 12)};
        // Rows are compared with height - top rather than top + rows, so a huge rows value cannot
        // overflow. top equals nextTop, which earlier checks keep at or below height. A width of
        // zero is allowed and means an empty band.
        if (band.top != nextTop || band.rows == 0 || band.rows > height - band.top || band.width > width) return false;
        // at never passes the file size here, so the subtraction holds. The LZ4 cap keeps the int
        // casts in UnpackAtlasBand exact.
        if (band.packedBytes > b.size() - at || band.packedBytes > static_cast<uint32_t>(LZ4_MAX_INPUT_SIZE)) {
            return false;
        }
        nextTop = band.top + band.rows;
        bands.bands.push_back(band);
        // These pointers point into bands.bytes and stay valid while that vector is neither copied
        // nor resized.
        bands.packed.push_back(b.data() + at);
        at += band.packedBytes;
    }
    // The bands must reach the bottom row, and the last one must end exactly at the end of the
    // file. For height 130 the bands are 0+64, 64+64 and 128+2.
    if (nextTop != height || at != b.size()) return false;
    bands.width = static_cast<int>(width);
    bands.height = static_cast<int>(height);
    bands.pngSize = pngSize;
    bands.pngCrc = pngCrc;
    return true;
}

bool UnpackAtlasBand(const AtlasBands& bands, size_t i, void* pixels, int pitch) {
    // i is not checked here; the caller keeps it below the band count.
    const AtlasBandEntry& band = bands.bands[i];
    const size_t rowBytes = static_cast<size_t>(band.width) * 4;
    const size_t total = rowBytes * band.rows;
    // An empty band has nothing to decode and leaves pixels untouched.
    if (band.width == 0) return true;
    if (total > static_cast<size_t>(LZ4_MAX_INPUT_SIZE) || pitch < static_cast<int>(rowBytes)) return false;
    const char* source = reinterpret_cast<const char*>(bands.packed[i]);
    // LZ4_decompress_safe returns the decoded length, and anything short of total means the packed
    // bytes are broken.
    if (static_cast<size_t>(pitch) == rowBytes) {
        // The texture's rows lie back to back: straight into it.
        return LZ4_decompress_safe(source, static_cast<char*>(pixels), static_cast<int>(band.packedBytes),
                                   static_cast<int>(total)) == static_cast<int>(total);
    }
    // Rows further apart than their width go through a buffer. A band 100 pixels wide, with
    // 400-byte rows and a pitch of 512, puts row y at y * 512.
    std::vector<char> rows(total);
    if (LZ4_decompress_safe(source, rows.data(), static_cast<int>(band.packedBytes), static_cast<int>(total)) !=
        static_cast<int>(total)) {
        return false;
    }
    for (uint32_t y = 0; y < band.rows; ++y) {
        std::memcpy(static_cast<char*>(pixels) + static_cast<size_t>(y) * pitch, rows.data() + y * rowBytes, rowBytes);
    }
    return true;
}

std::vector<uint8_t> PackAtlasBands(const std::vector<uint32_t>& pixels, int width, int height,
                                    const std::vector<uint8_t>& pngBytes) {
    std::vector<AtlasBandEntry> entries;
    std::vector<std::vector<char>> packed;
    // A height of 130 gives three bands of 64, 64 and 2 rows.
    for (int top = 0; top < height; top += AtlasBandRows) {
        AtlasBandEntry band;
        band.top = static_cast<uint32_t>(top);
        band.rows = static_cast<uint32_t>(std::min(AtlasBandRows, height - top));
        // As wide as the rightmost pixel that is not fully transparent.
        for (uint32_t y = band.top; y < band.top + band.rows; ++y) {
            const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
            // Each row is scanned from the right only down to the widest width found so far, so
            // the band's width is the largest rightmost nonzero word plus one. Any word other than
            // zero counts as visible.
            for (uint32_t x = static_cast<uint32_t>(width); x > band.width; --x) {
                if (row[x - 1] != 0) {
                    band.width = x;
                    break;
                }
            }
        }
        std::vector<char> raw;
        raw.reserve(static_cast<size_t>(band.width) * band.rows * 4);
        for (uint32_t y = band.top; y < band.top + band.rows; ++y) {
            const char* row = reinterpret_cast<const char*>(pixels.data() + static_cast<size_t>(y) * width);
            // Rows are packed tight, band.width words each, which matches the rowBytes that
            // UnpackAtlasBand expects.
            raw.insert(raw.end(), row, row + static_cast<size_t>(band.width) * 4);
        }
        std::vector<char> out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(raw.size()))));
        // An empty raw buffer, from a band of width 0, gets no packed bytes.
        const int size = raw.empty() ? 0
                                     : LZ4_compress_HC(raw.data(), out.data(), static_cast<int>(raw.size()),
                                                       static_cast<int>(out.size()), LZ4HC_CLEVEL_MAX);
        // Trims the buffer from the worst-case bound down to the compressed length.
        out.resize(static_cast<size_t>(std::max(size, 0)));
        band.packedBytes = static_cast<uint32_t>(out.size());
        entries.push_back(band);
        packed.push_back(std::move(out));
    }
    // The header words go in the order ReadAtlasBands reads them.
    std::vector<uint8_t> file(AtlasBandsMagic, AtlasBandsMagic + sizeof AtlasBandsMagic);
    PutWord(file, static_cast<uint32_t>(pngBytes.size()));
    PutWord(file, AtlasCrc32(pngBytes));
    PutWord(file, static_cast<uint32_t>(width));
    PutWord(file, static_cast<uint32_t>(height));
    PutWord(file, static_cast<uint32_t>(entries.size()));
    std::vector<uint8_t> allPacked;
    for (const std::vector<char>& band : packed) allPacked.insert(allPacked.end(), band.begin(), band.end());
    // The CRC is taken over the concatenated packed bytes, the same span ReadAtlasBands checks
    // from the end of the table to the end of the file.
    PutWord(file, Crc32(allPacked.data(), allPacked.size()));
    for (const AtlasBandEntry& band : entries) {
        PutWord(file, band.top);
        PutWord(file, band.rows);
        PutWord(file, band.width);
        PutWord(file, band.packedBytes);
    }
    file.insert(file.end(), allPacked.begin(), allPacked.end());
    return file;
}
