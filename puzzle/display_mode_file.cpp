// Reading and writing game/window.dat.
#include "puzzle/display_mode_file.h"

#include <cstdio>
#include <vector>

#include "puzzle/file_read.h"

void ReadDisplayMode(GameState& state) {
    // Only the first byte counts; a pipe or folder in the file's place is no file.
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(DisplayModePath, 1, LongFile::Cut, bytes) != FileOutcome::Read) return;
    const int value = bytes.empty() ? -1 : bytes[0];
    state.fullscreenSetting = (value == 0 || value == 1) ? value : 0;
    state.fullscreenActive = state.fullscreenSetting;
}

bool WriteDisplayMode(const GameState& state) {
    FILE* file = std::fopen(DisplayModePath, "wb");
    if (file == nullptr) return false;
    bool ok = std::fputc(state.fullscreenSetting != 0 ? 1 : 0, file) != EOF;
    if (std::fclose(file) != 0) ok = false;
    return ok;
}
