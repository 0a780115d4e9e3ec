// Drawing of the four play scenes: the board view shared by play, pause, cleared
// and failed (board, highlights, cells, clues, cursor, intro, boxes, clock,
// mistakes, corner figure), and each scene's own banners and overlays.
#include "render/play_screen.h"

#include <algorithm>

#include "core/screen_layout.h"
#include "render/frame_renderer.h"

namespace {

// Where the size-dependent parts of the board view stand, by size class.
struct BoardGeometry {
    int gridX;             // top-left corner of cell (0, 0), pixels
    int gridY;
    int rowHighlightX;     // left edge of the row highlight
    int columnHighlightY;  // top edge of the column highlight
    int miniatureX;        // top-left corner of the solution miniature
    int miniatureY;
};

constexpr BoardGeometry Geometries[4] = {
    {BoardGridX[0], BoardGridY[0], 257, 177, 272, 192},
    {BoardGridX[1], BoardGridY[1], 201, 121, 224, 144},
    {BoardGridX[2], BoardGridY[2], 137, 57, 176, 96},
    {BoardGridX[3], BoardGridY[3], 81, 1, 128, 48},
};

// The loaded puzzle always has a size class of 0 to 3 (the user file reader
// caps it); the clamp only keeps the table lookups and cell loops in bounds.
int SizeClassOf(const GameState& state) { return std::clamp(state.sizeClass, 0, 3); }

bool IsBlank(int glyph) { return glyph == BlankGlyph; }

// Whether the filled cells of a line, read from its far end (the right of a
// row, the bottom of a column), form exactly the runs of its clue. It tells
// only what the player could count, never whether the cells are the answer's.
// cell(i) is the mark of the line's i-th cell from the far end, clue(k) its
// k-th run from that end.
template <class Cell, class Clue>
bool LineFinished(int n, const Cell& cell, const Clue& clue) {
    int run = 0;
    int k = 0;
    for (int i = 0; i <= n; ++i) {
        if (i < n && cell(i) == MarkFilled) {
            run += 1;
        } else if (run > 0) {
            if (k >= MaxRuns || clue(k) != run) return false;
            k += 1;
            run = 0;
        }
    }
    return k == MaxRuns || clue(k) == 0;
}

bool RowFinished(const GameState& state, int y) {
    const int n = SideOf(SizeClassOf(state));
    return LineFinished(
        n, [&](int i) { return state.marks[n - 1 - i][y]; }, [&](int k) { return state.rowClues[k][y]; });
}

bool ColumnFinished(const GameState& state, int x) {
    const int n = SideOf(SizeClassOf(state));
    return LineFinished(
        n, [&](int i) { return state.marks[x][n - 1 - i]; }, [&](int k) { return state.columnClues[x][k]; });
}

// The puzzle number of the intro at height y: one digit cell for puzzles 0 to 9,
// cell 0 and cell p - 10 side by side for puzzles 10 to 19.
void DrawIntroNumber(const GameState& state, Graphics& gfx, double y, int alpha) {
    // The player counts puzzles from 1, as the cards on the grid do; numbers up
    // to 9 take one digit cell in the middle, 10 to 20 two cells side by side.
    int number = state.puzzleIndex + 1;
    if (number <= 9) {
        DrawAtlas(gfx, IntroDigits(number), 400, y, alpha);
    } else {
        DrawAtlas(gfx, IntroDigits(number / 10), 384, y, alpha);
        DrawAtlas(gfx, IntroDigits(number % 10), 416, y, alpha);
    }
}

// Step 9: the intro banners, by the seconds since the puzzle was loaded.
void DrawIntro(const GameState& state, Graphics& gfx, int fade) {
    double t = state.introTimer;
    if (t < 0.5) {
        int alpha = AlphaFromDouble(2 * t * state.fadeLevel);
        DrawAtlas(gfx, IntroBanner, 212, 32 + 64 * t, alpha);
        DrawIntroNumber(state, gfx, 32 + 64 * t, alpha);
    } else if (t < 1.5) {
        DrawAtlas(gfx, IntroBanner, 212, 64, fade);
        DrawIntroNumber(state, gfx, 64, fade);
    } else if (t < 2.0) {
        DrawAtlas(gfx, StartBanner, 228, 64, fade);
    } else if (t < 3.0) {
        DrawAtlas(gfx, StartBanner, 228, 64 + 64 * (t - 2), AlphaFromDouble((3 - t) * state.fadeLevel));
    }
}

// Step 11: the clock shows the whole seconds left as mm:ss. A time below zero
// shows 00:00 and one beyond the four digits 99:59, so every digit stays 0..9.
void DrawClock(const GameState& state, Graphics& gfx, int fade) {
    int s = 0;
    if (state.timeLeft >= 5999) {
        s = 5999;
    } else if (state.timeLeft > 0) {
        s = static_cast<int>(state.timeLeft);
    }
    int m10 = s / 600;
    int m1 = (s - 600 * m10) / 60;
    int s10 = (s - 600 * m10 - 60 * m1) / 10;
    int s1 = s - 600 * m10 - 60 * m1 - 10 * s10;
    DrawAtlas(gfx, ClockDigits(m10), 566, 128, fade);
    DrawAtlas(gfx, ClockDigits(m1), 580, 128, fade);
    DrawAtlas(gfx, ClockDigits(s10), 602, 128, fade);
    DrawAtlas(gfx, ClockDigits(s1), 616, 128, fade);
    DrawAtlas(gfx, ClockColon, 596, 128, fade);
}

// Steps 14 to 16: the title of a solved puzzle, centred on x = 320, its backing
// from half a second on and its glyphs one every 0.03 seconds from one second on.
void DrawTitleReveal(const GameState& state, Graphics& gfx, int fade) {
    int k = 0;
    for (int i = 0; i < TitleLength; ++i) {
        if (!IsBlank(state.titleGlyphs[i])) k = i + 1;
    }
    double left = 120 + 20 * (10 - k);
    if (state.clearTimer > 0.5) DrawAtlas(gfx, TitleBacking(k), left, 436, AlphaDim);
    for (int i = 0; i < TitleLength; ++i) {
        if (!IsBlank(state.titleGlyphs[i]) && state.clearTimer > 1.0 + 0.03 * i) {
            DrawAtlas(gfx, LargeGlyphs(state.titleGlyphs[i]), left + 40 * i, 436, fade);
        }
    }
}

// Step 19: the corner figure's frame, eight a second, or frame 8 once solved.
int MascotFrame(const GameState& state) {
    if (state.scene == SceneCleared) return 8;
    float a = state.playCycleTimer;
    for (int f = 0; f < 7; ++f) {
        if (a <= 0.125 * (f + 1)) return f;
    }
    return 7;
}

}  // namespace

