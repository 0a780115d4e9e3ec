// A board of any shape drawn from the 16-pixel sprites of the square boards:
// a cell smaller than 16 pixels takes the four corners of its sprite, so its
// border stays and only the middle is narrower; a clue number takes the middle
// of its sprite where that holds it, and is otherwise made of two narrow digits.
#include "scenes/play/board_view_draw.h"

#include <algorithm>

#include "core/screen_layout.h"
#include "scenes/play/play_scene.h"

namespace {

constexpr int LineAlpha = 40;        // the lines between cells
constexpr int GuideAlpha = 120;      // the guide line every five cells, and the border
constexpr int HintCellAlpha = 112;   // as on the square boards
constexpr int HintLineAlpha = 224;
constexpr int SolutionDot = 2;       // pixels a cell of the solution miniature
constexpr int StripeAlpha = 18;      // every other line's clues, shaded apart from their neighbours'

// A 16-pixel sprite drawn size pixels square from its four corners.
void DrawCorners(Graphics& gfx, const AtlasRect& r, int x, int y, int size, int alpha) {
    const int a = size / 2;
    const int b = size - a;
    DrawAtlas(gfx, {r.left, r.top, r.left + a, r.top + a}, x, y, alpha);
    DrawAtlas(gfx, {r.right - b, r.top, r.right, r.top + a}, x + a, y, alpha);
    DrawAtlas(gfx, {r.left, r.bottom - b, r.left + a, r.bottom}, x, y + a, alpha);
    DrawAtlas(gfx, {r.right - b, r.bottom - b, r.right, r.bottom}, x + a, y + a, alpha);
}

// A rectangle of one sprite's colour, tiled from a tile of it.
void FillRect(Graphics& gfx, const AtlasRect& tile, int x, int y, int w, int h, int alpha) {
    for (int top = 0; top < h; top += tile.Height()) {
        for (int left = 0; left < w; left += tile.Width()) {
            const int pw = std::min(tile.Width(), w - left);
            const int ph = std::min(tile.Height(), h - top);
            DrawAtlas(gfx, {tile.left, tile.top, tile.left + pw, tile.top + ph}, x + left, y + top, alpha);
        }
    }
}

// A strip of a highlight sprite, w by h pixels from its top left, repeated
// along its length when the strip is longer than the sprite.
void DrawStrip(Graphics& gfx, const AtlasRect& strip, int x, int y, int w, int h, int alpha) {
    const int pw = std::min(w, strip.Width());
    const int ph = std::min(h, strip.Height());
    for (int top = 0; top < h; top += ph) {
        for (int left = 0; left < w; left += pw) {
            const int cw = std::min(pw, w - left);
            const int ch = std::min(ph, h - top);
            DrawAtlas(gfx, {strip.left, strip.top, strip.left + cw, strip.top + ch}, x + left, y + top, alpha);
        }
    }
}

}  // namespace

void DrawClue(Graphics& gfx, int v, bool dimmed, int x, int y, int cell, int alpha) {
    if (v <= 0) return;
    v = std::min(v, 99);
    if (v <= 20 && cell >= ClueSpriteSmallestCell(v)) {
        const AtlasRect r = dimmed ? DimmedClueNumbers(v) : ClueNumbers(v);
        const int cut = (CellPixels - cell) / 2;
        DrawAtlas(gfx, {r.left + cut, r.top + cut, r.left + cut + cell, r.top + cut + cell}, x, y, alpha);
        return;
    }
    // Two narrow digits with a pixel between them, in the middle of the cell.
    const bool small = cell < MediumClueCell;
    AtlasRect (*digits)(int) = small ? (dimmed ? DimmedSmallClueDigits : SmallClueDigits)
                                     : (dimmed ? DimmedMediumClueDigits : MediumClueDigits);
    const int w = small ? SmallClueDigitWidth : MediumClueDigitWidth;
    const int h = small ? SmallClueDigitHeight : MediumClueDigitHeight;
    const int left = x + (cell - (2 * w + 1)) / 2;
    const int top = y + (cell - h) / 2;
    DrawAtlas(gfx, digits(v / 10), left, top, alpha);
    DrawAtlas(gfx, digits(v % 10), left + w + 1, top, alpha);
}

