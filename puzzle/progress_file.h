// progress.dat in settingsFolder: which puzzles of the two built-in categories
// the player has cleared, read at start-up and written whole at every clear.
// The user category's row is not kept: it comes from the files on each visit.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "puzzle/file_replace.h"

// Layout: the magic "TSPR", a version byte, then one byte per puzzle (0 not
// cleared, 1 cleared), category 0's twenty puzzles first, then category 1's.
inline constexpr const char* ProgressName = "progress.dat";
inline constexpr const char* ProgressLockName = "progress.lock";
inline constexpr char ProgressMagic[4] = {'T', 'S', 'P', 'R'};
constexpr uint8_t ProgressVersion = 1;
constexpr int ProgressCategories = 2;
constexpr int ProgressBytes = 4 + 1 + ProgressCategories * PuzzlesPerCategory;  // 45

// The file: settingsFolder followed by its name, e.g. "game/progress.dat".
std::string ProgressPath(const GameState& state);

// Start-up: the cleared marks of categories 0 and 1 from the file. A missing,
// short, long or garbled file, another version, or anything but a regular
// file leaves every mark not cleared; nothing is reported.
void ReadProgress(GameState& state);

// The lock file beside progress.dat that copies of the game take in turn.
std::string ProgressLockPath(const GameState& state);

// Writes the cleared marks of categories 0 and 1, making settingsFolder when it
// is missing (unless it is the asset folder). Clears only ever add: under an
// advisory lock (flock on ProgressLockPath) the file on disk is read first and
// what it holds is kept, so another copy of the game that cleared other
// puzzles keeps them, and this copy's marks take them in too. When the file
// could not be written the outcome says why; the old file is then unchanged.
WriteOutcome WriteProgress(GameState& state);
