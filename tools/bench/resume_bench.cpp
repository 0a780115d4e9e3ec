// tesseram-resume-bench: what keeping the puzzle in hand costs a frame. The
// real frame (input read, update, resume.dat written when a stroke changed
// something, drawing rasterised into the offscreen picture) on the scripted
// platform, a 20 by 20 puzzle, one stroke every other frame; then frames with
// nothing pressed, which must write nothing. Prints the medians and the worst
// frame with a save against the frame budget of 60 frames a second. A program
// that measures and prints; it is not a test.
//
//   tesseram-resume-bench [STROKES]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/main_loop.h"
#include "platform/input.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/catalogue.h"
#include "scenes/play/play_scene.h"

namespace fs = std::filesystem;

namespace {

constexpr double FrameBudgetMs = 1000.0 / 60;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void HoldCancel(bool held) {
    bool keys[GameKeyCount] = {};
    keys[KeyK] = held;
    SetScriptedKeys(keys, false);
}

}  // namespace

int main(int argc, char** argv) {
    const int strokes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    char pattern[] = "/tmp/tesseram-resume-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return 1;
    const fs::path dir = pattern;
    fs::create_directory(dir / "game");
    for (const auto& entry : fs::directory_iterator(TESSERAM_ASSET_DIR)) {
        if (entry.path().extension() != ".dat") fs::create_symlink(entry.path(), dir / "game" / entry.path().filename());
    }
    fs::current_path(dir);
    ResetScriptedDevices();
    auto game = std::make_unique<GameState>();
    auto platform = std::make_unique<Platform>();
    if (!StartUp(*game, *platform)) return 1;
    Scripted().rasterEvery = 1;

    // The first category's 20 by 20 puzzle 16, in play at rest.
    game->machine.category = CategoryFirst;
    game->machine.puzzleIndex = 15;
    StartPlay(game->play, LoadPuzzle(CategoryFirst, 15, "", Puzzle{}));
    game->machine.scene = ScenePlay;
    game->machine.fadePhase = FadeNone;
    game->machine.fadeLevel = 255;
    game->play.introTimer = 5;
    RunFrame(*game, *platform);

    using Clock = std::chrono::steady_clock;
    std::vector<double> withSave;
    std::vector<double> withoutSave;
    auto frame = [&](bool cancel) {
        HoldCancel(cancel);
        const int writesBefore = game->resume.writes;
        const auto start = Clock::now();
        RunFrame(*game, *platform);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        (game->resume.writes != writesBefore ? withSave : withoutSave).push_back(ms);
    };
    // A cross, then the cross erased, on the cursor's cell: every press is a
    // stroke that changes the board.
    for (int i = 0; i < strokes; ++i) {
        frame(true);
        frame(false);
    }
    const int writesAfterStrokes = game->resume.writes;
    for (int i = 0; i < strokes; ++i) frame(false);
    const int writesAtRest = game->resume.writes - writesAfterStrokes;

    std::printf("frames with a save:    %zu, median %.3f ms, worst %.3f ms\n", withSave.size(), Median(withSave),
                Worst(withSave));
    std::printf("frames without a save: %zu, median %.3f ms, worst %.3f ms\n", withoutSave.size(), Median(withoutSave),
                Worst(withoutSave));
    std::printf("worst frame with a save / frame budget (%.1f ms): %.2f\n", FrameBudgetMs,
                Worst(withSave) / FrameBudgetMs);
    std::printf("saves in %d frames at rest: %d\n", strokes, writesAtRest);
    Cleanup(*platform);
    fs::current_path("/");
    fs::remove_all(dir);
    return 0;
}
