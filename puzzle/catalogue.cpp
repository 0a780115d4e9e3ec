// LoadPuzzle: turns the current choice (category, puzzleIndex) into the loaded
// puzzle, from the built-in catalogue or a user file, and starts a fresh play
// state; and the miniatures of the puzzle grid, loaded the same way.
#include "puzzle/catalogue.h"

#include <cstring>

#include "puzzle/catalogue_data.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/user_puzzle_file.h"

namespace {

constexpr double TimeLimit = 1800.9;  // the clock reads 30:00 for the first 0.9 s

// The picture and title being loaded, filled before they are copied whole.
struct ScratchRecord {
    int picture[GridSize][GridSize] = {};
    int title[TitleLength] = {};
};

void CopyScratch(GameState& state, const ScratchRecord& scratch) {
    std::memcpy(state.play.solution, scratch.picture, sizeof state.play.solution);
    std::memcpy(state.play.titleGlyphs, scratch.title, sizeof state.play.titleGlyphs);
}

}  // namespace

void LoadPuzzle(GameState& state) {
    // 1. Empty grids and clues.
    ClearPuzzle(state);

    // 2. A fresh play state.
    state.clock.blinkTimer = 0;
    state.play.timeLeft = TimeLimit;
    state.play.mistakes = 0;
    state.play.playCycleTimer = 0;
    state.play.introTimer = 0;

    // 3. The scratch record starts empty.
    ScratchRecord scratch;

    // 4. Fill it by category. An index outside the slots loads nothing.
    const int category = state.machine.category;
    const int index = state.machine.puzzleIndex;
    const bool validIndex = index >= 0 && index < PuzzlesPerCategory;
    if (category == CategoryFirst || category == CategorySecond) {
        state.play.setterIcon = category == CategoryFirst ? 1 : 2;
        if (validIndex) {
            const CatalogueRecord& record = BuiltInPuzzle(category, index);
            state.play.sizeClass = record.sizeClass;
            for (int i = 0; i < TitleLength; ++i) scratch.title[i] = record.title[i];
            const int n = record.Size();
            for (int x = 0; x < n; ++x) {
                for (int y = 0; y < n; ++y) scratch.picture[x][y] = record.Filled(x, y) ? 1 : 0;
            }
        }
    }

    // 5. The scratch record becomes the puzzle. The user-file reader writes the
    // puzzle fields itself and leaves them alone when the file cannot be opened,
    // so for category 2 the empty scratch record goes in first and the reader
    // then overwrites it with what the file holds.
    CopyScratch(state, scratch);
    if (category == CategoryUser && validIndex) ReadUserPuzzle(state, index);

    // 6. The clues.
    ComputeClues(state);
}

void RefreshPreviews(GameState& state) {
    const int kept = state.machine.puzzleIndex;
    for (int p = 0; p < PuzzlesPerCategory; ++p) {
        state.machine.puzzleIndex = p;
        LoadPuzzle(state);
        PuzzlePreview& preview = state.select.previews[p];
        preview.sizeClass = state.play.sizeClass;
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) preview.cells[x][y] = state.play.solution[x][y] == 1 ? 1 : 0;
        }
    }
    state.machine.puzzleIndex = kept;
}
