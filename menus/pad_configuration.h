// The pad configuration: the title menu's capture of the controller buttons for
// confirm, cancel and pause, run inside ReadInput on the raw buttons.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int PadCaptureButtons = 10;  // only buttons 0..9 take part

// Called by ReadInput when the scene is the title, titleStep is one of the capture steps,
// padCaptureLatch is clear and one of buttons 0..9 is down.
void CapturePadButtons(GameState& state, const JoystickState& js);
