// The editor's export: the puzzle being made written as a .non file into the
// player's documents folder, under a file name made from its title (or its
// slot), never over a file that is there.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "puzzle/file_replace.h"
#include "puzzle/non_file.h"

// The documents folder, ending in '/': XDG_DOCUMENTS_DIR of the text of
// user-dirs.dirs when it names one ("$HOME/..." or an absolute path, other
// than the home itself), else home's Documents/.
std::string DocumentsFolderOf(const std::optional<std::string>& userDirs, const std::string& home);

// The documents folder of this process: $XDG_CONFIG_HOME/user-dirs.dirs
// (default ~/.config/user-dirs.dirs) read when it is there, $HOME (or the
// password database's home). Empty when no home is known.
std::string ProcessDocumentsFolder();

// A file name without its extension, safe on every file system the player
// may copy it to: the title's letters, digits, '-', '_' and '.' (non-ASCII
// letters kept whole), any other run of characters a single '-', none at
// either end, at most 64 bytes; "puzzle-N" for slot N (counted from 1) when
// nothing is left.
std::string ExportFileStem(const std::string& title, int slot);

// folder + stem + ".non", or with "-2", "-3" ... before the extension, the
// first that taken says is free; empty when the numbers up to 9999 are all
// taken.
std::string FreeExportPath(const std::string& folder, const std::string& stem,
                           const std::function<bool(const std::string&)>& taken);

// The editor's puzzle as a .non puzzle: its canvas as the goal, its title.
NonPuzzle EditorNonPuzzle(const EditorState& editor);

// Writes the editor's puzzle into folder (made when missing) under a free
// name. The outcome names the file written, or the one it was for and why not.
WriteOutcome ExportEditorPuzzle(const EditorState& editor, const std::string& folder);
