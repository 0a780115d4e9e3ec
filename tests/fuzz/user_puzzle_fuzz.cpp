// A libFuzzer target for the user puzzle reader and the file writer: every
// input is written as a user file and read back, and whatever the bytes, the
// loaded puzzle must keep the reader's promises; saving that puzzle and reading
// it again must give it back unchanged. The file then goes the whole way a
// player's file goes: the puzzle grid loads it into its miniatures, the puzzle
// is loaded for play, and the grid, the board and the cleared picture are drawn
// and rasterised on the scripted platform. The writer also saves every input to
// a folder it fills and empties, killed after a step the input picks, and must
// leave the old bytes or the new ones. The working directory is never changed,
// so a corpus given as a relative path works.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "platform/scripted/scripted_devices.h"
#include "puzzle/catalogue.h"
#include "puzzle/file_read.h"
#include "puzzle/file_replace.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"
#include "scenes/play/play_scene.h"
#include "game/frame_renderer.h"
#include "tests/fuzz/fuzz_support.h"

#ifndef FUZZ_ASSET_FOLDER
#define FUZZ_ASSET_FOLDER "game/"
#endif

namespace {

constexpr size_t MaxInputBytes = 1 << 20;  // far beyond -max_len

const std::string& WorkFolder() { return FuzzWorkFolder("tesseram-fuzz"); }

// The byte at offset k of the input as the reader must see it: 0 past the end.
int ByteAt(const uint8_t* data, size_t size, size_t k) { return k < size ? data[k] : 0; }

// Saves the input to a slot of folder picked by its length, stopped after the
// step its first byte picks as a kill would: the slot then holds its old bytes
// (before the rename) or the input (after). Every 64 saves the folder, with the
// temporary files the kills left, is emptied.
void SaveKilledAfterAStep(const std::string& folder, const uint8_t* data, size_t size) {
    static int saves = 0;
    const std::string slot = folder + UserPuzzleName(static_cast<int>(size % PuzzlesPerCategory));
    std::vector<uint8_t> before;
    const bool existed = ReadFileBytes(slot, MaxInputBytes, LongFile::Refuse, before) == FileOutcome::Read;
    const auto last = static_cast<ReplaceStep>(ByteAt(data, size, 0) % (static_cast<int>(ReplaceStep::FolderFlushed) + 1));
    const bool done = ReplaceFileUntil(slot, data, size, true, last);
    Check(done == (last == ReplaceStep::FolderFlushed), "save stops where it was told");
    std::vector<uint8_t> after;
    const FileOutcome outcome = ReadFileBytes(slot, MaxInputBytes, LongFile::Refuse, after);
    if (last >= ReplaceStep::Renamed) {
        Check(outcome == FileOutcome::Read && after == std::vector<uint8_t>(data, data + size), "new bytes whole");
    } else if (existed) {
        Check(outcome == FileOutcome::Read && after == before, "old bytes kept");
    } else {
        Check(outcome == FileOutcome::Missing, "no half-made slot");
    }
    if (++saves % 64 == 0) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        Check(!std::filesystem::exists(folder), "folder emptied");
    }
}

// The game started once on the scripted platform, drawing every frame it
// presents; each input starts from a copy of the state start-up left.
struct StartedGame {
    Platform platform;
    GameState state;
};

StartedGame& Game() {
    static StartedGame* game = [] {
        auto* started = new StartedGame;
        ResetScriptedDevices();
        Scripted().rasterEvery = 1;
        const char* assets = std::getenv("TESSERAM_DATA_DIR");
        started->platform.assetFolder = assets != nullptr ? std::string(assets) + "/" : FUZZ_ASSET_FOLDER;
        started->state.settings.settingsFolder = WorkFolder();
        started->state.settings.puzzleFolder = WorkFolder() + "edit/";
        if (!StartUp(started->state, started->platform)) {
            std::fprintf(stderr, "the game did not start with the assets of %s\n", started->platform.assetFolder.c_str());
            abort();
        }
        return started;
    }();
    return *game;
}

// The picture as the reader promises it: cells of the square from their bits.
bool Stored(const uint8_t* data, size_t size, int sizeClass, int x, int y) {
    const int side = SideOf(sizeClass);
    const int i = y * GridSize + x;
    return x < side && y < side && ((ByteAt(data, size, 12 + i / 8) >> (i % 8)) & 1) != 0;
}

