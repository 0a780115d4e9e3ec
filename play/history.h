// The undo history of the play board and the editor canvas: every cell a
// stroke (one press of confirm or cancel with its drag) changed, so the last
// strokes can be taken back and done again. Marks only: nothing else of the
// game is kept or restored.
#pragma once

#include "core/game_state.h"

// Called when a puzzle is loaded and when the editor starts or resizes its
// canvas: nothing to undo or redo.
void ClearHistory(GameState& state);

// Called on the press that starts a stroke: the next change opens a new entry.
void StartStroke(GameState& state);

// Called for every cell a stroke changes, before or after the change. The
// first change of a stroke forgets the strokes that could be redone.
void RecordChange(GameState& state, int x, int y, int before, int after);

// Take back the last stroke done, or do again the last one taken back. False
// when there is none.
bool UndoStroke(GameState& state);
bool RedoStroke(GameState& state);
