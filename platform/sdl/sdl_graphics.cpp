// The graphics device on SDL: one software renderer without vertical
// synchronisation that shows the 640 by 480 picture scaled to fit the window,
// the atlas and the font, the reset after lost textures, and the frame's
// drawing, recorded first and drawn and presented only when the picture
// changes, and then only the parts of it that changed.
#include <SDL.h>

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/renderer/picture_present.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_preload.h"
#include "platform/sdl/startup_phases.h"
#include "platform/window_fit.h"

bool InitGraphics(Platform& platform) {
    if (platform.window == nullptr) return false;
    Graphics& graphics = platform.graphics;
    // Scaled pixels stay crisp: every texture samples its nearest texel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The renderer: SDL's software renderer, drawing into the window's own
    // pixels, which the display server shows as they are. The game's 640 by
    // 480 picture of sprites costs it less than a GL context does to create,
    // to keep in memory and to run (with software GL, where no graphics card
    // is at hand, several times less); and no window behind the window: the
    // window's pixels are its own, not a texture of a hidden GL renderer.
    // It presents at once, never waiting for the vertical retrace.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(platform.window->window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return false;
    graphics.device.reset(new GraphicsDevice{renderer, nullptr, false});
    // The picture is 640 by 480 whatever the window's size: it is drawn into
    // a texture of its own and scaled from there into the window
    // (PresentFrame).
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    NoteStartupPhase("renderer");
    // The atlas with opaque white transparent, and the font.
    // The font opened ahead on a worker thread, or opened now.
    AssetPreload* preload = platform.preload.get();
    const auto openFont = [preload] {
        if (preload != nullptr && preload->font.valid()) return preload->font.get();
        return OpenGameFont(FindGameFont());
    };
    if (!LoadDrawingResources(graphics, platform.assetFolder, platform.failure, openFont)) return false;
    NoteStartupPhase("atlas-and-font");
    return true;
}

bool TestDevice(const Graphics& graphics) { return graphics.device == nullptr || !graphics.device->lost; }

// The renderer lost its textures (a reset of the display driver, or of the
// render targets): the atlas texture is made again from its file and the
// rendered texts are forgotten, to be rendered again when next drawn. Until
// the atlas can be made again this runs every frame; the frame after it is
// presented whatever it holds.
void ResetDevice(Graphics& graphics) {
    if (graphics.device == nullptr) return;
    if (graphics.device->picture != nullptr) SDL_DestroyTexture(graphics.device->picture);
    graphics.device->picture = nullptr;
    ClearTextCache(graphics.font.get());
    if (RecreateAtlasTexture(graphics.device->renderer, graphics.atlas.get())) graphics.device->lost = false;
    OwePresent(graphics.device->presents);
}

void CleanupGraphics(Platform& platform) { ReleaseDrawingResources(platform.graphics); }

// The frame is recorded as a list; PresentFrame draws it only when it shows
// something new (sdl_window.cpp asks for a present on expose and mode changes).

void ClearFrame(Graphics& graphics, uint32_t argb) {
    if (graphics.device != nullptr) StartDrawList(graphics.device->frame, argb);
}

bool ReadyToDraw(Graphics& graphics) { return graphics.device != nullptr; }

void DrawSprite(Graphics& graphics, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    if (graphics.device != nullptr) AddSprite(graphics.device->frame, rect, x, y, alpha);
}

void DrawScreenText(Graphics& graphics, const char* text, int x, int y) {
    if (graphics.device != nullptr) AddText(graphics.device->frame, text, x, y);
}


namespace {

// The 640 by 480 picture texture, made when first needed.
SDL_Texture* PictureTexture(GraphicsDevice* device) {
    if (device->picture == nullptr) {
        device->picture = SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            ScreenWidth, ScreenHeight);
        if (device->picture != nullptr) SDL_SetTextureBlendMode(device->picture, SDL_BLENDMODE_NONE);
    }
    return device->picture;
}

// The whole frame drawn into the picture texture, and that scaled into the
// window between black bars where FitPicture says, each window pixel taking
// the picture pixel under its centre. Without the texture the frame is drawn
// into the window's top-left corner at its own size.
void DrawWholePicture(GraphicsDevice* device, Graphics& graphics, const DrawList& frame) {
    SDL_Renderer* renderer = device->renderer;
    SDL_Texture* picture = PictureTexture(device);
    if (picture == nullptr || SDL_SetRenderTarget(renderer, picture) != 0) {
        RendererDrawList(device, graphics.atlas.get(), graphics.font.get(), frame);
        return;
    }
    RendererDrawList(device, graphics.atlas.get(), graphics.font.get(), frame);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const PictureFit fit = FitPicture(frame.outputWidth, frame.outputHeight);
    const SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
    SDL_RenderCopy(renderer, picture, nullptr, &place);
}

// Only what the frame changes against the picture on screen (shown) drawn
// again, scaled, and handed to the display: the window keeps the rest. False
// when this cannot be done, and the whole picture is due instead.
bool PresentChanges(GraphicsDevice* device, Graphics& graphics, const DrawList& shown, const DrawList& frame) {
    SDL_Renderer* renderer = device->renderer;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (window == nullptr || device->picture == nullptr || shown.outputWidth != frame.outputWidth ||
        shown.outputHeight != frame.outputHeight) {
        return false;
    }
    const TextRows text = TextRowsOf(graphics.font.get());
    const std::vector<PictureRect> damage = FrameDamage(shown, frame, text);
    std::vector<SDL_Rect> changed;
    if (!damage.empty()) {
        if (SDL_SetRenderTarget(renderer, device->picture) != 0) return false;
        for (const PictureRect& area : damage) {
            RendererDrawListIn(device, graphics.atlas.get(), graphics.font.get(), frame, area, text);
        }
        SDL_SetRenderTarget(renderer, nullptr);
        const PictureFit fit = FitPicture(frame.outputWidth, frame.outputHeight);
        changed = ScalePictureParts(renderer, device->picture, fit, damage);
    }
    SDL_RenderFlush(renderer);
    NoteStartupPhase("frame-drawn");
    // The same picture a second on: handed to the display again whole, as a
    // whole present would, without drawing it again.
    if (changed.empty()) return SDL_UpdateWindowSurface(window) == 0;
    return SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size())) == 0;
}

}  // namespace

void PresentFrame(Graphics& graphics) {
    GraphicsDevice* device = graphics.device.get();
    if (device == nullptr) return;
    DrawList& frame = device->frame;
    if (SDL_GetRendererOutputSize(device->renderer, &frame.outputWidth, &frame.outputHeight) != 0) {
        frame.outputWidth = frame.outputHeight = 0;
    }
    const uint32_t now = SDL_GetTicks();
    if (!PresentDue(device->presents, frame, now)) return;
    // A present owed (the first, after an expose, a mode change or a reset)
    // is the whole window; otherwise only the frame's changes.
    if (device->presents.presentOwed || !PresentChanges(device, graphics, device->presents.shown, frame)) {
        DrawWholePicture(device, graphics, frame);
        NoteStartupPhase("frame-drawn");
        SDL_RenderPresent(device->renderer);
    }
    NotePresented(device->presents, frame, now);
    NoteFramePresented();
    ReportStartupPhases();
}
