// progress.dat in settingsFolder: which puzzles of the two built-in categories
// the player has cleared, and the player's record on every puzzle ever cleared
// (the user puzzles too, by the hash of their clues), read at start-up and
// written whole at every clear. The user category's row itself comes from the
// files on each visit; a user puzzle with a record shows as cleared.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "puzzle/file_replace.h"

// Layout, version 1: the magic "TSPR", the version byte, then one byte per
// puzzle (0 not cleared, 1 cleared), category 0's twenty puzzles first, then
// category 1's: 45 bytes.
// Version 2 is version 1 with the version byte 2, followed by the number of
// records (4 bytes, little-endian) and the records, 17 bytes each: the clue
// hash (8 bytes), the best time in milliseconds (4), the fewest mistakes (4),
// all little-endian, and a flags byte (bit 0 cleared without hints, bit 1
// cleared with hints; at least one set, no other bit). No hash appears twice.
// A game with no record writes version 1, byte for byte as before records
// existed; version 2 only once there is a record to keep.
inline constexpr const char* ProgressName = "progress.dat";
inline constexpr const char* ProgressLockName = "progress.lock";
inline constexpr char ProgressMagic[4] = {'T', 'S', 'P', 'R'};
constexpr uint8_t ProgressVersion = 1;
constexpr uint8_t ProgressRecordsVersion = 2;
constexpr int ProgressCategories = 2;
constexpr int ProgressBytes = 4 + 1 + ProgressCategories * PuzzlesPerCategory;  // 45
constexpr int ProgressRecordBytes = 17;
constexpr uint32_t ProgressMaxRecords = 65536;  // more is a damaged file

// The file: settingsFolder followed by its name, e.g. "game/progress.dat".
std::string ProgressPath(const GameState& state);

// Start-up: the cleared marks of categories 0 and 1 and the records from the
// file. A missing, short, long or garbled file, another version, or anything
// but a regular file leaves every mark not cleared and no record; nothing is
// reported.
void ReadProgress(GameState& state);

// The lock file beside progress.dat that copies of the game take in turn.
std::string ProgressLockPath(const GameState& state);

// Writes the cleared marks of categories 0 and 1 and the records, making
// settingsFolder when it is missing (unless it is the asset folder). Clears
// only ever add: under an advisory lock (flock on ProgressLockPath) the file
// on disk is read first and what it holds is kept, so another copy of the
// game that cleared other puzzles keeps them, and this copy's marks take them
// in too; of two records of one puzzle the best of both is kept. When the file
// could not be written the outcome says why; the old file is then unchanged.
WriteOutcome WriteProgress(GameState& state);
