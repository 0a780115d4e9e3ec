// Reading and writing game/window.dat.
#include "puzzle/display_mode_file.h"

#include <cstdio>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/file_replace.h"

void ReadDisplayMode(GameState& state) {
    // Only the first byte counts; a pipe or folder in the file's place is no file.
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(DisplayModePath, 1, LongFile::Cut, bytes) != FileOutcome::Read) return;
    const int value = bytes.empty() ? -1 : bytes[0];
    state.fullscreenSetting = (value == 0 || value == 1) ? value : 0;
    state.fullscreenActive = state.fullscreenSetting;
}

bool WriteDisplayMode(const GameState& state) {
    // Replaced whole, never truncated in place: a kill leaves the old byte or
    // the new one. The game never makes game/ itself.
    const uint8_t byte = state.fullscreenSetting != 0 ? 1 : 0;
    return ReplaceFile(DisplayModePath, &byte, 1, false);
}
