// Runs a replay script against the real game on the scripted platform.
#pragma once

#include <memory>
#include <string>

#include "core/game_state.h"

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

// A replay run line by line, for programs that write their script as they go
// (the soak). Shot paths are relative to scriptDir; the working directory is
// the current one.
class ReplaySession {
public:
    explicit ReplaySession(const std::string& scriptDir, unsigned rasterEvery = 0);
    ~ReplaySession();
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Runs one script line: ReplayPassed, or ReplayCheckFailed / ReplayScriptError
    // with the reason in message.
    int ExecuteLine(const std::string& line, std::string& message);

    GameState& State();
    int Frame() const;   // frames run so far
    bool Ended() const;  // the main loop has ended

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
