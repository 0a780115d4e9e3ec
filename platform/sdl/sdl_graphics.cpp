// The graphics device on SDL: one renderer without vertical synchronisation that
// shows the 640 by 480 picture (scaled by whole factors in full screen), the
// atlas and the font, the reset after lost textures, and the frame's drawing.
#include <SDL.h>

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/sdl/sdl_platform.h"

bool InitGraphics(Platform& platform) {
    if (platform.window == nullptr) return false;
    Graphics& graphics = platform.graphics;
    // 1. Scaled pixels stay crisp: every texture samples its nearest texel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // 2. The renderer: hardware when there is one, software otherwise; it
    //    presents at once, never waiting for the vertical retrace.
    SDL_Renderer* renderer = SDL_CreateRenderer(platform.window->window, -1, 0);
    if (renderer == nullptr) return false;
    graphics.device.reset(new GraphicsDevice{renderer, nullptr, false});
    // 3. The picture is 640 by 480 whatever the window's size; in full screen it
    //    is scaled by the largest whole factor that fits, with black bars.
    if (SDL_RenderSetLogicalSize(renderer, ScreenWidth, ScreenHeight) != 0) return false;
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // 4. and 5. The atlas with opaque white transparent, and the font.
    return LoadDrawingResources(graphics, platform.assetFolder, platform.failure);
}

bool TestDevice(const Graphics& graphics) { return graphics.device == nullptr || !graphics.device->lost; }

// The renderer lost its textures (a reset of the display driver, or of the
// render targets): the atlas texture is made again from the picture kept in
// memory and the rendered texts are forgotten, to be rendered again when next
// drawn. Until the atlas can be made again this runs every frame.
void ResetDevice(Graphics& graphics) {
    if (graphics.device == nullptr) return;
    ClearTextCache(graphics.font.get());
    if (RecreateAtlasTexture(graphics.device->renderer, graphics.atlas.get())) graphics.device->lost = false;
}

void CleanupGraphics(Platform& platform) { ReleaseDrawingResources(platform.graphics); }

void ClearFrame(Graphics& graphics, uint32_t argb) { RendererClear(graphics.device.get(), argb); }

bool BeginScene(Graphics& graphics) { return graphics.device != nullptr; }

void DrawSprite(Graphics& graphics, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    RendererDrawSprite(graphics.device.get(), graphics.atlas.get(), rect, x, y, alpha);
}

void DrawScreenText(Graphics& graphics, const char* text, int x, int y) {
    RendererDrawText(graphics.device.get(), graphics.font.get(), text, x, y);
}

void EndScene(Graphics&) {}

void PresentFrame(Graphics& graphics) {
    if (graphics.device != nullptr) SDL_RenderPresent(graphics.device->renderer);
}
