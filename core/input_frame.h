// The input frame: once per frame the devices' sample becomes this record of
// the logical inputs held, the presses already acted on, and the pointer with
// its buttons. The rules ask it Held(...) and Pressed(...); the update that acts
// on a press takes it (TakePress), and it stays taken until the input is
// released, so one press acts once however long it is held.
#pragma once

#include <cstdint>

// The logical inputs, as bits.
enum InputBit : uint32_t {
    InputLeft = 1u << 0,
    InputRight = 1u << 1,
    InputUp = 1u << 2,
    InputDown = 1u << 3,
    InputConfirm = 1u << 4,
    InputCancel = 1u << 5,
    InputPause = 1u << 6,
    InputUndo = 1u << 7,
    InputRedo = 1u << 8,
    InputMouseLeft = 1u << 9,
    InputMouseRight = 1u << 10,
    InputMute = 1u << 11,  // sound off or on again, in any scene
    InputHint = 1u << 12,
};

struct InputFrame {
    // --- The logical inputs (filled by ApplyInput once per frame) ---
    uint32_t held = 0;           // InputBit: held now, or tapped since the last update
    uint32_t taken = 0;          // InputBit: pressed and acted on; cleared on release
    bool showSolution = false;   // the 9 key: draw the solution miniature
    uint32_t pendingInputs = 0;  // InputBit: tapped inputs no scene update has seen yet
    uint32_t deviceInputs = 0;   // InputBit: held by keys or controller at the last sample
    uint32_t tapOnlyInputs = 0;  // InputBit: held at the last sample only because of a tap

    // --- Mouse ---
    bool pointerInside = false;  // the pointer stands over the picture
    int32_t pointerX = 0;        // picture pixels
    int32_t pointerY = 0;
    bool pointerMoved = false;   // moved since the last scene update saw it
    bool mouseLeft = false;      // buttons held (or tapped, until an update saw them)
    bool mouseRight = false;
    bool mouseConfirm = false;   // the held left button counts as confirm
    bool mouseCancel = false;    // the held right button counts as cancel
    bool pointerShown = false;   // the system pointer is shown: the mouse is in use
    int32_t wheel = 0;           // wheel notches turned since the last update, positive away from the player
};

inline bool Held(const InputFrame& input, uint32_t bit) { return (input.held & bit) != 0; }

// Held and not yet acted on.
inline bool Pressed(const InputFrame& input, uint32_t bit) { return (input.held & bit) != 0 && (input.taken & bit) == 0; }

// A press, acted on now: true once per press.
inline bool TakePress(InputFrame& input, uint32_t bit) {
    if (!Pressed(input, bit)) return false;
    input.taken |= bit;
    return true;
}

// Confirm held by a key or a controller button rather than the mouse: the
// menus do not follow the pointer while it is down.
inline bool KeyConfirmHeld(const InputFrame& input) { return Held(input, InputConfirm) && !input.mouseConfirm; }

// Whether the press of bit has been acted on and the input not yet released.
inline bool Taken(const InputFrame& input, uint32_t bit) { return (input.taken & bit) != 0; }
