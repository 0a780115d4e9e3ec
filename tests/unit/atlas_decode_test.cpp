// The game's atlas loading: the built atlas decodes to the same colour-keyed
// pixels as SDL_image gives, every kind of bad file gives its cause and no
// pixels (and InitGraphics names the file), and a renderer reset reads the
// atlas again from its file, which the game does not keep in memory. The bands
// file beside it holds the same pixels and draws every sprite alike at every
// scale; one that is broken or made from another picture is left aside, at
// start-up or, for a band whose packed pixels alone are broken, when it is
// first drawn, the picture's rows serving instead. The bands' tiles are made
// only when drawn, and a reset forgets them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/renderer/atlas_bands.h"
#include "platform/renderer/atlas_decode.h"
#include "platform/renderer/sdl_renderer.h"
#include "render/atlas_map.h"
#include "test_support.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::remove(path);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (24 - 8 * k));
}

// A small PNG whose header claims width by height, its checksum made right.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // Signature (8), then IHDR: length (4), type (4), width, height, ...
    PutBig(png, 16, width);
    PutBig(png, 20, height);
    PutBig(png, 29, Crc32(png.data() + 12, 17));
    return png;
}

std::vector<uint8_t> SmallPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xFF336699);
    IMG_SavePNG(s, "small.png");
    SDL_FreeSurface(s);
    return Bytes("small.png");
}

class AtlasLoading : public ScriptedGameTest {};

TEST_F(AtlasLoading, TheBuiltAtlasDecodesToTheReferenceLoadersColourKeyedPixels) {
    const std::string path = std::string("game/") + AtlasName;
    AtlasImage image = DecodeAtlasImage(path, MaxImageBytes);
    ASSERT_TRUE(image.error.empty()) << image.error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    ASSERT_EQ(image.width, argb->w);
    ASSERT_EQ(image.height, argb->h);
    size_t differing = 0;
    for (int y = 0; y < argb->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            uint32_t expected = row[x] == 0xFFFFFFFFu ? 0u : row[x];
            differing += image.pixels[static_cast<size_t>(y) * image.width + x] != expected;
        }
    }
    SDL_FreeSurface(argb);
    EXPECT_EQ(differing, 0u);
}

TEST_F(AtlasLoading, EveryBadFileGivesItsCauseAndNoPixels) {
    const std::vector<uint8_t> good = SmallPng();
    ASSERT_TRUE(DecodeAtlasImage("small.png", MaxImageBytes).error.empty());
    std::vector<uint8_t> flipped = good;
    flipped[flipped.size() - 20] ^= 0xFF;  // inside the picture data: its checksum no longer holds
    std::filesystem::create_directory("folder.png");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;  // written to the file, unless the case is about the path
        const char* path;
        size_t maxBytes;
        const char* cause;  // the start of the error
    };
    const std::vector<Case> cases = {
        {"missing", {}, "absent.png", MaxImageBytes, "the file does not exist"},
        {"a folder", {}, "folder.png", MaxImageBytes, "the file is a folder"},
        {"over the size limit", good, "t.png", good.size() - 1, "the file is too big"},
        {"empty", {}, "t.png", MaxImageBytes, "not a PNG picture"},
        {"no PNG at all", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "t.png", MaxImageBytes, "not a PNG picture"},
        {"the signature only", std::vector<uint8_t>(good.begin(), good.begin() + 8), "t.png", MaxImageBytes,
         "not a PNG picture"},
        {"cut in the picture data", std::vector<uint8_t>(good.begin(), good.end() - 30), "t.png", MaxImageBytes,
         "a broken PNG picture"},
        {"a damaged byte", flipped, "t.png", MaxImageBytes, "a broken PNG picture"},
        {"a giant claimed size", WithClaimedSize(good, 100000, 100000), "t.png", MaxImageBytes,
         "the picture is 100000 by 100000 pixels"},
        {"zero wide", WithClaimedSize(good, 0, 16), "t.png", MaxImageBytes, "not a PNG picture"},
    };
    for (const Case& c : cases) {
        if (std::string(c.path) == "t.png") Write("t.png", c.bytes);
        AtlasImage image = DecodeAtlasImage(c.path, c.maxBytes);
        EXPECT_TRUE(image.pixels.empty()) << c.name;
        EXPECT_EQ(image.error.rfind(c.cause, 0), 0u) << c.name << ": " << image.error;
    }
}

