// The scripted implementation of every platform operation. Nothing waits in real
// time: the sleep advances the tick counter by the script's step. Frames are
// drawn with the shared renderer code into an offscreen 640 by 480 picture.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/draw.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/scripted/scripted_devices.h"

struct PlatformWindow {
    bool shown = false;
};

struct JoystickDevice {
    int index = 0;
};

// Sounds are recorded, not played: the engine only has to exist.
struct SoundEngine {};

// Replays read their assets in order on the one thread: nothing is read ahead.
struct AssetPreload {};

namespace {

ScriptedDevices devices;
uint32_t clearColour = 0;   // the last frame's clear colour
bool rasterised = false;    // the picture shows the recorded draw calls
uint64_t framesDrawn = 0;

}  // namespace

void PlatformRelease::operator()(PlatformWindow* window) const { delete window; }
void PlatformRelease::operator()(JoystickDevice* joystick) const { delete joystick; }
void PlatformRelease::operator()(SoundEngine* sound) const { delete sound; }
void PlatformRelease::operator()(AssetPreload* preload) const { delete preload; }

void PreloadAssets(Platform&) {}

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

void TapScriptedKeys(const bool keys[GameKeyCount], bool escape) {
    for (int k = 0; k < GameKeyCount; ++k) devices.tapped[k] = devices.tapped[k] || keys[k];
    if (escape) devices.messages.push_back(MessageKeyEscape);
}

void SetScriptedMouse(bool inside, int x, int y, bool left, bool right) {
    if (inside && (x != devices.lastMouseX || y != devices.lastMouseY)) {
        devices.mouseMoved = true;
        devices.lastMouseX = x;
        devices.lastMouseY = y;
    }
    devices.mouseInside = inside;
    devices.mouseLeft = inside && left;
    devices.mouseRight = inside && right;
    devices.mouseX = x;
    devices.mouseY = y;
}

// ---- Clock ----

uint32_t ClockMs() { return devices.ticks; }

void SleepMs(uint32_t) {
    // The start of a frame: the clock moves on by the step, and the record of
    // what the frame does starts empty.
    devices.ticks += devices.step;
    devices.sounds.clear();
    devices.stops = 0;
}

bool WaitForInput(Platform&, uint32_t ms, uint32_t) {
    SleepMs(ms);
    return false;
}

// ---- Window ----

bool InitWindow(Platform& platform, bool fullscreen, const WindowPlacement&) {
    if (devices.failWindow) return false;
    devices.fullscreen = fullscreen;
    devices.windowWidth = fullscreen ? ScriptedScreenWidth : ScreenWidth;
    devices.windowHeight = fullscreen ? ScriptedScreenHeight : ScreenHeight;
    platform.window.reset(new PlatformWindow);
    return true;
}

bool IsFullScreen(const Platform& platform) { return platform.window != nullptr && devices.fullscreen; }

WindowPlacement ReadWindowPlacement(const Platform&) {
    // The scripted window has no place on a desktop to keep.
    return {};
}

void SetWindowCaption(Platform& platform, const char* caption) {
    if (platform.window != nullptr) devices.caption = caption;
}

void SetFullScreen(Platform& platform, bool fullscreen) {
    if (platform.window == nullptr || devices.fullscreen == fullscreen) return;
    devices.fullscreen = fullscreen;
    if (fullscreen) {
        devices.windowedWidth = devices.windowWidth;
        devices.windowedHeight = devices.windowHeight;
        devices.windowWidth = ScriptedScreenWidth;
        devices.windowHeight = ScriptedScreenHeight;
    } else {
        devices.windowWidth = devices.windowedWidth;
        devices.windowHeight = devices.windowedHeight;
    }
}

void ResizeScriptedWindow(int width, int height) {
    devices.windowWidth = width;
    devices.windowHeight = height;
}

bool ShowGameWindow(Platform& platform) {
    if (platform.window == nullptr) return false;
    platform.window->shown = true;
    // A pointer placed before the window appeared rests where it is.
    devices.mouseMoved = false;
    // A desktop activates a newly shown window, inside the show call.
    return true;
}

bool TakeWindowMessage(Platform&, WindowMessage& message) {
    if (devices.messages.empty()) return false;
    message = devices.messages.front();
    devices.messages.pop_front();
    return true;
}

void QueueWindowMessage(Platform&, WindowMessage message) { devices.messages.push_back(message); }

void DestroyGameWindow(Platform& platform) {
    if (platform.window != nullptr) platform.window->shown = false;
}

bool ShowMessageBox(const char* caption, const char* text) {
    devices.messageCaption = caption;
    devices.messageText = text;
    return true;
}

void TraceError(const char* file, int line, const char* message) {
    std::fprintf(stderr, "%s(%d): %s\n", file, line, message);
}

void CleanupWindow(Platform& platform) { platform.window.reset(); }

// ---- Graphics ----

bool InitGraphics(Platform& platform) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, ScreenWidth, ScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) return false;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        SDL_FreeSurface(target);
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    platform.graphics.device.reset(new GraphicsDevice{renderer, target, false});
    return LoadDrawingResources(platform.graphics, platform.assetFolder, platform.failure);
}

bool TestDevice(const Graphics&) { return true; }

void ResetDevice(Graphics&) {}

void CleanupGraphics(Platform& platform) { ReleaseDrawingResources(platform.graphics); }

