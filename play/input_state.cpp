// ApplyInput: the controller, the keyboard and the mouse fill the logical input
// record; taps between samples are kept until a scene update has seen them;
// latches clear on release.
#include "play/input_state.h"

#include "menus/pad_configuration.h"
#include "play/pointer.h"

namespace {

bool ButtonDown(const JoystickState& js, int32_t number) {
    // ButtonMap only ever holds 0..9, but keep the read inside the record.
    if (number < 0 || number >= JoystickButtonCount) return false;
    return (js.buttons[number] & 0x80) != 0;
}

bool ButtonTapped(const JoystickState& js, int32_t number) {
    if (number < 0 || number >= JoystickButtonCount) return false;
    return js.pressed[number];
}

// The logical inputs as bits, both ways.
struct InputFlags {
    uint32_t held = 0;
    uint32_t tapped = 0;
};

uint32_t Bit(bool on, uint32_t bit) { return on ? bit : 0; }

InputFlags FromController(const JoystickState& js, const int32_t map[3]) {
    InputFlags f;
    f.held = Bit(js.x <= -AxisThreshold, InputLeft) | Bit(js.x >= AxisThreshold, InputRight) |
             Bit(js.y <= -AxisThreshold, InputUp) | Bit(js.y >= AxisThreshold, InputDown) |
             Bit(ButtonDown(js, map[0]), InputConfirm) | Bit(ButtonDown(js, map[1]), InputCancel) |
             Bit(ButtonDown(js, map[2]), InputPause);
    f.tapped = Bit(ButtonTapped(js, map[0]), InputConfirm) | Bit(ButtonTapped(js, map[1]), InputCancel) |
               Bit(ButtonTapped(js, map[2]), InputPause);
    return f;
}

// The keys of one set (held or tapped) as logical inputs. The game's own keys
// and the usual keys beside them do the same. While Ctrl is held the letters
// do nothing of their own: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo.
uint32_t KeyInputs(const bool* k, bool ctrl, bool shift) {
    uint32_t bits = Bit(k[KeyUp], InputUp) | Bit(k[KeyDown], InputDown) | Bit(k[KeyLeft], InputLeft) |
                    Bit(k[KeyRight], InputRight) | Bit(k[KeyEnter] || k[KeySpace], InputConfirm) |
                    Bit(k[KeyBackspace], InputCancel);
    if (ctrl) {
        bits |= Bit(k[KeyZ] && !shift, InputUndo) | Bit(k[KeyY] || (k[KeyZ] && shift), InputRedo);
    } else {
        bits |= Bit(k[KeyA], InputLeft) | Bit(k[KeyS], InputRight) | Bit(k[KeyW], InputUp) |
                Bit(k[KeyZ], InputDown) | Bit(k[KeyJ], InputConfirm) | Bit(k[KeyK], InputCancel) |
                Bit(k[KeyL] || k[KeyP], InputPause) | Bit(k[KeyU], InputUndo) | Bit(k[KeyR], InputRedo);
    }
    return bits;
}

constexpr uint32_t SevenInputs = InputLeft | InputRight | InputUp | InputDown | InputConfirm | InputCancel | InputPause;

void SetHeld(GameState& s, uint32_t bits) {
    s.left = (bits & InputLeft) != 0;
    s.right = (bits & InputRight) != 0;
    s.up = (bits & InputUp) != 0;
    s.down = (bits & InputDown) != 0;
    s.confirm = (bits & InputConfirm) != 0;
    s.cancel = (bits & InputCancel) != 0;
    s.pause = (bits & InputPause) != 0;
    s.undo = (bits & InputUndo) != 0;
    s.redo = (bits & InputRedo) != 0;
}

// A tap means the input was released and pressed again since the last sample,
// whatever the held state shows: its latch is free for a new press.
void FreeLatches(GameState& s, uint32_t tapped) {
    if (tapped & InputLeft) s.leftLatch = false;
    if (tapped & InputRight) s.rightLatch = false;
    if (tapped & InputUp) s.upLatch = false;
    if (tapped & InputDown) s.downLatch = false;
    if (tapped & InputConfirm) s.confirmLatch = false;
    if (tapped & InputCancel) s.cancelLatch = false;
    if (tapped & InputPause) s.pauseLatch = false;
    if (tapped & InputUndo) s.undoLatch = false;
    if (tapped & InputRedo) s.redoLatch = false;
}

void ReleaseLatches(GameState& state) {
    if (!state.left) state.leftLatch = false;
    if (!state.right) state.rightLatch = false;
    if (!state.up) state.upLatch = false;
    if (!state.down) state.downLatch = false;
    if (!state.confirm) state.confirmLatch = false;
    if (!state.cancel) state.cancelLatch = false;
    if (!state.pause) state.pauseLatch = false;
    if (!state.undo) state.undoLatch = false;
    if (!state.redo) state.redoLatch = false;
}

// The mouse: where the pointer stands, and its buttons. A button counts as
// confirm or cancel from its press on when it went down over something it can
// act on, and keeps counting while held (a drag may leave the board).
void ApplyMouse(GameState& state, const InputSample& sample, uint32_t& tapped, bool& used) {
    const MouseState& m = sample.mouse;
    const bool inside = sample.mouseRead && m.inside;
    if (inside != state.pointerInside || (inside && (m.x != state.pointerX || m.y != state.pointerY))) {
        state.pointerMoved = state.pointerMoved || inside;
        used = used || inside;
    }
    state.pointerInside = inside;
    if (inside) {
        state.pointerX = m.x;
        state.pointerY = m.y;
    }
    const bool wasLeft = state.mouseLeft;
    const bool wasRight = state.mouseRight;
    const bool left = sample.mouseRead && m.left;
    const bool right = sample.mouseRead && m.right;
    tapped |= Bit(sample.mouseRead && m.leftPressed, InputMouseLeft) |
              Bit(sample.mouseRead && m.rightPressed, InputMouseRight);
    state.mouseLeft = left || ((tapped | state.pendingInputs) & InputMouseLeft) != 0;
    state.mouseRight = right || ((tapped | state.pendingInputs) & InputMouseRight) != 0;
    const bool leftPress = state.mouseLeft && (!wasLeft || (tapped & InputMouseLeft) != 0);
    const bool rightPress = state.mouseRight && (!wasRight || (tapped & InputMouseRight) != 0);
    if (leftPress || rightPress) {
        // A click chooses what stands under the pointer, moved or not.
        used = true;
        state.pointerMoved = state.pointerMoved || inside;
    }
    if (leftPress) state.mouseConfirm = LeftButtonConfirms(state);
    if (rightPress) state.mouseCancel = RightButtonCancels(state);
    if (!state.mouseLeft) state.mouseConfirm = false;
    if (!state.mouseRight) state.mouseCancel = false;
    // A held button whose press counts is confirm or cancel held; a fresh
    // press frees the latch the last press of the other device may have left.
    if (state.mouseConfirm) {
        if (leftPress) tapped |= InputConfirm;
        state.confirm = true;
    }
    if (state.mouseCancel) {
        if (rightPress) tapped |= InputCancel;
        state.cancel = true;
    }
}

}  // namespace

