// The graphics device on SDL: one renderer without vertical synchronisation, the
// atlas and the font, and the frame's drawing operations.
#include <SDL.h>

#include "platform/draw.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/renderer/sdl_renderer.h"


int InitDXGraphics(GameState& state) {
    if (state.mainWindow == nullptr) return ResultFail;
    SDL_Renderer* renderer = SDL_CreateRenderer(state.mainWindow->window, -1, 0);
    if (renderer == nullptr) return ResultFail;
    SDL_RenderSetLogicalSize(renderer, ScreenWidth, ScreenHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    state.device = new GraphicsDevice{renderer, nullptr, false};
    state.atlasTexture = LoadAtlasTexture(renderer);
    if (state.atlasTexture == nullptr) return ResultFail;
    state.font = OpenGameFont();
    if (state.font == nullptr) {
        TraceError("main", __LINE__, ResultFail, "InitDXGraphics D3DXCreateFontIndirect");
        return ResultFail;
    }
    return ResultOk;
}

bool TestDevice(GameState&) { return true; }

void ResetDevice(GameState&) {}

void CleanupGraphics(GameState& state) {
    FreeGameFont(state.font);
    state.font = nullptr;
    FreeAtlasTexture(state.atlasTexture);
    state.atlasTexture = nullptr;
    if (state.device != nullptr) {
        if (state.device->renderer != nullptr) SDL_DestroyRenderer(state.device->renderer);
        delete state.device;
        state.device = nullptr;
    }
}

void ClearFrame(GameState& state, uint32_t argb) { RendererClear(state.device, argb); }
bool BeginScene(GameState& state) { return state.device != nullptr; }
void BeginSprites(GameState&) {}
void DrawSprite(GameState& state, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    RendererDrawSprite(state.device, state.atlasTexture, rect, x, y, alpha);
}
void EndSprites(GameState&) {}
void DrawScreenText(GameState& state, const char* text, int x, int y) {
    RendererDrawText(state.device, state.font, text, x, y);
}
void EndScene(GameState&) {}
void PresentFrame(GameState& state) {
    if (state.device != nullptr) SDL_RenderPresent(state.device->renderer);
}
