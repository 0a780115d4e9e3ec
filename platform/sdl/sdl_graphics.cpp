// The graphics device on SDL: one renderer without vertical synchronisation that
// shows the 640 by 480 picture (scaled by whole factors in full screen), the
// atlas and the font, the reset after lost textures, and the frame's drawing.
#include <SDL.h>

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/sdl/sdl_platform.h"

int InitDXGraphics(GameState& state) {
    if (state.mainWindow == nullptr) return ResultFail;
    // 1. Scaled pixels stay crisp: every texture samples its nearest texel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // 2. The renderer: hardware when there is one, software otherwise; it
    //    presents at once, never waiting for the vertical retrace.
    SDL_Renderer* renderer = SDL_CreateRenderer(state.mainWindow->window, -1, 0);
    if (renderer == nullptr) return ResultFail;
    state.device = new GraphicsDevice{renderer, nullptr, false, false};
    // 3. The picture is 640 by 480 whatever the window's size; in full screen it
    //    is scaled by the largest whole factor that fits, with black bars.
    if (SDL_RenderSetLogicalSize(renderer, ScreenWidth, ScreenHeight) != 0) return ResultFail;
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // 4. and 5. The atlas with opaque white transparent, and the font.
    return LoadDrawingResources(state);
}

bool TestDevice(GameState& state) { return state.device == nullptr || !state.device->lost; }

// The renderer lost its textures (a reset of the display driver, or of the
// render targets): the atlas texture is made again from the picture kept in
// memory and the rendered texts are forgotten, to be rendered again when next
// drawn. Until the atlas can be made again this runs every frame.
void ResetDevice(GameState& state) {
    if (state.device == nullptr) return;
    ClearTextCache(state.font);
    if (RecreateAtlasTexture(state.device->renderer, state.atlasTexture)) state.device->lost = false;
}

void CleanupGraphics(GameState& state) { ReleaseDrawingResources(state); }

void ClearFrame(GameState& state, uint32_t argb) { RendererClear(state.device, argb); }

bool BeginScene(GameState& state) {
    if (state.device == nullptr) return false;
    state.device->sceneBegun = true;
    return true;
}

void BeginSprites(GameState&) {}

void DrawSprite(GameState& state, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    RendererDrawSprite(state.device, state.atlasTexture, rect, x, y, alpha);
}

void EndSprites(GameState&) {}

void DrawScreenText(GameState& state, const char* text, int x, int y) {
    RendererDrawText(state.device, state.font, text, x, y);
}

void EndScene(GameState& state) {
    if (state.device != nullptr) state.device->sceneBegun = false;
}

void PresentFrame(GameState& state) {
    if (state.device != nullptr) SDL_RenderPresent(state.device->renderer);
}
