// The game's entry point: the one state record and the platform object, both
// alive for the whole run. `tesseram --record FILE` also writes the session as a
// replay script for tesseram-replay, to turn a player's report into a test.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/main_loop.h"
#include "app/session_recorder.h"

namespace {

constexpr int UsageStatus = 2;

int Usage() {
    std::fprintf(stderr, "usage: tesseram [--record FILE]\n");
    return UsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<SessionRecorder> recorder;
    if (argc == 3 && std::strcmp(argv[1], "--record") == 0) {
        recorder = std::make_unique<SessionRecorder>(argv[2]);
        if (!recorder->Open()) {
            std::fprintf(stderr, "tesseram: cannot write the recording %s\n", argv[2]);
            return UsageStatus;
        }
    } else if (argc != 1) {
        return Usage();
    }
    SDL_SetMainReady();
    static GameState state;
    Platform platform;
    return GameMain(state, platform, recorder.get());
}
