// The puzzle editor's update. In the menu state the cursor moves over five
// rows, some with a horizontal choice; confirming a row enters its working
// state: the canvas or a picker for a title glyph, the setter icon or the slot.
// The last row leaves, saving or not.
#include "scenes/editor/editor_scene.h"

#include <algorithm>

#include "core/screen_layout.h"
#include "puzzle/puzzle_model.h"
#include "puzzle/puzzle_verdict.h"
#include "rules/menu_cursor.h"

namespace {

constexpr int LeaveSaving = 0;
constexpr int LeaveWithoutSaving = 1;
constexpr int SlotOpen = 1;    // the slot row's second choice: open the puzzle the slot holds
constexpr int SlotExport = 2;  // its third: write the puzzle as a .non file into the documents folder

// A tap moves one cell, as on the play board: the glide waits 0.2 s.
constexpr GlideRule CanvasGlide = {0.2, 12.0};  // rest 0.2 s, then 12 cells a second
constexpr int TitlePickerColumns = 16;   // the glyph picker: 16 by 14 codes
constexpr int TitlePickerRows = 14;
constexpr int TitlePickerStartX = 15;    // it opens on code 15, whatever is stored
constexpr int SetterIconCount = 15;      // the icon picker's 5 by 3

// The last choice of the menu row's horizontal cursor (0 where there is none).
int LastColumn(int row) {
    switch (row) {
        case EditorRowCanvas: return SizeClassCount - 1;
        case EditorRowTitle: return TitleLength - 1;
        case EditorRowSlot: return SlotExport;
        case EditorRowLeave: return 1;
        default: return 0;
    }
}

// The pickers' shapes: columns and rows of the picker of each row, and where
// it lies on the picture. The keys and the pointer both read them.
struct PickerShape {
    int columns;
    int rows;
    int left;
    int top;
    int step;
};

PickerShape PickerOf(int row) {
    if (row == EditorRowTitle) return {TitlePickerColumns, TitlePickerRows, GlyphPickerX, GlyphPickerY, GlyphPickerStep};
    return {5, row == EditorRowIcon ? 3 : 4, IconPickerX, IconPickerY, IconPickerStep};
}

// The picker cell under (x, y), row * columns + column, or NoItem.
int PickerItem(int row, int x, int y) {
    const PickerShape p = PickerOf(row);
    if (x < p.left || y < p.top) return NoItem;
    const int column = (x - p.left) / p.step;
    const int line = (y - p.top) / p.step;
    if (column >= p.columns || line >= p.rows) return NoItem;
    return line * p.columns + column;
}

// The horizontal choice of menu row `row` under (x, y) (a size, a title
// place, a leave choice), NoItem where the row has none or the point is not
// over one.
int ChoiceUnder(int row, int x, int y) {
    if (EditorChoiceWidth[row] == 0 || y < EditorItemTop(row)) return NoItem;
    if (x < EditorChoiceLeft[row]) return NoItem;
    const int choice = (x - EditorChoiceLeft[row]) / EditorChoiceWidth[row];
    return choice <= LastColumn(row) ? choice : NoItem;
}

int MenuRowUnder(int x, int y) { return ItemInColumn(EditorRowCount, EditorRowRect, x, y); }

bool CanvasOpen(const EditorState& editor) { return editor.editorEditing && editor.editorRow == EditorRowCanvas; }

// Shrinking by one size class empties the band between the old square and the
// new one, so no cell outside the puzzle's square is ever filled.
void EmptyBand(Board& board, int oldClass, int newClass) {
    const int oldSide = SideOf(oldClass);
    const int newSide = SideOf(newClass);
    for (int x = 0; x < oldSide; ++x) {
        for (int y = 0; y < oldSide; ++y) {
            if (x >= newSide || y >= newSide) board.marks[x][y] = MarkEmpty;
        }
    }
}

// The verdict on the picture as it now stands: whether line logic alone solves
// it, or a player would have to guess, or it has several answers.
void CheckPicture(EditorState& editor) {
    const int side = SideOf(editor.sizeClass);
    Puzzle picture = EmptyPuzzle(side, side, CategoryUser);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) SetFilled(picture, x, y, editor.board.marks[x][y] == MarkFilled);
    }
    ComputeClues(picture);
    editor.editorVerdict = JudgePicture(picture).verdict;
}

