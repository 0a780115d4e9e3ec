// The command line's puzzle work, done without a window: `tesseram --import
// FILE_OR_FOLDER...` imports shared .non and .nonpack puzzles into the
// player's data folder, `tesseram --export SLOT FILE` writes one of the
// player's own puzzles as a .non file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/data_folders.h"

// Imports every puzzle of paths into folders.imported and prints one line per
// puzzle on out (imported, already there, refused and why). 0 when none was
// refused or left unsaved, else 1.
// firstKept, when given and empty, receives the kept file of the first puzzle
// imported or already there: the one the game then starts on.
int RunImportCommand(const std::vector<std::string>& paths, const DataFolders& folders, std::FILE* out,
                     std::string* firstKept = nullptr);

// Writes user puzzle slot (the text "1" to "20") of folders.puzzles to file as
// .non: its picture as the goal, its title when it has one. A line on out when
// written (0); the reason on err otherwise (1 for a slot or a write that
// failed, 2 for a slot that is not a number of 1 to 20).
int RunExportCommand(const std::string& slot, const std::string& file, const DataFolders& folders, std::FILE* out,
                     std::FILE* err);

// Title glyph codes as text, the blanks at either end left off; a code
// without a glyph is skipped.
std::string TitleText(const int32_t* glyphs, int count);
