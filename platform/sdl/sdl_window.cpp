// The window on SDL: creation for the display mode with caption and icon at
// the place the last run left it, full screen switched at once (F11,
// Alt+Enter), its events turned into the game's window messages, the message box, the trace
// line, the clock and the sleep (longer in the background, cut short by events).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/platform.h"
#include "platform/renderer/sdl_renderer.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/startup_phases.h"
#include "platform/window_fit.h"

namespace {

constexpr const char* IconName = "icon.png";  // in assetFolder

// Messages the game posted to itself (close request, quit), handled before the
// system's events as a window's own queue would.
std::deque<WindowMessage> posted;

// In the background the loop waits this long for an event between frames
// (the scene is frozen there, so the frames show nothing new).
constexpr uint32_t BackgroundWaitMs = 500;

// Whether a frame has been presented yet (NoteFramePresented).
bool framePresented = false;

// The renderer says its textures are gone: the device test after this frame
// fails and the reset sequence makes them again.
void MarkDeviceLost(Graphics& graphics) {
    if (graphics.device != nullptr) graphics.device->lost = true;
}

// The window's picture may be gone or shown anew (exposed, resized, moved to
// another mode or display, focused again): the next frame is presented even
// when it draws what the last one drew.
void RedrawWindow(Graphics& graphics) {
    if (graphics.device != nullptr) OwePresent(graphics.device->presents);
}

bool WindowEventShowsPicture(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return true;
        default:
            return false;
    }
}

// While the window is neither maximised nor full screen, its place and size
// are what the next run opens at.
void NoteNormalPlacement(PlatformWindow* window) {
    if (window == nullptr || window->window == nullptr) return;
    const Uint32 flags = SDL_GetWindowFlags(window->window);
    if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) != 0) return;
    SDL_GetWindowPosition(window->window, &window->normalX, &window->normalY);
    SDL_GetWindowSize(window->window, &window->normalWidth, &window->normalHeight);
}

bool IsFullScreenKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return false;
    if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
    const bool enter = key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
    return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

bool TranslateEvent(Platform& platform, const SDL_Event& event, WindowMessage& message) {
    switch (event.type) {
        case SDL_QUIT:  // the last window closed, or the session asks the program to end
            message = MessageClose;
            return true;
        case SDL_WINDOWEVENT:
            if (WindowEventShowsPicture(event.window.event)) RedrawWindow(platform.graphics);
            if (event.window.event == SDL_WINDOWEVENT_MOVED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_RESTORED) {
                NoteNormalPlacement(platform.window.get());
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) message = MessageActivate;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) message = MessageDeactivate;
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE) message = MessageClose;
            else return false;
            return true;
        case SDL_KEYDOWN:
            // F11 and Alt+Enter switch between window and full screen at once.
            if (IsFullScreenKey(event.key) && platform.window != nullptr) {
                const bool full = (SDL_GetWindowFlags(platform.window->window) & SDL_WINDOW_FULLSCREEN) != 0;
                SetFullScreen(platform, !full);
                return false;
            }
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && event.key.repeat == 0) {
                message = MessageKeyEscape;
                return true;
            }
            return false;
        case SDL_DROPFILE:  // a file or a folder dropped on the window: kept for the next input read
            if (event.drop.file != nullptr) {
                if (platform.window != nullptr) platform.window->dropped.emplace_back(event.drop.file);
                SDL_free(event.drop.file);
            }
            return false;
        case SDL_DISPLAYEVENT:  // a display's mode or orientation changed
            RedrawWindow(platform.graphics);
            return false;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            MarkDeviceLost(platform.graphics);
            RedrawWindow(platform.graphics);
            return false;
        default:
            return false;
    }
}

// SDL falls back to a video driver that shows nothing when no display can be
// reached; the player would get no window to see or close. Such a driver
// counts only when asked for by name (SDL_VIDEODRIVER).
bool VideoShowsNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return true;
    bool invisible = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
    return invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

