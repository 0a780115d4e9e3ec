// The SDL platform's own window object, shared by its window, graphics and
// input files.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/platform.h"

struct PlatformWindow {
    SDL_Window* window = nullptr;
    // The last place and size the window had while neither maximised nor full
    // screen: what the next run opens at.
    int normalX = 0;
    int normalY = 0;
    int normalWidth = 0;
    int normalHeight = 0;
    // Files and folders dropped on the window, not yet taken by the input read.
    std::vector<std::string> dropped;
};

// True while the game window has the keyboard focus: the devices read only then.
inline bool WindowHasFocus(const Platform& platform) {
    if (platform.window == nullptr || platform.window->window == nullptr) return false;
    return (SDL_GetWindowFlags(platform.window->window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

// After every present. Until the first one the frame's
// sleep does not sleep: the window shows its first picture as soon as
// start-up has drawn it.
void NoteFramePresented();

// ---- Stop signals (sdl_signals.cpp) ----

// First thing in main, before any other thread exists: SIGTERM and SIGINT are
// blocked in every thread, and one thread of their own waits for them; SIGPIPE
// is ignored, so a write to a closed connection fails instead of ending the game.
void WatchStopSignals();

// The stop signal that arrived (SIGTERM or SIGINT), or 0. The window's message
// queue turns it into a close request, so the game ends through Cleanup.
int StopSignal();

// Set while a start-up failure box waits for the player: a stop signal then
// ends the program at once with exit status 1 (the sound device is never open
// while such a box shows). A signal that came before ends it here. A helper
// process forked to show the box ends with the program.
void SetStopSignalsEndAtOnce(bool atOnce);

// After Cleanup: a game ended by a stop signal ends by that same
// signal, so whoever sent it sees it did.
void EndByStopSignal();
