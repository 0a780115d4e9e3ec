// Runs a replay script against the real game on the scripted platform.
#pragma once

#include <string>

// Exit statuses of a replay.
constexpr int ReplayPassed = 0;
constexpr int ReplayCheckFailed = 1;
constexpr int ReplayScriptError = 2;

struct ReplayOptions {
    std::string script;    // path of the script
    std::string dir = ".";  // the game's working directory for the run
    unsigned rasterEvery = 0;  // also rasterise every N-th frame (0: only for shots)
};

int RunReplay(const ReplayOptions& options);