// The game's icon, when the build made one; a window without an icon otherwise.
void SetGameIcon(const std::string& assetFolder, SDL_Window* window) {
    SDL_Surface* icon = LoadImageFile(assetFolder + IconName, MaxImageBytes);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

uint32_t ClockMs() { return SDL_GetTicks(); }

void NoteFramePresented() { framePresented = true; }

void SleepMs(uint32_t ms) {
    // The first picture is not held back.
    if (!framePresented) return;
    // With the keyboard focus, or before there is a window: the plain sleep.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetKeyboardFocus() != nullptr) {
        SDL_Delay(ms);
        return;
    }
    // In the background the wait is longer, but any event (focus, expose,
    // close) ends it at once, after the usual sleep at the least. The event
    // stays queued for the main loop. The frame clock measures the real time
    // either way; the background frames do not count for the pacing.
    const uint32_t start = SDL_GetTicks();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(BackgroundWaitMs));
    const uint32_t waited = SDL_GetTicks() - start;
    if (waited < ms) SDL_Delay(ms - waited);
}

bool WaitForInput(Platform& platform, uint32_t ms, uint32_t longestMs) {
    // Only a window that shows the picture waits: a frame owed to it (the
    // first one, or one after an expose) comes at once. A controller is read
    // by polling, and SDL would poll its events too: the plain sleep then. So
    // also in the background, whose own longer wait SleepMs knows.
    const GraphicsDevice* device = platform.graphics.device.get();
    if (device == nullptr || device->presents.presentOwed || platform.joystick != nullptr ||
        SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetKeyboardFocus() == nullptr) {
        SleepMs(ms);
        return false;
    }
    // The event ends the wait and stays queued for the main loop.
    const uint32_t start = SDL_GetTicks();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(longestMs, ms)));
    const uint32_t waited = SDL_GetTicks() - start;
    if (waited < ms) SDL_Delay(ms - waited);
    return waited > ms;
}

namespace {

// Opens the video and event system on a display that shows something. A busy
// X server whose queue of new connections is full turns a connection away
// (EAGAIN) rather than making it wait, and SDL then falls back to a driver
// that shows nothing, which counts as no display: such a refusal passes in
// moments, so a display that was named is asked again a few times before the
// game gives up on it.
bool OpenVideo(Platform& platform) {
    constexpr int Attempts = 10;
    constexpr uint32_t PauseMs = 100;
    for (int attempt = 1;; ++attempt) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            platform.failure.failureReason = std::string("no display could be reached (") + SDL_GetError() + ")";
        } else if (VideoShowsNothing()) {
            // Close the invisible driver again: a message box on it would crash.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            platform.failure.failureReason = "no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)";
        } else {
            return true;
        }
        // Without a display named there is nothing to ask again.
        const bool named = SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        if (!named || attempt == Attempts) return false;
        SDL_Delay(PauseMs);
    }
}

// The smallest window the picture is still readable in, at half its size.
constexpr int MinimumWidth = ScreenWidth / 2;
constexpr int MinimumHeight = ScreenHeight / 2;

// True when a window at placement would show at least a good part of its
// caption bar on some display: a display unplugged since leaves it elsewhere.
bool PlacementOnSomeDisplay(const WindowPlacement& placement) {
    const SDL_Rect caption{placement.x, placement.y, std::min(placement.width, 200), 32};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        SDL_Rect common;
        if (SDL_GetDisplayUsableBounds(d, &bounds) == 0 && SDL_IntersectRect(&caption, &bounds, &common) &&
            common.w >= 64 && common.h >= 16) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool InitWindow(Platform& platform, bool fullscreen, const WindowPlacement& placement) {
    if (!OpenVideo(platform)) return false;
    NoteStartupPhase("display");
    // The window: resizable, with a caption and a close box; the picture is
    // scaled into it between bars (sdl_graphics.cpp). A first start opens it
    // at the largest whole multiple of the picture that fits the desktop with
    // room to spare, centred; later starts where the last run left it.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    int width = ScreenWidth;
    int height = ScreenHeight;
    const bool sane = placement.known && placement.width >= MinimumWidth && placement.height >= MinimumHeight &&
                      placement.width <= 16384 && placement.height <= 16384;
    if (sane) {
        width = placement.width;
        height = placement.height;
        if (PlacementOnSomeDisplay(placement)) {
            x = placement.x;
            y = placement.y;
        }
        if (placement.maximised) flags |= SDL_WINDOW_MAXIMIZED;
    } else {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            const int scale = FirstWindowScale(usable.w, usable.h);
            width = ScreenWidth * scale;
            height = ScreenHeight * scale;
        }
    }
    SDL_Window* window = SDL_CreateWindow("", x, y, width, height, flags);
    if (window == nullptr) {
        platform.failure.failureReason = std::string("the window could not be created: ") + SDL_GetError();
        return false;
    }
    NoteStartupPhase("window-made");
    SDL_SetWindowMinimumSize(window, MinimumWidth, MinimumHeight);
    // Files dropped on the window are imported (the text drops are not wanted).
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
    SetGameIcon(platform.assetFolder, window);
    // No input method: the game reads keys by position, never text.
    SDL_StopTextInput();
    // The mouse pointer is hidden over the game until the mouse is used.
    SDL_ShowCursor(SDL_DISABLE);
    platform.window.reset(new PlatformWindow{window, x, y, width, height, {}});
    NoteNormalPlacement(platform.window.get());
    NoteStartupPhase("window");
    return true;
}

