// The puzzle editor's update. In the menu state the cursor moves over five
// rows, some with a horizontal choice; confirming a row enters its working
// state: the canvas (drawn on the marks grid) or a picker for a title glyph,
// the setter icon or the slot. The last row leaves, saving or not.
#include "menus/editor.h"

#include "play/history.h"
#include "play/pointer.h"
#include "play/requests.h"
#include "puzzle/puzzle_verdict.h"
#include "puzzle/user_puzzle_file.h"

namespace {

constexpr int LeaveSaving = 0;
constexpr int LeaveWithoutSaving = 1;

constexpr double CanvasSpeed = 12.0;     // cells per second while a direction is held
constexpr double FirstStep = 0.51;       // a fresh press moves one whole cell at once
constexpr int TitlePickerColumns = 16;   // the glyph picker: 16 by 14 codes
constexpr int TitlePickerStartX = 15;    // it opens on code 15, whatever is stored

// A press: held this frame and not yet acted on. Acting sets the latch.
bool Take(bool held, bool& latch) {
    if (!held || latch) return false;
    latch = true;
    return true;
}

// The last choice of the menu row's horizontal cursor (0 where there is none).
int LastColumn(int row) {
    switch (row) {
        case EditorRowCanvas: return 3;
        case EditorRowTitle: return TitleLength - 1;
        case EditorRowLeave: return 1;
        default: return 0;
    }
}

// Picker bounds: the last column and row of the picker of each row.
int PickerLastX(int row) { return row == EditorRowTitle ? TitlePickerColumns - 1 : 4; }
int PickerLastY(int row) {
    switch (row) {
        case EditorRowTitle: return 13;
        case EditorRowIcon: return 2;
        default: return 3;
    }
}

// Shrinking by one size class empties the band between the old square and the
// new one, so no cell outside the puzzle's square is ever filled.
void EmptyBand(GameState& state, int oldClass, int newClass) {
    int oldSide = SideOf(oldClass);
    int newSide = SideOf(newClass);
    for (int x = 0; x < oldSide; ++x) {
        for (int y = 0; y < oldSide; ++y) {
            if (x >= newSide || y >= newSide) state.marks[x][y] = MarkEmpty;
        }
    }
}

// The verdict on the picture as it now stands: whether line logic alone solves
// it, or a player would have to guess, or it has several answers.
void CheckPicture(GameState& state) {
    const int side = SideOf(state.sizeClass);
    int picture[GridSize][GridSize] = {};
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) picture[x][y] = state.marks[x][y] == MarkFilled ? 1 : 0;
    }
    state.editorVerdict = JudgePicture(picture, side).verdict;
}

// A new size for the canvas. What was drawn before cannot be undone across it:
// a stroke undone outside the new square would leave cells outside the puzzle.
void ChangeSize(GameState& state, int sizeClass) {
    if (sizeClass < state.sizeClass) EmptyBand(state, state.sizeClass, sizeClass);
    state.sizeClass = sizeClass;
    ClearHistory(state);
    // A verdict already shown follows the picture to its new size.
    if (state.editorVerdict != VerdictNone) CheckPicture(state);
}

void HorizontalChoice(GameState& state) {
    int last = LastColumn(state.editorRow);
    if (last == 0) return;
    if (state.editorColumn != 0 && Take(state.left, state.leftLatch)) {
        state.editorColumn -= 1;
        PlaySound(state, SoundCursor);
        if (state.editorRow == EditorRowCanvas) ChangeSize(state, state.editorColumn);
    }
    if (state.editorColumn != last && Take(state.right, state.rightLatch)) {
        state.editorColumn += 1;
        PlaySound(state, SoundCursor);
        if (state.editorRow == EditorRowCanvas) ChangeSize(state, state.editorColumn);
    }
}

void EnterRow(GameState& state) {
    state.editorEditing = true;
    state.cursorX = state.cursorY = 0;
    state.cursorXf = state.cursorYf = 0.0;
    state.editorEntryHold = true;
    state.pickerX = state.editorRow == EditorRowTitle ? TitlePickerStartX : 0;
    state.pickerY = 0;
}

void Leave(GameState& state) {
    // A save that fails (a full disk, a read-only folder, a directory where the
    // file should be) must not lose the puzzle: the player hears the refusal
    // and stays on the leave row, free to choose another slot or to leave
    // without saving.
    if (state.editorColumn == LeaveSaving && !WriteUserPuzzle(state, state.editSlot)) {
        PlaySound(state, SoundRefusal);
        return;
    }
    state.nextScene = SceneTitle;
    state.fadePhase = FadeOut;
    PlaySound(state, SoundDecision);
}

void UpdateMenu(GameState& state) {
    // 1. Down and 2. up; moving to the first row shows the current size.
    if (state.editorRow != EditorRowLeave && Take(state.down, state.downLatch)) {
        PlaySound(state, SoundCursor);
        state.editorRow += 1;
        state.editorColumn = 0;
    }
    if (state.editorRow != EditorRowCanvas && Take(state.up, state.upLatch)) {
        PlaySound(state, SoundCursor);
        state.editorRow -= 1;
        state.editorColumn = state.editorRow == EditorRowCanvas ? state.sizeClass : 0;
    }
    // 3. The row's horizontal choice, left before right; both may act.
    HorizontalChoice(state);
    // 4. Cancel only moves the cursor to leaving without saving.
    if (Take(state.cancel, state.cancelLatch)) {
        state.editorRow = EditorRowLeave;
        state.editorColumn = LeaveWithoutSaving;
        PlaySound(state, SoundCursor);
    }
    // 5. Confirm enters the row's working state (from the next update on), or
    // leaves the editor.
    if (Take(state.confirm, state.confirmLatch)) {
        // A click on a size other than the current one chooses that size; a
        // click on the current size opens the canvas.
        const int choice = state.mouseConfirm ? PointerEditorChoice(state) : NoItem;
        if (state.editorRow == EditorRowCanvas && choice != NoItem && choice != state.sizeClass) {
            state.editorColumn = choice;
            ChangeSize(state, choice);
            PlaySound(state, SoundCursor);
        } else if (state.editorRow == EditorRowLeave) {
            Leave(state);
        } else {
            EnterRow(state);
        }
    }
}

