// What must hold after every frame, whatever the player did: the checks of the
// random-play soak. A broken rule comes with a replay check line that fails on it.
#pragma once

#include <optional>
#include <string>

#include "core/game_state.h"

struct Violation {
    std::string description;  // what is wrong, for people
    std::string expectLine;   // an `expect` line that fails on this state
};

std::optional<Violation> CheckInvariants(const GameState& state);
