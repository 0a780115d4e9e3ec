// The sprite primitive on the offscreen picture: colour key, whole-pixel
// placement of fractional positions, alpha, clipping at the atlas and screen
// edges, and the colour-keyed atlas surviving a renderer reset.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "app/main_loop.h"
#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "game/frame_renderer.h"
#include "test_support.h"

namespace {

// The colours are ARGB8888 words with alpha in the top byte. Blue is what the fixture's clear
// leaves wherever nothing is drawn.
constexpr uint32_t Blue = 0xFF0000FF;
constexpr uint32_t Red = 0xFFFF0000;
constexpr uint32_t Green = 0xFF00FF00;
// Differs from opaque white by one in each colour channel, so it shows that only exact white is
// keyed.
constexpr uint32_t NearWhite = 0xFFFEFEFE;

// A 64 by 64 atlas whose top row of 8 by 8 blocks is: red, opaque white, near
// white, white at half opacity, ..., green at the right edge.
constexpr AtlasRect RedBlock{0, 0, 8, 8};
// The fields read as left, top, right, bottom, with right and bottom exclusive. {8, 0, 16, 8} is
// the second 8 by 8 block.
constexpr AtlasRect WhiteBlock{8, 0, 16, 8};
constexpr AtlasRect NearWhiteBlock{16, 0, 24, 8};
constexpr AtlasRect HalfWhiteBlock{24, 0, 32, 8};

// The ASSERTs here return only from this helper, not from the calling SetUp. Removing the file
// first makes sure the PNG written is the one this run made.
void WriteTestAtlas(const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // Alpha 0 everywhere the blocks below do not cover. That is why the rows below the blocks draw
    // nothing.
    SDL_FillRect(s, nullptr, 0x00000000);
    auto fill = [s](int x, uint32_t colour) {
        SDL_Rect r{x, 0, 8, 8};
        SDL_FillRect(s, &r, colour);
    };
    fill(0, Red);
    fill(8, 0xFFFFFFFF);
    fill(16, NearWhite);
    // Alpha 0x80, so this block is white at about half opacity, not the opaque key colour.
    fill(24, 0x80FFFFFF);
    // Green fills the last block, x 56 to 63, against the atlas's right edge, so a rectangle can
    // reach past it.
    fill(56, Green);
    std::filesystem::remove(file);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

// The atlas must exist before InitGraphics, which loads it.
class SpriteTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        WriteTestAtlas(dir.Path() / "game" / "bitmap.png");
        ASSERT_TRUE(InitGraphics(platform));
    }
    void TearDown() override { CleanupGraphics(platform); }

    // One frame of sprites over the blue clear, as RenderFrame brackets them.
    template <typename Draw>
    void Frame(Draw draw) {
        // Clear, draw and present in the order RenderFrame uses. A failing ReadyToDraw returns
        // from Frame before anything is drawn.
        ClearFrame(platform.graphics, ClearColour);
        ASSERT_TRUE(ReadyToDraw(platform.graphics));
        draw();
        PresentFrame(platform.graphics);
    }
    uint32_t Pixel(int x, int y) { return ScriptedFramePixel(platform.graphics, x, y); }
};

// The shift picks the channel: 16 for red, 8 for green, 0 for blue. For example,
// Channel(0xFFFF0000, 16) is 255.
int Channel(uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xFF); }

// The keyed white block leaves the blue clear untouched. Near white is drawn exactly. Half-opaque
// white over blue gives red about 0.5 × 255 ≈ 128 and blue about 255.
TEST_F(SpriteTest, OpaqueWhiteIsTheTransparentColourAndNothingElseIs) {
    Frame([&] {
        DrawAtlas(platform.graphics, WhiteBlock, 100, 100, AlphaOpaque);
        DrawAtlas(platform.graphics, NearWhiteBlock, 120, 100, AlphaOpaque);
        DrawAtlas(platform.graphics, HalfWhiteBlock, 140, 100, AlphaOpaque);
    });
    EXPECT_EQ(Pixel(104, 104), Blue);
    EXPECT_EQ(Pixel(124, 104), NearWhite);
    // White at half opacity is not the key colour: it blends over the blue.
    uint32_t half = Pixel(144, 104);
    EXPECT_NEAR(Channel(half, 16), 128, 2);
    EXPECT_NEAR(Channel(half, 0), 255, 3);
}

