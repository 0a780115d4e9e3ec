// One puzzle of the library of imported puzzles, as its screen lists it.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_types.h"

struct LibraryEntry {
    std::string file;       // its name in the import folder
    uint64_t bytes = 0;     // that file's length when the entry was made
    uint64_t clueHash = 0;  // ClueHash of its clues: the key of its progress record
    int width = 0;
    int height = 0;
    PuzzleVerdict verdict = VerdictNone;
    std::string title;      // UTF-8, no control characters; empty when untitled
};

// The puzzles a library page lists.
constexpr int LibraryPageSize = 20;