void ApplyInput(GameState& state, const InputSample& sample) {
    // 1. The controller, with the pad-configuration capture on its raw buttons.
    InputFlags pad;
    if (sample.joystickRead) {
        pad = FromController(sample.joystick, state.ButtonMap);
        FreeLatches(state, pad.tapped);
        UpdatePadCapture(state, sample.joystick);
    }
    uint32_t held = pad.held;
    uint32_t tapped = pad.tapped;
    // 2. The keyboard replaces the controller's seven inputs while any of its
    // keys for them is down; a failed read leaves showSolution as it was.
    if (sample.keyboardRead) {
        const KeyboardState& kb = sample.keyboard;
        // A combination tapped together counts as the combination.
        const bool ctrl = kb.down[KeyCtrl] || kb.pressed[KeyCtrl];
        const bool shift = kb.down[KeyShift] || kb.pressed[KeyShift];
        const uint32_t keysHeld = KeyInputs(kb.down, ctrl, shift);
        const uint32_t keysTapped = KeyInputs(kb.pressed, ctrl, shift);
        FreeLatches(state, keysTapped);
        if ((keysHeld | keysTapped) & SevenInputs) held = (held & ~SevenInputs) | (keysHeld & SevenInputs);
        held |= keysHeld & (InputUndo | InputRedo);
        tapped |= keysTapped;
        state.showSolution = kb.down[Key9];
    }
    // 3. A tap that is up again by now stays held until a scene update has run.
    // An input held at the last sample only by a tap and held now by a key is
    // a new press.
    FreeLatches(state, held & state.tapOnlyInputs);
    state.pendingInputs |= tapped & ~held;
    state.tapOnlyInputs = state.pendingInputs & ~held;
    const uint32_t device = held | (state.pendingInputs & ~(InputMouseLeft | InputMouseRight));
    SetHeld(state, device);
    // 4. The system pointer hides when a key or button goes down.
    bool mouseUsed = false;
    const uint32_t fresh = (held & ~state.deviceInputs) | tapped;
    state.deviceInputs = held;
    if (fresh != 0) state.pointerShown = false;
    // 5. The mouse.
    uint32_t mouseTapped = 0;
    ApplyMouse(state, sample, mouseTapped, mouseUsed);
    FreeLatches(state, mouseTapped & ~(InputMouseLeft | InputMouseRight));
    state.pendingInputs |= mouseTapped & (InputMouseLeft | InputMouseRight) &
                           ~(Bit(sample.mouse.left && sample.mouseRead, InputMouseLeft) |
                             Bit(sample.mouse.right && sample.mouseRead, InputMouseRight));
    if (mouseUsed) state.pointerShown = true;
    // 6. Latches of released inputs.
    ReleaseLatches(state);
}

void InputSeenByUpdate(GameState& state) {
    state.pendingInputs = 0;
    state.pointerMoved = false;
}
