// The SDL platform's own window object, shared by its window, graphics and
// input files.
#pragma once

#include <SDL.h>

#include "platform/platform.h"

struct PlatformWindow {
    SDL_Window* window = nullptr;
};

// True while the game window has the keyboard focus: the devices read only then.
inline bool WindowHasFocus(const Platform& platform) {
    if (platform.window == nullptr || platform.window->window == nullptr) return false;
    return (SDL_GetWindowFlags(platform.window->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}
