// window.dat in settingsFolder: one byte, 0 window or 1 full screen, read once
// at start-up and written by the title menu's display-mode entry.
#pragma once

#include <string>

#include "core/game_state.h"

inline constexpr const char* DisplayModeName = "window.dat";

// The file: settingsFolder followed by its name, e.g. "game/window.dat".
std::string DisplayModePath(const GameState& state);

// Start-up step 1: a first byte of 0 or 1 becomes fullscreenSetting, anything
// else (or no file) gives window mode; fullscreenActive copies it.
void ReadDisplayMode(GameState& state);

// Writes fullscreenSetting as the file's one byte, making settingsFolder when
// it is missing (unless it is the asset folder). Returns false when the file could not be written (the old
// file is then unchanged, and the caller carries on regardless).
bool WriteDisplayMode(const GameState& state);
