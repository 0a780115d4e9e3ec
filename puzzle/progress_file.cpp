// Reading and writing progress.dat.
#include "puzzle/progress_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "puzzle/file_replace.h"

namespace {

constexpr int MagicOffset = 0;
constexpr int VersionOffset = 4;
constexpr int EntryOffset = 5;

// The whole file when it is a regular file of exactly the right size; one byte
// more is read so that a longer file is told apart.
bool ReadRecord(const std::string& path, uint8_t (&bytes)[ProgressBytes]) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;  // a folder or a pipe is no progress
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    uint8_t buffer[ProgressBytes + 1];
    size_t count = std::fread(buffer, 1, sizeof buffer, file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || count != ProgressBytes) return false;
    std::memcpy(bytes, buffer, ProgressBytes);
    return true;
}

}  // namespace

std::string ProgressPath(const GameState& state) { return state.settingsFolder + ProgressName; }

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
            state.puzzleState[c][p] = bytes[EntryOffset + c * PuzzlesPerCategory + p];
        }
    }
}

bool WriteProgress(const GameState& state) {
    uint8_t bytes[ProgressBytes] = {};
    std::memcpy(bytes + MagicOffset, ProgressMagic, sizeof ProgressMagic);
    bytes[VersionOffset] = ProgressVersion;
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            bytes[EntryOffset + c * PuzzlesPerCategory + p] = state.puzzleState[c][p] == 1 ? 1 : 0;
        }
    }
    // As for window.dat: the settings folder is made unless it is the asset folder.
    return ReplaceFile(ProgressPath(state), bytes, ProgressBytes, !state.settingsInAssetFolder);
}
