// The user puzzle files 1.logic to 20.logic in puzzleFolder (edit/ under the
// working directory, or the player's data folder): 62 bytes each, the size
// class, ten title glyph codes, the setter icon and 400 cells packed 8 a byte.
// The files are shared between players, so reading trusts none of their bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "puzzle/file_replace.h"
#include "puzzle/puzzle.h"

constexpr int UserPuzzleBytes = 62;  // the size of every file the editor writes

// A user puzzle file as decoded; LoadPuzzle (catalogue.h) makes it a Puzzle.
struct UserPuzzle {
    int32_t sizeClass = 0;                     // 0..3
    int32_t title[TitleLength] = {};           // glyph codes, as stored
    int32_t setterIcon = 0;                    // as stored
    int32_t picture[GridSize][GridSize] = {};  // [x][y], 1 filled, inside the square only
    int filledOutside = 0;                     // filled cells beyond the square, dropped
};

// The one decoder of the file's bytes, with the game's rules for odd files:
// missing bytes of a short file (even an empty one) read as 0, a size class
// above 3 reads as 3, bytes after the 62nd are ignored and filled cells outside
// the square of the size class are dropped (and counted).
UserPuzzle DecodeUserPuzzle(const uint8_t* bytes, size_t size);

// The decoded file as a puzzle of category 2: a square of its size class with
// its picture, clues, title codes and setter icon as stored.
Puzzle PuzzleFromFile(const UserPuzzle& file);

// Reads and decodes the file at path. False when it is not a regular file or
// cannot be read; out is then left alone.
bool ReadUserPuzzleFile(const std::string& path, UserPuzzle& out);

// The file name of slot n, 0..19: "1.logic" .. "20.logic".
std::string UserPuzzleName(int n);

// The file of slot n: puzzleFolder followed by its name, e.g. "edit/1.logic".
std::string UserPuzzlePath(const GameState& state, int n);

// True when the file of slot n is a regular file that can be opened for
// reading. An empty file counts as present; a directory, a file without read
// permission or a link to neither counts as missing.
bool UserPuzzleExists(const GameState& state, int n);

// Writes sizeClass, titleGlyphs, setterIcon and the marks canvas to slot n,
// creating puzzleFolder when it is missing, through ReplaceFile: a failure or a kill
// never leaves half a puzzle behind, a slot that is a symbolic link updates the
// file it names, and a slot the player protected (by its mode or its owner) is
// refused. Without replaceHeld a slot that already holds a file is refused
// too (WriteSlotHeld): the player is asked first. The outcome says whether the
// puzzle was saved, and why not.
WriteOutcome WriteUserPuzzle(const GameState& state, int n, bool replaceHeld = true);

// True when slot n holds something a save would replace: a file, or a link to
// one, whether or not it can be read.
bool UserPuzzleSlotHeld(const GameState& state, int n);

// Removes from puzzleFolder the temporary files of saves killed over a minute
// ago; done on every save and every scan of the user category.
void RemoveStaleUserPuzzleTemporaries(const GameState& state);

// The user category's row of the progress, from the files: every slot whose
// file is present is open, every other one missing. Done each time the player
// chooses the user category; stale temporaries go first.
void ScanUserPuzzles(GameState& state);
