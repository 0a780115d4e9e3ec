// The board's own rules: marks with their undo history (a list of strokes,
// each a run of cell changes, with a mark between the strokes done and those
// taken back), the cursor's steps and glide, and the strokes of keys and mouse.
#include "rules/board.h"

#include <algorithm>

#include "core/screen_layout.h"

namespace {

constexpr double FirstStep = 0.51;  // a first press moves just past the next cell's rounding point

int StrokeStart(const Board& board, int stroke) { return stroke == 0 ? 0 : board.historyStrokeEnd[stroke - 1]; }

int ChangeCount(const Board& board) {
    return board.historyStrokeCount == 0 ? 0 : board.historyStrokeEnd[board.historyStrokeCount - 1];
}

// The oldest stroke is forgotten to make room.
void DropOldest(Board& board) {
    const int removed = board.historyStrokeEnd[0];
    const int changes = ChangeCount(board);
    std::copy(board.historyChanges + removed, board.historyChanges + changes, board.historyChanges);
    for (int i = 1; i < board.historyStrokeCount; ++i) board.historyStrokeEnd[i - 1] = board.historyStrokeEnd[i] - removed;
    board.historyStrokeCount -= 1;
    board.historyDone = std::max(0, board.historyDone - 1);
}

void Apply(Board& board, int stroke, bool forward) {
    const int first = StrokeStart(board, stroke);
    const int end = board.historyStrokeEnd[stroke];
    if (forward) {
        for (int i = first; i < end; ++i) {
            const MarkChange& c = board.historyChanges[i];
            board.marks[c.x][c.y] = c.after;
        }
    } else {
        for (int i = end - 1; i >= first; --i) {
            const MarkChange& c = board.historyChanges[i];
            board.marks[c.x][c.y] = c.before;
        }
    }
    // Whatever the button still held does next belongs to a new stroke.
    board.strokeOpen = false;
}

void RecordChange(Board& board, int x, int y, int before, int after) {
    if (!board.strokeOpen) {
        // Strokes taken back cannot be redone once a new one is made.
        board.historyStrokeCount = board.historyDone;
        if (board.historyStrokeCount == HistoryStrokes) DropOldest(board);
        board.historyStrokeEnd[board.historyStrokeCount] = ChangeCount(board);
        board.historyStrokeCount += 1;
        board.historyDone = board.historyStrokeCount;
        board.strokeOpen = true;
    }
    // A stroke changes a cell at most once, so the current stroke alone always
    // fits; older strokes make way for it.
    while (ChangeCount(board) >= HistoryChanges && board.historyStrokeCount > 1) DropOldest(board);
    if (ChangeCount(board) >= HistoryChanges) return;
    const int last = board.historyStrokeCount - 1;
    board.historyChanges[board.historyStrokeEnd[last]] =
        MarkChange{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(before),
                   static_cast<uint8_t>(after)};
    board.historyStrokeEnd[last] += 1;
}

// One direction of one axis: a first press steps one cell at once and starts the
// shared repeat delay; while held, the delay runs out and then the cursor glides.
void MoveAxis(Board& board, InputFrame& input, uint32_t bit, double& smooth, int cell, int direction, double dt,
              const GlideRule& rule) {
    if (TakePress(input, bit)) {
        smooth = cell + direction * FirstStep;
        board.repeatDelay = rule.delay;
    } else if (board.repeatDelay <= 0) {
        smooth += direction * rule.speed * dt;
    } else {
        board.repeatDelay -= dt;
    }
}

// One axis. The forward direction is tested first and, while held, blocks the
// backward one even when it is already at the edge.
void UpdateAxis(Board& board, InputFrame& input, uint32_t forward, uint32_t backward, double& smooth, int cell,
                int last, double dt, const GlideRule& rule) {
    if (Held(input, forward)) {
        if (cell < last) MoveAxis(board, input, forward, smooth, cell, +1, dt, rule);
    } else if (Held(input, backward) && cell > 0) {
        MoveAxis(board, input, backward, smooth, cell, -1, dt, rule);
    }
}

}  // namespace

void ResetBoard(Board& board, int width, int height, int x, int y) {
    board = Board{};
    board.width = width;
    board.height = height;
    board_detail::PlaceCursor(board, x, y);
}

