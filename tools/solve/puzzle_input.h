// Reading a puzzle for the solver tool: a user puzzle file (62 bytes, as the
// editor writes them) or text art (one line per row, '#' filled, '.' empty).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "puzzle/puzzle.h"

struct PuzzleInput {
    Puzzle puzzle;                            // a square of 1 to 20 cells a side, its clues from its picture
    bool fromUserFile = false;                // a user file also gives the title codes and setter icon
    int filledOutside = 0;                    // user files: filled cells beyond the square, dropped
    size_t fileBytes = 0;                     // user files: the file's length
};

// Decodes a user puzzle file exactly as the game does (DecodeUserPuzzle): a
// short file's missing bytes read as 0, a size class above 3 as 3, bytes after
// the 62nd are ignored. Every file the game can play is accepted.
void ParseUserPuzzleBytes(const std::vector<unsigned char>& bytes, PuzzleInput& out);

// Parses text art: blank lines are skipped, every other line is one row of '#'
// and '.', and the rows must form a square of 1 to 20 cells a side.
bool ParseTextArt(const std::string& text, PuzzleInput& out, std::string& error);
