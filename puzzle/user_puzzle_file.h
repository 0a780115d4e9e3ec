// The user puzzle files edit/1.logic to edit/20.logic: 62 bytes each, the size
// class, ten title glyph codes, the setter icon and 400 cells packed 8 a byte.
#pragma once

#include <string>

#include "core/game_state.h"

// The file name of slot n, 0..19: "edit/1.logic" .. "edit/20.logic".
std::string UserPuzzlePath(int n);

// True when the file of slot n can be opened for reading.
bool UserPuzzleExists(int n);

// Reads slot n into sizeClass, titleGlyphs, setterIcon and solution.
void ReadUserPuzzle(GameState& state, int n);

// Writes sizeClass, titleGlyphs, setterIcon and the marks canvas to slot n.
// Returns false when the puzzle could not be saved.
bool WriteUserPuzzle(const GameState& state, int n);