bool IsFullScreen(const Platform& platform) {
    if (platform.window == nullptr || platform.window->window == nullptr) return false;
    return (SDL_GetWindowFlags(platform.window->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

WindowPlacement ReadWindowPlacement(const Platform& platform) {
    WindowPlacement placement;
    const PlatformWindow* window = platform.window.get();
    if (window == nullptr || window->window == nullptr) return placement;
    placement.known = true;
    placement.x = window->normalX;
    placement.y = window->normalY;
    placement.width = window->normalWidth;
    placement.height = window->normalHeight;
    placement.maximised = (SDL_GetWindowFlags(window->window) & SDL_WINDOW_MAXIMIZED) != 0;
    return placement;
}

void SetFullScreen(Platform& platform, bool fullscreen) {
    if (platform.window == nullptr || platform.window->window == nullptr) return;
    NoteNormalPlacement(platform.window.get());
    SDL_SetWindowFullscreen(platform.window->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    RedrawWindow(platform.graphics);
}

void SetWindowCaption(Platform& platform, const char* caption) {
    if (platform.window == nullptr || platform.window->window == nullptr) return;
    SDL_SetWindowTitle(platform.window->window, caption);
}

bool ShowGameWindow(Platform& platform) {
    if (platform.window == nullptr) return false;
    SDL_ShowWindow(platform.window->window);
    SDL_RaiseWindow(platform.window->window);
    NoteStartupPhase("window-shown");
    return false;  // the focus arrives as an event
}

bool TakeWindowMessage(Platform& platform, WindowMessage& message) {
    // SIGTERM or SIGINT: the game closes as from the close box, once.
    static bool stopTaken = false;
    if (!stopTaken && StopSignal() != 0) {
        stopTaken = true;
        message = MessageClose;
        return true;
    }
    if (!posted.empty()) {
        message = posted.front();
        posted.pop_front();
        return true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (TranslateEvent(platform, event, message)) return true;
    }
    return false;
}

void QueueWindowMessage(Platform&, WindowMessage message) { posted.push_back(message); }

void DestroyGameWindow(Platform& platform) {
    // The window leaves the screen at once; the SDL window itself stays until
    // Cleanup, since the renderer made for it is released there first.
    if (platform.window != nullptr && platform.window->window != nullptr) SDL_HideWindow(platform.window->window);
}

bool ShowMessageBox(const char* caption, const char* text) {
    // Without a working window system there is nothing to show a box on (and
    // SDL would try to reach the display again).
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // One button, pressed by Enter as by Escape.
    SDL_MessageBoxButtonData button{};
    button.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    button.buttonid = 0;
    button.text = "OK";
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_ERROR;
    box.title = caption;
    box.message = text;
    box.numbuttons = 1;
    box.buttons = &button;
    // While the box waits, a stop signal ends the program at once (the box's
    // own event loop never returns to the game's).
    SetStopSignalsEndAtOnce(true);
    int pressed = 0;
    bool shown = SDL_ShowMessageBox(&box, &pressed) == 0;
    SetStopSignalsEndAtOnce(false);
    return shown;
}

void TraceError(const char* file, int line, const char* message) {
    std::fprintf(stderr, "%s(%d): %s\n", file, line, message);
}

void PlatformRelease::operator()(PlatformWindow* window) const {
    if (window == nullptr) return;
    if (window->window != nullptr) SDL_DestroyWindow(window->window);
    delete window;
}

void CleanupWindow(Platform& platform) {
    platform.window.reset();
    // Closes the video system and every other part of SDL still open.
    SDL_Quit();
}
