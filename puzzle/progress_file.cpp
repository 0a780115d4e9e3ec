// Reading and writing progress.dat.
#include "puzzle/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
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

constexpr int CountOffset = ProgressBytes;
constexpr int RecordsOffset = ProgressBytes + 4;
constexpr size_t LargestFile = RecordsOffset + size_t{ProgressRecordBytes} * ProgressMaxRecords;
constexpr uint8_t FlagWithoutHints = 1;
constexpr uint8_t FlagWithHints = 2;

// What a valid file holds.
struct ProgressOnDisk {
    uint8_t cleared[ProgressCategories][PuzzlesPerCategory] = {};
    std::vector<PuzzleRecord> records;
};

uint32_t ReadLe32(const uint8_t* bytes) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

uint64_t ReadLe64(const uint8_t* bytes) {
    return ReadLe32(bytes) | (static_cast<uint64_t>(ReadLe32(bytes + 4)) << 32);
}

void PutLe32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutLe64(std::vector<uint8_t>& out, uint64_t value) {
    PutLe32(out, static_cast<uint32_t>(value));
    PutLe32(out, static_cast<uint32_t>(value >> 32));
}

// The records after the cleared marks of a version 2 file; false when their
// count disagrees with the file's length, a flags byte is not one the game
// writes, or a hash appears twice.
bool ReadRecords(const std::vector<uint8_t>& bytes, std::vector<PuzzleRecord>& records) {
    if (bytes.size() < static_cast<size_t>(RecordsOffset)) return false;
    const uint32_t count = ReadLe32(bytes.data() + CountOffset);
    if (count > ProgressMaxRecords) return false;
    if (bytes.size() != RecordsOffset + size_t{ProgressRecordBytes} * count) return false;
    records.clear();
    records.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* at = bytes.data() + RecordsOffset + size_t{ProgressRecordBytes} * i;
        const uint8_t flags = at[16];
        if (flags == 0 || (flags & ~(FlagWithoutHints | FlagWithHints)) != 0) return false;
        PuzzleRecord record;
        record.clueHash = ReadLe64(at);
        record.bestMs = ReadLe32(at + 8);
        record.fewestMistakes = ReadLe32(at + 12);
        record.clearedWithoutHints = (flags & FlagWithoutHints) != 0;
        record.clearedWithHints = (flags & FlagWithHints) != 0;
        records.push_back(record);
    }
    std::vector<uint64_t> hashes;
    hashes.reserve(records.size());
    for (const PuzzleRecord& record : records) hashes.push_back(record.clueHash);
    std::sort(hashes.begin(), hashes.end());
    return std::adjacent_find(hashes.begin(), hashes.end()) == hashes.end();
}

// What a valid file holds; false when the file is missing, garbled or of a
// version this game does not know. Everything is checked before anything is
// taken: a garbled file gives no progress rather than a random part of it.
bool ReadOnDisk(const std::string& path, ProgressOnDisk& out) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(path, LargestFile, LongFile::Refuse, bytes) != FileOutcome::Read) return false;
    if (bytes.size() < static_cast<size_t>(ProgressBytes)) return false;
    if (std::memcmp(bytes.data() + MagicOffset, ProgressMagic, sizeof ProgressMagic) != 0) return false;
    const uint8_t version = bytes[VersionOffset];
    if (version == ProgressVersion) {
        if (bytes.size() != static_cast<size_t>(ProgressBytes)) return false;
        out.records.clear();
    } else if (version == ProgressRecordsVersion) {
        if (!ReadRecords(bytes, out.records)) return false;
    } else {
        return false;
    }
    for (int i = EntryOffset; i < ProgressBytes; ++i) {
        if (bytes[i] > 1) return false;
    }
    std::memcpy(out.cleared, bytes.data() + EntryOffset, sizeof out.cleared);
    return true;
}

// Another copy's record of a puzzle joins this copy's: the best of both.
void MergeRecord(std::vector<PuzzleRecord>& records, const PuzzleRecord& other) {
    auto found = std::find_if(records.begin(), records.end(),
                              [&other](const PuzzleRecord& record) { return record.clueHash == other.clueHash; });
    if (found == records.end()) {
        records.push_back(other);
        return;
    }
    found->bestMs = std::min(found->bestMs, other.bestMs);
    found->fewestMistakes = std::min(found->fewestMistakes, other.fewestMistakes);
    found->clearedWithoutHints = found->clearedWithoutHints || other.clearedWithoutHints;
    found->clearedWithHints = found->clearedWithHints || other.clearedWithHints;
}

// The file's bytes for what this copy holds: version 1 while there is no
// record, version 2 once there is one.
std::vector<uint8_t> Encode(const Progress& progress) {
    std::vector<uint8_t> bytes(ProgressMagic, ProgressMagic + sizeof ProgressMagic);
    const bool records = !progress.records.empty();
    bytes.push_back(records ? ProgressRecordsVersion : ProgressVersion);
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) bytes.push_back(progress.puzzleState[c][p] == 1 ? 1 : 0);
    }
    if (!records) return bytes;
    const size_t count = std::min<size_t>(progress.records.size(), ProgressMaxRecords);
    PutLe32(bytes, static_cast<uint32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const PuzzleRecord& record = progress.records[i];
        PutLe64(bytes, record.clueHash);
        PutLe32(bytes, record.bestMs);
        PutLe32(bytes, record.fewestMistakes);
        bytes.push_back(static_cast<uint8_t>((record.clearedWithoutHints ? FlagWithoutHints : 0) |
                                             (record.clearedWithHints ? FlagWithHints : 0)));
    }
    return bytes;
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
    ProgressOnDisk onDisk;
    if (!ReadOnDisk(ProgressPath(state), onDisk)) return;
    for (int c = 0; c < ProgressCategories; ++c) {
        for (int p = 0; p < PuzzlesPerCategory; ++p) state.progress.puzzleState[c][p] = onDisk.cleared[c][p];
    }
    state.progress.records = std::move(onDisk.records);
}

WriteOutcome WriteProgress(GameState& state) {
    // As for window.dat: the settings folder is made unless it is the asset folder.
    const bool makeFolder = !state.settings.settingsInAssetFolder;
    if (makeFolder) MakeFolders(state.settings.settingsFolder);
    const int lock = TakeLock(ProgressLockPath(state));
    // What the file holds now (another copy may have written it since this
    // one started) joins this copy's marks and records: a clear is never
    // taken back, and a best only ever improves.
    ProgressOnDisk onDisk;
    if (ReadOnDisk(ProgressPath(state), onDisk)) {
        for (int c = 0; c < ProgressCategories; ++c) {
            for (int p = 0; p < PuzzlesPerCategory; ++p) {
                if (onDisk.cleared[c][p] == 1) state.progress.puzzleState[c][p] = ProgressCleared;
            }
        }
        for (const PuzzleRecord& record : onDisk.records) MergeRecord(state.progress.records, record);
    }
    // The record, written whole while the lock is held.
    const std::vector<uint8_t> bytes = Encode(state.progress);
    WriteOutcome outcome = ReplaceFile(ProgressPath(state), bytes.data(), bytes.size(), makeFolder);
    if (lock >= 0) close(lock);
    return outcome;
}
