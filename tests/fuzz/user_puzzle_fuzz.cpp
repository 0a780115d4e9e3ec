// A libFuzzer target for the user puzzle reader: every input is written as a
// user file and read back, and whatever the bytes, the loaded puzzle must keep
// the reader's promises; saving that puzzle and reading it again must give it
// back unchanged.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "puzzle/user_puzzle_file.h"

namespace {

// A private working directory, removed when the fuzzer ends.
void EnterWorkingDirectory() {
    static std::filesystem::path work;
    if (!work.empty()) return;
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "tesseram-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    work = pattern;
    std::filesystem::current_path(work);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    });
}

void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    abort();
}

// The byte at offset k of the input as the reader must see it: 0 past the end.
int ByteAt(const uint8_t* data, size_t size, size_t k) { return k < size ? data[k] : 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnterWorkingDirectory();
    std::filesystem::create_directory("edit");
    {
        std::ofstream out(UserPuzzlePath(GameState{}, 0), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    GameState state;
    state.sizeClass = 2;
    state.setterIcon = 7;
    ReadUserPuzzle(state, 0);

    // The size class is 0..3, 3 for anything larger.
    int stored = ByteAt(data, size, 0);
    Check(state.sizeClass == (stored > 3 ? 3 : stored), "size class");
    // Glyph codes and the setter icon are taken as stored.
    for (int i = 0; i < TitleLength; ++i) Check(state.titleGlyphs[i] == ByteAt(data, size, 1 + i), "glyph code");
    Check(state.setterIcon == ByteAt(data, size, 11), "setter icon");
    // Every cell is 0 or 1, set only inside the square and only by its bit.
    int side = 5 * (state.sizeClass + 1);
    for (int i = 0; i < GridSize * GridSize; ++i) {
        int x = i % GridSize;
        int y = i / GridSize;
        int bit = (ByteAt(data, size, 12 + i / 8) >> (i % 8)) & 1;
        int want = (x < side && y < side) ? bit : 0;
        Check(state.solution[x][y] == want, "cell");
    }

    // The loaded puzzle saved from the canvas and read again is the same.
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) state.marks[x][y] = state.solution[x][y];
    Check(WriteUserPuzzle(state, 1), "save");
    GameState again;
    ReadUserPuzzle(again, 1);
    Check(again.sizeClass == state.sizeClass && again.setterIcon == state.setterIcon, "round trip header");
    for (int i = 0; i < TitleLength; ++i) Check(again.titleGlyphs[i] == state.titleGlyphs[i], "round trip title");
    for (int x = 0; x < GridSize; ++x)
        for (int y = 0; y < GridSize; ++y) Check(again.solution[x][y] == state.solution[x][y], "round trip cell");
    return 0;
}
