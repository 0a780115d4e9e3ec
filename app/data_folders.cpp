// The data-folder lookup and the facts of this process it runs on.
#include "app/data_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

const std::string WorkingAssets = "game/";
const std::string WorkingPuzzles = "edit/";
const std::string WorkingImported = "imported/";

// A folder name with exactly one '/' at its end.
std::string AsFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path != "/") path += '/';
    return path;
}

// An XDG variable counts only when it holds an absolute path.
std::optional<std::string> AbsoluteOrNothing(const std::optional<std::string>& value) {
    if (!value || value->empty() || value->front() != '/') return std::nullopt;
    return value;
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

}  // namespace

DataFolders LocateDataFolders(const FolderInputs& inputs, const std::function<bool(const std::string&)>& holdsAtlas) {
    DataFolders folders;
    // The candidates, in order. The working directory's game/ stays a
    // relative name, exactly as the game has always opened it.
    std::vector<std::string> candidates;
    if (inputs.dataDir && !inputs.dataDir->empty()) candidates.push_back(AsFolder(*inputs.dataDir));
    candidates.push_back(WorkingAssets);
    if (!inputs.executableDir.empty()) {
        std::string exe = AsFolder(inputs.executableDir);
        candidates.push_back(exe + "game/");
        candidates.push_back(exe + "../share/tesseram/game/");
    }
    for (const std::string& c : candidates) {
        bool inWorkingDir = c == WorkingAssets;
        folders.searched.push_back(inWorkingDir && !inputs.workingDir.empty() ? AsFolder(inputs.workingDir) + c : c);
    }
    // The first folder that holds the atlas.
    folders.assets = WorkingAssets;
    for (const std::string& c : candidates) {
        if (holdsAtlas(c)) {
            folders.assets = c;
            folders.found = true;
            break;
        }
    }
    // Where the game writes: beside the assets of the working directory,
    // else in the XDG folders (the working directory's when there is no home).
    std::optional<std::string> home = inputs.home;
    if (home && home->empty()) home.reset();
    std::optional<std::string> config = AbsoluteOrNothing(inputs.xdgConfigHome);
    std::optional<std::string> data = AbsoluteOrNothing(inputs.xdgDataHome);
    if (!config && home) config = AsFolder(*home) + ".config";
    if (!data && home) data = AsFolder(*home) + ".local/share";
    if (!folders.found || folders.assets == WorkingAssets || !config || !data) {
        folders.settings = WorkingAssets;
        folders.puzzles = WorkingPuzzles;
        folders.imported = WorkingImported;
    } else {
        folders.settings = AsFolder(*config) + "tesseram/";
        folders.puzzles = AsFolder(*data) + "tesseram/edit/";
        folders.imported = AsFolder(*data) + "tesseram/imported/";
    }
    return folders;
}

FolderInputs ProcessFolderInputs() {
    namespace fs = std::filesystem;
    FolderInputs inputs;
    inputs.dataDir = Environment("TESSERAM_DATA_DIR");
    inputs.xdgConfigHome = Environment("XDG_CONFIG_HOME");
    inputs.xdgDataHome = Environment("XDG_DATA_HOME");
    inputs.home = Environment("HOME");
    if (!inputs.home) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
            inputs.home = std::string(entry->pw_dir);
        }
    }
    std::error_code ec;
    inputs.workingDir = fs::current_path(ec).string();
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) inputs.executableDir = exe.parent_path().string();
    return inputs;
}

bool FolderHoldsAtlas(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder + "bitmap.png", ec);
}

std::string SearchedFolderList(const DataFolders& folders) {
    std::string list;
    for (const std::string& f : folders.searched) list += (list.empty() ? "" : ", ") + f;
    return list;
}
