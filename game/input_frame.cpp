// ApplyInput: the controller, the keyboard and the mouse fill the input frame;
// taps between samples are kept until a scene update has seen them; a press
// stays taken until its input is released.
#include "game/input_frame.h"

#include "game/pointer.h"
#include "scenes/title/pad_configuration.h"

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

// The logical inputs of one device, held and tapped.
struct InputFlags {
    uint32_t held = 0;
    uint32_t tapped = 0;
};

uint32_t Bit(bool on, uint32_t bit) { return on ? bit : 0; }

InputFlags FromController(const JoystickState& js, const int32_t map[3], int32_t hintButton) {
    InputFlags f;
    f.held = Bit(js.x <= -AxisThreshold, InputLeft) | Bit(js.x >= AxisThreshold, InputRight) |
             Bit(js.y <= -AxisThreshold, InputUp) | Bit(js.y >= AxisThreshold, InputDown) |
             Bit(ButtonDown(js, map[0]), InputConfirm) | Bit(ButtonDown(js, map[1]), InputCancel) |
             Bit(ButtonDown(js, map[2]), InputPause) | Bit(ButtonDown(js, hintButton), InputHint);
    f.tapped = Bit(ButtonTapped(js, map[0]), InputConfirm) | Bit(ButtonTapped(js, map[1]), InputCancel) |
               Bit(ButtonTapped(js, map[2]), InputPause) | Bit(ButtonTapped(js, hintButton), InputHint);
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
                Bit(k[KeyL] || k[KeyP], InputPause) | Bit(k[KeyU], InputUndo) | Bit(k[KeyR], InputRedo) |
                Bit(k[KeyM], InputMute) | Bit(k[KeyH], InputHint);
    }
    return bits;
}

constexpr uint32_t SevenInputs = InputLeft | InputRight | InputUp | InputDown | InputConfirm | InputCancel | InputPause;
constexpr uint32_t LogicalInputs = SevenInputs | InputUndo | InputRedo | InputMute | InputHint;
constexpr uint32_t MouseButtons = InputMouseLeft | InputMouseRight;

// A tap means the input was released and pressed again since the last sample,
// whatever the held state shows: its press is free to act again.
void FreePresses(InputFrame& input, uint32_t tapped) { input.taken &= ~(tapped & LogicalInputs); }

// The mouse: where the pointer stands, and its buttons. A button counts as
// confirm or cancel from its press on when it went down over something it can
// act on, and keeps counting while held (a drag may leave the board).
void ApplyMouse(GameState& state, const InputSample& sample, uint32_t& tapped, bool& used) {
    InputFrame& in = state.input;
    const MouseState& m = sample.mouse;
    const bool inside = sample.mouseRead && m.inside;
    // Only the pointer's own move chooses: finding it over an item when the
    // window starts, gains the focus or is uncovered chooses nothing.
    if (inside && m.moved) {
        in.pointerMoved = true;
        used = true;
    }
    in.pointerInside = inside;
    in.wheel = inside ? m.wheel : 0;
    if (inside) {
        in.pointerX = m.x;
        in.pointerY = m.y;
    }
    const bool wasLeft = in.mouseLeft;
    const bool wasRight = in.mouseRight;
    const bool left = sample.mouseRead && m.left;
    const bool right = sample.mouseRead && m.right;
    tapped |= Bit(sample.mouseRead && m.leftPressed, InputMouseLeft) |
              Bit(sample.mouseRead && m.rightPressed, InputMouseRight);
    in.mouseLeft = left || ((tapped | in.pendingInputs) & InputMouseLeft) != 0;
    in.mouseRight = right || ((tapped | in.pendingInputs) & InputMouseRight) != 0;
    const bool leftPress = in.mouseLeft && (!wasLeft || (tapped & InputMouseLeft) != 0);
    const bool rightPress = in.mouseRight && (!wasRight || (tapped & InputMouseRight) != 0);
    if (leftPress || rightPress) {
        // A click chooses what stands under the pointer, moved or not.
        used = true;
        in.pointerMoved = in.pointerMoved || inside;
    }
    if (leftPress) in.mouseConfirm = LeftButtonConfirms(state);
    if (rightPress) in.mouseCancel = RightButtonCancels(state);
    if (!in.mouseLeft) in.mouseConfirm = false;
    if (!in.mouseRight) in.mouseCancel = false;
    // A held button whose press counts is confirm or cancel held; a fresh
    // press frees the one the last press of the other device may have left taken.
    if (in.mouseConfirm) {
        if (leftPress) tapped |= InputConfirm;
        in.held |= InputConfirm;
    }
    if (in.mouseCancel) {
        if (rightPress) tapped |= InputCancel;
        in.held |= InputCancel;
    }
}

}  // namespace

void ApplyInput(GameState& state, const InputSample& sample) {
    InputFrame& in = state.input;
    // The controller, with the pad-configuration capture on its raw buttons.
    InputFlags pad;
    if (sample.joystickRead) {
        pad = FromController(sample.joystick, state.settings.ButtonMap, HintButtonOf(state.settings));
        FreePresses(in, pad.tapped);
        UpdatePadCapture(state.title, state.settings, in, state.requests, state.clock.blinkTimer,
                         sample.joystick, state.machine.scene == SceneTitle);
    }
    uint32_t held = pad.held;
    uint32_t tapped = pad.tapped;
    // The keyboard replaces the controller's seven inputs while any of its keys
    // for them is down; a failed read leaves showSolution as it was.
    if (sample.keyboardRead) {
        const KeyboardState& kb = sample.keyboard;
        // A combination tapped together counts as the combination.
        const bool ctrl = kb.down[KeyCtrl] || kb.pressed[KeyCtrl];
        const bool shift = kb.down[KeyShift] || kb.pressed[KeyShift];
        const uint32_t keysHeld = KeyInputs(kb.down, ctrl, shift);
        const uint32_t keysTapped = KeyInputs(kb.pressed, ctrl, shift);
        FreePresses(in, keysTapped);
        if ((keysHeld | keysTapped) & SevenInputs) held = (held & ~SevenInputs) | (keysHeld & SevenInputs);
        held |= keysHeld & (InputUndo | InputRedo | InputMute | InputHint);
        tapped |= keysTapped;
        in.showSolution = kb.down[Key9];
    }
    // A tap that is up again by now stays held until a scene update has run.
    // An input held at the last sample only by a tap and held now by a key is
    // a new press.
    FreePresses(in, held & in.tapOnlyInputs);
    in.pendingInputs |= tapped & ~held;
    in.tapOnlyInputs = in.pendingInputs & ~held;
    in.held = (held | in.pendingInputs) & LogicalInputs;
    // The system pointer hides when a key or button goes down.
    bool mouseUsed = false;
    const uint32_t fresh = (held & ~in.deviceInputs) | tapped;
    in.deviceInputs = held;
    if (fresh != 0) in.pointerShown = false;
    // The mouse.
    uint32_t mouseTapped = 0;
    ApplyMouse(state, sample, mouseTapped, mouseUsed);
    FreePresses(in, mouseTapped);
    in.pendingInputs |= mouseTapped & MouseButtons &
                        ~(Bit(sample.mouse.left && sample.mouseRead, InputMouseLeft) |
                          Bit(sample.mouse.right && sample.mouseRead, InputMouseRight));
    if (mouseUsed) in.pointerShown = true;
    // The presses of released inputs are free again.
    in.taken &= in.held;
}

void InputSeenByUpdate(InputFrame& input) {
    input.pendingInputs = 0;
    input.pointerMoved = false;
}
