// Hit tests of the pointer against the screen layout, and the menus' cursor
// following the pointer.
#include "play/pointer.h"

#include "core/screen_layout.h"
#include "play/requests.h"

namespace {

constexpr int CardColumns = 5;
constexpr int CardRows = 4;

int ItemInColumn(int count, ScreenRect (*rect)(int), int x, int y) {
    for (int i = 0; i < count; ++i) {
        if (rect(i).Contains(x, y)) return i;
    }
    return NoItem;
}

// The picker under the pointer: the glyph palette (16 by 14) for the title
// row, the 5-wide palettes of the setter icon and the slot.
int PickerItem(const GameState& state, int x, int y) {
    const bool glyphs = state.editorRow == EditorRowTitle;
    const int left = glyphs ? GlyphPickerX : IconPickerX;
    const int top = glyphs ? GlyphPickerY : IconPickerY;
    const int step = glyphs ? GlyphPickerStep : IconPickerStep;
    const int width = glyphs ? 16 : 5;
    const int height = glyphs ? 14 : (state.editorRow == 2 ? 3 : 4);
    if (x < left || y < top) return NoItem;
    int column = (x - left) / step;
    int row = (y - top) / step;
    if (column >= width || row >= height) return NoItem;
    return row * width + column;
}

// The editor's menu row under the pointer, and the horizontal choice of that
// row (NoItem where the row has none or the pointer is not over one).
int EditorChoice(int row, int x, int y) {
    if (EditorChoiceWidth[row] == 0 || y < EditorItemTop(row)) return NoItem;
    if (x < EditorChoiceLeft[row]) return NoItem;
    int choice = (x - EditorChoiceLeft[row]) / EditorChoiceWidth[row];
    const int count[EditorRowCount] = {4, TitleLength, 0, 0, 2};
    return choice < count[row] ? choice : NoItem;
}

bool OnBoardScene(const GameState& state) {
    return state.scene == ScenePlay || (state.scene == SceneEditor && state.editorEditing &&
                                        state.editorRow == EditorRowCanvas);
}

// The menus do not move while confirm is held by a key or button; a click
// chooses the item under the pointer, so its own confirm does not block.
bool KeyConfirmHeld(const GameState& state) { return state.confirm && !state.mouseConfirm; }

void MoveTo(int32_t& cursor, int item, GameState& state, bool sound) {
    if (item == NoItem || item == cursor) return;
    cursor = item;
    if (sound) PlaySound(state, SoundCursor);
}

void FollowInEditor(GameState& state, int x, int y) {
    if (state.editorEditing) {
        if (state.editorRow == EditorRowCanvas) return;
        int item = PickerItem(state, x, y);
        if (item == NoItem) return;
        const int width = state.editorRow == EditorRowTitle ? 16 : 5;
        state.pickerX = item % width;
        state.pickerY = item / width;
        return;
    }
    int row = ItemInColumn(EditorRowCount, EditorRowRect, x, y);
    if (row == NoItem) return;
    if (row != state.editorRow) {
        state.editorRow = row;
        state.editorColumn = row == EditorRowCanvas ? state.sizeClass : 0;
        PlaySound(state, SoundCursor);
    }
    // The size choices change the canvas, which a passing pointer must not do:
    // a size is chosen by a click. Title places and the leave choices follow.
    int choice = EditorChoice(row, x, y);
    if (row != EditorRowCanvas && choice != NoItem && choice != state.editorColumn) {
        state.editorColumn = choice;
        PlaySound(state, SoundCursor);
    }
}

}  // namespace

int PointerItem(const GameState& state) {
    if (!state.pointerInside) return NoItem;
    const int x = state.pointerX;
    const int y = state.pointerY;
    switch (state.scene) {
        case SceneTitle: return ItemInColumn(TitleItemCount, TitleItemRect, x, y);
        case SceneCategory: return ItemInColumn(CategoryCount, CategoryItemRect, x, y);
        case ScenePause: return ItemInColumn(2, PauseItemRect, x, y);
        case ScenePuzzleSelect:
            for (int r = 0; r < CardRows; ++r) {
                for (int c = 0; c < CardColumns; ++c) {
                    if (PuzzleCardRect(c, r).Contains(x, y)) return r * CardColumns + c;
                }
            }
            return NoItem;
        case SceneEditor:
            if (!state.editorEditing) return ItemInColumn(EditorRowCount, EditorRowRect, x, y);
            if (state.editorRow == EditorRowCanvas) return NoItem;
            return PickerItem(state, x, y);
        default: return NoItem;
    }
}

