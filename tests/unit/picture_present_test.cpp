// Presenting only what a frame changed: which tiles a change damages, and that
// drawing and scaling only those gives, pixel for pixel, the window a whole
// redraw gives, at every scale and over a run of changing frames.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <limits>
#include <cstring>
#include <random>

#include "platform/renderer/frame_damage.h"
#include "platform/renderer/picture_present.h"
#include "platform/renderer/sdl_renderer.h"
#include "test_support.h"

namespace {

constexpr TextRows NoText{0, 20};

DrawList ListOf(uint32_t clear, std::initializer_list<DrawItem> items) {
    DrawList list;
    StartDrawList(list, clear);
    for (const DrawItem& item : items) list.items.push_back(item);
    return list;
}

DrawItem Sprite(int x, int y, int w = 16, int h = 16, uint8_t alpha = 255, int atlasLeft = 0) {
    DrawItem item;
    item.rect = {atlasLeft, 0, atlasLeft + w, h};
    item.x = static_cast<float>(x);
    item.y = static_cast<float>(y);
    item.alpha = alpha;
    return item;
}

// Whether the tile holding picture pixel (x, y) is in the damage.
bool Damaged(const std::vector<PictureRect>& damage, int x, int y) {
    for (const PictureRect& r : damage) {
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    }
    return false;
}

TEST(FrameDamage, NamesTheTilesAChangeCanReachAndNoOthers) {
    const DrawItem a = Sprite(100, 100);
    const DrawItem b = Sprite(300, 200);
    const DrawList base = ListOf(0xFF000000, {a, b});
    EXPECT_TRUE(FrameDamage(base, base, NoText).empty());

    // Moved: the old and the new place, nothing between.
    DrawItem moved = b;
    moved.x = 400;
    auto damage = FrameDamage(base, ListOf(0xFF000000, {a, moved}), NoText);
    EXPECT_TRUE(Damaged(damage, 305, 205));
    EXPECT_TRUE(Damaged(damage, 405, 205));
    EXPECT_FALSE(Damaged(damage, 350, 205));
    EXPECT_FALSE(Damaged(damage, 105, 105));

    // A half-pixel position rounds into the next tile: the margin covers it.
    DrawItem edge = Sprite(0, 0);
    edge.x = 15.5f;
    damage = FrameDamage(base, ListOf(0xFF000000, {a, b, edge}), NoText);
    EXPECT_TRUE(Damaged(damage, 32, 5));

    // The same items in another order change the tiles where both lie.
    const DrawItem over = Sprite(108, 108);
    damage = FrameDamage(ListOf(0xFF000000, {a, over}), ListOf(0xFF000000, {over, a}), NoText);
    EXPECT_TRUE(Damaged(damage, 110, 110));
    EXPECT_FALSE(Damaged(damage, 300, 300));

    // Another clear colour is the whole picture.
    damage = FrameDamage(base, ListOf(0xFF102030, {a, b}), NoText);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0], (PictureRect{0, 0, ScreenWidth, ScreenHeight}));
}

TEST(FrameDamage, TextsReachTheRightEdgeAndItemsThatCannotDrawChangeNothing) {
    DrawList before = ListOf(0xFF000000, {});
    DrawList after = before;
    AddText(before, "one", 40, 200);
    AddText(after, "two", 40, 200);
    const auto damage = FrameDamage(before, after, NoText);
    EXPECT_TRUE(Damaged(damage, 45, 205));
    EXPECT_TRUE(Damaged(damage, 635, 205));
    EXPECT_FALSE(Damaged(damage, 20, 205));
    EXPECT_FALSE(Damaged(damage, 45, 300));

    DrawItem lost = Sprite(0, 0);
    lost.x = std::numeric_limits<float>::quiet_NaN();
    DrawItem far = Sprite(0, 0);
    far.y = 5.0e6f;
    DrawItem outside = Sprite(-100, -100);
    EXPECT_TRUE(FrameDamage(ListOf(0xFF000000, {}), ListOf(0xFF000000, {lost, far, outside}), NoText).empty());
}

