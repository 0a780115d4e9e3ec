// The SDL platform's own objects, shared by its window, graphics and input files.
#pragma once

#include <SDL.h>

#include "core/game_state.h"

struct PlatformWindow {
    SDL_Window* window = nullptr;
};

// True while the game window has the keyboard focus: the devices read only then,
// as foreground devices do.
inline bool WindowHasFocus(const GameState& state) {
    if (state.mainWindow == nullptr || state.mainWindow->window == nullptr) return false;
    return (SDL_GetWindowFlags(state.mainWindow->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}