void ClearHistory(Board& board) {
    board.historyStrokeCount = 0;
    board.historyDone = 0;
    board.strokeOpen = false;
}

void StartStroke(Board& board) { board.strokeOpen = false; }

void SetMark(Board& board, int x, int y, int mark) {
    RecordChange(board, x, y, board.marks[x][y], mark);
    board.marks[x][y] = mark;
}

bool UndoStroke(Board& board) {
    if (board.historyDone == 0) return false;
    board.historyDone -= 1;
    Apply(board, board.historyDone, false);
    return true;
}

bool RedoStroke(Board& board) {
    if (board.historyDone >= board.historyStrokeCount) return false;
    Apply(board, board.historyDone, true);
    board.historyDone += 1;
    return true;
}

void MoveCursor(Board& board, InputFrame& input, double dt, const GlideRule& rule) {
    UpdateAxis(board, input, InputRight, InputLeft, board.cursorXf, board.cursorX, board.width - 1, dt, rule);
    UpdateAxis(board, input, InputDown, InputUp, board.cursorYf, board.cursorY, board.height - 1, dt, rule);
    board.cursorX = static_cast<int>(board.cursorXf + 0.5);
    board.cursorY = static_cast<int>(board.cursorYf + 0.5);
}

StrokeAction NextStrokeAction(Board& board, InputFrame& input, bool cancelCrosses) {
    const bool empty = board.marks[board.cursorX][board.cursorY] == MarkEmpty;
    const bool confirm = Held(input, InputConfirm);
    if (!confirm && !(cancelCrosses && Held(input, InputCancel))) return StrokeNone;
    const uint32_t bit = confirm ? InputConfirm : InputCancel;
    const DragMode emptyMode = confirm ? DragFill : DragCross;
    const StrokeAction onEmpty = confirm ? StrokeFill : StrokeCross;
    if (TakePress(input, bit)) {
        StartStroke(board);
        board.dragMode = empty ? emptyMode : DragErase;
        return empty ? onEmpty : StrokeErase;
    }
    if (empty && board.dragMode == emptyMode) return onEmpty;
    if (!empty && board.dragMode == DragErase) return StrokeErase;
    return StrokeNone;
}

bool PointerCell(const Board& board, const InputFrame& input, const BoardPlacement& where, bool clamp, int& x,
                 int& y) {
    if (!input.pointerInside) return false;
    const int w = board.width;
    const int h = board.height;
    const int cell = std::max(where.cell, 1);
    // Floor division, so a pointer just left of the board is not cell 0.
    int cx = (input.pointerX - where.left + cell * w) / cell - w;
    int cy = (input.pointerY - where.top + cell * h) / cell - h;
    const bool inside =
        cx >= 0 && cy >= 0 && cx < w && cy < h && where.shown.Contains(input.pointerX, input.pointerY);
    if (!inside && !clamp) return false;
    x = std::clamp(cx, 0, w - 1);
    y = std::clamp(cy, 0, h - 1);
    return true;
}

namespace board_detail {

void PlaceCursor(Board& board, int x, int y) {
    board.cursorX = x;
    board.cursorY = y;
    board.cursorXf = x;
    board.cursorYf = y;
}

int StepToward(int from, int to) { return from < to ? from + 1 : (from > to ? from - 1 : from); }

// The press of the mouse stroke: confirm wins over cancel, as for the keys.
bool StrokePress(const Board& board, const InputFrame& input) {
    const bool press = Held(input, InputConfirm) ? Pressed(input, InputConfirm) : Pressed(input, InputCancel);
    return press || !board.mouseStroke;
}

void KeepToStrokeLine(Board& board, int& tx, int& ty) {
    if (board.strokeLine == StrokeLineNone && (tx != board.strokeX || ty != board.strokeY)) {
        const int dx = tx > board.strokeX ? tx - board.strokeX : board.strokeX - tx;
        const int dy = ty > board.strokeY ? ty - board.strokeY : board.strokeY - ty;
        board.strokeLine = dx >= dy ? StrokeLineRow : StrokeLineColumn;
    }
    if (board.strokeLine == StrokeLineRow) ty = board.strokeY;
    if (board.strokeLine == StrokeLineColumn) tx = board.strokeX;
}

}  // namespace board_detail
