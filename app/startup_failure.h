// The messages of a failed start-up: what failed, the file that was missing or
// unreadable and where the game looked for it, or the system's own words. The
// box says it in the player's language and then, when that is not English, in
// English too; standard error in English.
#pragma once

#include <string>

#include "core/game_state.h"
#include "platform/platform.h"
#include "puzzle/texts.h"

// One failing start-up step: its line in the box, in the player's language,
// and on standard error.
struct StartupStep {
    TextId line;
    const char* english;
};

inline constexpr StartupStep WindowStep = {TextStartupWindow, "the game could not open its window"};
inline constexpr StartupStep GraphicsStep = {TextStartupGraphics, "the game could not start its graphics"};
inline constexpr StartupStep InputStep = {TextStartupInput, "the game could not start its keyboard input"};
inline constexpr StartupStep MusicStep = {TextStartupMusic, "the game could not start its sound"};

// The exit status after a failed start-up.
constexpr int StartupFailureExitCode = 1;

// The box's caption, in the player's language.
const char* StartupFailureCaption(const GameState& state);

// The box's text: the step's line in the player's language,
// an apology, the file (platform.failure) and the folders searched
// (state.settings.assetSearch, when the file is one of platform.assetFolder's) or the
// cause, then the same in English unless that was English.
std::string StartupFailureBoxText(const GameState& state, const Platform& platform, const StartupStep& step);

// The lines for standard error, in English,
// each starting "tesseram: ".
std::string StartupFailureConsoleText(const GameState& state, const Platform& platform, const StartupStep& step);