TEST(FrameDamage, ChangedTilesMergeIntoRectanglesThatDoNotOverlap) {
    // A column of sprites changing alpha: one tall rectangle, not a tile each.
    DrawList before = ListOf(0xFF000000, {});
    DrawList after = before;
    for (int y = 0; y < ScreenHeight; y += 16) {
        before.items.push_back(Sprite(200, y, 16, 16, 255));
        after.items.push_back(Sprite(200, y, 16, 16, 128));
    }
    const auto damage = FrameDamage(before, after, NoText);
    ASSERT_EQ(damage.size(), 1u);
    EXPECT_EQ(damage[0].x, 192);
    EXPECT_EQ(damage[0].w, 32);
    EXPECT_EQ(damage[0].h, ScreenHeight);
    for (const PictureRect& r : FrameDamage(ListOf(0xFF000000, {Sprite(5, 5, 600, 400)}), ListOf(0xFF000000, {}),
                                            NoText)) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, ScreenWidth);
        EXPECT_LE(r.y + r.h, ScreenHeight);
    }
}

// A window of the given size on the software renderer, with the picture
// texture, an atlas of coloured blocks at every opacity and the game's face.
struct View {
    SDL_Surface* window = nullptr;
    GraphicsDevice device;
    PlatformHandle<AtlasTexture> atlas;
    PlatformHandle<TextFont> font;
    TextRows text;

    View(int width, int height, const std::string& atlasFile) {
        window = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        device.renderer = SDL_CreateSoftwareRenderer(window);
        SDL_SetRenderDrawBlendMode(device.renderer, SDL_BLENDMODE_BLEND);
        device.picture = SDL_CreateTexture(device.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           ScreenWidth, ScreenHeight);
        SDL_SetTextureBlendMode(device.picture, SDL_BLENDMODE_NONE);
        std::string error;
        atlas = LoadAtlasTexture(device.renderer, atlasFile, error);
        font = OpenGameFont(FindGameFont());
        text = TextRowsOf(font.get());
    }
    ~View() {
        font.reset();
        atlas.reset();
        SDL_DestroyTexture(device.picture);
        SDL_DestroyRenderer(device.renderer);
        SDL_FreeSurface(window);
    }
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    bool Ready() const { return window != nullptr && device.picture != nullptr && atlas != nullptr && font != nullptr; }

    // The whole picture drawn and scaled into the window, bars and all.
    void DrawWhole(const DrawList& frame) {
        SDL_SetRenderTarget(device.renderer, device.picture);
        RendererDrawList(&device, atlas.get(), font.get(), frame);
        SDL_SetRenderTarget(device.renderer, nullptr);
        SDL_SetRenderDrawColor(device.renderer, 0, 0, 0, 255);
        SDL_RenderClear(device.renderer);
        const PictureFit fit = FitPicture(window->w, window->h);
        const SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
        SDL_RenderCopy(device.renderer, device.picture, nullptr, &place);
        SDL_RenderFlush(device.renderer);
    }

    // Only the changes from shown to frame, as the window's present draws them.
    void DrawChanges(const DrawList& shown, const DrawList& frame) {
        const auto damage = FrameDamage(shown, frame, text);
        SDL_SetRenderTarget(device.renderer, device.picture);
        for (const PictureRect& area : damage) RendererDrawListIn(&device, atlas.get(), font.get(), frame, area, text);
        SDL_SetRenderTarget(device.renderer, nullptr);
        ScalePictureParts(device.renderer, device.picture, FitPicture(window->w, window->h), damage);
        SDL_RenderFlush(device.renderer);
    }

    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> pixels(static_cast<size_t>(window->w) * window->h);
        for (int y = 0; y < window->h; ++y) {
            std::memcpy(&pixels[static_cast<size_t>(y) * window->w],
                        static_cast<const uint8_t*>(window->pixels) + static_cast<size_t>(y) * window->pitch,
                        static_cast<size_t>(window->w) * 4);
        }
        return pixels;
    }
};

