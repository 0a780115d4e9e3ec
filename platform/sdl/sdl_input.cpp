// The keyboard and the game controller on SDL: keys by their physical position,
// the first controller attached at start-up through SDL's joystick interface,
// its axes scaled to -1000..1000. Both read as failed while the window lacks
// the focus: a game in the background hears no keys.
#include <SDL.h>

#include <algorithm>

#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"

struct JoystickDevice {
    SDL_Joystick* joystick = nullptr;
};

namespace {

constexpr int AxisRange = 1000;

// SDL's axes run from -32768 to 32767; the game's from -1000 to 1000.
int32_t ScaleAxis(Sint16 raw) {
    int32_t scaled = static_cast<int32_t>(raw) * AxisRange / SDL_JOYSTICK_AXIS_MAX;
    return std::clamp(scaled, -AxisRange, AxisRange);
}

}  // namespace

bool InitInput(Platform&) {
    // The keyboard comes with the video system; its state is read by scancode.
    return SDL_WasInit(SDL_INIT_EVENTS) != 0;
}

bool InitJoystick(Platform& platform) {
    // 1. The joystick system; without it the game runs on the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    // 2. The first attached controller that opens is taken; a controller
    //    plugged in later is not picked up.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick == nullptr) continue;
        platform.joystick.reset(new JoystickDevice{joystick});
        return true;
    }
    return false;
}

bool ReadJoystickDevice(const Platform& platform, bool, JoystickState& out) {
    SDL_Joystick* joystick = platform.joystick != nullptr ? platform.joystick->joystick : nullptr;
    if (joystick == nullptr || !WindowHasFocus(platform)) return false;
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(joystick)) return false;
    out.x = SDL_JoystickNumAxes(joystick) > 0 ? ScaleAxis(SDL_JoystickGetAxis(joystick, 0)) : 0;
    out.y = SDL_JoystickNumAxes(joystick) > 1 ? ScaleAxis(SDL_JoystickGetAxis(joystick, 1)) : 0;
    int buttons = std::min(SDL_JoystickNumButtons(joystick), JoystickButtonCount);
    for (int b = 0; b < JoystickButtonCount; ++b) {
        out.buttons[b] = b < buttons && SDL_JoystickGetButton(joystick, b) != 0 ? 0x80 : 0;
    }
    return true;
}

bool ReadKeyboardDevice(const Platform& platform, bool, KeyboardState& out) {
    if (!WindowHasFocus(platform)) return false;
    SDL_PumpEvents();
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    out.down[KeyA] = keys[SDL_SCANCODE_A] != 0;
    out.down[KeyS] = keys[SDL_SCANCODE_S] != 0;
    out.down[KeyW] = keys[SDL_SCANCODE_W] != 0;
    out.down[KeyZ] = keys[SDL_SCANCODE_Z] != 0;
    out.down[KeyJ] = keys[SDL_SCANCODE_J] != 0;
    out.down[KeyK] = keys[SDL_SCANCODE_K] != 0;
    out.down[KeyL] = keys[SDL_SCANCODE_L] != 0;
    out.down[Key9] = keys[SDL_SCANCODE_9] != 0;  // the main row's 9, not the keypad's
    return true;
}

void PlatformRelease::operator()(JoystickDevice* joystick) const {
    if (joystick == nullptr) return;
    if (joystick->joystick != nullptr) SDL_JoystickClose(joystick->joystick);
    delete joystick;
}

void CleanupInput(Platform& platform) {
    platform.joystick.reset();
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