TEST_F(AtlasLoading, ABrokenAtlasFailsTheGraphicsStepNamingTheFileAndCause) {
    std::vector<uint8_t> good = Bytes(std::string("game/") + AtlasName);
    ASSERT_GT(good.size(), 100u);
    Write(std::string("game/") + AtlasName, std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2));
    EXPECT_FALSE(InitGraphics(platform));
    EXPECT_EQ(platform.failure.failedFile, std::string("game/") + AtlasName);
    EXPECT_EQ(platform.failure.failureReason.rfind("a broken PNG picture", 0), 0u) << platform.failure.failureReason;
    CleanupGraphics(platform);
}

const std::string BuiltAtlas = std::string("game/") + AtlasName;

// Rows top to top + rows, columns 0 to width, of a whole decode.
std::vector<uint32_t> RowsOf(const AtlasImage& image, int top, int rows, int width) {
    std::vector<uint32_t> out;
    for (int y = top; y < top + rows; ++y) {
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        out.insert(out.end(), row, row + width);
    }
    return out;
}

// The row reader's rows, empty when it failed (error saying why).
std::vector<uint32_t> RowsRead(const std::vector<uint8_t>& png, int top, int rows, int width, std::string& error) {
    std::vector<uint32_t> out(static_cast<size_t>(rows) * width);
    error.clear();
    if (!DecodeAtlasRows(png, top, rows, width, out.data(), width * 4, error)) out.clear();
    return out;
}

TEST_F(AtlasLoading, TheRowReaderGivesTheWholeDecodesPixelsReadingOnlyAsFarAsItNeeds) {
    const std::vector<uint8_t> png = Bytes(BuiltAtlas);
    const AtlasImage image = DecodeAtlasImage(BuiltAtlas, MaxImageBytes);
    ASSERT_TRUE(image.error.empty()) << image.error;
    // A picture cut in half still has its top rows, not its bottom ones.
    const std::vector<uint8_t> half(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    struct Case {
        const char* name;
        const std::vector<uint8_t>& bytes;
        int top, rows, width;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"the first band", png, 0, 64, 2048, true},
        {"a few rows, narrow", png, 1000, 7, 300, true},
        {"the last row", png, 2047, 1, 2048, true},
        {"the last band, a sliver", png, 1984, 64, 17, true},
        {"the top band of half the file", half, 0, 64, 2048, true},
        {"the bottom band of half the file", half, 1984, 64, 2048, false},
        {"rows past the picture", png, 2000, 64, 2048, false},
        {"columns past the picture", png, 0, 1, 2049, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::vector<uint32_t> rows = RowsRead(c.bytes, c.top, c.rows, c.width, error);
        if (c.reads) {
            EXPECT_EQ(rows, RowsOf(image, c.top, c.rows, c.width)) << c.name << ": " << error;
        } else {
            EXPECT_TRUE(rows.empty()) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        }
    }
    // Rows wider apart than the band (a texture's pitch) keep what lies between.
    std::vector<uint32_t> wide(3 * 40, 0x12345678u);
    std::string error;
    ASSERT_TRUE(DecodeAtlasRows(png, 600, 3, 30, wide.data(), 40 * 4, error)) << error;
    for (int y = 0; y < 3; ++y) {
        EXPECT_TRUE(std::equal(wide.begin() + y * 40, wide.begin() + y * 40 + 30,
                               image.pixels.begin() + static_cast<std::ptrdiff_t>((600 + y) * image.width)));
        EXPECT_EQ(wide[static_cast<size_t>(y) * 40 + 35], 0x12345678u);
    }
}

// A small picture of the format, 24 by 10, with opaque white, strong and faint
// colours and (where it has alpha) every kind of alpha, written by libpng.
std::vector<uint8_t> SmallPictureOf(png_uint_32 format) {
    png_image picture{};
    picture.version = PNG_IMAGE_VERSION;
    picture.width = 24;
    picture.height = 10;
    picture.format = format;
    std::vector<uint8_t> colours;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(picture));
    const size_t channels = (format & PNG_FORMAT_FLAG_COLORMAP) != 0 ? 1 : PNG_IMAGE_SAMPLE_CHANNELS(format);
    if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
        colours = {255, 255, 255, 200, 30, 40, 0, 0, 0, 17, 250, 128};
        picture.colormap_entries = 4;
    }
    for (size_t i = 0; i < pixels.size(); ++i) {
        const size_t pixel = i / channels;
        pixels[i] = pixel % 5 == 0 ? 255 : static_cast<uint8_t>(i * 37 + pixel * 11);
        if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) pixels[i] = static_cast<uint8_t>(pixel % 4);
    }
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(picture, size, 0, pixels.data(), 0, colours.data())) return {};
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&picture, bytes.data(), &size, 0, pixels.data(), 0, colours.data())) return {};
    bytes.resize(size);
    return bytes;
}

