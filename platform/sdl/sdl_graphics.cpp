// The graphics device on SDL: one software renderer without vertical
// synchronisation that shows the 640 by 480 picture (scaled by whole factors
// in full screen), the atlas and the font, the reset after lost textures, and
// the frame's drawing.
#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/sdl/sdl_platform.h"

namespace {

// In a sanitizer build, every library loaded so far (the display's GL driver,
// the session bus library SDL opens) stays mapped until the process ends, so
// the leak checker at exit can name the blocks those libraries keep for the
// whole run (tests/e2e/leak_suppressions.txt) instead of reporting them from a
// module that SDL_Quit has already unloaded.
void PinLoadedLibrariesForLeakReports() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

bool InitGraphics(Platform& platform) {
    if (platform.window == nullptr) return false;
    Graphics& graphics = platform.graphics;
    // 1. Scaled pixels stay crisp: every texture samples its nearest texel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // 2. The renderer: SDL's software renderer, drawing into the window's own
    //    pixels, which the display server shows as they are. The game's 640 by
    //    480 picture of sprites costs it less than a GL context does to create,
    //    to keep in memory and to run (with software GL, where no graphics card
    //    is at hand, several times less); and no window behind the window: the
    //    window's pixels are its own, not a texture of a hidden GL renderer.
    //    It presents at once, never waiting for the vertical retrace.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(platform.window->window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return false;
    PinLoadedLibrariesForLeakReports();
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
// render targets): the atlas texture is made again from its file and the
// rendered texts are forgotten, to be rendered again when next drawn. Until
// the atlas can be made again this runs every frame.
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
