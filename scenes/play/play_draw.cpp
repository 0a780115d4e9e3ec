// Drawing of the four play scenes: the board view shared by play, pause, cleared
// and failed (board, highlights, cells, clues, cursor, intro, boxes, clock,
// mistakes, corner figure), and each scene's own banners and overlays.
#include "scenes/play/play_draw.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/screen_layout.h"
#include "platform/draw.h"
#include "puzzle/texts.h"
#include "render/clock_text.h"
#include "render/menu_kit.h"
#include "scenes/play/board_view_draw.h"
#include "scenes/play/play_scene.h"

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
int SizeClassOf(const PlayState& play) { return std::clamp(play.sizeClass, 0, 3); }

bool IsBlank(int glyph) { return glyph == BlankGlyph; }

// The player's texts of play: the hint's and the clear's.

constexpr int HintCellAlpha = 112;   // the cells a hint fixes, over the empty cells
constexpr int HintLineAlpha = 224;   // the line a hint is about

std::string Format(const char* format, int a, int b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Up to three lines of text in the top left corner, which no board's clues
// reach, on two rows of bands.
void DrawCornerText(Graphics& gfx, const std::string (&lines)[3]) {
    DrawBandRow(gfx, 0, 4, 8);
    DrawBandRow(gfx, 0, 36, 8);
    DrawBandRow(gfx, 0, 52, 8);
    for (int i = 0; i < 3; ++i) {
        if (!lines[i].empty()) DrawScreenText(gfx, lines[i].c_str(), 8, 10 + 24 * i);
    }
}

// The hint on the board: its line lit, the cells it fixes as faint fills and
// crosses, and why, in the corner.
void DrawHint(const PlayState& play, const BoardGeometry& g, int s, int language, bool onBoard, Graphics& gfx) {
    const HintShown& hint = play.hint;
    if (hint.kind == HintNone) return;
    const int n = SideOf(s);
    if (onBoard && hint.kind != HintGuess && hint.index >= 0 && hint.index < n) {
        if (hint.column) {
            DrawAtlas(gfx, ColumnHighlight(s), g.gridX + 1 + 16 * hint.index, g.columnHighlightY, HintLineAlpha);
        } else {
            DrawAtlas(gfx, RowHighlight(s), g.rowHighlightX, g.gridY + 1 + 16 * hint.index, HintLineAlpha);
        }
        for (int i = 0; i < n; ++i) {
            if (hint.cells[i] == HintCellNone) continue;
            const int x = hint.column ? hint.index : i;
            const int y = hint.column ? i : hint.index;
            DrawAtlas(gfx, hint.cells[i] == HintCellFill ? FilledCell : CrossedCell, g.gridX + 16 * x, g.gridY + 16 * y,
                      HintCellAlpha);
        }
    }
    std::string lines[3];
    if (hint.kind == HintGuess) {
        lines[0] = TextOf(language, TextHintGuessFirst);
        lines[1] = TextOf(language, TextHintGuessSecond);
    } else {
        lines[0] = Format(TextOf(language, hint.column ? TextHintColumn : TextHintRow), hint.index + 1);
        if (hint.kind == HintWrongMark) {
            lines[1] = TextOf(language, TextHintWrong);
        } else if (hint.run > 0) {
            lines[1] = Format(TextOf(language, TextHintRun), hint.length, hint.run);
            lines[2] = Format(TextOf(language, TextHintMiddle), hint.fixed);
        } else {
            lines[1] = TextOf(language, TextHintClues);
            lines[2] = Format(TextOf(language, TextHintFixed), hint.fixed);
        }
    }
    DrawCornerText(gfx, lines);
}

// The cleared screen's word on the time and the hints, when there is one.
void DrawClearNotes(const PlayState& play, int language, Graphics& gfx) {
    std::string lines[3];
    int line = 0;
    if (play.clearNewBest) {
        char text[64];
        std::snprintf(text, sizeof text, TextOf(language, TextNewBest), ClockText(play.clearMs).c_str());
        lines[line++] = text;
    }
    if (play.hints > 0) lines[line++] = Format(TextOf(language, TextHintCount), play.hints);
    if (line > 0) DrawCornerText(gfx, lines);
}

// The puzzle number of the intro at height y: one digit cell for puzzles 0 to 9,
// cell 0 and cell p - 10 side by side for puzzles 10 to 19.
void DrawIntroNumber(const SceneView& view, Graphics& gfx, double y, int alpha) {
    // An imported puzzle has no number among twenty.
    if (view.category == CategoryImported) return;
    // The player counts puzzles from 1, as the cards on the grid do; numbers up
    // to 9 take one digit cell in the middle, 10 to 20 two cells side by side.
    int number = view.puzzleIndex + 1;
    if (number <= 9) {
        DrawAtlas(gfx, IntroDigits(number), 400, y, alpha);
    } else {
        DrawAtlas(gfx, IntroDigits(number / 10), 384, y, alpha);
        DrawAtlas(gfx, IntroDigits(number % 10), 416, y, alpha);
    }
}

// Step 9: the intro banners, by the seconds since the puzzle was loaded.
void DrawIntro(const PlayState& play, const SceneView& view, Graphics& gfx, int fade) {
    double t = play.introTimer;
    if (t < 0.5) {
        int alpha = AlphaFromDouble(2 * t * view.fadeLevel);
        DrawAtlas(gfx, InLanguage(IntroBanner, view.language), 212, 32 + 64 * t, alpha);
        DrawIntroNumber(view, gfx, 32 + 64 * t, alpha);
    } else if (t < 1.5) {
        DrawAtlas(gfx, InLanguage(IntroBanner, view.language), 212, 64, fade);
        DrawIntroNumber(view, gfx, 64, fade);
    } else if (t < 2.0) {
        DrawAtlas(gfx, InLanguage(StartBanner, view.language), 228, 64, fade);
    } else if (t < 3.0) {
        DrawAtlas(gfx, InLanguage(StartBanner, view.language), 228, 64 + 64 * (t - 2), AlphaFromDouble((3 - t) * view.fadeLevel));
    }
}

// Step 11: the clock shows the whole seconds left as mm:ss. A time below zero
// shows 00:00 and one beyond the four digits 99:59, so every digit stays 0..9.
// An untimed puzzle's clock counts the time played up instead, never in the
// warning colour.
void DrawClock(const PlayState& play, Graphics& gfx, int fade) {
    const double shown = play.untimed ? play.timePlayed : play.timeLeft;
    int s = 0;
    if (shown >= 5999) {
        s = 5999;
    } else if (shown > 0) {
        s = static_cast<int>(shown);
    }
    int m10 = s / 600;
    int m1 = (s - 600 * m10) / 60;
    int s10 = (s - 600 * m10 - 60 * m1) / 10;
    int s1 = s - 600 * m10 - 60 * m1 - 10 * s10;
    // The last minute in the warning colour.
    const bool warning = !play.untimed && play.timeLeft < TimeWarningSeconds;
    AtlasRect (*digits)(int) = warning ? WarningClockDigits : ClockDigits;
    DrawAtlas(gfx, digits(m10), 566, 128, fade);
    DrawAtlas(gfx, digits(m1), 580, 128, fade);
    DrawAtlas(gfx, digits(s10), 602, 128, fade);
    DrawAtlas(gfx, digits(s1), 616, 128, fade);
    DrawAtlas(gfx, warning ? WarningClockColon : ClockColon, 596, 128, fade);
}

// Steps 14 to 16: the title of a solved puzzle, centred on x = 320, its backing
// from half a second on and its glyphs one every 0.03 seconds from one second on.
void DrawTitleReveal(const PlayState& play, const SceneView& view, Graphics& gfx, int fade) {
    // An imported puzzle's title is text from its file, in any language.
    if (view.category == CategoryImported) {
        if (play.clearTimer <= 0.5 || play.titleText.empty()) return;
        const int cells = std::clamp(static_cast<int>(play.titleText.size()) * 9 / 40 + 1, 1, TitleLength);
        const double left = 120 + 20 * (10 - cells);
        DrawAtlas(gfx, TitleBacking(cells), left, 436, AlphaDim);
        DrawScreenText(gfx, play.titleText.c_str(), static_cast<int>(left) + 8, 448);
        return;
    }
    // The glyphs are kana: in another language a built-in puzzle's title is
    // its name in that language, written on a backing about its width.
    if (view.language != LanguageJapanese && view.category != CategoryUser) {
        if (play.clearTimer <= 0.5) return;
        const char* name = TextOf(view.language, PuzzleTitleText(view.category, view.puzzleIndex));
        const int cells = std::clamp(static_cast<int>(std::string_view(name).size()) * 9 / 40 + 1, 1, TitleLength);
        const double left = 120 + 20 * (10 - cells);
        DrawAtlas(gfx, TitleBacking(cells), left, 436, AlphaDim);
        DrawScreenText(gfx, name, static_cast<int>(left) + 8, 448);
        return;
    }
    int k = 0;
    for (int i = 0; i < TitleLength; ++i) {
        if (!IsBlank(play.titleGlyphs[i])) k = i + 1;
    }
    double left = 120 + 20 * (10 - k);
    if (play.clearTimer > 0.5) DrawAtlas(gfx, TitleBacking(k), left, 436, AlphaDim);
    for (int i = 0; i < TitleLength; ++i) {
        if (!IsBlank(play.titleGlyphs[i]) && play.clearTimer > 1.0 + 0.03 * i) {
            DrawAtlas(gfx, LargeGlyphs(play.titleGlyphs[i]), left + 40 * i, 436, fade);
        }
    }
}

// Step 19: the corner figure's frame, eight a second, or frame 8 once solved.
int MascotFrame(const PlayState& play, const SceneView& view) {
    if (view.scene == SceneCleared) return 8;
    float a = play.playCycleTimer;
    for (int f = 0; f < 7; ++f) {
        if (a <= 0.125 * (f + 1)) return f;
    }
    return 7;
}

}  // namespace

