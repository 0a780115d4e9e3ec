// Reading and writing progress.dat.
#include "puzzle/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "puzzle/file_read.h"
#include "puzzle/file_replace.h"

namespace {

constexpr int MagicOffset = 0;
constexpr int VersionOffset = 4;
constexpr int EntryOffset = 5;

// Another copy holds the lock only while it writes 45 bytes; one that stays
// longer (stopped in a debugger) does not keep this copy's clear from the disk.
constexpr int LockTries = 200;
constexpr auto LockPause = std::chrono::milliseconds(10);

// The whole file when it is a regular file of exactly the right size: a
// longer one, a folder, a pipe or a device is no progress.
bool ReadRecord(const std::string& path, uint8_t (&bytes)[ProgressBytes]) {
    std::vector<uint8_t> read;
    if (ReadFileBytes(path, ProgressBytes, LongFile::Refuse, read) != FileOutcome::Read) return false;
    if (read.size() != ProgressBytes) return false;
    std::memcpy(bytes, read.data(), ProgressBytes);
    return true;
}

// The cleared marks a valid file holds, by category and puzzle; false when the
// file is missing, garbled or of another version.
bool ReadCleared(const std::string& path, uint8_t (&cleared)[ProgressCategories][PuzzlesPerCategory]) {
    uint8_t bytes[ProgressBytes];
    if (!ReadRecord(path, bytes)) return false;
    if (std::memcmp(bytes + MagicOffset, ProgressMagic, sizeof ProgressMagic) != 0) return false;
    if (bytes[VersionOffset] != ProgressVersion) return false;
    // Every entry is checked before any is taken: a garbled file gives no
    // progress rather than a random part of it.
    for (int i = EntryOffset; i < ProgressBytes; ++i) {
        if (bytes[i] > 1) return false;
    }
    std::memcpy(cleared, bytes + EntryOffset, sizeof cleared);
    return true;
}

// The advisory lock on the file beside progress.dat, held until it is closed.
// -1 when it cannot be had (a folder nobody may write: the write will say so).
int TakeLock(const std::string& lockPath) {
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    for (int i = 0; i < LockTries; ++i) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        std::this_thread::sleep_for(LockPause);
    }
    close(fd);
    return -1;
}

}  // namespace

std::string ProgressPath(const GameState& state) { return state.settings.settingsFolder + ProgressName; }

std::string ProgressLockPath(const GameState& state) { return state.settings.settingsFolder + ProgressLockName; }

void ReadProgress(GameState& state) {
    uint8_t cleared[ProgressCategories][PuzzlesPerCategory];
    if (!ReadCleared(ProgressPath(state), cleared)) return;
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) state.progress.puzzleState[c][p] = cleared[c][p];
    }
}

WriteOutcome WriteProgress(GameState& state) {
    // As for window.dat: the settings folder is made unless it is the asset folder.
    const bool makeFolder = !state.settings.settingsInAssetFolder;
    if (makeFolder) MakeFolders(state.settings.settingsFolder);
    const int lock = TakeLock(ProgressLockPath(state));
    // What the file holds now (another copy may have written it since this
    // one started) joins this copy's marks: a clear is never taken back.
    uint8_t onDisk[ProgressCategories][PuzzlesPerCategory];
    if (ReadCleared(ProgressPath(state), onDisk)) {
        for (int c = 0; c < ProgressCategories; ++c) {
            for (int p = 0; p < PuzzlesPerCategory; ++p) {
                if (onDisk[c][p] == 1) state.progress.puzzleState[c][p] = ProgressCleared;
            }
        }
    }
    // The record, written whole while the lock is held.
    uint8_t bytes[ProgressBytes] = {};
    std::memcpy(bytes + MagicOffset, ProgressMagic, sizeof ProgressMagic);
    bytes[VersionOffset] = ProgressVersion;
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) {
            bytes[EntryOffset + c * PuzzlesPerCategory + p] = state.progress.puzzleState[c][p] == 1 ? 1 : 0;
        }
    }
    WriteOutcome outcome = ReplaceFile(ProgressPath(state), bytes, ProgressBytes, makeFolder);
    if (lock >= 0) close(lock);
    return outcome;
}