// One axis of the canvas cursor: a fresh press steps one cell, a held direction
// then glides at 12 cells a second. The forward direction wins over the back.
void MoveAxis(bool forward, bool& forwardLatch, bool back, bool& backLatch, int cell, double& position,
              int last, double dt) {
    if (forward) {
        if (cell < last) {
            if (Take(forward, forwardLatch)) {
                position = cell + FirstStep;
            } else {
                position += CanvasSpeed * dt;
            }
        }
    } else if (back) {
        if (cell > 0) {
            if (Take(back, backLatch)) {
                position = cell - FirstStep;
            } else {
                position -= CanvasSpeed * dt;
            }
        }
    }
}

void SetCell(GameState& state, int mark, int sound) {
    RecordChange(state, state.cursorX, state.cursorY, state.marks[state.cursorX][state.cursorY], mark);
    state.marks[state.cursorX][state.cursorY] = mark;
    PlaySound(state, sound);
}

// Step 4: paint the cursor's cell. A stroke started on an empty cell only
// fills, one started on a filled cell only empties.
void PaintCell(GameState& state) {
    const bool empty = state.marks[state.cursorX][state.cursorY] == MarkEmpty;
    if (Take(state.confirm, state.confirmLatch)) {
        StartStroke(state);
        state.dragMode = empty ? DragFill : DragErase;
        SetCell(state, empty ? MarkFilled : MarkEmpty, empty ? SoundFill : SoundErase);
    } else if (state.confirm) {
        if (empty && state.dragMode == DragFill) {
            SetCell(state, MarkFilled, SoundFill);
        } else if (!empty && state.dragMode == DragErase) {
            SetCell(state, MarkEmpty, SoundErase);
        }
    }
}

// Undo and redo of the canvas's strokes.
void UndoRedo(GameState& state) {
    if (Take(state.undo, state.undoLatch)) {
        PlaySound(state, UndoStroke(state) ? SoundErase : SoundRefusal);
    } else if (Take(state.redo, state.redoLatch)) {
        PlaySound(state, RedoStroke(state) ? SoundFill : SoundRefusal);
    }
}

void UpdateCanvas(GameState& state) {
    int last = SideOf(state.sizeClass) - 1;
    // 1. and 2. Move; 3. the cursor cell.
    MoveAxis(state.right, state.rightLatch, state.left, state.leftLatch, state.cursorX, state.cursorXf, last,
             state.dt);
    MoveAxis(state.down, state.downLatch, state.up, state.upLatch, state.cursorY, state.cursorYf, last, state.dt);
    state.cursorX = static_cast<int>(state.cursorXf + 0.5);
    state.cursorY = static_cast<int>(state.cursorYf + 0.5);
    // 4. Paint, on the cell under the mouse when the mouse is used.
    MarkWithPointer(state, PaintCell);
    UndoRedo(state);
}

void UpdatePicker(GameState& state) {
    int row = state.editorRow;
    if (state.pickerX != 0 && Take(state.left, state.leftLatch)) state.pickerX -= 1;
    if (state.pickerX != PickerLastX(row) && Take(state.right, state.rightLatch)) state.pickerX += 1;
    if (state.pickerY != 0 && Take(state.up, state.upLatch)) state.pickerY -= 1;
    if (state.pickerY != PickerLastY(row) && Take(state.down, state.downLatch)) state.pickerY += 1;
    if (Take(state.confirm, state.confirmLatch)) {
        PlaySound(state, SoundDecision);
        state.editorEditing = false;
        int width = PickerLastX(row) + 1;
        int value = state.pickerY * width + state.pickerX;
        if (row == EditorRowTitle) state.titleGlyphs[state.editorColumn] = value;
        if (row == EditorRowIcon) state.setterIcon = value;
        if (row == EditorRowSlot) state.editSlot = value;
    }
}

void UpdateWorking(GameState& state) {
    // 1. The press that entered the row must be released before the canvas acts.
    if (!state.confirm) state.editorEntryHold = false;
    // 2. The canvas or the picker.
    if (state.editorRow == EditorRowCanvas) {
        if (!state.editorEntryHold) UpdateCanvas(state);
    } else {
        UpdatePicker(state);
    }
    // 3. Cancel returns to the menu; nothing drawn is undone, a picker stores
    // nothing. Closing the canvas checks the picture.
    if (Take(state.cancel, state.cancelLatch)) {
        state.editorEditing = false;
        if (state.editorRow == EditorRowCanvas) CheckPicture(state);
    }
}

}  // namespace

void ResetEditor(GameState& state) {
    state.editorEditing = false;
    state.editorColumn = 0;
    state.editorRow = 0;
    state.sizeClass = 0;
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            state.marks[x][y] = MarkEmpty;
            state.solution[x][y] = 0;
        }
    }
    for (int32_t& glyph : state.titleGlyphs) glyph = BlankGlyph;
    state.setterIcon = 0;
    state.editSlot = 0;
    state.editorVerdict = VerdictNone;
    ClearHistory(state);
}

void UpdateEditor(GameState& state) {
    if (state.editorEditing) {
        UpdateWorking(state);
    } else {
        UpdateMenu(state);
    }
}
