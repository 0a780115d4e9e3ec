// ApplyInput: the controller and then the keyboard fill the logical input
// record; latches clear on release.
#include "play/input_state.h"

#include "menus/pad_configuration.h"

namespace {

bool ButtonDown(const JoystickState& js, int32_t number) {
    // ButtonMap only ever holds 0..9, but keep the read inside the record.
    if (number < 0 || number >= JoystickButtonCount) return false;
    return (js.buttons[number] & 0x80) != 0;
}

void ApplyController(GameState& state, const JoystickState& js) {
    state.left = js.x <= -AxisThreshold;
    state.right = js.x >= AxisThreshold;
    state.up = js.y <= -AxisThreshold;
    state.down = js.y >= AxisThreshold;
    state.confirm = ButtonDown(js, state.ButtonMap[0]);
    state.cancel = ButtonDown(js, state.ButtonMap[1]);
    state.pause = ButtonDown(js, state.ButtonMap[2]);
    UpdatePadCapture(state, js);
}

void ApplyKeys(GameState& state, const KeyboardState& kb) {
    const bool* k = kb.down;
    if (k[KeyA] || k[KeyS] || k[KeyW] || k[KeyZ] || k[KeyJ] || k[KeyK] || k[KeyL]) {
        state.left = k[KeyA];
        state.right = k[KeyS];
        state.up = k[KeyW];
        state.down = k[KeyZ];
        state.confirm = k[KeyJ];
        state.cancel = k[KeyK];
        state.pause = k[KeyL];
    }
    state.showSolution = k[Key9];
}

void ReleaseLatches(GameState& state) {
    if (!state.left) state.leftLatch = false;
    if (!state.right) state.rightLatch = false;
    if (!state.up) state.upLatch = false;
    if (!state.down) state.downLatch = false;
    if (!state.confirm) state.confirmLatch = false;
    if (!state.cancel) state.cancelLatch = false;
    if (!state.pause) state.pauseLatch = false;
}

}  // namespace

void ApplyInput(GameState& state, const InputSample& sample) {
    // 1. Nothing is held until a device says so.
    state.left = state.right = state.up = state.down = false;
    state.confirm = state.cancel = state.pause = false;
    // 2. The controller, with the pad-configuration capture on its raw buttons.
    if (sample.joystickRead) ApplyController(state, sample.joystick);
    // 3. The keyboard; a failed read leaves showSolution as it was.
    if (sample.keyboardRead) ApplyKeys(state, sample.keyboard);
    // 4. Latches of released inputs.
    ReleaseLatches(state);
}
