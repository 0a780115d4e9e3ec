// Reading and writing window.dat.
#include "puzzle/display_mode_file.h"

#include <cstdio>

#include "puzzle/file_replace.h"

std::string DisplayModePath(const GameState& state) { return state.settingsFolder + DisplayModeName; }

void ReadDisplayMode(GameState& state) {
    FILE* file = std::fopen(DisplayModePath(state).c_str(), "rb");
    if (file == nullptr) return;
    int value = std::fgetc(file);
    state.fullscreenSetting = (value == 0 || value == 1) ? value : 0;
    state.fullscreenActive = state.fullscreenSetting;
    std::fclose(file);
}

bool WriteDisplayMode(const GameState& state) {
    const uint8_t byte = state.fullscreenSetting != 0 ? 1 : 0;
    // The settings folder is made when missing, unless it is the asset folder
    // itself (the working directory's game/), which the game never makes.
    return ReplaceFile(DisplayModePath(state), &byte, 1, !state.settingsInAssetFolder);
}
