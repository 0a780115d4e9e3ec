// The keyboard and the game controller on SDL.
#include <SDL.h>

#include "platform/input.h"
#include "platform/platform.h"

struct JoystickDevice {
    SDL_Joystick* joystick = nullptr;
};

int InitDXInput(GameState&) { return 1; }

int InitJoystick(GameState&) { return ResultFail; }

bool ReadJoystickDevice(GameState&, JoystickState&) { return false; }

bool ReadKeyboardDevice(GameState& state, KeyboardState& out) {
    if (!state.windowActive) return false;
    SDL_PumpEvents();
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    out.down[KeyA] = keys[SDL_SCANCODE_A];
    out.down[KeyS] = keys[SDL_SCANCODE_S];
    out.down[KeyW] = keys[SDL_SCANCODE_W];
    out.down[KeyZ] = keys[SDL_SCANCODE_Z];
    out.down[KeyJ] = keys[SDL_SCANCODE_J];
    out.down[KeyK] = keys[SDL_SCANCODE_K];
    out.down[KeyL] = keys[SDL_SCANCODE_L];
    out.down[Key9] = keys[SDL_SCANCODE_9];
    return true;
}

void CleanupInput(GameState& state) { state.joystick = nullptr; }