// A new size for the canvas. What was drawn before cannot be undone across it:
// a stroke undone outside the new square would leave cells outside the puzzle.
void ChangeSize(EditorState& editor, int sizeClass) {
    if (sizeClass < editor.sizeClass) EmptyBand(editor.board, editor.sizeClass, sizeClass);
    editor.sizeClass = sizeClass;
    editor.board.width = editor.board.height = SideOf(sizeClass);
    ClearHistory(editor.board);
    // A verdict already shown follows the picture to its new size.
    if (editor.editorVerdict != VerdictNone) CheckPicture(editor);
}

void HorizontalChoice(InputFrame& input, EditorState& editor, Requests& requests) {
    const int last = LastColumn(editor.editorRow);
    if (last == 0) return;
    if (editor.editorColumn != 0 && TakePress(input, InputLeft)) {
        editor.editorColumn -= 1;
        PlaySound(requests, SoundCursor);
        if (editor.editorRow == EditorRowCanvas) ChangeSize(editor, editor.editorColumn);
    }
    if (editor.editorColumn != last && TakePress(input, InputRight)) {
        editor.editorColumn += 1;
        PlaySound(requests, SoundCursor);
        if (editor.editorRow == EditorRowCanvas) ChangeSize(editor, editor.editorColumn);
    }
}

void EnterRow(EditorState& editor) {
    editor.editorEditing = true;
    editor.board.cursorX = editor.board.cursorY = 0;
    editor.board.cursorXf = editor.board.cursorYf = 0.0;
    editor.editorEntryHold = true;
    editor.pickerX = editor.editorRow == EditorRowTitle ? TitlePickerStartX : 0;
    editor.pickerY = 0;
    // The slot picker opens on the slot chosen, the first free one at first.
    if (editor.editorRow == EditorRowSlot) {
        const PickerShape shape = PickerOf(EditorRowSlot);
        editor.pickerX = editor.editSlot % shape.columns;
        editor.pickerY = editor.editSlot / shape.columns;
    }
}

// The slot row's open choice: the puzzle the chosen slot holds is asked for;
// an empty slot has nothing to open.
void OpenSlot(EditorState& editor, Requests& requests) {
    const int slot = editor.editSlot;
    if (slot < 0 || slot >= PuzzlesPerCategory || !editor.slotHeld[slot]) {
        PlaySound(requests, SoundRefusal);
        return;
    }
    AddRequest(requests, RequestOpenUserPuzzle, slot);
}

void UpdateMenu(InputFrame& input, EditorState& editor, Requests& requests) {
    // Down and 2. up; moving to the first row shows the current size.
    if (editor.editorRow != EditorRowLeave && TakePress(input, InputDown)) {
        PlaySound(requests, SoundCursor);
        editor.editorRow += 1;
        editor.editorColumn = 0;
    }
    if (editor.editorRow != EditorRowCanvas && TakePress(input, InputUp)) {
        PlaySound(requests, SoundCursor);
        editor.editorRow -= 1;
        editor.editorColumn = editor.editorRow == EditorRowCanvas ? editor.sizeClass : 0;
    }
    // The row's horizontal choice, left before right; both may act.
    HorizontalChoice(input, editor, requests);
    // Cancel only moves the cursor to leaving without saving.
    if (TakePress(input, InputCancel)) {
        editor.editorRow = EditorRowLeave;
        editor.editorColumn = LeaveWithoutSaving;
        PlaySound(requests, SoundCursor);
    }
    // Confirm enters the row's working state (from the next update on), or
    // leaves the editor, saving first when asked to.
    if (TakePress(input, InputConfirm)) {
        // A click on a size other than the current one chooses that size; a
        // click on the current size opens the canvas.
        const int rowUnder =
            input.mouseConfirm && input.pointerInside ? MenuRowUnder(input.pointerX, input.pointerY) : NoItem;
        const int choice = rowUnder != NoItem ? ChoiceUnder(rowUnder, input.pointerX, input.pointerY) : NoItem;
        if (editor.editorRow == EditorRowCanvas && choice != NoItem && choice != editor.sizeClass) {
            editor.editorColumn = choice;
            ChangeSize(editor, choice);
            PlaySound(requests, SoundCursor);
        } else if (editor.editorRow == EditorRowSlot && editor.editorColumn == SlotOpen) {
            OpenSlot(editor, requests);
        } else if (editor.editorRow == EditorRowSlot && editor.editorColumn == SlotExport) {
            AddRequest(requests, RequestExportPuzzle);
        } else if (editor.editorRow == EditorRowLeave) {
            if (editor.editorColumn == LeaveSaving) {
                // The slot a puzzle was opened from takes it back without asking.
                const bool back = editor.editSlot == editor.openedSlot;
                AddRequest(requests, back ? RequestReplaceUserPuzzle : RequestSaveUserPuzzle, editor.editSlot);
            } else {
                FinishSave(editor, requests, WriteDone, {});
            }
        } else {
            EnterRow(editor);
        }
    }
}

