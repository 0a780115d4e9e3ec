// Helpers for unit tests: a fresh working directory holding links to the built
// game/ assets, entered for the test and removed after it, and a scripted game.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/main_loop.h"
#include "core/game_state.h"
#include "game/scene_machine.h"
#include "platform/platform.h"
#include "platform/scripted/scripted_devices.h"

// A whole file written (its folders made first) and read back as bytes.
inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WorkingDirectory {
public:
    WorkingDirectory() {
        namespace fs = std::filesystem;
        char pattern[] = "/tmp/tesseram-test-XXXXXX";
        path_ = mkdtemp(pattern);
        fs::create_directory(path_ / "game");
        const char* assets = std::getenv("TESSERAM_ASSETS");
        if (assets != nullptr) {
            for (const auto& entry : fs::directory_iterator(assets)) {
                // Not the files a game run from the build folder keeps there.
                if (entry.path().extension() == ".dat" || entry.path().filename() == "settings.txt") continue;
                fs::create_symlink(entry.path(), path_ / "game" / entry.path().filename());
            }
        }
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
    ~WorkingDirectory() {
        namespace fs = std::filesystem;
        fs::current_path(previous_);
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// A game state on fresh scripted devices, in a fresh working directory.
class ScriptedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetScriptedDevices();
        state = std::make_unique<GameState>();
    }
    // Runs the current scene's update and carries out what it asked, as the
    // frame does, so the scripted devices record its sounds.
    void Update() {
        RunSceneUpdate(*state);
        RunPlatformRequests(*state, platform);
    }

    WorkingDirectory dir;
    std::unique_ptr<GameState> state;
    Platform platform;  // released before the working directory goes
};

// Lowers the process's file-size limit for the life of the object, as a disk
// that fills up does: writes beyond it fail instead of killing the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
