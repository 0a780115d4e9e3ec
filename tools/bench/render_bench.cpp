// tesseram-render-bench: median CPU time per frame of the heaviest screens. Each
// frame is the real one (input read, update, drawing) on the scripted platform,
// rasterised into the offscreen 640 by 480 picture with the shared renderer.
// Each screen is also measured without the pixels, to show where the time goes.
//
//   tesseram-render-bench [--benchmark_repetitions=N] [other Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/main_loop.h"
#include "platform/input.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/catalogue.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"
#include "rules/board.h"
#include "scenes/play/play_scene.h"

namespace fs = std::filesystem;

namespace {

// The one game of the run, started once in a scratch working directory.
std::unique_ptr<GameState> game;
std::unique_ptr<Platform> platform;

// Writes slot n as a 62-byte user puzzle: a 20 by 20 picture with every cell
// filled, the most preview dots a slot can have.
void WriteFullUserPuzzle(int n) {
    unsigned char bytes[62] = {};
    bytes[0] = 3;
    for (int i = 1; i <= 10; ++i) bytes[i] = BlankGlyph;
    for (int i = 12; i < 62; ++i) bytes[i] = 0xFF;
    FILE* file = std::fopen(UserPuzzlePath(GameState{}, n).c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(bytes, 1, sizeof bytes, file);
    std::fclose(file);
}

// A scratch directory holding game/ (links to the built assets) and edit/ with
// all 20 user puzzles; the game starts in it on the scripted platform.
bool StartGame() {
    char pattern[] = "/tmp/tesseram-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return false;
    fs::path dir = pattern;
    fs::create_directory(dir / "game");
    fs::create_directory(dir / "edit");
    for (const auto& entry : fs::directory_iterator(TESSERAM_ASSET_DIR)) {
        fs::create_symlink(entry.path(), dir / "game" / entry.path().filename());
    }
    fs::current_path(dir);
    for (int n = 0; n < PuzzlesPerCategory; ++n) WriteFullUserPuzzle(n);
    ResetScriptedDevices();
    game = std::make_unique<GameState>();
    platform = std::make_unique<Platform>();
    return StartUp(*game, *platform);
}

void HoldKeys(bool nine) {
    bool keys[GameKeyCount] = {};
    keys[Key9] = nine;
    SetScriptedKeys(keys, false);
}

// Runs frames until the benchmark has its measurements; rasterise says whether
// every frame is also turned into pixels.
void RunFrames(benchmark::State& bench, bool rasterise) {
    Scripted().rasterEvery = rasterise ? 1 : 0;
    for (auto _ : bench) RunFrame(*game, *platform);
    bench.counters["draws"] = static_cast<double>(Scripted().draws.size());
}

void AtRest(GameState& state, Scene scene) {
    state.machine.scene = scene;
    state.machine.nextScene = scene;
    state.machine.fadePhase = FadeNone;
    state.machine.fadeLevel = 255;
}

// The title menu with nothing pressed.
void TitleAtRest(benchmark::State& bench, bool rasterise) {
    HoldKeys(false);
    AtRest(*game, SceneTitle);
    game->title.titleStep = TitleStepMenu;
    RunFrames(bench, rasterise);
}

// The user category's puzzle grid with all 20 slots cleared 20 by 20 puzzles:
// 8,000 preview dots a frame.
void PuzzleGridAllCleared(benchmark::State& bench, bool rasterise) {
    HoldKeys(false);
    AtRest(*game, ScenePuzzleSelect);
    game->machine.category = CategoryUser;
    for (int p = 0; p < PuzzlesPerCategory; ++p) game->progress.puzzleState[2][p] = 1;
    RefreshPreviews(game->select.previews, CategoryUser, game->settings.puzzleFolder, Puzzle{});  // as on entering the grid
    RunFrames(bench, rasterise);
}

// A 20 by 20 puzzle in play, part marked, with the 9 key held: 400 cells, 400
// clue numbers and 400 miniature dots over the board.
void Play20WithSolution(benchmark::State& bench, bool rasterise) {
    HoldKeys(true);
    // Every cell of the picture filled: the most clue numbers and dots.
    Puzzle full = EmptyPuzzle(GridSize, GridSize, CategoryUser);
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) SetFilled(full, x, y);
    }
    ComputeClues(full);
    StartPlay(game->play, full);
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            game->play.board.marks[x][y] = (x + y) % 3 == 0 ? MarkFilled : (x + y) % 3 == 1 ? MarkCrossed : MarkEmpty;
        }
    }
    game->play.board.marks[0][0] = MarkEmpty;  // never solved while measured
    game->play.timeLeft = 1800.9;
    game->play.board.cursorX = game->play.board.cursorY = 9;
    AtRest(*game, ScenePlay);
    RunFrames(bench, rasterise);
}

// A 99 by 99 imported puzzle in play, part marked and scrolled to its middle,
// with the 9 key held: the largest board, at 10 pixels a cell with as many
// clue places as fit, and its 99 by 99 miniature.
void Play99WithSolution(benchmark::State& bench, bool rasterise) {
    HoldKeys(true);
    Puzzle picture = EmptyPuzzle(MaxSide, MaxSide, CategoryImported);
    for (int x = 0; x < MaxSide; ++x) {
        for (int y = 0; y < MaxSide; ++y) SetFilled(picture, x, y, (x * 3 + y) % 4 != 0);
    }
    ComputeClues(picture);
    StartPlay(game->play, picture);
    for (int x = 0; x < MaxSide; ++x) {
        for (int y = 0; y < MaxSide; ++y) {
            game->play.board.marks[x][y] = (x + y) % 3 == 0 ? MarkFilled : (x + y) % 3 == 1 ? MarkCrossed : MarkEmpty;
        }
    }
    game->play.board.cursorX = game->play.board.cursorY = 49;
    FollowCursor(game->play);
    game->machine.category = CategoryImported;
    AtRest(*game, ScenePlay);
    RunFrames(bench, rasterise);
    game->machine.category = CategoryFirst;
}

// The editor's canvas open on a full 20 by 20 picture: 400 miniature dots and
// 400 canvas cells.
void EditorFullCanvas(benchmark::State& bench, bool rasterise) {
    HoldKeys(false);
    AtRest(*game, SceneEditor);
    game->editor.sizeClass = 3;
    ResetBoard(game->editor.board, 20, 20, 9, 9);
    game->editor.editorEditing = true;
    game->editor.editorRow = 0;
    game->editor.editorColumn = 3;
    for (auto& column : game->editor.board.marks) {
        for (int& cell : column) cell = MarkFilled;
    }
    RunFrames(bench, rasterise);
}

void Register(const char* name, void (*screen)(benchmark::State&, bool)) {
    for (bool rasterise : {true, false}) {
        std::string label = std::string(name) + (rasterise ? "/frame" : "/frame_without_pixels");
        benchmark::RegisterBenchmark(label.c_str(), screen, rasterise)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!StartGame()) {
        std::fprintf(stderr, "tesseram-render-bench: the game did not start (assets in %s?)\n", TESSERAM_ASSET_DIR);
        return 1;
    }
    Register("title_at_rest", TitleAtRest);
    Register("puzzle_grid_20_cleared_20x20", PuzzleGridAllCleared);
    Register("play_20x20_solution_shown", Play20WithSolution);
    Register("play_99x99_solution_shown", Play99WithSolution);
    Register("editor_full_20x20_canvas", EditorFullCanvas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::path dir = fs::current_path();
    Cleanup(*platform);
    platform.reset();
    game.reset();
    fs::current_path("/");
    fs::remove_all(dir);
    return 0;
}
