// The scripted implementation of every platform operation. Nothing waits in real
// time: the sleep advances the tick counter by the script's step. Frames are
// drawn with the shared renderer code into an offscreen 640 by 480 picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/draw.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/scripted/scripted_devices.h"
#include "platform/window_procedure.h"

struct PlatformWindow {
    bool shown = false;
};

struct JoystickDevice {
    int index = 0;
};

namespace {

ScriptedDevices devices;
PlatformWindow window;
uint32_t clearColour = 0;   // the last frame's clear colour
bool rasterised = false;    // the picture shows the recorded draw calls
uint64_t framesDrawn = 0;
JoystickDevice joystickDevice;

}  // namespace

ScriptedDevices& Scripted() { return devices; }

void ResetScriptedDevices() {
    devices = ScriptedDevices{};
    clearColour = 0;
    rasterised = false;
    framesDrawn = 0;
}

void SetScriptedKeys(const bool keys[GameKeyCount], bool escape) {
    for (int k = 0; k < GameKeyCount; ++k) devices.keys[k] = keys[k];
    if (escape && !devices.escapeHeld) devices.messages.push_back(MessageKeyEscape);
    devices.escapeHeld = escape;
}

// ---- Clock ----

uint32_t GetTickCount32() { return devices.ticks; }

void SleepMs(uint32_t) {
    // The start of a frame: the clock moves on by the step, and the record of
    // what the frame does starts empty.
    devices.ticks += devices.step;
    devices.sounds.clear();
    devices.stops = 0;
}

// ---- Window ----

bool InitWindow(GameState& state) {
    if (devices.failWindow) return false;
    state.mainWindow = &window;
    return true;
}

void ShowGameWindow(GameState& state) {
    window.shown = true;
    // A desktop activates a newly shown window, inside the show call.
    WindowProcedure(state, MessageActivate);
}

bool PeekWindowMessage(GameState&, WindowMessage& message) {
    if (devices.messages.empty()) return false;
    message = devices.messages.front();
    devices.messages.pop_front();
    return true;
}

void PostWindowMessage(GameState&, WindowMessage message) { devices.messages.push_back(message); }

void DestroyGameWindow(GameState&) { window.shown = false; }

bool ShowMessageBox(const char* caption, const char* text) {
    devices.messageCaption = caption;
    devices.messageText = text;
    return true;
}

void TraceError(const char* file, int line, int code, const char* message) {
    std::fprintf(stderr, "%s(%d): %d: %s\n", file, line, code, message);
}

void CleanupWindow(GameState& state) { state.mainWindow = nullptr; }

// ---- Graphics ----

int InitDXGraphics(GameState& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) return ResultFail;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        SDL_FreeSurface(target);
        return ResultFail;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    state.device = new GraphicsDevice{renderer, target, false};
    return LoadDrawingResources(state);
}

bool TestDevice(GameState&) { return true; }

void ResetDevice(GameState&) {}

void CleanupGraphics(GameState& state) { ReleaseDrawingResources(state); }

// The frame's draw calls are recorded; the picture is rasterised from them with
// the shared renderer only when someone looks at it (or every rasterEvery
// frames), so long replays do not spend their time on pixels nobody sees.
namespace {

void Rasterise(const GameState& state) {
    if (rasterised || state.device == nullptr) return;
    RendererClear(state.device, clearColour);
    for (const DrawCall& call : devices.draws) {
        if (call.text.empty()) {
            RendererDrawSprite(state.device, state.atlasTexture, call.rect, call.x, call.y,
                               static_cast<uint8_t>(call.alpha));
        } else {
            RendererDrawText(state.device, state.font, call.text.c_str(), static_cast<int>(call.x),
                             static_cast<int>(call.y));
        }
    }
    SDL_RenderPresent(state.device->renderer);
    rasterised = true;
}

SDL_Surface* LastFrame(const GameState& state) {
    if (state.device == nullptr || state.device->target == nullptr) return nullptr;
    Rasterise(state);
    return state.device->target;
}

}  // namespace

void ClearFrame(GameState&, uint32_t argb) {
    devices.draws.clear();
    clearColour = argb;
    rasterised = false;
}

bool BeginScene(GameState& state) { return state.device != nullptr; }

void BeginSprites(GameState&) {}

void DrawSprite(GameState&, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    devices.draws.push_back(DrawCall{rect, x, y, alpha, {}});
}

void EndSprites(GameState&) {}

void DrawScreenText(GameState&, const char* text, int x, int y) {
    devices.draws.push_back(DrawCall{{}, static_cast<float>(x), static_cast<float>(y), 255, text});
}

void EndScene(GameState&) {}

void PresentFrame(GameState& state) {
    framesDrawn += 1;
    if (devices.rasterEvery > 0 && framesDrawn % devices.rasterEvery == 0) Rasterise(state);
}

// ---- Input ----

int InitDXInput(GameState&) {
    return devices.failInput ? ResultFail : 1;
}

int InitJoystick(GameState& state) {
    if (!devices.controllerAttached) return ResultFail;
    state.joystick = &joystickDevice;
    return 1;
}

bool ReadJoystickDevice(GameState& state, JoystickState& out) {
    // A foreground device: reads fail while the window is in the background.
    if (!state.windowActive) return false;
    out.x = devices.stickX;
    out.y = devices.stickY;
    for (int b = 0; b < JoystickButtonCount; ++b) out.buttons[b] = devices.padButtons[b];
    return true;
}

bool ReadKeyboardDevice(GameState& state, KeyboardState& out) {
    if (!state.windowActive) return false;
    for (int k = 0; k < GameKeyCount; ++k) out.down[k] = devices.keys[k];
    return true;
}

void CleanupInput(GameState& state) {
    state.joystick = nullptr;
}

// ---- Sound ----

int InitDXMusic(GameState&) { return devices.failMusic ? ResultFail : ResultOk; }

void PlaySegment(GameState&, int soundNumber) { devices.sounds.push_back(soundNumber); }

void StopAllSound(GameState&) { devices.stops += 1; }

void CleanupSound(GameState& state) { StopAllSound(state); }

// ---- The picture ----

bool SaveScriptedFrame(const GameState& state, const std::string& path) {
    SDL_Surface* frame = LastFrame(state);
    if (frame == nullptr) return false;
    return IMG_SavePNG(frame, path.c_str()) == 0;
}

uint32_t ScriptedFramePixel(const GameState& state, int x, int y) {
    SDL_Surface* frame = LastFrame(state);
    if (frame == nullptr || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return 0;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) + y * frame->pitch);
    return row[x];
}