std::vector<uint8_t> WithHeaderByte(std::vector<uint8_t> png, size_t at, uint8_t value) {
    png[at] = value;
    PutBig(png, 29, Crc32(png.data() + 12, 17));
    return png;
}

TEST_F(AtlasLoading, TheRowReaderTakesEveryKindOfPictureTheToolCouldWriteAndRefusesTheRest) {
    struct Kind {
        const char* name;
        png_uint_32 format;
    };
    for (const Kind& kind : {Kind{"grey", PNG_FORMAT_GRAY}, Kind{"grey and alpha", PNG_FORMAT_GA},
                             Kind{"RGB", PNG_FORMAT_RGB}, Kind{"RGBA", PNG_FORMAT_RGBA},
                             Kind{"a palette", PNG_FORMAT_RGB_COLORMAP}}) {
        const std::vector<uint8_t> png = SmallPictureOf(kind.format);
        ASSERT_FALSE(png.empty()) << kind.name;
        Write("kind.png", png);
        const AtlasImage image = DecodeAtlasImage("kind.png", MaxImageBytes);
        ASSERT_TRUE(image.error.empty()) << kind.name << ": " << image.error;
        std::string error;
        EXPECT_EQ(RowsRead(png, 2, 5, 20, error), RowsOf(image, 2, 5, 20)) << kind.name << ": " << error;
    }
    const std::vector<uint8_t> good = SmallPng();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"no PNG at all", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "not a PNG picture"},
        {"interlaced", WithHeaderByte(good, 28, 1), "an interlaced PNG picture"},
        {"16 bits a channel", WithHeaderByte(good, 24, 16), "a PNG picture of 16 bits a channel"},
        {"a giant claimed size", WithClaimedSize(good, 100000, 100000), "a PNG picture larger than the game takes"},
        {"cut in the picture data", std::vector<uint8_t>(good.begin(), good.end() - 30), "a broken PNG picture"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(RowsRead(c.bytes, 0, 16, 16, error).empty()) << c.name;
        EXPECT_EQ(error.rfind(c.cause, 0), 0u) << c.name << ": " << error;
    }
}

TEST_F(AtlasLoading, TheBandsHoldThePicturesPixelsAndNothingVisibleBesides) {
    AtlasImage image = DecodeAtlasImage(BuiltAtlas, MaxImageBytes);
    ASSERT_TRUE(image.error.empty()) << image.error;
    AtlasBands bands;
    const std::vector<uint8_t> png = Bytes(BuiltAtlas);
    ASSERT_TRUE(ReadAtlasBands(AtlasBandsPath(BuiltAtlas), png.size(), AtlasCrc32(png), bands));
    ASSERT_EQ(bands.width, image.width);
    ASSERT_EQ(bands.height, image.height);
    size_t differing = 0;
    size_t usedArea = 0;
    for (size_t i = 0; i < bands.bands.size(); ++i) {
        const AtlasBandEntry& band = bands.bands[i];
        std::vector<uint32_t> pixels(static_cast<size_t>(band.width) * band.rows);
        ASSERT_TRUE(UnpackAtlasBand(bands, i, pixels.data(), static_cast<int>(band.width * 4)));
        usedArea += pixels.size();
        for (uint32_t y = 0; y < band.rows; ++y) {
            for (uint32_t x = 0; x < static_cast<uint32_t>(image.width); ++x) {
                const uint32_t expected = image.pixels[static_cast<size_t>(band.top + y) * image.width + x];
                const uint32_t got = x < band.width ? pixels[static_cast<size_t>(y) * band.width + x] : 0u;
                differing += got != expected;
            }
        }
    }
    EXPECT_EQ(differing, 0u);
    // What the textures hold is well short of the whole picture, beyond the
    // images with words that each language past the shipped two adds.
    size_t furtherLanguages = 0;
    for (const LocalisedImage& words : LocalisedImages) {
        furtherLanguages += static_cast<size_t>(words.japanese.Width()) * words.japanese.Height() * (LanguageCount - 2);
    }
    EXPECT_LT(usedArea, image.pixels.size() * 3 / 4 + furtherLanguages);
}

