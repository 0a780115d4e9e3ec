// The game's entry point on the SDL platform.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "core/main_loop.h"

int main(int, char**) {
    SDL_SetMainReady();
    static GameState state;  // the one record, alive for the whole run
    return WinMain(state);
}