// The input, already written as user puzzle 0 of the work folder, through the
// puzzle grid, play and the cleared picture, each drawn and rasterised.
void PlayAndDraw(const uint8_t* data, size_t size) {
    StartedGame& game = Game();
    GameState state = game.state;
    Graphics& graphics = game.platform.graphics;
    const std::string& folder = state.settings.puzzleFolder;
    state.machine.category = CategoryUser;
    state.machine.puzzleIndex = 0;
    state.progress.puzzleState[CategoryUser][0] = ProgressCleared;
    state.progress.puzzleState[CategoryUser][1] = ProgressCleared;
    SetPlayPuzzle(state.play, RefreshPreviews(state.select.previews, CategoryUser, folder, PlayPuzzle(state.play)));
    const PuzzlePreview& preview = state.select.previews[0];
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y)
            Check((preview.cells[x][y] == 1) == Stored(data, size, preview.sizeClass, x, y), "miniature cell");
    state.machine.scene = ScenePuzzleSelect;
    RenderFrame(state, graphics);
    Check(!Scripted().draws.empty(), "the grid draws");

    StartPlay(state.play, LoadPuzzle(CategoryUser, 0, folder, PlayPuzzle(state.play)));
    state.machine.scene = ScenePlay;
    // Marks from the input's own bytes: fills, crosses and empties anywhere on
    // the board, so the clue dimming and the board see every mix.
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) state.play.board.marks[x][y] = ByteAt(data, size, static_cast<size_t>(x * 7 + y * 3)) % 3;
    RenderFrame(state, graphics);
    state.machine.scene = SceneCleared;
    RenderFrame(state, graphics);
    Check(!Scripted().draws.empty(), "the board draws");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& work = WorkFolder();
    GameState state;
    state.settings.puzzleFolder = work + "edit/";
    const std::string& folder = state.settings.puzzleFolder;
    Check(ReplaceFile(UserPuzzlePath(state, 0), data, size, true), "write the input");
    std::vector<uint8_t> back;
    Check(ReadFileBytes(UserPuzzlePath(state, 0), MaxInputBytes, LongFile::Refuse, back) == FileOutcome::Read &&
              back == std::vector<uint8_t>(data, data + size),
          "input read back");
    Puzzle before = EmptyPuzzle(15, 15);
    before.setterIcon = 7;
    const Puzzle loaded = LoadPuzzle(CategoryUser, 0, folder, before);

    // The size class is 0..3, 3 for anything larger: a square of its side.
    int stored = ByteAt(data, size, 0);
    const int side = SideOf(stored > 3 ? 3 : stored);
    Check(loaded.width == side && loaded.height == side, "size class");
    // Glyph codes and the setter icon are taken as stored.
    for (int i = 0; i < TitleLength; ++i) Check(loaded.titleGlyphs[i] == ByteAt(data, size, 1 + i), "glyph code");
    Check(loaded.setterIcon == ByteAt(data, size, 11), "setter icon");
    // Every cell is set only inside the square and only by its bit; nothing
    // lies beyond the square, and the clues are the picture's.
    for (int i = 0; i < GridSize * GridSize; ++i) {
        int x = i % GridSize;
        int y = i / GridSize;
        int bit = (ByteAt(data, size, 12 + i / 8) >> (i % 8)) & 1;
        int want = (x < side && y < side) ? bit : 0;
        Check(Filled(loaded, x, y) == (want == 1), "cell");
    }
    for (int y = 0; y < MaxSide; ++y) {
        Check((y < side ? loaded.picture[y] >> side : loaded.picture[y]).none(), "nothing beyond the square");
    }
    Puzzle clues = loaded;
    ComputeClues(clues);
    for (int i = 0; i < MaxSide; ++i) {
        Check(clues.rowClues[i].count == loaded.rowClues[i].count, "row clue");
        Check(clues.columnClues[i].count == loaded.columnClues[i].count, "column clue");
    }

    // The loaded puzzle saved from the canvas and read again is the same.
    state.editor.sizeClass = SizeClassOf(loaded);
    state.editor.setterIcon = loaded.setterIcon;
    for (int i = 0; i < TitleLength; ++i) state.editor.titleGlyphs[i] = loaded.titleGlyphs[i];
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) state.editor.board.marks[x][y] = Filled(loaded, x, y) ? MarkFilled : MarkEmpty;
    Check(WriteUserPuzzle(state, 1), "save");
    const Puzzle again = LoadPuzzle(CategoryUser, 1, folder, Puzzle{});
    Check(again.width == loaded.width && again.setterIcon == loaded.setterIcon, "round trip header");
    Check(again.titleGlyphs == loaded.titleGlyphs, "round trip title");
    for (int y = 0; y < MaxSide; ++y) Check(again.picture[y] == loaded.picture[y], "round trip cell");

    PlayAndDraw(data, size);
    SaveKilledAfterAStep(work + "store/", data, size);
    return 0;
}
