// resume.dat in settingsFolder: the puzzle the player left unfinished, kept
// after every stroke so that quitting, a crash or a power cut loses at most
// the last one. It holds which puzzle it is (its slot and the hash of its
// clues), the time left, the mistakes and hints, the cursor, the marks and
// the undo history. Clearing, losing or giving up removes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "puzzle/file_replace.h"

inline constexpr const char* ResumeName = "resume.dat";
inline constexpr const char* ResumeSetAsideSuffix = ".set-aside";
inline constexpr char ResumeMagic[4] = {'T', 'S', 'R', 'S'};
constexpr uint8_t ResumeVersion = 1;
constexpr int ResumeTimeBytes = 4;  // the time left, last in the file

// Layout, all numbers little-endian: the magic, the version byte, the
// category and puzzle index (a byte each), the clue hash (8 bytes), the width
// and height (a byte each, 1..20), the mistakes and the hints (4 bytes each),
// the cursor's column and row (a byte each), the marks (a byte per cell, row
// by row), the undo history (kept strokes and strokes done, 4 bytes each, the
// end of each stroke's changes, 4 bytes each, then the changes, x, y, before
// and after a byte each), and last the time left in milliseconds (4 bytes).
// Everything but the time is what a stroke changes: a write is skipped when
// it is the same as the last one written.

// The file: settingsFolder followed by its name.
std::string ResumePath(const GameState& state);

// The bytes for the puzzle in play as it stands.
std::vector<uint8_t> EncodeResume(const GameState& state);

// Whether bytes are a resume file this game wrote: every field in range, the
// length exact. The puzzle itself is not looked at.
bool ValidResume(const std::vector<uint8_t>& bytes);

// Start-up: reads the file into state.resume.snapshot when it holds a puzzle
// to continue (valid, and the puzzle in its slot still has its clues). A
// damaged file, one of another version, or one whose puzzle is gone is set
// aside (renamed with ResumeSetAsideSuffix) with a line on standard error; a
// missing one says nothing.
void ReadResume(GameState& state);

// Where a continued puzzle stood: play's clocks, counts, cursor, marks and
// undo history from the snapshot, over the puzzle StartPlay set up. False
// (and play left alone) when the snapshot is not for the puzzle in play.
bool RestoreResume(const std::vector<uint8_t>& snapshot, PlayState& play);

// The category and puzzle index a valid snapshot is for.
void ResumeSlot(const std::vector<uint8_t>& snapshot, int32_t& category, int32_t& puzzleIndex);

// Writes bytes as resume.dat through ReplaceFile.
WriteOutcome WriteResume(const GameState& state, const std::vector<uint8_t>& bytes);
