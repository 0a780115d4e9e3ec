// The keyboard, the mouse and the game controller on SDL: keys by their
// physical position, the mouse mapped into the picture through the window's
// scaling, the first controller attached at start-up through SDL's joystick
// interface, its axes scaled to -1000..1000. All read as failed while the
// window lacks the focus: a game in the background hears no keys. Presses are
// also caught as they arrive, so one released before the next read still
// counts.
#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/startup_phases.h"

struct JoystickDevice {
    SDL_Joystick* joystick = nullptr;
};

namespace {

constexpr int AxisRange = 1000;

// The scancodes of the game's keys, by GameKey; Ctrl and Shift have two keys
// each (the right-hand ones below).
constexpr SDL_Scancode KeyScancodes[GameKeyCount] = {
    SDL_SCANCODE_A,     SDL_SCANCODE_S,      SDL_SCANCODE_W,     SDL_SCANCODE_Z,      SDL_SCANCODE_J,
    SDL_SCANCODE_K,     SDL_SCANCODE_L,      SDL_SCANCODE_9,     SDL_SCANCODE_UP,     SDL_SCANCODE_DOWN,
    SDL_SCANCODE_LEFT,  SDL_SCANCODE_RIGHT,  SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_BACKSPACE,
    SDL_SCANCODE_P,     SDL_SCANCODE_U,      SDL_SCANCODE_R,     SDL_SCANCODE_Y,      SDL_SCANCODE_LCTRL,
    SDL_SCANCODE_LSHIFT, SDL_SCANCODE_M, SDL_SCANCODE_H,
};

// Presses seen since the last read, caught by an event watch as SDL queues
// them (inside SDL_PumpEvents), so a key pressed and released between two
// reads is not lost. One thread: the watch runs inside the pump.
struct Presses {
    bool keys[GameKeyCount] = {};
    bool buttons[JoystickButtonCount] = {};
    bool mouseLeft = false;
    bool mouseRight = false;
    int32_t wheel = 0;  // notches turned, positive away from the player
};
Presses presses;
bool keysDownAtLastRead[GameKeyCount] = {};

// Where the pointer stood on the desktop at the last read, focused or not. The
// window's own events cannot tell a moved pointer from one the window finds
// again where it was (focused again, uncovered by a closing window, shown):
// the desktop position can.
struct PointerOnDesktop {
    bool known = false;
    int x = 0;
    int y = 0;
};
PointerOnDesktop lastPointer;

// True when the pointer stands elsewhere on the desktop than at the last read;
// the first read only learns where it rests.
bool PointerMovedOnDesktop() {
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    const bool moved = lastPointer.known && (x != lastPointer.x || y != lastPointer.y);
    lastPointer = {true, x, y};
    return moved;
}

bool watching = false;

int KeyOf(SDL_Scancode code) {
    if (code == SDL_SCANCODE_RCTRL) return KeyCtrl;
    if (code == SDL_SCANCODE_RSHIFT) return KeyShift;
    if (code == SDL_SCANCODE_KP_ENTER) return KeyEnter;
    for (int k = 0; k < GameKeyCount; ++k) {
        if (KeyScancodes[k] == code) return k;
    }
    return -1;
}

int WatchPresses(void*, SDL_Event* event) {
    switch (event->type) {
        case SDL_KEYDOWN:
            if (event->key.repeat == 0) {
                int key = KeyOf(event->key.keysym.scancode);
                // Alt+Enter switches full screen (sdl_window.cpp); it confirms nothing.
                if (key == KeyEnter && (event->key.keysym.mod & KMOD_ALT) != 0) key = -1;
                if (key >= 0) presses.keys[key] = true;
            }
            break;
        case SDL_JOYBUTTONDOWN:
            if (event->jbutton.button < JoystickButtonCount) presses.buttons[event->jbutton.button] = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event->button.button == SDL_BUTTON_LEFT) presses.mouseLeft = true;
            if (event->button.button == SDL_BUTTON_RIGHT) presses.mouseRight = true;
            break;
        case SDL_MOUSEWHEEL:
            presses.wheel += event->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event->wheel.y : event->wheel.y;
            break;
        default:
            break;
    }
    return 1;
}

// SDL's axes run from -32768 to 32767; the game's from -1000 to 1000.
int32_t ScaleAxis(Sint16 raw) {
    int32_t scaled = static_cast<int32_t>(raw) * AxisRange / SDL_JOYSTICK_AXIS_MAX;
    return std::clamp(scaled, -AxisRange, AxisRange);
}

}  // namespace