// 256 by 64 pixels of 8-pixel blocks of every colour and opacity.
std::string WriteBlockAtlas(const std::filesystem::path& folder) {
    const auto path = folder / "bitmap.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    std::mt19937 random(7);
    for (int y = 0; y < 64; y += 8) {
        for (int x = 0; x < 256; x += 8) {
            SDL_Rect block{x, y, 8, 8};
            SDL_FillRect(s, &block, static_cast<uint32_t>(random()));
        }
    }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    return path.string();
}

// A frame like the game's: a backdrop, a few hundred sprites of all sizes and
// opacities, some half off the picture or at half pixels, and a few texts.
DrawList RandomFrame(std::mt19937& random) {
    DrawList list;
    StartDrawList(list, 0xFFF0E8F8);
    std::uniform_int_distribution<int> x(-40, ScreenWidth + 8), y(-40, ScreenHeight + 8), size(1, 48),
        atlasX(0, 200), alpha(0, 255), half(0, 3);
    list.items.push_back(Sprite(0, 0, 256, 64, 90));
    for (int i = 0; i < 300; ++i) {
        DrawItem item = Sprite(x(random), y(random), size(random), size(random) % 16 + 1,
                               static_cast<uint8_t>(alpha(random)), atlasX(random));
        if (half(random) == 0) item.x += 0.5f;
        list.items.push_back(item);
    }
    AddText(list, "テッセラム", x(random) % 500 + 20, y(random) % 400 + 20);
    AddText(list, "Time 12:34", 300, 440);
    return list;
}

// The next frame: a few items moved, faded, swapped in order, added or
// dropped, as a cursor move or a fill changes a frame.
DrawList Changed(const DrawList& frame, std::mt19937& random) {
    DrawList next = frame;
    std::uniform_int_distribution<size_t> pick(1, frame.items.size() - 3);
    std::uniform_int_distribution<int> step(-20, 20), kind(0, 4);
    for (int n = 0; n < 4; ++n) {
        DrawItem& item = next.items[pick(random)];
        if (item.isText) continue;
        switch (kind(random)) {
            case 0: item.x += static_cast<float>(step(random)); break;
            case 1: item.alpha = static_cast<uint8_t>(item.alpha / 2); break;
            case 2: std::swap(item, next.items[pick(random)]); break;
            case 3: next.items.insert(next.items.begin() + 1, Sprite(step(random) + 300, 200, 40, 12, 200, 64)); break;
            default: item.y = -1000; break;
        }
    }
    return next;
}

TEST(PartialPresent, GivesTheWindowAWholeRedrawGivesAtEveryScale) {
    if (FindGameFont().path.empty()) GTEST_SKIP() << "no Japanese face installed";
    WorkingDirectory dir;
    const std::string atlasFile = WriteBlockAtlas(dir.Path());
    // A whole multiple (one, two, three times, with bars) draws only the
    // damage; any other scale draws the damage and copies the whole picture.
    // One window is only ever brought up to date, the other drawn whole.
    const std::pair<int, int> windows[] = {{640, 480}, {1280, 960}, {1920, 1200}, {1600, 1000}, {800, 500}};
    for (const auto& [width, height] : windows) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        View kept(width, height, atlasFile);
        View whole(width, height, atlasFile);
        ASSERT_TRUE(kept.Ready() && whole.Ready());
        std::mt19937 random(static_cast<unsigned>(width));
        DrawList shown = RandomFrame(random);
        kept.DrawWhole(shown);
        for (int frame = 0; frame < 12; ++frame) {
            DrawList next = Changed(shown, random);
            if (frame == 5) AddText(next, "文字", 200, 100);
            kept.DrawChanges(shown, next);
            whole.DrawWhole(next);
            ASSERT_EQ(kept.Pixels(), whole.Pixels()) << "frame " << frame;
            shown = next;
        }
    }
}

}  // namespace
