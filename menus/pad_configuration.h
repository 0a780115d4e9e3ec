// The pad configuration: the title menu's capture of the controller buttons for
// confirm, cancel and pause, run on the raw buttons of each controller reading.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int PadCaptureButtons = 10;  // only buttons 0..9 take part

// Called by ApplyInput for every successful controller reading, after the held
// inputs are set: on the title during the capture steps, a press of one of
// buttons 0..9 is captured; once all of them are up the next press may count.
void UpdatePadCapture(GameState& state, const JoystickState& js);

// The capture of one press (padCaptureLatch clear, a button of 0..9 down).
void CapturePadButtons(GameState& state, const JoystickState& js);