// Paints the cursor's cell: a stroke started on an empty cell only fills, one
// started on a filled cell only empties.
void PaintCell(InputFrame& input, EditorState& editor, Requests& requests) {
    Board& board = editor.board;
    switch (NextStrokeAction(board, input, false)) {
        case StrokeFill:
            SetMark(board, board.cursorX, board.cursorY, MarkFilled);
            PlaySound(requests, SoundFill);
            break;
        case StrokeErase:
            SetMark(board, board.cursorX, board.cursorY, MarkEmpty);
            PlaySound(requests, SoundErase);
            break;
        default: break;
    }
}

// Undo and redo of the canvas's strokes.
void UndoRedo(InputFrame& input, EditorState& editor, Requests& requests) {
    if (TakePress(input, InputUndo)) {
        PlaySound(requests, UndoStroke(editor.board) ? SoundErase : SoundRefusal);
    } else if (TakePress(input, InputRedo)) {
        PlaySound(requests, RedoStroke(editor.board) ? SoundFill : SoundRefusal);
    }
}

void UpdateCanvas(InputFrame& input, EditorState& editor, Requests& requests, double dt) {
    // Move; 2. paint, on the cell under the mouse when the mouse is used. A
    // stroke held on the keys skips no cell: an update runs only for frames
    // shorter than 50 ms, under one cell of glide.
    MoveCursor(editor.board, input, dt, CanvasGlide);
    MarkWithPointer(editor.board, input, CanvasPlacement(editor), [&] {
        PaintCell(input, editor, requests);
        return true;
    });
    UndoRedo(input, editor, requests);
}

void UpdatePicker(InputFrame& input, EditorState& editor, Requests& requests) {
    const int row = editor.editorRow;
    const PickerShape shape = PickerOf(row);
    if (editor.pickerX != 0 && TakePress(input, InputLeft)) editor.pickerX -= 1;
    if (editor.pickerX != shape.columns - 1 && TakePress(input, InputRight)) editor.pickerX += 1;
    if (editor.pickerY != 0 && TakePress(input, InputUp)) editor.pickerY -= 1;
    if (editor.pickerY != shape.rows - 1 && TakePress(input, InputDown)) editor.pickerY += 1;
    if (TakePress(input, InputConfirm)) {
        PlaySound(requests, SoundDecision);
        editor.editorEditing = false;
        const int value = editor.pickerY * shape.columns + editor.pickerX;
        if (row == EditorRowTitle) editor.titleGlyphs[editor.editorColumn] = value;
        if (row == EditorRowIcon) editor.setterIcon = value;
        if (row == EditorRowSlot) editor.editSlot = value;
    }
}

int AnswerUnder(int x, int y) {
    for (int answer : {ReplaceYes, ReplaceNo}) {
        if (EditorAnswerRect(answer).Contains(x, y)) return answer;
    }
    return NoItem;
}

