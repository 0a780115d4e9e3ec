// Reading and writing game/window.dat.
#include "puzzle/display_mode_file.h"

#include <cstdio>

void ReadDisplayMode(GameState& state) {
    FILE* file = std::fopen(DisplayModePath, "rb");
    if (file == nullptr) return;
    int value = std::fgetc(file);
    state.fullscreenSetting = (value == 0 || value == 1) ? value : 0;
    state.fullscreenActive = state.fullscreenSetting;
    std::fclose(file);
}

bool WriteDisplayMode(const GameState& state) {
    FILE* file = std::fopen(DisplayModePath, "wb");
    if (file == nullptr) return false;
    bool ok = std::fputc(state.fullscreenSetting != 0 ? 1 : 0, file) != EOF;
    if (std::fclose(file) != 0) ok = false;
    return ok;
}