// The frame's draw calls are recorded; the picture is rasterised from them with
// the shared renderer only when someone looks at it (or every rasterEvery
// frames), so long replays do not spend their time on pixels nobody sees.
namespace {

void Rasterise(const Graphics& graphics) {
    if (rasterised || graphics.device == nullptr) return;
    RendererClear(graphics.device.get(), clearColour);
    for (const DrawCall& call : devices.draws) {
        if (call.text.empty()) {
            RendererDrawSprite(graphics.device.get(), graphics.atlas.get(), call.rect, call.x, call.y,
                               static_cast<uint8_t>(call.alpha));
        } else {
            RendererDrawText(graphics.device.get(), graphics.font.get(), call.text.c_str(), static_cast<int>(call.x),
                             static_cast<int>(call.y));
        }
    }
    SDL_RenderPresent(graphics.device->renderer);
    rasterised = true;
}

SDL_Surface* LastFrame(const Graphics& graphics) {
    if (graphics.device == nullptr || graphics.device->target == nullptr) return nullptr;
    Rasterise(graphics);
    return graphics.device->target;
}

}  // namespace

void ClearFrame(Graphics&, uint32_t argb) {
    devices.draws.clear();
    clearColour = argb;
    rasterised = false;
}

bool ReadyToDraw(Graphics& graphics) { return graphics.device != nullptr; }

void DrawSprite(Graphics&, const AtlasRect& rect, float x, float y, uint8_t alpha) {
    devices.draws.push_back(DrawCall{rect, x, y, alpha, {}});
}

void DrawScreenText(Graphics&, const char* text, int x, int y) {
    devices.draws.push_back(DrawCall{{}, static_cast<float>(x), static_cast<float>(y), 255, text});
}


void PresentFrame(Graphics& graphics) {
    framesDrawn += 1;
    if (devices.rasterEvery > 0 && framesDrawn % devices.rasterEvery == 0) Rasterise(graphics);
}

// ---- Input ----

bool InitInput(Platform&) { return !devices.failInput; }

bool InitJoystick(Platform& platform) {
    if (!devices.controllerAttached) return false;
    platform.joystick.reset(new JoystickDevice);
    return true;
}

// Foreground devices: reads fail while the window is in the background.
bool ReadJoystickDevice(const Platform& platform, bool windowActive, JoystickState& out) {
    if (platform.joystick == nullptr || !windowActive) return false;
    out.x = devices.stickX;
    out.y = devices.stickY;
    for (int b = 0; b < JoystickButtonCount; ++b) out.buttons[b] = devices.padButtons[b];
    return true;
}

bool ReadKeyboardDevice(const Platform&, bool windowActive, KeyboardState& out) {
    // A tap is used up by the read that sees it, even a failed one (the
    // window in the background hears no keys).
    bool tapped[GameKeyCount];
    std::copy(std::begin(devices.tapped), std::end(devices.tapped), tapped);
    std::fill(std::begin(devices.tapped), std::end(devices.tapped), false);
    if (!windowActive) return false;
    for (int k = 0; k < GameKeyCount; ++k) {
        out.down[k] = devices.keys[k];
        out.pressed[k] = tapped[k];
    }
    return true;
}

bool ReadMouseDevice(const Platform&, bool windowActive, MouseState& out) {
    // A move is used up by the read that sees it, even a failed one: a pointer
    // moved while the window was in the background has not moved in it.
    out.moved = devices.mouseMoved && devices.mouseInside;
    devices.mouseMoved = false;
    const int wheel = devices.wheel;
    devices.wheel = 0;
    if (!windowActive) return false;
    // The screen pixel in the middle of the picture pixel, mapped back.
    const int w = devices.windowWidth;
    const int h = devices.windowHeight;
    int wx = 0;
    int wy = 0;
    WindowFromPicture(w, h, devices.mouseX, devices.mouseY, wx, wy);
    out.inside = devices.mouseInside && PictureFromWindow(w, h, wx, wy, out.x, out.y);
    out.left = devices.mouseLeft;
    out.right = devices.mouseRight;
    out.wheel = out.inside ? wheel : 0;
    return true;
}

void TakeDroppedPaths(const Platform&, std::vector<std::string>& out) {
    out.insert(out.end(), devices.dropped.begin(), devices.dropped.end());
    devices.dropped.clear();
}

void ShowSystemPointer(Platform&, bool shown) { devices.pointerShown = shown; }

void CleanupInput(Platform& platform) { platform.joystick.reset(); }

// ---- Sound ----

bool InitSound(PlatformHandle<SoundEngine>& sound, const std::string&, StartupFailureReport&, AssetPreload*) {
    if (devices.failMusic) return false;
    sound.reset(new SoundEngine);
    return true;
}

void StartSound(SoundEngine*, int soundNumber) { devices.sounds.push_back(soundNumber); }

void StopAllSound(SoundEngine*) { devices.stops += 1; }

void SetSoundVolumes(SoundEngine* sound, int musicLevel, int effectsLevel) {
    if (sound == nullptr) return;
    devices.musicLevel = musicLevel;
    devices.effectsLevel = effectsLevel;
}

void CleanupSound(PlatformHandle<SoundEngine>& sound) {
    StopAllSound(sound.get());
    sound.reset();
}

// ---- The picture ----

bool SaveScriptedFrame(const Graphics& graphics, const std::string& path) {
    SDL_Surface* frame = LastFrame(graphics);
    if (frame == nullptr) return false;
    return IMG_SavePNG(frame, path.c_str()) == 0;
}

uint32_t ScriptedFramePixel(const Graphics& graphics, int x, int y) {
    SDL_Surface* frame = LastFrame(graphics);
    if (frame == nullptr || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return 0;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) + y * frame->pitch);
    return row[x];
}