void DrawBoardView(const PlayState& play, const SceneView& view, Graphics& gfx) {
    const PlayView v = PlayViewOf(play);
    const int fade = FadeAlpha(view);
    const int highlight = AlphaFromDouble(0.75 * view.fadeLevel);
    const int c = v.cell;
    const Board& board = play.board;
    const int clueLeft = v.gridX - v.rowPlaces * c;
    const int clueTop = v.gridY - v.columnPlaces * c;
    const int gridW = v.columns * c;
    const int gridH = v.rows * c;
    // The cell of the board at column x and row y on the picture.
    const auto cellX = [&](int x) { return v.gridX + (x - play.viewX) * c; };
    const auto cellY = [&](int y) { return v.gridY + (y - play.viewY) * c; };

    // The backdrop, then the paper under the board and its clues.
    FillRect(gfx, MenuBackdropTile, 0, 0, ScreenWidth, ScreenHeight, fade);
    FillRect(gfx, BoardPaper, clueLeft, clueTop, v.rowPlaces * c + gridW, v.columnPlaces * c + gridH, fade);
    // Every other line's clues shaded, so that numbers side by side read apart.
    for (int x = play.viewX; x < play.viewX + v.columns; ++x) {
        if (x % 2 == 1) FillRect(gfx, DimTile, cellX(x), clueTop, c, v.columnPlaces * c, StripeAlpha);
    }
    for (int y = play.viewY; y < play.viewY + v.rows; ++y) {
        if (y % 2 == 1) FillRect(gfx, DimTile, clueLeft, cellY(y), v.rowPlaces * c, c, StripeAlpha);
    }
    // The cursor's row and column, clues included, one pixel inside.
    if (board.cursorY >= play.viewY && board.cursorY < play.viewY + v.rows) {
        DrawStrip(gfx, RowHighlight(3), clueLeft + 1, cellY(board.cursorY) + 1, v.rowPlaces * c + gridW - 2, c - 2,
                  highlight);
    }
    if (board.cursorX >= play.viewX && board.cursorX < play.viewX + v.columns) {
        const AtlasRect column = {ColumnHighlightLeft, ColumnHighlight(3).top,
                                  ColumnHighlightLeft + ColumnHighlightStripWidth, ColumnHighlight(3).bottom};
        DrawStrip(gfx, column, cellX(board.cursorX) + 1, clueTop + 1, c - 2, v.columnPlaces * c + gridH - 2, highlight);
    }
    // The hint's line.
    const HintShown& hint = play.hint;
    const bool hintOnBoard = view.scene == ScenePlay && hint.kind != HintNone && hint.kind != HintGuess;
    if (hintOnBoard && hint.column && hint.index >= play.viewX && hint.index < play.viewX + v.columns) {
        const AtlasRect column = {ColumnHighlightLeft, ColumnHighlight(3).top,
                                  ColumnHighlightLeft + ColumnHighlightStripWidth, ColumnHighlight(3).bottom};
        DrawStrip(gfx, column, cellX(hint.index) + 1, v.gridY + 1, c - 2, gridH - 2, HintLineAlpha);
    } else if (hintOnBoard && !hint.column && hint.index >= play.viewY && hint.index < play.viewY + v.rows) {
        DrawStrip(gfx, RowHighlight(3), v.gridX + 1, cellY(hint.index) + 1, gridW - 2, c - 2, HintLineAlpha);
    }
    // The lines between cells, darker every five cells and round the board.
    for (int x = play.viewX; x <= play.viewX + v.columns; ++x) {
        const bool guide = x % 5 == 0 || x == board.width || x == play.viewX + v.columns;
        FillRect(gfx, DimTile, cellX(x) - (guide ? 1 : 0), v.gridY, guide ? 2 : 1, gridH, guide ? GuideAlpha : LineAlpha);
    }
    for (int y = play.viewY; y <= play.viewY + v.rows; ++y) {
        const bool guide = y % 5 == 0 || y == board.height || y == play.viewY + v.rows;
        FillRect(gfx, DimTile, v.gridX, cellY(y) - (guide ? 1 : 0), gridW, guide ? 2 : 1, guide ? GuideAlpha : LineAlpha);
    }
    // The marks of the cells in view.
    for (int x = play.viewX; x < play.viewX + v.columns; ++x) {
        for (int y = play.viewY; y < play.viewY + v.rows; ++y) {
            const int mark = board.marks[x][y];
            if (mark == MarkEmpty) continue;
            DrawCorners(gfx, mark == MarkFilled ? FilledCell : CrossedCell, cellX(x), cellY(y), c, fade);
        }
    }
    // The cells the hint fixes, faint.
    if (hintOnBoard) {
        for (int i = 0; i < hint.length && i < MaxSide; ++i) {
            if (hint.cells[i] == HintCellNone) continue;
            const int x = hint.column ? hint.index : i;
            const int y = hint.column ? i : hint.index;
            if (x < play.viewX || x >= play.viewX + v.columns || y < play.viewY || y >= play.viewY + v.rows) continue;
            DrawCorners(gfx, hint.cells[i] == HintCellFill ? FilledCell : CrossedCell, cellX(x), cellY(y), c,
                        HintCellAlpha);
        }
    }
    // The clues of the rows and columns in view, the nearest run next to the
    // board; dimmed where the line's filled cells already form its runs.
    for (int y = play.viewY; y < play.viewY + v.rows; ++y) {
        const bool done = RowFinished(play, y);
        for (int k = 0; k < v.rowPlaces; ++k) {
            DrawClue(gfx, play.rowClues[k][y], done, v.gridX - (k + 1) * c, cellY(y), c, fade);
        }
    }
    for (int x = play.viewX; x < play.viewX + v.columns; ++x) {
        const bool done = ColumnFinished(play, x);
        for (int k = 0; k < v.columnPlaces; ++k) {
            DrawClue(gfx, play.columnClues[x][k], done, cellX(x), v.gridY - (k + 1) * c, c, fade);
        }
    }
    // The cell pointer, its corner at the centre of the cursor's cell.
    DrawAtlas(gfx, CellPointer(board.dragMode), cellX(board.cursorX) + c / 2, cellY(board.cursorY) + c / 2, fade);
    // The solution miniature while the 9 key is held, over the top left corner.
    if (view.showSolution) {
        const AtlasRect dot = {PreviewDot.left, PreviewDot.top, PreviewDot.left + SolutionDot, PreviewDot.top + SolutionDot};
        for (int x = 0; x < board.width; ++x) {
            for (int y = 0; y < board.height; ++y) {
                if (play.solution[x][y] == 1) DrawAtlas(gfx, dot, 4 + SolutionDot * x, 4 + SolutionDot * y, fade);
            }
        }
    }
}
