// The logical input record: one sample of the devices turned into the held
// inputs, with the press protocol's latches and the pad configuration's capture.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int AxisThreshold = 500;  // half of the -1000..1000 axis range

// Called by ReadInput once per frame: fills the held inputs and showSolution,
// runs the pad-configuration capture and releases the latches of inputs that
// are no longer held. The keyboard's seven keys take precedence over the
// controller.
void ApplyInput(GameState& state, const InputSample& sample);
