// The library of imported puzzles: what its screen lists of each kept puzzle
// (file, title, size, verdict, clue hash), taken from a small index beside the
// import folder so that opening the library does not read every puzzle again.
// The index is checked, not trusted: a line is used only while a file of its
// name and byte count is in the folder; every other kept file is read again,
// and the index is then rewritten.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "core/library_entry.h"
#include "puzzle/file_replace.h"
#include "puzzle/puzzle_import.h"


// The index of the import folder: the folder's own path with ".index" in place
// of its last '/', beside it rather than in it, so the folder holds puzzles only.
std::string LibraryIndexPath(const std::string& importFolder);

// The index's text: a heading line, then one line an entry.
std::string EncodeLibraryIndex(const std::vector<LibraryEntry>& entries);

// The entries of an index's text, every well-formed line of it; false when the
// heading is not the index's (nothing is taken then).
bool DecodeLibraryIndex(const uint8_t* bytes, size_t count, std::vector<LibraryEntry>& entries);

// What opening the library found.
struct LibraryOpened {
    std::vector<LibraryEntry> entries;  // by title, then by file name
    int filesRead = 0;                  // puzzle files read because the index did not cover them
    bool indexWritten = false;          // the index differed from the folder and was rewritten
    WriteOutcome write;                 // that write's outcome
};

// The kept puzzles of importFolder: the index's entries that still match a
// file, and the files it does not cover read again (LoadImportedPuzzle, then
// judged). A file that cannot be read as a puzzle is left out. The index is
// rewritten whenever it was missing, damaged or out of date.
LibraryOpened OpenLibrary(const std::string& importFolder);

// Adds the puzzles an import kept to the index (one write), so that the next
// OpenLibrary reads none of them again.
WriteOutcome AddToLibraryIndex(const std::string& importFolder, const std::vector<ImportLine>& lines);

// The number of pages of count entries: at least one, empty or not.
int LibraryPageCount(size_t count);
