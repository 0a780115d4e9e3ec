// window.dat in settingsFolder: one byte, 0 window or 1 full screen, read once
// at start-up and written by the title menu's display-mode entry.
#pragma once

#include <string>

#include "core/game_state.h"
#include "puzzle/file_replace.h"

inline constexpr const char* DisplayModeName = "window.dat";

// The file: settingsFolder followed by its name, e.g. "game/window.dat".
std::string DisplayModePath(const GameState& state);

// Start-up step 1: a first byte of 0 or 1 becomes fullscreenSetting, anything
// else (or no file) gives window mode; fullscreenActive copies it.
void ReadDisplayMode(GameState& state);

// Writes fullscreenSetting as the file's one byte, making settingsFolder when
// it is missing (unless it is the asset folder). When the file could not be
// written the outcome says why; the old file is then unchanged.
WriteOutcome WriteDisplayMode(const GameState& state);
