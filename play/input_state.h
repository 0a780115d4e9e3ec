// The logical input record: one sample of the devices turned into the held
// inputs, with the press protocol's latches and the pad configuration's capture.
#pragma once

#include "core/game_state.h"
#include "platform/input.h"

constexpr int AxisThreshold = 500;  // half of the -1000..1000 axis range

// Called by ReadInput once per frame: fills the held inputs, undo and redo,
// showSolution and the pointer, runs the pad-configuration capture and
// releases the latches of inputs that are no longer held. The keyboard's keys
// take precedence over the controller; the mouse's buttons add confirm and
// cancel. A key or button pressed and released since the last sample counts
// as held, and stays held until a scene update has run (InputSeenByUpdate).
void ApplyInput(GameState& state, const InputSample& sample);

// Called by the scene machine after every scene update: the taps and the
// pointer's move have been seen.
void InputSeenByUpdate(GameState& state);
