// The pad configuration: the title menu's capture of the controller buttons for
// confirm, cancel and pause, then the hint's, run on the raw buttons of each
// controller reading.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int PadCaptureButtons = 10;  // only buttons 0..9 take part

// Called for every successful controller reading, after the input frame is
// filled: on the title (onTitle) during the capture steps, a press of one of buttons
// 0..9 is captured into the settings' buttons; once all of them are up the next
// press may count. The last step asks for the hint's button: a button not given
// to confirm, cancel or pause becomes it, one of those three keeps it as it was,
// and either press ends the capture and leaves confirm taken.
void UpdatePadCapture(TitleState& title, Settings& settings, InputFrame& input, Requests& requests,
                      double& blinkTimer, const JoystickState& js, bool onTitle);

// The capture of one press (padCaptureLatch clear, a button of 0..9 down).
void CapturePadButtons(TitleState& title, Settings& settings, InputFrame& input, Requests& requests,
                       double& blinkTimer, const JoystickState& js);

// The hint's button, or -1 while confirm, cancel or pause holds it: a button
// does one thing.
int32_t HintButtonOf(const Settings& settings);
