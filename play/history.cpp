// The undo history: a list of strokes, each a run of cell changes, with a mark
// between the strokes done and those taken back.
#include "play/history.h"

#include <algorithm>

namespace {

int StrokeStart(const GameState& state, int stroke) { return stroke == 0 ? 0 : state.historyStrokeEnd[stroke - 1]; }

int ChangeCount(const GameState& state) {
    return state.historyStrokeCount == 0 ? 0 : state.historyStrokeEnd[state.historyStrokeCount - 1];
}

// The oldest stroke is forgotten to make room.
void DropOldest(GameState& state) {
    const int removed = state.historyStrokeEnd[0];
    const int changes = ChangeCount(state);
    std::copy(state.historyChanges + removed, state.historyChanges + changes, state.historyChanges);
    for (int i = 1; i < state.historyStrokeCount; ++i) state.historyStrokeEnd[i - 1] = state.historyStrokeEnd[i] - removed;
    state.historyStrokeCount -= 1;
    state.historyDone = std::max(0, state.historyDone - 1);
}

void Apply(GameState& state, int stroke, bool forward) {
    const int first = StrokeStart(state, stroke);
    const int end = state.historyStrokeEnd[stroke];
    if (forward) {
        for (int i = first; i < end; ++i) {
            const MarkChange& c = state.historyChanges[i];
            state.marks[c.x][c.y] = c.after;
        }
    } else {
        for (int i = end - 1; i >= first; --i) {
            const MarkChange& c = state.historyChanges[i];
            state.marks[c.x][c.y] = c.before;
        }
    }
    // Whatever the button still held does next belongs to a new stroke.
    state.strokeOpen = false;
}

}  // namespace

void ClearHistory(GameState& state) {
    state.historyStrokeCount = 0;
    state.historyDone = 0;
    state.strokeOpen = false;
}

void StartStroke(GameState& state) { state.strokeOpen = false; }

void RecordChange(GameState& state, int x, int y, int before, int after) {
    if (!state.strokeOpen) {
        // Strokes taken back cannot be redone once a new one is made.
        state.historyStrokeCount = state.historyDone;
        if (state.historyStrokeCount == HistoryStrokes) DropOldest(state);
        state.historyStrokeEnd[state.historyStrokeCount] = ChangeCount(state);
        state.historyStrokeCount += 1;
        state.historyDone = state.historyStrokeCount;
        state.strokeOpen = true;
    }
    // A stroke changes a cell at most once, so the current stroke alone always
    // fits; older strokes make way for it.
    while (ChangeCount(state) >= HistoryChanges && state.historyStrokeCount > 1) DropOldest(state);
    if (ChangeCount(state) >= HistoryChanges) return;
    const int last = state.historyStrokeCount - 1;
    state.historyChanges[state.historyStrokeEnd[last]] =
        MarkChange{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(before),
                   static_cast<uint8_t>(after)};
    state.historyStrokeEnd[last] += 1;
}

bool UndoStroke(GameState& state) {
    if (state.historyDone == 0) return false;
    state.historyDone -= 1;
    Apply(state, state.historyDone, false);
    return true;
}

bool RedoStroke(GameState& state) {
    if (state.historyDone >= state.historyStrokeCount) return false;
    Apply(state, state.historyDone, true);
    state.historyDone += 1;
    return true;
}