// The question before a save replaces a puzzle: left or up for yes, right or
// down for no; confirm answers, cancel says no. Yes asks for the save again,
// replacing; no goes back to the menu's leave row.
void UpdateReplaceQuestion(InputFrame& input, EditorState& editor, Requests& requests) {
    if (editor.replaceAnswer != ReplaceYes && (TakePress(input, InputLeft) || TakePress(input, InputUp))) {
        editor.replaceAnswer = ReplaceYes;
        PlaySound(requests, SoundCursor);
    }
    if (editor.replaceAnswer != ReplaceNo && (TakePress(input, InputRight) || TakePress(input, InputDown))) {
        editor.replaceAnswer = ReplaceNo;
        PlaySound(requests, SoundCursor);
    }
    if (TakePress(input, InputCancel)) {
        editor.replaceAsked = false;
        PlaySound(requests, SoundCursor);
        return;
    }
    if (!TakePress(input, InputConfirm)) return;
    editor.replaceAsked = false;
    if (editor.replaceAnswer == ReplaceYes) {
        AddRequest(requests, RequestReplaceUserPuzzle, editor.editSlot);
    } else {
        PlaySound(requests, SoundCursor);
    }
}

void UpdateWorking(InputFrame& input, EditorState& editor, Requests& requests, double dt) {
    // The press that entered the row must be released before the canvas acts.
    if (!Held(input, InputConfirm)) editor.editorEntryHold = false;
    // The canvas or the picker.
    if (editor.editorRow == EditorRowCanvas) {
        if (!editor.editorEntryHold) UpdateCanvas(input, editor, requests, dt);
    } else {
        UpdatePicker(input, editor, requests);
    }
    // Cancel returns to the menu; nothing drawn is undone, a picker stores
    // nothing. Closing the canvas checks the picture.
    if (TakePress(input, InputCancel)) {
        editor.editorEditing = false;
        if (editor.editorRow == EditorRowCanvas) CheckPicture(editor);
    }
}

}  // namespace

void ResetEditor(EditorState& editor) {
    editor.editorEditing = false;
    editor.editorColumn = 0;
    editor.editorRow = 0;
    editor.sizeClass = 0;
    // The cursor and the drag mode carry over; the canvas starts empty.
    const Board before = editor.board;
    ResetBoard(editor.board, SideOf(0), SideOf(0), before.cursorX, before.cursorY);
    editor.board.cursorXf = before.cursorXf;
    editor.board.cursorYf = before.cursorYf;
    editor.board.dragMode = before.dragMode;
    for (int32_t& glyph : editor.titleGlyphs) glyph = BlankGlyph;
    editor.setterIcon = 0;
    editor.editSlot = 0;
    editor.editorVerdict = VerdictNone;
    editor.replaceAsked = false;
    editor.replaceAnswer = ReplaceNo;
    editor.saveFailure = WriteDone;
    editor.saveFailurePath.clear();
    editor.openedSlot = -1;
    editor.openFailed = false;
    editor.exportShown = false;
    editor.exportFailure = WriteDone;
    editor.exportPath.clear();
}

void TakeSlotsHeld(EditorState& editor, const bool (&held)[PuzzlesPerCategory]) {
    editor.editSlot = 0;
    for (int n = PuzzlesPerCategory - 1; n >= 0; --n) {
        editor.slotHeld[n] = held[n];
        if (!held[n]) editor.editSlot = n;
    }
}

void UpdateEditor(InputFrame& input, EditorState& editor, Requests& requests, double dt) {
    if (editor.replaceAsked) {
        UpdateReplaceQuestion(input, editor, requests);
    } else if (editor.editorEditing) {
        UpdateWorking(input, editor, requests, dt);
    } else {
        UpdateMenu(input, editor, requests);
    }
}

void FinishSave(EditorState& editor, Requests& requests, WriteFailure failure, const std::string& path) {
    editor.saveFailure = WriteDone;
    editor.saveFailurePath.clear();
    editor.exportShown = false;
    if (failure == WriteDone) {
        FadeToScene(requests, SceneTitle);
        PlaySound(requests, SoundDecision);
        return;
    }
    if (failure == WriteSlotHeld) {
        if (editor.editSlot >= 0 && editor.editSlot < PuzzlesPerCategory) editor.slotHeld[editor.editSlot] = true;
        editor.replaceAsked = true;
        editor.replaceAnswer = ReplaceNo;
        PlaySound(requests, SoundCursor);
        return;
    }
    editor.saveFailure = failure;
    editor.saveFailurePath = path;
    PlaySound(requests, SoundRefusal);
}