bool InitInput(Platform&) {
    // The keyboard and the mouse come with the video system; their state is
    // read by scancode and in window pixels.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
    if (!watching) SDL_AddEventWatch(WatchPresses, nullptr);
    watching = true;
    return true;
}

bool InitJoystick(Platform& platform) {
    // The joystick system; without it the game runs on the keyboard.
    const int joystickSystem = SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    NoteStartupPhase("controller");
    if (joystickSystem != 0) return false;
    // The first attached controller that opens is taken; a controller
    // plugged in later is not picked up.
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
        // A press counts as a tap only when the held state does not show it.
        out.pressed[b] = presses.buttons[b] && out.buttons[b] == 0;
        presses.buttons[b] = false;
    }
    return true;
}

bool ReadKeyboardDevice(const Platform& platform, bool, KeyboardState& out) {
    SDL_PumpEvents();
    if (!WindowHasFocus(platform)) {
        std::fill(std::begin(presses.keys), std::end(presses.keys), false);
        std::fill(std::begin(keysDownAtLastRead), std::end(keysDownAtLastRead), false);
        return false;
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    for (int k = 0; k < GameKeyCount; ++k) out.down[k] = keys[KeyScancodes[k]] != 0;
    out.down[KeyCtrl] = out.down[KeyCtrl] || keys[SDL_SCANCODE_RCTRL] != 0;
    out.down[KeyShift] = out.down[KeyShift] || keys[SDL_SCANCODE_RSHIFT] != 0;
    out.down[KeyEnter] = out.down[KeyEnter] || keys[SDL_SCANCODE_KP_ENTER] != 0;
    if (keys[SDL_SCANCODE_LALT] != 0 || keys[SDL_SCANCODE_RALT] != 0) out.down[KeyEnter] = false;
    // A press the held state cannot show: the key is up again, or it was down
    // at the last read too (so it was released and pressed in between).
    for (int k = 0; k < GameKeyCount; ++k) {
        out.pressed[k] = presses.keys[k] && (!out.down[k] || keysDownAtLastRead[k]);
        presses.keys[k] = false;
        keysDownAtLastRead[k] = out.down[k];
    }
    return true;
}

bool ReadMouseDevice(const Platform& platform, bool, MouseState& out) {
    // Followed in the background too, so that a pointer moved there is no
    // move once the window has the focus again.
    const bool moved = PointerMovedOnDesktop();
    if (!WindowHasFocus(platform)) {
        presses.mouseLeft = presses.mouseRight = false;
        presses.wheel = 0;
        return false;
    }
    // Window pixels (SDL_GetMouseState is not scaled by the renderer) mapped
    // through the picture's scaling and its bars.
    int wx = 0;
    int wy = 0;
    const Uint32 buttons = SDL_GetMouseState(&wx, &wy);
    int width = ScreenWidth;
    int height = ScreenHeight;
    SDL_GetWindowSize(platform.window->window, &width, &height);
    const bool over = SDL_GetMouseFocus() == platform.window->window;
    out.inside = over && PictureFromWindow(width, height, wx, wy, out.x, out.y);
    out.left = (buttons & SDL_BUTTON_LMASK) != 0;
    out.right = (buttons & SDL_BUTTON_RMASK) != 0;
    out.leftPressed = presses.mouseLeft && !out.left;
    out.rightPressed = presses.mouseRight && !out.right;
    out.moved = moved && out.inside;
    out.wheel = out.inside ? presses.wheel : 0;
    presses.mouseLeft = presses.mouseRight = false;
    presses.wheel = 0;
    return true;
}

void TakeDroppedPaths(const Platform& platform, std::vector<std::string>& out) {
    if (platform.window == nullptr) return;
    std::vector<std::string>& dropped = platform.window->dropped;
    out.insert(out.end(), std::make_move_iterator(dropped.begin()), std::make_move_iterator(dropped.end()));
    dropped.clear();
}

void ShowSystemPointer(Platform&, bool shown) {
    const int wanted = shown ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}

void PlatformRelease::operator()(JoystickDevice* joystick) const {
    if (joystick == nullptr) return;
    if (joystick->joystick != nullptr) SDL_JoystickClose(joystick->joystick);
    delete joystick;
}

void CleanupInput(Platform& platform) {
    if (watching) SDL_DelEventWatch(WatchPresses, nullptr);
    watching = false;
    platform.joystick.reset();
    if (SDL_WasInit(SDL_INIT_JOYSTICK) != 0) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
