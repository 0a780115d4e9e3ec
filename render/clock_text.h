// A time of play as the player reads it: minutes and seconds.
#pragma once

#include <cstdint>
#include <string>

// "mm:ss" of the whole seconds in ms, at most 99:59.
std::string ClockText(uint32_t ms);
