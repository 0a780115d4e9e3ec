// The frame sequence and the shared menu backdrop.
#include "render/frame_renderer.h"

#include "platform/draw.h"
#include "render/editor_screen.h"
#include "render/menu_screens.h"
#include "render/play_screen.h"

namespace {

bool IsMenuScene(int scene) {
    return scene == SceneTitle || scene == SceneCategory || scene == ScenePuzzleSelect;
}

bool IsPlayScene(int scene) {
    return scene == ScenePlay || scene == ScenePause || scene == SceneCleared || scene == SceneFailed;
}

// The menu backdrop: on the menu screens always, on the play screens only while a
// fade runs (otherwise their board covers the whole screen).
void DrawBackdrop(const GameState& state, Graphics& gfx) {
    bool show = IsMenuScene(state.scene) || (IsPlayScene(state.scene) && state.fadePhase != FadeNone);
    if (!show) return;
    for (int i = 0; i < 20; ++i) {
        for (int j = 0; j < 16; ++j) DrawAtlas(gfx, MenuBackdropTile, 32 * i, 32 * j, AlphaOpaque);
    }
}

}  // namespace

uint8_t AlphaFromDouble(double value) {
    // Truncation toward zero; values far outside the int range cannot occur for
    // the timers and levels that feed this, but keep the conversion defined.
    if (!(value > -2147483648.0 && value < 2147483648.0)) return 0;
    return static_cast<uint8_t>(static_cast<int32_t>(value) & 0xFF);
}

uint8_t FadeAlpha(const GameState& state) { return AlphaFromDouble(state.fadeLevel); }

void DrawAtlas(Graphics& gfx, const AtlasRect& rect, double x, double y, int alpha) {
    DrawSprite(gfx, rect, static_cast<float>(x), static_cast<float>(y), static_cast<uint8_t>(alpha & 0xFF));
}

void RenderFrame(const GameState& state, Graphics& gfx) {
    // 1. Clear to opaque blue.
    ClearFrame(gfx, ClearColour);
    // 2. Begin the scene; if that fails nothing is drawn, only presented.
    if (BeginScene(gfx)) {
        // 3. The shared backdrop.
        DrawBackdrop(state, gfx);
        // 4. The current screen's sprites.
        if (IsMenuScene(state.scene)) {
            DrawMenuScreen(state, gfx);
        } else if (state.scene == SceneEditor) {
            DrawEditorScreen(state, gfx);
        } else if (IsPlayScene(state.scene)) {
            DrawPlayScreen(state, gfx);
        }
        // 5. Texts, above every sprite.
        if (IsMenuScene(state.scene)) DrawMenuTexts(state, gfx);
        // 6. End the scene.
        EndScene(gfx);
    }
    // 7. Present.
    PresentFrame(gfx);
}