// Draws rect at (8, 8) into a clear 640 by 480 picture at the scale, and
// returns the picture.
std::vector<uint32_t> DrawnAlone(GraphicsDevice* device, AtlasTexture* atlas, const AtlasRect& rect, uint8_t alpha,
                                 float scale) {
    SDL_RenderSetScale(device->renderer, scale, scale);
    RendererClear(device, 0xFF336699u);
    RendererDrawSprite(device, atlas, rect, 8, 8, alpha);
    SDL_RenderFlush(device->renderer);
    const SDL_Surface* target = device->target;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < target->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) + y * target->pitch);
        pixels.insert(pixels.end(), row, row + target->w);
    }
    return pixels;
}

TEST_F(AtlasLoading, EverySpriteDrawsAlikeFromTheBandsAndFromThePicture) {
    ASSERT_TRUE(InitGraphics(platform));
    GraphicsDevice* device = platform.graphics.device.get();
    AtlasTexture* banded = platform.graphics.atlas.get();
    ASSERT_GT(banded->bands.size(), 1u);
    // The same picture with no bands file beside it: one texture of it all.
    std::filesystem::copy_file(BuiltAtlas, "alone.png");
    std::string error;
    PlatformHandle<AtlasTexture> whole = LoadAtlasTexture(device->renderer, "alone.png", error);
    ASSERT_NE(whole, nullptr) << error;
    ASSERT_EQ(whole->bands.size(), 1u);
    // Rectangles across band edges, past a band's used width, over the
    // atlas's edge, at full and half strength, in a window and scaled up.
    int compared = 0;
    for (float scale : {1.0f, 2.0f, 3.0f}) {
        for (int top = -20; top < 2048; top += 157) {
            for (int left = -20; left < 2048; left += 233) {
                const AtlasRect rect{left, top, left + 90, top + 150};
                for (uint8_t alpha : {uint8_t{255}, uint8_t{128}}) {
                    ASSERT_EQ(DrawnAlone(device, banded, rect, alpha, scale),
                              DrawnAlone(device, whole.get(), rect, alpha, scale))
                        << "rect at " << left << "," << top << " alpha " << int(alpha) << " scale " << scale;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GT(compared, 500);
    CleanupGraphics(platform);
}

// The first band of the bands file below row 512 with something visible, and
// the bands file with that band's packed pixels broken beyond unpacking while
// the file's checksum holds: only unpacking the band finds the damage.
struct DamagedBand {
    size_t index = 0;
    AtlasRect rect;  // a sprite inside the band over three of its tiles, over visible pixels
    std::vector<uint8_t> bytes;
};
DamagedBand WithBandDamaged(const std::vector<uint8_t>& good, const AtlasBands& bands) {
    DamagedBand damaged;
    while (bands.bands[damaged.index].top < 512 || bands.bands[damaged.index].width < 600) ++damaged.index;
    const AtlasBandEntry& band = bands.bands[damaged.index];
    damaged.rect = {0, static_cast<int>(band.top), 600, static_cast<int>(band.top + band.rows)};
    damaged.bytes = good;
    const size_t at = static_cast<size_t>(bands.packed[damaged.index] - bands.bytes.data());
    // A run of 0xFF tokens claims literals far past the band's pixels.
    std::fill(damaged.bytes.begin() + static_cast<std::ptrdiff_t>(at),
              damaged.bytes.begin() + static_cast<std::ptrdiff_t>(at + band.packedBytes), 0xFF);
    const size_t packedStart = 8 + 4 * 6 + bands.bands.size() * 16;
    const uint32_t crc = Crc32(damaged.bytes.data() + packedStart, damaged.bytes.size() - packedStart);
    for (int k = 0; k < 4; ++k) damaged.bytes[8 + 4 * 5 + k] = static_cast<uint8_t>(crc >> (8 * k));
    return damaged;
}

TEST_F(AtlasLoading, ABandsFileThatIsBrokenOrOfAnotherPictureIsLeftAside) {
    const std::vector<uint8_t> png = Bytes(BuiltAtlas);
    const std::vector<uint8_t> good = Bytes(AtlasBandsPath(BuiltAtlas));
    AtlasBands bands;
    ASSERT_TRUE(ReadAtlasBands(AtlasBandsPath(BuiltAtlas), png.size(), AtlasCrc32(png), bands));
    auto withWord = [&good](size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = good;
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
        return bytes;
    };
    const size_t firstBand = 8 + 4 * 6;  // the magic, then six header words
    std::vector<uint8_t> damaged = good;
    damaged[good.size() - 100] ^= 0x5A;  // inside the last band's packed pixels
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    const DamagedBand broken = WithBandDamaged(good, bands);
    // The same picture with no bands file beside it, to draw what the bands should.
    std::filesystem::copy_file(BuiltAtlas, "alone.png");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool atFirstDraw;  // left aside band by band when drawn, not at start-up
    };
    const std::vector<Case> cases = {
        {"empty", {}, false},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1), false},
        {"a byte too many", longer, false},
        {"another magic", withWord(0, 0x58585858u), false},
        {"made from another picture", withWord(12, 0x12345678u), false},
        {"another size of picture", withWord(16, 1024), false},
        {"a band wider than the atlas", withWord(firstBand + 8, 4096), false},
        {"a band starting late", withWord(firstBand, 1), false},
        {"damaged pixels", damaged, false},
        {"a band's packed pixels broken, the checksum made right", broken.bytes, true},
    };
    for (const Case& c : cases) {
        Write(AtlasBandsPath(BuiltAtlas), c.bytes);
        InitGraphics(platform);
        ASSERT_NE(platform.graphics.atlas, nullptr) << c.name;
        AtlasTexture* atlas = platform.graphics.atlas.get();
        GraphicsDevice* device = platform.graphics.device.get();
        if (c.atFirstDraw) {
            // Taken at start-up; the broken band is found when first drawn, and
            // the picture's rows serve instead, reported once.
            ASSERT_EQ(atlas->bands.size(), bands.bands.size()) << c.name;
            std::string error;
            PlatformHandle<AtlasTexture> whole = LoadAtlasTexture(device->renderer, "alone.png", error);
            ASSERT_NE(whole, nullptr) << error;
            testing::internal::CaptureStderr();
            const std::vector<uint32_t> drawn = DrawnAlone(device, atlas, broken.rect, 255, 1.0f);
            EXPECT_EQ(DrawnAlone(device, atlas, broken.rect, 255, 2.0f),
                      DrawnAlone(device, whole.get(), broken.rect, 255, 2.0f))
                << c.name;
            // Another band unpacked meanwhile, the broken one's last tile still comes from the picture.
            const AtlasRect top{0, 0, 600, 64};
            const AtlasRect lastTile{600, broken.rect.top, 2048, broken.rect.bottom};
            EXPECT_EQ(DrawnAlone(device, atlas, top, 255, 1.0f), DrawnAlone(device, whole.get(), top, 255, 1.0f));
            EXPECT_EQ(DrawnAlone(device, atlas, lastTile, 255, 1.0f),
                      DrawnAlone(device, whole.get(), lastTile, 255, 1.0f));
            const std::string reported = testing::internal::GetCapturedStderr();
            EXPECT_EQ(drawn, DrawnAlone(device, whole.get(), broken.rect, 255, 1.0f)) << c.name;
            EXPECT_NE(atlas->bands[broken.index].tiles.front(), nullptr) << c.name;
            EXPECT_NE(reported.find("atlas band " + std::to_string(broken.index) + " "), std::string::npos) << reported;
            EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
        } else {
            // The picture itself serves instead, whole.
            EXPECT_EQ(atlas->bands.size(), 1u) << c.name;
            EXPECT_EQ(atlas->bands.front().width, 2048) << c.name;
        }
        CleanupGraphics(platform);
    }
}

TEST_F(AtlasLoading, ABandNeitherTheBandsFileNorThePictureCanGiveDrawsNothingAndIsReportedOnce) {
    const std::vector<uint8_t> png = Bytes(BuiltAtlas);
    AtlasBands bands;
    ASSERT_TRUE(ReadAtlasBands(AtlasBandsPath(BuiltAtlas), png.size(), AtlasCrc32(png), bands));
    const DamagedBand broken = WithBandDamaged(Bytes(AtlasBandsPath(BuiltAtlas)), bands);
    std::vector<uint8_t> otherPicture = png;
    otherPicture[otherPicture.size() / 2] ^= 0x01;
    struct Case {
        const char* name;
        std::vector<uint8_t> pictureAfterStart;  // empty: the picture removed
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"the picture removed", {}, "does not exist"},
        {"the picture changed", otherPicture, "no longer the one"},
        {"the picture cut short", std::vector<uint8_t>(png.begin(), png.begin() + 1000), "no longer the one"},
    };
    for (const Case& c : cases) {
        Write(AtlasBandsPath(BuiltAtlas), broken.bytes);
        Write(BuiltAtlas, png);
        ASSERT_TRUE(InitGraphics(platform)) << c.name;
        GraphicsDevice* device = platform.graphics.device.get();
        AtlasTexture* atlas = platform.graphics.atlas.get();
        const std::vector<uint32_t> clear = DrawnAlone(device, atlas, {0, 0, 0, 0}, 255, 1.0f);
        if (c.pictureAfterStart.empty()) std::filesystem::remove(BuiltAtlas);
        else Write(BuiltAtlas, c.pictureAfterStart);
        testing::internal::CaptureStderr();
        EXPECT_EQ(DrawnAlone(device, atlas, broken.rect, 255, 1.0f), clear) << c.name;
        EXPECT_EQ(DrawnAlone(device, atlas, broken.rect, 128, 2.0f), clear) << c.name;
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(atlas->bands[broken.index].unusable) << c.name;
        EXPECT_NE(reported.find(c.cause), std::string::npos) << c.name << ": " << reported;
        EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << c.name << ": " << reported;
        // The other bands draw as ever.
        EXPECT_NE(DrawnAlone(device, atlas, {0, 0, 200, 64}, 255, 1.0f), clear) << c.name;
        EXPECT_NE(atlas->bands.front().tiles.front(), nullptr) << c.name;
        CleanupGraphics(platform);
    }
    Write(BuiltAtlas, png);
}

