// The pad configuration: the title menu's capture of the controller buttons for
// confirm, cancel and pause, run on the raw buttons of each controller reading.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int PadCaptureButtons = 10;  // only buttons 0..9 take part

// Called for every successful controller reading, after the input frame is
// filled: on the title (onTitle) during the capture steps, a press of one of buttons
// 0..9 is captured into buttonMap; once all of them are up the next press may
// count. The press that ends the capture leaves confirm taken.
void UpdatePadCapture(TitleState& title, int32_t (&buttonMap)[3], InputFrame& input, Requests& requests,
                      double& blinkTimer, const JoystickState& js, bool onTitle);

// The capture of one press (padCaptureLatch clear, a button of 0..9 down).
void CapturePadButtons(TitleState& title, int32_t (&buttonMap)[3], InputFrame& input, Requests& requests,
                       double& blinkTimer, const JoystickState& js);
