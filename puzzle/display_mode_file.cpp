// Reading and writing window.dat.
#include "puzzle/display_mode_file.h"

#include <cstdio>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/file_replace.h"

std::string DisplayModePath(const GameState& state) { return state.settings.settingsFolder + DisplayModeName; }

void ReadDisplayMode(GameState& state) {
    // Only the first byte counts; a pipe or folder in the file's place is no file.
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(DisplayModePath(state), 1, LongFile::Cut, bytes) != FileOutcome::Read) return;
    const int value = bytes.empty() ? -1 : bytes[0];
    state.settings.fullscreenSetting = (value == 0 || value == 1) ? value : 0;
    state.settings.fullscreenActive = state.settings.fullscreenSetting;
}

WriteOutcome WriteDisplayMode(const GameState& state) {
    // Replaced whole, never truncated in place: a kill leaves the old byte or
    // the new one.
    const uint8_t byte = state.settings.fullscreenSetting != 0 ? 1 : 0;
    // The settings folder is made when missing, unless it is the asset folder
    // itself (the working directory's game/), which the game never makes.
    return ReplaceFile(DisplayModePath(state), &byte, 1, !state.settings.settingsInAssetFolder);
}