void FinishOpen(EditorState& editor, Requests& requests, int slot, const UserPuzzle* file) {
    editor.saveFailure = WriteDone;
    editor.saveFailurePath.clear();
    editor.exportShown = false;
    editor.openFailed = file == nullptr;
    if (file == nullptr) {
        PlaySound(requests, SoundRefusal);
        return;
    }
    // The canvas takes the file's size and picture; nothing before it can be
    // undone, and the cursor starts on the first cell.
    const int sizeClass = std::clamp(file->sizeClass, 0, SizeClassCount - 1);
    ResetBoard(editor.board, SideOf(sizeClass), SideOf(sizeClass), 0, 0);
    for (int x = 0; x < SideOf(sizeClass); ++x) {
        for (int y = 0; y < SideOf(sizeClass); ++y) editor.board.marks[x][y] = file->picture[x][y] ? MarkFilled : MarkEmpty;
    }
    editor.sizeClass = sizeClass;
    // A code beyond the picker's 16 by 14 becomes a blank: it could not be chosen again.
    for (int i = 0; i < TitleLength; ++i) {
        const int32_t glyph = file->title[i];
        editor.titleGlyphs[i] = glyph >= 0 && glyph < TitlePickerColumns * TitlePickerRows ? glyph : BlankGlyph;
    }
    editor.setterIcon = std::clamp(file->setterIcon, 0, SetterIconCount - 1);
    editor.editSlot = slot;
    editor.openedSlot = slot;
    CheckPicture(editor);
    PlaySound(requests, SoundDecision);
}

void FinishExport(EditorState& editor, Requests& requests, WriteFailure failure, const std::string& path) {
    editor.saveFailure = WriteDone;
    editor.saveFailurePath.clear();
    editor.openFailed = false;
    editor.exportShown = true;
    editor.exportFailure = failure;
    editor.exportPath = path;
    PlaySound(requests, failure == WriteDone ? SoundDecision : SoundRefusal);
}

BoardPlacement CanvasPlacement(const EditorState& editor) {
    return {CanvasGridX(editor.sizeClass), CanvasGridY(editor.sizeClass)};
}

int EditorPointerItem(const EditorState& editor, int x, int y) {
    if (editor.replaceAsked) return AnswerUnder(x, y);
    if (!editor.editorEditing) return MenuRowUnder(x, y);
    if (editor.editorRow == EditorRowCanvas) return NoItem;
    return PickerItem(editor.editorRow, x, y);
}

bool EditorClickConfirms(const EditorState& editor, const InputFrame& input) {
    if (CanvasOpen(editor) && !editor.replaceAsked) {
        int x = 0;
        int y = 0;
        return PointerCell(editor.board, input, CanvasPlacement(editor), false, x, y);
    }
    return EditorPointerItem(editor, input.pointerX, input.pointerY) != NoItem;
}

void FollowPointerInEditor(const InputFrame& input, EditorState& editor, Requests& requests) {
    const int x = input.pointerX;
    const int y = input.pointerY;
    if (editor.replaceAsked) {
        const int answer = AnswerUnder(x, y);
        if (answer == NoItem || answer == editor.replaceAnswer) return;
        editor.replaceAnswer = answer;
        PlaySound(requests, SoundCursor);
        return;
    }
    if (editor.editorEditing) {
        if (editor.editorRow == EditorRowCanvas) return;
        const int item = PickerItem(editor.editorRow, x, y);
        if (item == NoItem) return;
        const int columns = PickerOf(editor.editorRow).columns;
        editor.pickerX = item % columns;
        editor.pickerY = item / columns;
        return;
    }
    const int row = MenuRowUnder(x, y);
    if (row == NoItem) return;
    if (row != editor.editorRow) {
        editor.editorRow = row;
        editor.editorColumn = row == EditorRowCanvas ? editor.sizeClass : 0;
        PlaySound(requests, SoundCursor);
    }
    // The size choices change the canvas, which a passing pointer must not do:
    // a size is chosen by a click. Title places and the leave choices follow.
    const int choice = ChoiceUnder(row, x, y);
    if (row != EditorRowCanvas && choice != NoItem && choice != editor.editorColumn) {
        editor.editorColumn = choice;
        PlaySound(requests, SoundCursor);
    }
}
