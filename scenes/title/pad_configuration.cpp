// The pad configuration's capture: one press per role, a button already given
// to an earlier role refused, several buttons in one frame given to successive
// roles in ascending order, and a final press that names the hint's button and
// ends the sequence.
#include "scenes/title/pad_configuration.h"

void CapturePadButtons(TitleState& title, Settings& settings, InputFrame& input, Requests& requests,
                       double& blinkTimer, const JoystickState& js) {
    title.padCaptureLatch = true;
    int32_t (&buttonMap)[3] = settings.ButtonMap;
    if (title.titleStep <= TitleStepCapturePause) {
        for (int b = 0; b < PadCaptureButtons; ++b) {
            if (js.buttons[b] == 0) continue;
            bool taken = false;
            if (title.titleStep == TitleStepCaptureConfirm) {
                buttonMap[0] = b;
                taken = true;
            } else if (title.titleStep == TitleStepCaptureCancel && b != buttonMap[0]) {
                buttonMap[1] = b;
                taken = true;
            } else if (title.titleStep == TitleStepCapturePause && b != buttonMap[0] && b != buttonMap[1]) {
                buttonMap[2] = b;
                taken = true;
            }
            if (taken) {
                title.titleStep = static_cast<TitleStep>(title.titleStep + 1);
                PlaySound(requests, SoundCursor);
                blinkTimer = 0.0;
            }
        }
    } else {
        // The lowest button down that confirm, cancel and pause left free is
        // the hint's; a press of one of theirs only ends the sequence.
        for (int b = 0; b < PadCaptureButtons; ++b) {
            if (js.buttons[b] == 0 || b == buttonMap[0] || b == buttonMap[1] || b == buttonMap[2]) continue;
            settings.hintButton = b;
            PlaySound(requests, SoundCursor);
            break;
        }
        title.titleStep = TitleStepMenu;
        input.taken |= InputConfirm;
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

void UpdatePadCapture(TitleState& title, Settings& settings, InputFrame& input, Requests& requests,
                      double& blinkTimer, const JoystickState& js, bool onTitle) {
    const bool anyDown = AnyCaptureButtonDown(js);
    if (onTitle && IsPadCaptureStep(title.titleStep) && !title.padCaptureLatch && anyDown) {
        CapturePadButtons(title, settings, input, requests, blinkTimer, js);
    }
    if (!anyDown) title.padCaptureLatch = false;
}

int32_t HintButtonOf(const Settings& settings) {
    const int32_t hint = settings.hintButton;
    for (int32_t mapped : settings.ButtonMap) {
        if (mapped == hint) return -1;
    }
    return hint;
}