bool PointerCell(const GameState& state, bool clamp, int& x, int& y) {
    if (!state.pointerInside || !OnBoardScene(state)) return false;
    const int s = state.sizeClass < 0 ? 0 : (state.sizeClass > 3 ? 3 : state.sizeClass);
    const int left = state.scene == ScenePlay ? BoardGridX[s] : CanvasGridX(s);
    const int top = state.scene == ScenePlay ? BoardGridY[s] : CanvasGridY(s);
    const int n = SideOf(s);
    // Floor division, so a pointer just left of the board is not cell 0.
    int cx = (state.pointerX - left + CellPixels * n) / CellPixels - n;
    int cy = (state.pointerY - top + CellPixels * n) / CellPixels - n;
    const bool inside = cx >= 0 && cy >= 0 && cx < n && cy < n;
    if (!inside && !clamp) return false;
    x = cx < 0 ? 0 : (cx >= n ? n - 1 : cx);
    y = cy < 0 ? 0 : (cy >= n ? n - 1 : cy);
    return true;
}

bool LeftButtonConfirms(const GameState& state) {
    int x = 0;
    int y = 0;
    if (OnBoardScene(state)) return PointerCell(state, false, x, y);
    return PointerItem(state) != NoItem;
}

bool RightButtonCancels(const GameState& state) {
    // On the play board cancel crosses the cell under the pointer; everywhere
    // else (the editor's canvas included) it goes back.
    int x = 0;
    int y = 0;
    if (state.scene == ScenePlay) return PointerCell(state, false, x, y);
    return true;
}

void FollowPointer(GameState& state) {
    if (!state.pointerInside) return;
    const int x = state.pointerX;
    const int y = state.pointerY;
    const int item = PointerItem(state);
    switch (state.scene) {
        case SceneTitle:
            // As the keys: not while confirm is held, not during the capture; a
            // move ends the display-mode notice.
            if (KeyConfirmHeld(state) || item == NoItem || item == state.titleCursor) return;
            if (state.titleStep != TitleStepMenu && state.titleStep != TitleStepNotice) return;
            MoveTo(state.titleCursor, item, state, true);
            state.titleStep = TitleStepMenu;
            break;
        case SceneCategory:
            if (!KeyConfirmHeld(state)) MoveTo(state.categoryCursor, item, state, true);
            break;
        case ScenePuzzleSelect:
            if (item != NoItem && item != state.selectRow * CardColumns + state.selectColumn) {
                state.selectColumn = item % CardColumns;
                state.selectRow = item / CardColumns;
                PlaySound(state, SoundCursor);
            }
            break;
        case ScenePause:
            // The pause menu's keys move silently.
            if (!KeyConfirmHeld(state)) MoveTo(state.pauseCursor, item, state, false);
            break;
        case SceneEditor: FollowInEditor(state, x, y); break;
        default: break;
    }
}

// The choice of the editor's menu under the pointer (for a click on a size).
int PointerEditorChoice(const GameState& state) {
    if (!state.pointerInside || state.scene != SceneEditor || state.editorEditing) return NoItem;
    int row = ItemInColumn(EditorRowCount, EditorRowRect, state.pointerX, state.pointerY);
    if (row == NoItem) return NoItem;
    return EditorChoice(row, state.pointerX, state.pointerY);
}

namespace {

void PlaceCursor(GameState& state, int x, int y) {
    state.cursorX = x;
    state.cursorY = y;
    state.cursorXf = x;
    state.cursorYf = y;
}

int StepToward(int from, int to) { return from < to ? from + 1 : (from > to ? from - 1 : from); }

}  // namespace

void MarkWithPointer(GameState& state, void (*mark)(GameState&)) {
    int tx = 0;
    int ty = 0;
    const bool button = state.mouseConfirm || state.mouseCancel;
    if (!button) {
        state.mouseStroke = false;
        if (state.pointerMoved && PointerCell(state, false, tx, ty)) PlaceCursor(state, tx, ty);
        mark(state);
        return;
    }
    // The press: confirm wins over cancel, as for the keys.
    const bool press = state.confirm ? !state.confirmLatch : !state.cancelLatch;
    if (press || !state.mouseStroke) {
        if (PointerCell(state, true, tx, ty)) PlaceCursor(state, tx, ty);
        state.strokeX = state.cursorX;
        state.strokeY = state.cursorY;
        state.strokeLine = StrokeLineNone;
        state.mouseStroke = true;
        mark(state);
        return;
    }
    // The drag keeps to the line it first moved along.
    mark(state);
    if (!PointerCell(state, true, tx, ty)) return;
    if (state.strokeLine == StrokeLineNone && (tx != state.strokeX || ty != state.strokeY)) {
        const int dx = tx > state.strokeX ? tx - state.strokeX : state.strokeX - tx;
        const int dy = ty > state.strokeY ? ty - state.strokeY : state.strokeY - ty;
        state.strokeLine = dx >= dy ? StrokeLineRow : StrokeLineColumn;
    }
    if (state.strokeLine == StrokeLineRow) ty = state.strokeY;
    if (state.strokeLine == StrokeLineColumn) tx = state.strokeX;
    const int scene = state.scene;
    while ((state.cursorX != tx || state.cursorY != ty) && state.scene == scene) {
        PlaceCursor(state, StepToward(state.cursorX, tx), StepToward(state.cursorY, ty));
        mark(state);
    }
}
