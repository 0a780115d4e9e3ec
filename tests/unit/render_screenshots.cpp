// Whole-frame checks: the screenshot replays of docs/screenshots run against the
// real game, and their shots must match the pictures kept there, pixel for
// pixel up to a small tolerance. The lines of text are left out of the
// comparison so that a different version of the system font does not fail it.
// The pictures were made from one atlas, whose checksum is kept beside them;
// with a different atlas the comparison cannot hold and the check is skipped.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/unit/test_support.h"
#include "tools/replay/replay.h"

namespace fs = std::filesystem;

namespace {

// A region left out of the comparison: a text line from its top-left corner to
// the right edge of the screen.
struct TextLine {
    int x, y;
};

struct ShotCase {
    const char* script;
    const char* shot;
    std::vector<TextLine> texts;
};

// Names the case by its picture in test listings.
void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.shot; }

constexpr int TextHeight = 22;     // the font's 16 pixels with room for descenders
constexpr int ChannelSlack = 8;    // a colour channel may differ by this much
constexpr double PixelSlack = 0.001;  // share of pixels that may differ by more

// The source tree: TESSERAM_SOURCE when set, else where this file was compiled.
// The source tree, made absolute while the working directory is still the one
// the test program started in (the build folder, against which __FILE__ may be
// relative): each test then moves into a scratch directory of its own.
const fs::path SourceRoot = fs::absolute(fs::path(__FILE__).parent_path().parent_path().parent_path());

fs::path ScreenshotDir() {
    const char* source = std::getenv("TESSERAM_SOURCE");
    fs::path root = source != nullptr ? fs::path(source) : SourceRoot;
    return root / "docs" / "screenshots";
}

// The POSIX cksum of a file (CRC-32 over the bytes and then the length), the
// number docs/make-screenshots.sh records with `cksum`.
uint32_t PosixChecksum(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint32_t crc = 0;
    auto add = [&crc](unsigned char byte) {
        crc ^= static_cast<uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    };
    for (char c : bytes) add(static_cast<unsigned char>(c));
    for (uint64_t n = bytes.size(); n != 0; n >>= 8) add(static_cast<unsigned char>(n & 0xFF));
    return ~crc;
}

// The checksum of the atlas the kept pictures were made with; 0 when unknown.
uint32_t KeptAtlasChecksum() {
    std::ifstream in(ScreenshotDir() / "atlas.cksum");
    uint32_t value = 0;
    in >> value;
    return value;
}

SDL_Surface* LoadArgb(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

uint32_t Pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

bool InText(const std::vector<TextLine>& texts, int x, int y) {
    for (const TextLine& t : texts) {
        if (x >= t.x && y >= t.y && y < t.y + TextHeight) return true;
    }
    return false;
}

// How many pixels outside the text lines differ by more than the slack in any
// channel; -1 when the sizes differ.
long CountDifferentPixels(const SDL_Surface* a, const SDL_Surface* b, const std::vector<TextLine>& texts) {
    if (a->w != b->w || a->h != b->h) return -1;
    long different = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            if (InText(texts, x, y)) continue;
            uint32_t p = Pixel(a, x, y);
            uint32_t q = Pixel(b, x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
                if (d > ChannelSlack || d < -ChannelSlack) {
                    different += 1;
                    break;
                }
            }
        }
    }
    return different;
}

class ScreenshotTest : public ::testing::TestWithParam<ShotCase> {
protected:
    WorkingDirectory dir;
};

TEST_P(ScreenshotTest, FrameMatchesTheKeptPicture) {
    const ShotCase& c = GetParam();
    const fs::path reference = ScreenshotDir() / c.shot;
    ASSERT_TRUE(fs::exists(reference)) << reference << " is missing; run docs/make-screenshots.sh";
    if (PosixChecksum("game/bitmap.png") != KeptAtlasChecksum()) {
        GTEST_SKIP() << "the atlas differs from the one the screenshots were made with; run docs/make-screenshots.sh";
    }
    // The script runs from a copy, so its shots land in the scratch directory.
    fs::copy_file(ScreenshotDir() / c.script, dir.Path() / c.script);
    // With the puzzle files a script imports.
    for (const auto& entry : fs::directory_iterator(ScreenshotDir())) {
        if (entry.path().extension() == ".non") fs::copy_file(entry.path(), dir.Path() / entry.path().filename());
    }
    ReplayOptions options;
    options.script = (dir.Path() / c.script).string();
    options.dir = dir.Path().string();
    ASSERT_EQ(RunReplay(options), ReplayPassed);

    SDL_Surface* made = LoadArgb(dir.Path() / c.shot);
    SDL_Surface* kept = LoadArgb(reference);
    ASSERT_NE(made, nullptr);
    ASSERT_NE(kept, nullptr);
    long different = CountDifferentPixels(made, kept, c.texts);
    long allowed = static_cast<long>(PixelSlack * made->w * made->h);
    EXPECT_GE(different, 0) << "the pictures differ in size";
    EXPECT_LE(different, allowed) << c.shot << " differs from the kept picture in " << different
                                  << " pixels; if the art or a screen changed on purpose, run docs/make-screenshots.sh";
    SDL_FreeSurface(made);
    SDL_FreeSurface(kept);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenshotTest,
    ::testing::Values(ShotCase{"title.replay", "title.png", {{448, 8}, {360, 376}, {70, 456}}},
                      ShotCase{"title_en.replay", "title_en.png", {{448, 8}, {360, 376}, {70, 456}}},
                      ShotCase{"display_mode.replay", "display_mode.png", {{448, 8}, {360, 376}, {360, 408}, {70, 456}}},
                      ShotCase{"play_and_clear.replay", "play_20x20.png", {}},
                      ShotCase{"play_and_clear.replay", "cleared.png", {}},
                      ShotCase{"play_imported.replay", "play_imported_30x35.png", {}},
                      ShotCase{"editor.replay", "editor.png", {}},
                      ShotCase{"editor_checked.replay", "editor_checked.png", {}}),
    [](const ::testing::TestParamInfo<ShotCase>& info) {
        std::string name = info.param.shot;
        return name.substr(0, name.find('.'));
    });

}  // namespace
