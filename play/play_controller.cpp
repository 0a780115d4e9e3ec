// The play controller: each update runs the clocks and the failure test, moves
// the cursor (one cell at once, then after a pause a steady glide), fills,
// crosses and erases cells, counts mistakes in category 0, and opens the pause
// menu.
#include "play/play_controller.h"

#include "play/history.h"
#include "play/pointer.h"
#include "play/requests.h"
#include "puzzle/puzzle_model.h"

namespace {

constexpr float IntroLength = 5.0f;        // the start banner's clock stops here
constexpr double FirstStep = 0.51;         // a first press moves just past the next cell's rounding point
constexpr double RepeatDelay = 0.2;        // seconds a held direction rests before gliding
constexpr double CursorSpeed = 16;         // cells per second while gliding

// One direction of one axis: a first press steps one cell at once and starts the
// shared repeat delay; while held, the delay runs out and then the cursor glides.
void MoveAxis(GameState& state, bool& latch, double& smooth, int cell, int direction) {
    if (!latch) {
        latch = true;
        smooth = cell + direction * FirstStep;
        state.repeatDelay = RepeatDelay;
    } else if (state.repeatDelay <= 0) {
        smooth += direction * CursorSpeed * state.dt;
    } else {
        state.repeatDelay -= state.dt;
    }
}

// Steps 3 and 4: one axis. The forward direction is tested first and, while
// held, blocks the backward one even when it is already at the edge.
void UpdateAxis(GameState& state, bool forward, bool& forwardLatch, bool backward, bool& backwardLatch,
                double& smooth, int cell, int last) {
    if (forward) {
        if (cell < last) MoveAxis(state, forwardLatch, smooth, cell, +1);
    } else if (backward && cell > 0) {
        MoveAxis(state, backwardLatch, smooth, cell, -1);
    }
}

// The picture is complete: the cleared sequence starts at once.
void EnterCleared(GameState& state) {
    state.scene = SceneCleared;
    state.clearTimer = 0;
    state.clearBannerTimer = 0;
    PlaySound(state, SoundSolved);
}

// Every change of a cell goes into the undo history.
void SetMark(GameState& state, int x, int y, int mark) {
    RecordChange(state, x, y, state.marks[x][y], mark);
    state.marks[x][y] = mark;
}

// A fill: in category 0 a cell outside the picture is a mistake instead.
void Fill(GameState& state, int x, int y) {
    if (state.category == CategoryFirst && state.solution[x][y] != 1) {
        SetMark(state, x, y, MarkCrossed);
        state.dragMode = DragCross;
        state.mistakes += 1;
        // The third mistake is answered by the failure sound in the next update.
        if (state.mistakes != MistakeLimit) PlaySound(state, SoundRefusal);
        return;
    }
    SetMark(state, x, y, MarkFilled);
    state.dragMode = DragFill;
    // A solving fill is heard as the solved sound alone; a fill in the update
    // that failed the puzzle is not heard at all.
    if (IsSolved(state)) {
        EnterCleared(state);
    } else if (state.scene == ScenePlay) {
        PlaySound(state, SoundFill);
    }
}

void Cross(GameState& state, int x, int y) {
    SetMark(state, x, y, MarkCrossed);
    PlaySound(state, SoundCross);
}

void Erase(GameState& state, int x, int y) {
    SetMark(state, x, y, MarkEmpty);
    // Erasing a wrongly filled cell can complete the picture.
    if (IsSolved(state)) {
        EnterCleared(state);
    } else if (state.scene == ScenePlay) {
        PlaySound(state, SoundErase);
    }
}

// Step 7: confirm fills or erases, cancel crosses or erases. A press chooses the
// drag mode from the cell under the cursor; while the button stays held only
// cells that suit that mode change.
void MarkCell(GameState& state) {
    const int x = state.cursorX;
    const int y = state.cursorY;
    const bool empty = state.marks[x][y] == MarkEmpty;
    if (state.confirm && !state.inputHold) {
        if (!state.confirmLatch) {
            state.confirmLatch = true;
            StartStroke(state);
            if (empty) {
                Fill(state, x, y);
            } else {
                state.dragMode = DragErase;
                Erase(state, x, y);
            }
        } else if (empty && state.dragMode == DragFill) {
            Fill(state, x, y);
        } else if (!empty && state.dragMode == DragErase) {
            Erase(state, x, y);
        }
    } else if (state.cancel && !state.inputHold) {
        if (!state.cancelLatch) {
            state.cancelLatch = true;
            StartStroke(state);
            if (empty) {
                state.dragMode = DragCross;
                Cross(state, x, y);
            } else {
                state.dragMode = DragErase;
                Erase(state, x, y);
            }
        } else if (empty && state.dragMode == DragCross) {
            Cross(state, x, y);
        } else if (!empty && state.dragMode == DragErase) {
            Erase(state, x, y);
        }
    }
}

// Undo and redo change marks only: mistakes stay counted and the clock runs
// on. A board they complete is solved as by a fill.
void UndoRedo(GameState& state) {
    bool changed = false;
    bool undone = false;
    if (state.undo && !state.undoLatch) {
        state.undoLatch = true;
        undone = true;
        changed = UndoStroke(state);
    } else if (state.redo && !state.redoLatch) {
        state.redoLatch = true;
        changed = RedoStroke(state);
    } else {
        return;
    }
    if (!changed) {
        PlaySound(state, SoundRefusal);
    } else if (IsSolved(state)) {
        EnterCleared(state);
    } else {
        PlaySound(state, undone ? SoundErase : SoundFill);
    }
}

}  // namespace

void UpdatePlay(GameState& state) {
    const int last = SideOf(state.sizeClass) - 1;

    // 1. Clocks. The two animation clocks are single-precision, as the screens expect.
    if (state.introTimer < IntroLength) state.introTimer = static_cast<float>(state.introTimer + state.dt);
    state.playCycleTimer = static_cast<float>(state.playCycleTimer + state.dt);
    if (state.playCycleTimer >= 1.0f) state.playCycleTimer -= 1.0f;
    state.timeLeft -= state.dt;

    // 2. Failure test. The update carries on: a fill later in this update may
    // still solve the puzzle, and a pause press may still open the menu.
    if (state.timeLeft <= 0 || state.mistakes >= MistakeLimit) {
        if (state.timeLeft <= 0) state.timeLeft = 0;
        state.scene = SceneFailed;
        state.failTimer = 0;
        state.failBannerTimer = 0;
        PlaySound(state, SoundFailed);
    }

    // 3. and 4. The cursor, one axis after the other, sharing one repeat delay.
    UpdateAxis(state, state.right, state.rightLatch, state.left, state.leftLatch, state.cursorXf, state.cursorX, last);
    UpdateAxis(state, state.down, state.downLatch, state.up, state.upLatch, state.cursorYf, state.cursorY, last);

    // 5. The cursor cells follow the smooth position, rounded.
    state.cursorX = static_cast<int>(state.cursorXf + 0.5);
    state.cursorY = static_cast<int>(state.cursorYf + 0.5);

    // 6. Release: with both buttons up the next press starts afresh.
    if (!state.confirm && !state.cancel) {
        state.dragMode = DragFill;
        state.inputHold = false;
    }

    // 7. Marking, on the cell under the mouse when the mouse is used.
    MarkWithPointer(state, MarkCell);

    // 7b. Undo and redo, while the puzzle is still being played.
    if (state.scene == ScenePlay) UndoRedo(state);

    // 8. Pause.
    if (state.pause && !state.pauseLatch) {
        state.pauseLatch = true;
        state.scene = ScenePause;
        state.pauseCursor = 0;
    }
}