void DrawPlayScreen(const GameState& state, Graphics& gfx) {
    const int s = SizeClassOf(state);
    const int n = SideOf(s);
    const BoardGeometry& g = Geometries[s];
    const int fade = FadeAlpha(state);
    const int highlight = AlphaFromDouble(0.75 * state.fadeLevel);

    // 1. The board picture; its last 32 rows lie below the screen.
    DrawAtlas(gfx, PlayBoards(s), 0, 0, fade);
    // 2. Row highlight, one pixel inside the cursor's row.
    DrawAtlas(gfx, RowHighlight(s), g.rowHighlightX, g.gridY + 1 + 16 * state.cursorY, highlight);
    // 3. Column highlight, one pixel inside the cursor's column.
    DrawAtlas(gfx, ColumnHighlight(s), g.gridX + 1 + 16 * state.cursorX, g.columnHighlightY, highlight);
    // 4. Every cell of the grid by its mark.
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            int mark = state.marks[x][y];
            const AtlasRect& cell = mark == MarkFilled ? FilledCell : mark == MarkCrossed ? CrossedCell : EmptyCell;
            DrawAtlas(gfx, cell, g.gridX + 16 * x, g.gridY + 16 * y, fade);
        }
    }
    // 5. Row clues, all ten places, place 0 next to the grid; dimmed where the
    // row's filled cells already form its runs.
    for (int k = 0; k < MaxRuns; ++k) {
        for (int y = 0; y < n; ++y) {
            const int v = state.rowClues[k][y];
            DrawAtlas(gfx, v != 0 && RowFinished(state, y) ? DimmedClueNumbers(v) : ClueNumbers(v), g.gridX - 16 - 16 * k,
                      g.gridY + 16 * y, fade);
        }
    }
    // 6. Column clues, all ten places, place 0 next to the grid, dimmed likewise.
    for (int k = 0; k < MaxRuns; ++k) {
        for (int x = 0; x < n; ++x) {
            const int v = state.columnClues[x][k];
            DrawAtlas(gfx, v != 0 && ColumnFinished(state, x) ? DimmedClueNumbers(v) : ClueNumbers(v), g.gridX + 16 * x,
                      g.gridY - 16 - 16 * k, fade);
        }
    }
    // 7. The cell pointer, its corner at the centre of the cursor's cell.
    DrawAtlas(gfx, CellPointer(state.dragMode), g.gridX + 8 + 16 * state.cursorX, g.gridY + 8 + 16 * state.cursorY,
              fade);
    // 8. The solution miniature while the 9 key is held.
    if (state.showSolution) {
        for (int x = 0; x < GridSize; ++x) {
            for (int y = 0; y < GridSize; ++y) {
                if (state.solution[x][y] == 1) DrawAtlas(gfx, PreviewDot, g.miniatureX + 3 * x, g.miniatureY + 3 * y, fade);
            }
        }
    }
    // 9. The intro banners and the puzzle number.
    DrawIntro(state, gfx, fade);
    // 10. Setter box and time box.
    DrawAtlas(gfx, InfoFrame, 568, 16, fade);
    DrawAtlas(gfx, SetterCaption, 568, 16, fade);
    DrawAtlas(gfx, SetterIcons(state.setterIcon), 584, 48, fade);
    DrawAtlas(gfx, InfoFrame, 568, 96, fade);
    DrawAtlas(gfx, TimeCaption, 568, 96, fade);
    // 11. The clock.
    DrawClock(state, gfx, fade);
    // 12. Mistake marks, opaque.
    if (state.mistakes >= 1 && state.mistakes <= 3) DrawAtlas(gfx, MistakeMarks(state.mistakes), 560, 160, AlphaOpaque);

    if (state.scene == SceneCleared) {
        // 13. The cleared banner slides down and fades in.
        DrawAtlas(gfx, ClearedBanner, 176, 32 + 96 * state.clearBannerTimer,
                  AlphaFromDouble(state.clearBannerTimer / 0.28 * 255));
        // 14 to 16. The title reveal.
        DrawTitleReveal(state, gfx, fade);
    }

    if (state.scene == SceneFailed) {
        // 17. Why the game was lost: the time ran out, or too many mistakes.
        const AtlasRect* banner = state.timeLeft <= 0 ? &TimeUpBanner : state.mistakes >= 3 ? &MistakesBanner : nullptr;
        if (banner != nullptr) {
            DrawAtlas(gfx, *banner, 176, 32 + 96 * state.failBannerTimer,
                      AlphaFromDouble(state.failBannerTimer / 0.28 * 255));
        }
    }

    // 18. The corner panel and 19. its figure.
    DrawAtlas(gfx, CornerPanel, 4, 408, fade);
    DrawAtlas(gfx, MascotFrames(MascotFrame(state)), 32, 411, fade);

    if (state.scene == ScenePause) {
        // 20. The dimmer over the whole screen.
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 15; ++y) DrawAtlas(gfx, DimTile, 32 * x, 32 * y, AlphaDim);
        }
        // 21. The pause heading and menu, opaque; 22. the pause cursor.
        DrawAtlas(gfx, PauseHeading, 180, 64, AlphaOpaque);
        DrawAtlas(gfx, PauseMenuImage, 230, 192, AlphaOpaque);
        DrawAtlas(gfx, MenuCursor, 180, 200 + 40 * state.pauseCursor, fade);
    }
}
