// The game's atlas loading: the built atlas decodes to the same colour-keyed
// pixels as SDL_image gives, every kind of bad file gives its cause and no
// pixels (and InitGraphics names the file), and a renderer reset reads the
// atlas again from its file, which the game does not keep in memory. The bands
// file beside it holds the same pixels and draws every sprite alike at every
// scale; one that is broken or made from another picture is left aside.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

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
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"a byte too many", longer},
        {"another magic", withWord(0, 0x58585858u)},
        {"made from another picture", withWord(12, 0x12345678u)},
        {"another size of picture", withWord(16, 1024)},
        {"a band wider than the atlas", withWord(firstBand + 8, 4096)},
        {"a band starting late", withWord(firstBand, 1)},
        {"damaged pixels", damaged},
    };
    for (const Case& c : cases) {
        Write(AtlasBandsPath(BuiltAtlas), c.bytes);
        // The picture itself serves instead, whole.
        InitGraphics(platform);
        ASSERT_NE(platform.graphics.atlas, nullptr) << c.name;
        EXPECT_EQ(platform.graphics.atlas->bands.size(), 1u) << c.name;
        EXPECT_EQ(platform.graphics.atlas->bands.front().width, 2048) << c.name;
        CleanupGraphics(platform);
    }
}

TEST_F(AtlasLoading, AResetReadsTheAtlasAgainFromItsFile) {
    ASSERT_TRUE(InitGraphics(platform));
    AtlasTexture* atlas = platform.graphics.atlas.get();
    SDL_Renderer* renderer = platform.graphics.device->renderer;
    const std::string path = std::string("game/") + AtlasName;
    const std::vector<uint8_t> good = Bytes(path);
    std::filesystem::remove(path);
    EXPECT_FALSE(RecreateAtlasTexture(renderer, atlas));  // nothing kept in memory to make it from
    EXPECT_FALSE(atlas->bands.empty());                   // the old textures stay until new ones exist
    Write(path, good);
    EXPECT_TRUE(RecreateAtlasTexture(renderer, atlas));
    EXPECT_FALSE(atlas->bands.empty());
    CleanupGraphics(platform);
}

}  // namespace
