// The frame's backdrop rule: the menu scenes always stand on the shared
// backdrop, the play scenes only while a fade runs, the editor never.
#include <SDL_image.h>

#include "platform/platform.h"
#include "game/frame_renderer.h"
#include "test_support.h"

namespace {

class FrameTest : public ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        ASSERT_TRUE(InitGraphics(platform));
    }
    void TearDown() override { CleanupGraphics(platform); }

    int BackdropTiles() {
        int tiles = 0;
        for (const DrawCall& call : Scripted().draws) tiles += call.text.empty() && call.rect == MenuBackdropTile;
        return tiles;
    }
};

TEST_F(FrameTest, BackdropByScenesAndFades) {
    struct Case {
        Scene scene;
        FadePhase fadePhase;
        int tiles;
    } cases[] = {
        {SceneTitle, FadeNone, 320},       {SceneCategory, FadeIn, 320},   {ScenePuzzleSelect, FadeOut, 320},
        {ScenePlay, FadeNone, 0},          {ScenePlay, FadeIn, 320},       {ScenePlay, FadeOut, 320},
        {ScenePause, FadeNone, 0},         {ScenePause, FadeOut, 320},     {SceneCleared, FadeNone, 0},
        {SceneCleared, FadeOut, 320},      {SceneFailed, FadeNone, 0},     {SceneFailed, FadeOut, 320},
        {SceneEditor, FadeNone, 0},        {SceneEditor, FadeIn, 0},
    };
    for (const Case& c : cases) {
        state->machine.scene = c.scene;
        state->machine.fadePhase = c.fadePhase;
        state->machine.fadeLevel = c.fadePhase == FadeNone ? 255 : 0;
        RenderFrame(*state, platform.graphics);
        EXPECT_EQ(BackdropTiles(), c.tiles) << "scene " << c.scene << ", fade " << c.fadePhase;
    }
}

// At the bottom of a fade into play every fade-alpha element is invisible and
// the opaque backdrop shows, pixel for pixel as the atlas holds it.
TEST_F(FrameTest, PlayFadeShowsTheBackdropTiles) {
    SDL_Surface* atlas = IMG_Load("game/bitmap.png");
    ASSERT_NE(atlas, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(atlas, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(atlas);
    ASSERT_NE(argb, nullptr);
    auto texel = [argb](int x, int y) {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch)[x];
    };
    state->machine.scene = ScenePlay;
    state->machine.fadePhase = FadeIn;
    state->machine.fadeLevel = 0;
    RenderFrame(*state, platform.graphics);
    for (int y : {5, 37, 470}) {
        for (int x : {3, 40, 600}) {
            uint32_t want = texel(MenuBackdropTile.left + x % 32, MenuBackdropTile.top + y % 32);
            if ((want >> 24) != 0xFF) continue;  // only the tile's opaque texels are certain
            EXPECT_EQ(ScriptedFramePixel(platform.graphics, x, y), want) << x << ", " << y;
        }
    }
    SDL_FreeSurface(argb);
}

}  // namespace
