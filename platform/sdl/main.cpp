// The game's entry point on the SDL platform: the player's locale, the stop
// signals, the data folders, then the game.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <clocale>

#include "core/main_loop.h"
#include "platform/data_folders.h"
#include "platform/sdl/sdl_platform.h"

int main(int, char**) {
    // 1. Character handling in the player's locale: the window system writes the
    //    window title's legacy property (WM_NAME) in the locale's encoding.
    std::setlocale(LC_CTYPE, "");
    // 2. SIGTERM and SIGINT, taken before any other thread starts.
    WatchStopSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetMainReady();
    static GameState state;  // the one record, alive for the whole run
    // 3. Where the assets are and where the game keeps its files.
    DataFolders folders = LocateDataFolders(ProcessFolderInputs(), FolderHoldsAtlas);
    state.assetFolder = folders.assets;
    state.settingsFolder = folders.settings;
    state.puzzleFolder = folders.puzzles;
    state.assetSearch = SearchedFolderList(folders);
    // 4. The game.
    int exitCode = WinMain(state);
    EndByStopSignal();
    return exitCode;
}