void DrawPlayScreen(const PlayState& play, const SceneView& view, Graphics& gfx) {
    const int s = SizeClassOf(play);
    const int n = SideOf(s);
    const BoardGeometry& g = Geometries[s];
    const int fade = FadeAlpha(view);
    const int highlight = AlphaFromDouble(0.75 * view.fadeLevel);

    if (!DrawnAsBuiltIn(play)) {
        // A board of another shape, laid out for its size; the hint's words in the corner.
        DrawBoardView(play, view, gfx);
        if (view.scene == ScenePlay) DrawHint(play, g, s, view.language, false, gfx);
    } else {
        // The board picture; its last 32 rows lie below the screen.
        DrawAtlas(gfx, PlayBoards(s), 0, 0, fade);
        // Row highlight, one pixel inside the cursor's row.
        DrawAtlas(gfx, RowHighlight(s), g.rowHighlightX, g.gridY + 1 + 16 * play.board.cursorY, highlight);
        // Column highlight, one pixel inside the cursor's column.
        DrawAtlas(gfx, ColumnHighlight(s), g.gridX + 1 + 16 * play.board.cursorX, g.columnHighlightY, highlight);
        // Every cell of the grid by its mark.
        for (int x = 0; x < n; ++x) {
            for (int y = 0; y < n; ++y) {
                int mark = play.board.marks[x][y];
                const AtlasRect& cell = mark == MarkFilled ? FilledCell : mark == MarkCrossed ? CrossedCell : EmptyCell;
                DrawAtlas(gfx, cell, g.gridX + 16 * x, g.gridY + 16 * y, fade);
            }
        }
        // Row clues, all ten places, place 0 next to the grid; dimmed where the
        // row's filled cells already form its runs.
        for (int k = 0; k < MaxRuns; ++k) {
            for (int y = 0; y < n; ++y) {
                const int v = play.rowClues[k][y];
                DrawAtlas(gfx, v != 0 && RowFinished(play, y) ? DimmedClueNumbers(v) : ClueNumbers(v), g.gridX - 16 - 16 * k,
                          g.gridY + 16 * y, fade);
            }
        }
        // Column clues, all ten places, place 0 next to the grid, dimmed likewise.
        for (int k = 0; k < MaxRuns; ++k) {
            for (int x = 0; x < n; ++x) {
                const int v = play.columnClues[x][k];
                DrawAtlas(gfx, v != 0 && ColumnFinished(play, x) ? DimmedClueNumbers(v) : ClueNumbers(v), g.gridX + 16 * x,
                          g.gridY - 16 - 16 * k, fade);
            }
        }
        // The hint, while it shows.
        if (view.scene == ScenePlay) DrawHint(play, g, s, view.language, true, gfx);
        // The cell pointer, its corner at the centre of the cursor's cell.
        DrawAtlas(gfx, CellPointer(play.board.dragMode), g.gridX + 8 + 16 * play.board.cursorX, g.gridY + 8 + 16 * play.board.cursorY,
                  fade);
        // The solution miniature while the 9 key is held.
        if (view.showSolution) {
            for (int x = 0; x < GridSize; ++x) {
                for (int y = 0; y < GridSize; ++y) {
                    if (play.solution[x][y] == 1) DrawAtlas(gfx, PreviewDot, g.miniatureX + 3 * x, g.miniatureY + 3 * y, fade);
                }
            }
        }
    }
    // The intro banners and the puzzle number.
    DrawIntro(play, view, gfx, fade);
    // Setter box and time box.
    DrawAtlas(gfx, InfoFrame, 568, 16, fade);
    DrawAtlas(gfx, InLanguage(SetterCaption, view.language), 568, 16, fade);
    DrawAtlas(gfx, SetterIcons(play.setterIcon), 584, 48, fade);
    DrawAtlas(gfx, InfoFrame, 568, 96, fade);
    DrawAtlas(gfx, InLanguage(TimeCaption, view.language), 568, 96, fade);
    // The clock.
    DrawClock(play, gfx, fade);
    // Mistake marks, opaque.
    if (play.mistakes >= 1 && play.mistakes <= 3) DrawAtlas(gfx, MistakeMarks(play.mistakes), 560, 160, AlphaOpaque);

    if (view.scene == SceneCleared) {
        // The cleared banner slides down and fades in.
        DrawAtlas(gfx, InLanguage(ClearedBanner, view.language), 176, 32 + 96 * play.clearBannerTimer,
                  AlphaFromDouble(play.clearBannerTimer / 0.28 * 255));
        // 14 to 16. The title reveal.
        DrawTitleReveal(play, view, gfx, fade);
        // A new best time, and the hints asked for.
        DrawClearNotes(play, view.language, gfx);
    }

    if (view.scene == SceneFailed) {
        // Why the game was lost: the time ran out, or too many mistakes.
        const LossReason reason = LossReasonOf(play);
        const AtlasRect* banner = reason == LossTimeUp ? &TimeUpBanner : reason == LossMistakes ? &MistakesBanner : nullptr;
        if (banner != nullptr) {
            DrawAtlas(gfx, InLanguage(*banner, view.language), 176, 32 + 96 * play.failBannerTimer,
                      AlphaFromDouble(play.failBannerTimer / 0.28 * 255));
        }
    }

    // The corner panel and 19. its figure.
    DrawAtlas(gfx, InLanguage(CornerPanel, view.language), 4, 408, fade);
    DrawAtlas(gfx, MascotFrames(MascotFrame(play, view)), 32, 411, fade);

    if (view.scene == ScenePause) {
        // The dimmer over the whole screen.
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 15; ++y) DrawAtlas(gfx, DimTile, 32 * x, 32 * y, AlphaDim);
        }
        // The pause heading and menu, opaque; 22. the pause cursor.
        DrawAtlas(gfx, InLanguage(PauseHeading, view.language), 180, 64, AlphaOpaque);
        DrawAtlas(gfx, InLanguage(PauseMenuImage, view.language), 230, 192, AlphaOpaque);
        DrawBandRow(gfx, 230, PauseItemRect(PauseHint).top + 4, 3);
        DrawScreenText(gfx, TextOf(view.language, TextPauseHint), 246, PauseItemRect(PauseHint).top + 12);
        DrawAtlas(gfx, MenuCursor, 180, 200 + 40 * play.pauseCursor, fade);
    }
}
