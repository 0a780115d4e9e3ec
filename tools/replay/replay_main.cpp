// tesseram-replay SCRIPT [--dir DIR] [--raster-every N]: runs a replay script against
// the real game with a scripted clock and devices.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "tools/replay/replay.h"

int main(int argc, char** argv) {
    ReplayOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            options.dir = argv[++i];
        } else if (std::strcmp(argv[i], "--raster-every") == 0 && i + 1 < argc) {
            options.rasterEvery = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (options.script.empty() && argv[i][0] != '-') {
            options.script = argv[i];
        } else {
            options.script.clear();
            break;
        }
    }
    if (options.script.empty()) {
        std::cerr << "usage: tesseram-replay SCRIPT [--dir DIR] [--raster-every N]\n";
        return ReplayScriptError;
    }
    return RunReplay(options);
}
