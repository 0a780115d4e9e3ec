// The puzzle grid.
#include "scenes/puzzle_grid/puzzle_grid_draw.h"

#include <string>

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/clock_text.h"
#include "render/menu_kit.h"
#include "render/write_failure_text.h"
#include "rules/puzzle_records.h"

namespace {

int ProgressOf(const SceneView& view, int p) { return view.puzzleStateRow != nullptr ? view.puzzleStateRow[p] : ProgressOpen; }

// Step 3: the picture of each cleared puzzle at 3 pixels a cell, centred on
// its card, from the miniatures loaded when the grid was entered.
void DrawPreviews(const PuzzleSelectState& grid, const SceneView& view, Graphics& gfx, int fade) {
    for (int p = 0; p < PuzzlesPerCategory; ++p) {
        if (ProgressOf(view, p) != ProgressCleared) continue;
        const PuzzlePreview& preview = grid.previews[p];
        const double d = 7.5 * preview.sizeClass;
        const double left = 96.5 + 112 * (p % 5) - d;
        const double top = 104.5 + 96 * (p / 5) - d;
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                if (preview.cells[x][y] == 1) DrawAtlas(gfx, PreviewDot, left + 3 * x, top + 3 * y, fade);
            }
        }
    }
}

// The size of the puzzle under the cursor and its best time, in the band
// right of the heading; nothing for a user slot without a file.
void DrawCursorPuzzleInfo(const PuzzleSelectState& grid, const SceneView& view, Graphics& gfx) {
    const int p = grid.selectRow * 5 + grid.selectColumn;
    if (p < 0 || p >= PuzzlesPerCategory || ProgressOf(view, p) == ProgressFileMissing) return;
    const PuzzlePreview& preview = grid.previews[p];
    DrawBandRow(gfx, 528, 0, 4);
    DrawBandRow(gfx, 528, 32, 4);
    const std::string size = std::to_string(preview.width) + "×" + std::to_string(preview.height);
    DrawScreenText(gfx, size.c_str(), 540, 8);
    const PuzzleRecord* record = view.progress != nullptr ? FindPuzzleRecord(*view.progress, preview.clueHash) : nullptr;
    const std::string best = record != nullptr
                                 ? std::string(TextOf(view.language, TextBestTime)) + " " + ClockText(record->bestMs)
                                 : TextOf(view.language, TextNoBestTime);
    DrawScreenText(gfx, best.c_str(), 540, 36);
}

}  // namespace


void DrawPuzzleSelectScreen(const PuzzleSelectState& grid, const SceneView& view, Graphics& gfx) {
    const int fade = FadeAlpha(view);
    // The heading on its backing.
    DrawAtlas(gfx, HeadingBackingNarrow, 128, 0, AlphaBacking);
    DrawAtlas(gfx, InLanguage(SelectHeading, view.language), 128, 0, AlphaOpaque);
    // A card and a label for each of the 20 slots, column by column.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 4; ++r) {
            const int p = 5 * r + c;
            const ScreenRect card = PuzzleCardRect(c, r);
            DrawAtlas(gfx, InLanguage(PuzzleCards(ProgressOf(view, p)), view.language), card.left, card.top, fade);
            DrawAtlas(gfx, PuzzleNumbers(p), card.left, card.top, fade);
        }
    }
    // The previews of the cleared puzzles.
    DrawPreviews(grid, view, gfx, fade);
    // The puzzle under the cursor: its size and best time.
    DrawCursorPuzzleInfo(grid, view, gfx);
    // The cursor.
    DrawAtlas(gfx, MenuCursor, 40 + 112 * grid.selectColumn, 136 + 96 * grid.selectRow, fade);
    // A clear that progress.dat could not keep, and why, under the cards.
    if (grid.keepFailure != WriteDone) {
        DrawBandRow(gfx, 32, 444, 18);
        const int language = view.language;
        const std::string line = TextOf(language, TextClearNotKept) +
                                 Aside(language, WriteFailureReason(language, grid.keepFailure));
        DrawScreenText(gfx, line.c_str(), 48, 452);
    }
}
