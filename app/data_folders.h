// Where the game finds its read-only assets and where it keeps what it writes:
// one pure lookup over the environment, the working directory, the program's
// own folder and a test for a folder that holds the atlas.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the lookup depends on. Unset variables are empty optionals; an empty
// value counts as unset.
struct FolderInputs {
    std::optional<std::string> dataDir;        // $TESSERAM_DATA_DIR
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME
    std::optional<std::string> xdgDataHome;    // $XDG_DATA_HOME
    std::optional<std::string> home;           // $HOME (or the password database's home)
    std::string workingDir;                    // absolute, for the failure message
    std::string executableDir;                 // absolute; empty when unknown
};

struct DataFolders {
    std::string assets;    // holds bitmap.png, icon.png, the songs and effects; ends in '/'
    std::string settings;  // window.dat and progress.dat; ends in '/'
    std::string puzzles;   // the user puzzle files 1.logic .. 20.logic; ends in '/'
    std::string imported;  // the imported puzzles, a .non file each named by its clue hash; ends in '/'
    std::vector<std::string> searched;  // every asset folder tried, in order
    bool found = false;    // one of them holds bitmap.png
};

// The assets come from the first of these folders that holds bitmap.png:
// $TESSERAM_DATA_DIR, game/ under the working directory, game/ beside the
// program, ../share/tesseram/game/ from the program's folder. Assets from the
// working directory's game/ keep the files there too (game/window.dat, edit/);
// otherwise they follow the XDG base directories: $XDG_CONFIG_HOME/tesseram/
// (default ~/.config/tesseram/) and $XDG_DATA_HOME/tesseram/edit/ (default
// ~/.local/share/tesseram/edit/), imported puzzles beside it in imported/. When no folder holds the atlas, assets names
// the working directory's game/, so the failure names the file looked for.
DataFolders LocateDataFolders(const FolderInputs& inputs, const std::function<bool(const std::string&)>& holdsAtlas);

// The inputs of this process: its environment, its working directory and the
// folder of its executable (from /proc/self/exe; empty when unknown).
FolderInputs ProcessFolderInputs();

// True when folder/bitmap.png is a regular file.
bool FolderHoldsAtlas(const std::string& folder);

// The searched folders as one line, "a, b, c", for messages.
std::string SearchedFolderList(const DataFolders& folders);
