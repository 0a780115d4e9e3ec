// The game's entry point: the one state record and the platform object, both
// alive for the whole run.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "app/main_loop.h"

int main(int, char**) {
    SDL_SetMainReady();
    static GameState state;
    Platform platform;
    return GameMain(state, platform);
}
