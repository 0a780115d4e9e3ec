// Reading and writing progress.dat.
#include "puzzle/progress_file.h"

#include <cstring>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/file_replace.h"

namespace {

constexpr int MagicOffset = 0;
constexpr int VersionOffset = 4;
constexpr int EntryOffset = 5;

// The whole file when it is a regular file of exactly the right size: a
// longer one, a folder, a pipe or a device is no progress.
bool ReadRecord(const std::string& path, uint8_t (&bytes)[ProgressBytes]) {
    std::vector<uint8_t> read;
    if (ReadFileBytes(path, ProgressBytes, LongFile::Refuse, read) != FileOutcome::Read) return false;
    if (read.size() != ProgressBytes) return false;
    std::memcpy(bytes, read.data(), ProgressBytes);
    return true;
}

}  // namespace

std::string ProgressPath(const GameState& state) { return state.settings.settingsFolder + ProgressName; }

void ReadProgress(GameState& state) {
    uint8_t bytes[ProgressBytes];
    if (!ReadRecord(ProgressPath(state), bytes)) return;
    if (std::memcmp(bytes + MagicOffset, ProgressMagic, sizeof ProgressMagic) != 0) return;
    if (bytes[VersionOffset] != ProgressVersion) return;
    // Every entry is checked before any is taken: a garbled file gives no
    // progress rather than a random part of it.
    for (int i = EntryOffset; i < ProgressBytes; ++i) {
        if (bytes[i] > 1) return;
    }
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            state.progress.puzzleState[c][p] = bytes[EntryOffset + c * PuzzlesPerCategory + p];
        }
    }
}

bool WriteProgress(const GameState& state) {
    uint8_t bytes[ProgressBytes] = {};
    std::memcpy(bytes + MagicOffset, ProgressMagic, sizeof ProgressMagic);
    bytes[VersionOffset] = ProgressVersion;
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            bytes[EntryOffset + c * PuzzlesPerCategory + p] = state.progress.puzzleState[c][p] == 1 ? 1 : 0;
        }
    }
    // As for window.dat: the settings folder is made unless it is the asset folder.
    return ReplaceFile(ProgressPath(state), bytes, ProgressBytes, !state.settings.settingsInAssetFolder);
}
