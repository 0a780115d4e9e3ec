// Filling the input frame: one sample of the devices turned, once per frame,
// into the held inputs, the presses not yet acted on, and the pointer with its
// buttons; and the pad configuration's capture on the controller's raw buttons.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int AxisThreshold = 500;  // half of the -1000..1000 axis range

// Once per frame, before the update: fills the held inputs, showSolution and
// the pointer, runs the pad-configuration capture and frees the presses of
// inputs that are no longer held. The keyboard's keys take precedence over the
// controller; the mouse's buttons add confirm and cancel. A key or button
// pressed and released since the last sample counts as held, and stays held
// until a scene update has run (InputSeenByUpdate).
void ApplyInput(GameState& state, const InputSample& sample);

// After every scene update: the taps and the pointer's move have been seen.
void InputSeenByUpdate(InputFrame& input);