TEST_F(AtlasLoading, TilesAreMadeWhenFirstDrawnAndAResetForgetsThem) {
    ASSERT_TRUE(InitGraphics(platform));
    AtlasTexture* atlas = platform.graphics.atlas.get();
    GraphicsDevice* device = platform.graphics.device.get();
    EXPECT_EQ(AtlasResident(*atlas).tiles, 0);
    // Rows 100 to 139, columns 0 to 299: the second and third bands, the
    // first two tiles of each.
    const AtlasRect acrossFour{0, 100, 300, 140};
    const std::vector<uint32_t> drawn = DrawnAlone(device, atlas, acrossFour, 255, 1.0f);
    EXPECT_EQ(AtlasResident(*atlas).tiles, 4);
    EXPECT_EQ(AtlasResident(*atlas).bytes, size_t{2} * AtlasBandRows * AtlasTileColumns * 2 * 4);
    for (size_t band : {1, 2}) {
        ASSERT_GE(atlas->bands[band].tiles.size(), 3u);
        EXPECT_NE(atlas->bands[band].tiles[0], nullptr);
        EXPECT_NE(atlas->bands[band].tiles[1], nullptr);
        EXPECT_EQ(atlas->bands[band].tiles[2], nullptr);
    }
    // The reset needs no file: the bands file is kept, still packed.
    const std::vector<uint8_t> png = Bytes(BuiltAtlas);
    const std::vector<uint8_t> packed = Bytes(AtlasBandsPath(BuiltAtlas));
    std::filesystem::remove(BuiltAtlas);
    std::filesystem::remove(AtlasBandsPath(BuiltAtlas));
    EXPECT_TRUE(RecreateAtlasTexture(device->renderer, atlas));
    EXPECT_EQ(AtlasResident(*atlas).tiles, 0);
    EXPECT_EQ(DrawnAlone(device, atlas, acrossFour, 255, 1.0f), drawn);
    EXPECT_EQ(AtlasResident(*atlas).tiles, 4);
    Write(BuiltAtlas, png);
    Write(AtlasBandsPath(BuiltAtlas), packed);
    CleanupGraphics(platform);
}

TEST_F(AtlasLoading, AResetReadsTheAtlasAgainFromItsFile) {
    // The picture alone, with no bands file beside it.
    std::filesystem::remove(AtlasBandsPath(BuiltAtlas));
    ASSERT_TRUE(InitGraphics(platform));
    AtlasTexture* atlas = platform.graphics.atlas.get();
    SDL_Renderer* renderer = platform.graphics.device->renderer;
    const std::string path = std::string("game/") + AtlasName;
    const std::vector<uint8_t> good = Bytes(path);
    std::filesystem::remove(path);
    EXPECT_FALSE(RecreateAtlasTexture(renderer, atlas));  // nothing kept in memory to make it from
    EXPECT_FALSE(atlas->bands.empty());                   // the old textures stay until new ones exist
    EXPECT_NE(atlas->bands.front().tiles.front(), nullptr);
    Write(path, good);
    EXPECT_TRUE(RecreateAtlasTexture(renderer, atlas));
    EXPECT_FALSE(atlas->bands.empty());
    EXPECT_NE(atlas->bands.front().tiles.front(), nullptr);
    CleanupGraphics(platform);
}

}  // namespace