// The expected left and top values follow rounding with halves toward plus infinity. 10.5 goes to
// 11 and 10.49 to 10. At the edge, -0.5 goes to 0 and -0.6 to -1.
TEST_F(SpriteTest, FractionalPositionsLandOnTheNearestPixelHalvesGoingRightAndDown) {
    struct Case {
        float x, y;
        int left, top;
    } cases[] = {
        {10.0f, 20.0f, 10, 20}, {10.5f, 20.5f, 11, 21}, {10.49f, 20.51f, 10, 21},
        {10.75f, 20.25f, 11, 20}, {-0.5f, -0.6f, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        Frame([&] { DrawAtlas(platform.graphics, RedBlock, c.x, c.y, AlphaOpaque); });
        // Each case checks a 10 by 10 window: the 8 by 8 block and a one-pixel ring around it. The
        // red must be exactly eight pixels wide with no spill. Pixels at negative coordinates are
        // skipped.
        for (int dy = -1; dy <= 8; ++dy) {
            for (int dx = -1; dx <= 8; ++dx) {
                int px = c.left + dx;
                int py = c.top + dy;
                if (px < 0 || py < 0) continue;
                bool inside = dx >= 0 && dx < 8 && dy >= 0 && dy < 8;
                ASSERT_EQ(Pixel(px, py), inside ? Red : Blue) << "pixel " << px << ", " << py;
            }
        }
    }
}

// Alpha 0 leaves the clear untouched. Alpha 128 mixes red with blue to about 128 and 127, and
// green stays 0, so only opacity changes. A fade level of 63.9 gives red about 63, within 2.
TEST_F(SpriteTest, AlphaScalesOpacityOnly) {
    SceneView fading;
    fading.fadeLevel = 63.9;
    Frame([&] {
        DrawAtlas(platform.graphics, RedBlock, 0, 0, 0);
        DrawAtlas(platform.graphics, RedBlock, 10, 0, 128);
        DrawAtlas(platform.graphics, RedBlock, 20, 0, AlphaOpaque);
        DrawAtlas(platform.graphics, RedBlock, 30, 0, FadeAlpha(fading));
    });
    EXPECT_EQ(Pixel(2, 2), Blue);
    EXPECT_NEAR(Channel(Pixel(12, 2), 16), 128, 2);
    EXPECT_NEAR(Channel(Pixel(12, 2), 0), 127, 2);
    EXPECT_EQ(Channel(Pixel(12, 2), 8), 0);
    EXPECT_EQ(Pixel(22, 2), Red);
    EXPECT_NEAR(Channel(Pixel(32, 2), 16), 63, 2);
}

TEST_F(SpriteTest, RectangleBeyondTheAtlasDrawsOnlyItsInsidePartInPlace) {
    Frame([&] {
        // Only x 56 to 63 lie inside the 64-wide atlas. That green is drawn at 200 to 207, and 208
        // to 215 stay blue instead of the part being stretched. The left-hand case keeps its
        // offset: atlas x 0 lands at screen x 308.
        DrawAtlas(platform.graphics, AtlasRect{56, 0, 72, 8}, 200, 50, AlphaOpaque);   // right half outside
        DrawAtlas(platform.graphics, AtlasRect{64, 0, 80, 8}, 250, 50, AlphaOpaque);   // wholly outside
        DrawAtlas(platform.graphics, AtlasRect{-8, 0, 8, 8}, 300, 50, AlphaOpaque);    // left half outside
        DrawAtlas(platform.graphics, AtlasRect{0, 60, 8, 70}, 350, 50, AlphaOpaque);   // below: transparent rows
    });
    EXPECT_EQ(Pixel(200, 50), Green);
    EXPECT_EQ(Pixel(207, 57), Green);
    EXPECT_EQ(Pixel(208, 50), Blue);
    EXPECT_EQ(Pixel(215, 57), Blue);
    EXPECT_EQ(Pixel(250, 50), Blue);
    EXPECT_EQ(Pixel(307, 50), Blue);
    EXPECT_EQ(Pixel(308, 50), Red);
    EXPECT_EQ(Pixel(315, 57), Red);
    EXPECT_EQ(Pixel(316, 57), Blue);
    EXPECT_EQ(Pixel(352, 52), Blue);
}

// Each block is cut at the screen border rather than moved. 636 keeps only 636 to 639, and -4
// keeps only 0 to 3. The 1e9 position must draw nothing.
TEST_F(SpriteTest, ScreenEdgesCutSpritesOff) {
    Frame([&] {
        DrawAtlas(platform.graphics, RedBlock, 636, 476, AlphaOpaque);
        DrawAtlas(platform.graphics, RedBlock, -4, -4, AlphaOpaque);
        DrawAtlas(platform.graphics, RedBlock, 1.0e9, -1.0e9, AlphaOpaque);
    });
    EXPECT_EQ(Pixel(639, 479), Red);
    EXPECT_EQ(Pixel(635, 479), Blue);
    EXPECT_EQ(Pixel(0, 0), Red);
    EXPECT_EQ(Pixel(3, 3), Red);
    EXPECT_EQ(Pixel(4, 4), Blue);
}

// Rebuilds the texture from the kept surface, as after a renderer reset. White must still be the
// key afterwards and red still drawn.
TEST_F(SpriteTest, AtlasMadeAgainAfterAResetKeepsItsColourKey) {
    ASSERT_TRUE(RecreateAtlasTexture(platform.graphics.device->renderer, platform.graphics.atlas.get()));
    Frame([&] {
        DrawAtlas(platform.graphics, WhiteBlock, 100, 100, AlphaOpaque);
        DrawAtlas(platform.graphics, RedBlock, 120, 100, AlphaOpaque);
    });
    EXPECT_EQ(Pixel(104, 104), Blue);
    EXPECT_EQ(Pixel(124, 104), Red);
}

// The cleanup between the two attempts lets the second InitGraphics start from nothing.
TEST_F(SpriteTest, MissingOrBrokenAtlasFailsGraphicsStartUp) {
    CleanupGraphics(platform);
    std::filesystem::remove(dir.Path() / "game" / "bitmap.png");
    EXPECT_FALSE(InitGraphics(platform));
    CleanupGraphics(platform);
    std::FILE* f = std::fopen("game/bitmap.png", "wb");
    ASSERT_NE(f, nullptr);
    // The file begins with the standard eight-byte PNG signature, followed by bytes that are not a
    // PNG body.
    std::fputs("\x89PNG\r\n\x1a\n not really", f);
    std::fclose(f);
    EXPECT_FALSE(InitGraphics(platform));
}

}  // namespace
