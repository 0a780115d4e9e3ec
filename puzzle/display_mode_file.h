// game/window.dat: one byte, 0 window or 1 full screen, read once at start-up
// and written by the title menu's display-mode entry.
#pragma once

#include "core/game_state.h"

inline constexpr const char* DisplayModePath = "game/window.dat";

// Start-up step 1: a first byte of 0 or 1 becomes fullscreenSetting, anything
// else (or no file) gives window mode; fullscreenActive copies it.
void ReadDisplayMode(GameState& state);

// Writes fullscreenSetting as the file's one byte. Returns false when the file
// could not be written (the caller carries on regardless).
bool WriteDisplayMode(const GameState& state);
