// The pad configuration's capture: one press per role, a button already given
// to an earlier role refused, several buttons in one frame given to successive
// roles in ascending order, and a final press that ends the sequence.
#include "menus/pad_configuration.h"

#include "play/requests.h"

void CapturePadButtons(GameState& state, const JoystickState& js) {
    state.padCaptureLatch = true;
    if (state.titleStep <= TitleStepCapturePause) {
        for (int b = 0; b < PadCaptureButtons; ++b) {
            if (js.buttons[b] == 0) continue;
            bool taken = false;
            if (state.titleStep == TitleStepCaptureConfirm) {
                state.ButtonMap[0] = b;
                taken = true;
            } else if (state.titleStep == TitleStepCaptureCancel && b != state.ButtonMap[0]) {
                state.ButtonMap[1] = b;
                taken = true;
            } else if (state.titleStep == TitleStepCapturePause && b != state.ButtonMap[0] && b != state.ButtonMap[1]) {
                state.ButtonMap[2] = b;
                taken = true;
            }
            if (taken) {
                state.titleStep += 1;
                PlaySound(state, SoundCursor);
                state.blinkTimer = 0.0;
            }
        }
    } else {
        state.titleStep = TitleStepMenu;
        state.confirmLatch = true;
    }
}

namespace {

bool AnyCaptureButtonDown(const JoystickState& js) {
    for (int b = 0; b < PadCaptureButtons; ++b) {
        if (js.buttons[b] != 0) return true;
    }
    return false;
}

}  // namespace

void UpdatePadCapture(GameState& state, const JoystickState& js) {
    const bool anyDown = AnyCaptureButtonDown(js);
    if (state.scene == SceneTitle && IsPadCaptureStep(state.titleStep) && !state.padCaptureLatch && anyDown) {
        CapturePadButtons(state, js);
    }
    if (!anyDown) state.padCaptureLatch = false;
}
