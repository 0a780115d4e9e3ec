// What a board does, the same on the play board and the editor's canvas: a
// mark set with its undo record, strokes taken back and done again, the cursor
// that steps and glides under the direction keys, the choice of what a held
// confirm or cancel does to the cells it passes, and a mouse stroke that walks
// the cursor cell by cell to the pointer.
#pragma once

#include "core/board.h"
#include "core/input_frame.h"
#include "core/screen_layout.h"

// A board of width by height cells, every mark empty, the cursor at (x, y),
// nothing to undo or redo.
void ResetBoard(Board& board, int width, int height, int x, int y);

// Nothing to undo or redo (the marks stay).
void ClearHistory(Board& board);

// Called on the press that starts a stroke: the next change opens a new entry.
void StartStroke(Board& board);

// Sets one mark and records the change for undo. The first change of a stroke
// forgets the strokes that could be redone.
void SetMark(Board& board, int x, int y, int mark);

// Take back the last stroke done, or do again the last one taken back. False
// when there is none.
bool UndoStroke(Board& board);
bool RedoStroke(Board& board);

// How the cursor answers a held direction: a first press steps one cell at
// once; held, it rests delay seconds (shared by both axes), then glides at
// speed cells a second.
struct GlideRule {
    double delay;  // seconds
    double speed;  // cells per second
};

// Moves the cursor by the held directions of the input (right before left,
// down before up: the direction tested first blocks the other while held, even
// at the edge) and rounds the cursor cells from the smooth position.
void MoveCursor(Board& board, InputFrame& input, double dt, const GlideRule& rule);

// What a held confirm or cancel does to the cursor's cell in this update.
enum StrokeAction {
    StrokeNone = 0,
    StrokeFill,
    StrokeCross,
    StrokeErase,
};

// Confirm fills or erases; cancel, where crossing is allowed, crosses or
// erases. The press chooses the drag mode from the cell under the cursor
// (starting a stroke); while the button stays held only cells that suit that
// mode change. Confirm wins over cancel.
StrokeAction NextStrokeAction(Board& board, InputFrame& input, bool cancelCrosses);

// Where a board lies on the picture: the top-left corner of its cell (0, 0),
// the size of a cell, and the part of the picture where its cells show (a
// board that scrolls shows only some of them; the pointer beyond that part is
// over no cell).
struct BoardPlacement {
    int left;
    int top;
    int cell = CellPixels;
    ScreenRect shown = {-(1 << 20), -(1 << 20), 1 << 20, 1 << 20};
};

// The cell under the pointer. With clamp, a pointer beside the board gives the
// nearest cell; without, false when it is not over a cell.
bool PointerCell(const Board& board, const InputFrame& input, const BoardPlacement& where, bool clamp, int& x,
                 int& y);

// Marking by keys and mouse alike, called by the play update and the editor's
// canvas in place of their marking step. Without a mouse button, a moved pointer
// over the board puts the cursor on its cell and mark runs as for the keys. With
// one, its press puts the cursor on the pointer's cell and marks it; while it
// stays held the cursor follows the pointer along the row or the column the
// stroke began in, one cell at a time, mark running on every cell it reaches, so
// a fast drag skips no cell. mark returns false when marking must stop (the
// puzzle was solved).
template <class Mark>
void MarkWithPointer(Board& board, InputFrame& input, const BoardPlacement& where, Mark mark);

// ---- The template's body ----

namespace board_detail {
void PlaceCursor(Board& board, int x, int y);
int StepToward(int from, int to);
bool StrokePress(const Board& board, const InputFrame& input);
void KeepToStrokeLine(Board& board, int& tx, int& ty);
}  // namespace board_detail

template <class Mark>
void MarkWithPointer(Board& board, InputFrame& input, const BoardPlacement& where, Mark mark) {
    int tx = 0;
    int ty = 0;
    const bool button = input.mouseConfirm || input.mouseCancel;
    if (!button) {
        board.mouseStroke = false;
        if (input.pointerMoved && PointerCell(board, input, where, false, tx, ty)) {
            board_detail::PlaceCursor(board, tx, ty);
        }
        mark();
        return;
    }
    if (board_detail::StrokePress(board, input)) {
        if (PointerCell(board, input, where, true, tx, ty)) board_detail::PlaceCursor(board, tx, ty);
        board.strokeX = board.cursorX;
        board.strokeY = board.cursorY;
        board.strokeLine = StrokeLineNone;
        board.mouseStroke = true;
        mark();
        return;
    }
    // The drag keeps to the line it first moved along.
    if (!mark()) return;
    if (!PointerCell(board, input, where, true, tx, ty)) return;
    board_detail::KeepToStrokeLine(board, tx, ty);
    while (board.cursorX != tx || board.cursorY != ty) {
        board_detail::PlaceCursor(board, board_detail::StepToward(board.cursorX, tx),
                                  board_detail::StepToward(board.cursorY, ty));
        if (!mark()) return;
    }
}
