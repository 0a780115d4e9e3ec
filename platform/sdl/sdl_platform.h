// The SDL platform's own objects, shared by its window, graphics and input files.
#pragma once

#include <SDL.h>

struct PlatformWindow {
    SDL_Window* window = nullptr;
};
