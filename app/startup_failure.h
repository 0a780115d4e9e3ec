// The messages of a failed start-up: what failed, the file that was missing or
// unreadable and where the game looked for it, or the system's own words. The
// box says it in Japanese and then in English; standard error in English.
#pragma once

#include <string>

#include "core/game_state.h"
#include "platform/platform.h"

inline constexpr const char* StartupFailureCaption = "初期化失敗";

// One failing start-up step: its line in the box and on standard error.
struct StartupStep {
    const char* japanese;
    const char* english;
};

inline constexpr StartupStep WindowStep = {"アプリケーションの初期化を失敗しました(´･ω･`)",
                                           "the game could not open its window"};
inline constexpr StartupStep GraphicsStep = {"グラフィックスの初期化を失敗しました(´･ω･`)",
                                             "the game could not start its graphics"};
inline constexpr StartupStep InputStep = {"キーボード入力の初期化を失敗しました(´･ω･`)",
                                          "the game could not start its keyboard input"};
inline constexpr StartupStep MusicStep = {"サウンドの初期化を失敗しました(´･ω･`)",
                                          "the game could not start its sound"};

// The exit status after a failed start-up.
constexpr int StartupFailureExitCode = 1;

// The box's text: the step's Japanese line,
// an apology, the file (platform.failure) and the folders searched
// (state.settings.assetSearch, when the file is one of platform.assetFolder's) or the
// cause, then the same in English.
std::string StartupFailureBoxText(const GameState& state, const Platform& platform, const StartupStep& step);

// The lines for standard error, in English,
// each starting "tesseram: ".
std::string StartupFailureConsoleText(const GameState& state, const Platform& platform, const StartupStep& step);
