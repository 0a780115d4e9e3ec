// The window on SDL: creation for the display mode, its events turned into the
// game's window messages, the message box, the clock and the sleep.
#include <SDL.h>

#include <cstdio>
#include <deque>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/window_procedure.h"


namespace {

// Messages the game posted to itself (close request, quit), handled before the
// system's events as a window's own queue would.
std::deque<WindowMessage> posted;

bool TranslateEvent(const SDL_Event& event, WindowMessage& message) {
    switch (event.type) {
        case SDL_QUIT:
            message = MessageClose;
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) message = MessageActivate;
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) message = MessageDeactivate;
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE) message = MessageClose;
            else return false;
            return true;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && event.key.repeat == 0) {
                message = MessageKeyEscape;
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace

uint32_t GetTickCount32() { return SDL_GetTicks(); }

void SleepMs(uint32_t ms) { SDL_Delay(ms); }

bool InitWindow(GameState& state) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (state.fullscreenSetting != 0) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("テッセラム", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth,
                                          ScreenHeight, flags);
    if (window == nullptr) return false;
    state.mainWindow = new PlatformWindow{window};
    return true;
}

void ShowGameWindow(GameState& state) {
    if (state.mainWindow == nullptr) return;
    SDL_ShowWindow(state.mainWindow->window);
    SDL_RaiseWindow(state.mainWindow->window);
}

bool PeekWindowMessage(GameState&, WindowMessage& message) {
    if (!posted.empty()) {
        message = posted.front();
        posted.pop_front();
        return true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (TranslateEvent(event, message)) return true;
    }
    return false;
}

void PostWindowMessage(GameState&, WindowMessage message) { posted.push_back(message); }

void DestroyGameWindow(GameState& state) {
    if (state.mainWindow != nullptr && state.mainWindow->window != nullptr) SDL_HideWindow(state.mainWindow->window);
}

void ShowMessageBox(const char* caption, const char* text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr) != 0) {
        std::fprintf(stderr, "%s: %s\n", caption, text);
    }
}

void TraceError(const char* file, int line, int code, const char* message) {
    std::fprintf(stderr, "%s(%d): %d: %s\n", file, line, code, message);
}

void CleanupWindow(GameState& state) {
    (void)state;
    SDL_Quit();
}
