// The game's entry point on the SDL platform: the player's locale, the stop
// signals, the data folders, then the one state record and the platform object,
// both alive for the whole run. `tesseram --record FILE` also writes the session
// as a replay script for tesseram-replay, to turn a player's report into a test.
// `tesseram --import FILE_OR_FOLDER...` and `tesseram --export SLOT FILE` do
// their puzzle work without a window; `tesseram FILE...` (a file manager
// opening .non files with the game) imports the files, then starts the game.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/data_folders.h"
#include "app/puzzle_export.h"
#include "app/main_loop.h"
#include "app/puzzle_commands.h"
#include "app/session_recorder.h"
#include "platform/sdl/sdl_platform.h"
#include "puzzle/settings_file.h"

namespace {

constexpr int UsageStatus = 2;

int Usage() {
    std::fprintf(stderr,
                 "usage: tesseram [--record FILE]\n"
                 "       tesseram FILE...                      import .non puzzle files, then play\n"
                 "       tesseram --import FILE_OR_FOLDER...   import .non and .nonpack puzzles, no window\n"
                 "       tesseram --export SLOT FILE           write user puzzle SLOT (1 to 20) as .non\n");
    return UsageStatus;
}

bool IsOption(const char* argument) { return argument[0] == '-' && argument[1] != '\0'; }

// The locale the player's messages are in, as the C library would choose it:
// LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty.
const char* MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<SessionRecorder> recorder;
    std::vector<std::string> openedFiles;
    if (argc >= 2 && std::strcmp(argv[1], "--import") == 0) {
        if (argc < 3) return Usage();
        std::setlocale(LC_CTYPE, "");
        const std::vector<std::string> paths(argv + 2, argv + argc);
        return RunImportCommand(paths, LocateDataFolders(ProcessFolderInputs(), FolderHoldsAtlas), stdout);
    }
    if (argc >= 2 && std::strcmp(argv[1], "--export") == 0) {
        if (argc != 4) return Usage();
        return RunExportCommand(argv[2], argv[3], LocateDataFolders(ProcessFolderInputs(), FolderHoldsAtlas), stdout,
                                stderr);
    }
    if (argc == 3 && std::strcmp(argv[1], "--record") == 0) {
        recorder = std::make_unique<SessionRecorder>(argv[2]);
        if (!recorder->Open()) {
            std::fprintf(stderr, "tesseram: cannot write the recording %s\n", argv[2]);
            return UsageStatus;
        }
    } else if (argc != 1) {
        for (int i = 1; i < argc; ++i) {
            if (IsOption(argv[i])) return Usage();
            openedFiles.emplace_back(argv[i]);
        }
    }
    // Character handling in the player's locale: the window system writes the
    // window title's legacy property (WM_NAME) in the locale's encoding.
    std::setlocale(LC_CTYPE, "");
    // SIGTERM and SIGINT, taken before any other thread starts.
    WatchStopSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetMainReady();
    static GameState state;
    Platform platform;
    // Where the assets are and where the game keeps its files.
    const DataFolders folders = LocateDataFolders(ProcessFolderInputs(), FolderHoldsAtlas);
    platform.assetFolder = folders.assets;
    state.settings.settingsFolder = folders.settings;
    state.settings.puzzleFolder = folders.puzzles;
    state.transfer.importFolder = folders.imported;
    state.transfer.documentsFolder = ProcessDocumentsFolder();
    state.settings.settingsInAssetFolder = folders.settings == folders.assets;
    state.settings.assetSearch = SearchedFolderList(folders);
    // Files handed over by a file manager are imported before the game starts;
    // what became of each is said on standard output, and the game starts in
    // play on the first puzzle kept.
    state.settings.importedFolder = folders.imported;
    if (!openedFiles.empty()) RunImportCommand(openedFiles, folders, stdout, &state.machine.importedFile);
    // The language of the player's locale, until settings.txt names one.
    state.settings.language = LanguageOfLocale(MessagesLocale());
    // The game.
    const int exitCode = GameMain(state, platform, recorder.get());
    EndByStopSignal();
    return exitCode;
}
