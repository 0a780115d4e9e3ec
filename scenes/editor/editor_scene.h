// The puzzle editor: a menu of five rows (size and picture, title, setter icon,
// slot with open and export, leave) and the working state of each row (the canvas or a picker); the
// picture is checked for a single answer whenever the canvas is closed.
#pragma once

#include <string>

#include "core/game_state.h"
#include "puzzle/user_puzzle_file.h"
#include "rules/board.h"

// When the editor is chosen on the title: an
// empty 5 by 5 puzzle with a blank title, setter icon 0 and slot 0, the cursor
// on the first row, and no verdict until the canvas is first closed.
void ResetEditor(EditorState& editor);

// The per-frame update of SceneEditor.
void UpdateEditor(InputFrame& input, EditorState& editor, Requests& requests, double dt);

// Right after ResetEditor, the slots whose
// files hold a puzzle: they are marked, and the slot chosen is the first free
// one (the first slot when none is free).
void TakeSlotsHeld(EditorState& editor, const bool (&held)[PuzzlesPerCategory]);

// The outcome of the save the editor asked for
// when leaving: a saved puzzle leaves for the title. A slot that holds a
// puzzle asks once whether to replace it (no is chosen until the player moves
// to yes). A refused save is answered by the refusal sound and a line that
// says why and for which file, and keeps the editor on its leave row, free to
// choose another slot or to leave without saving.
void FinishSave(EditorState& editor, Requests& requests, WriteFailure failure, const std::string& path);

// The outcome of opening the puzzle of a slot (the slot row's second choice):
// the canvas takes its size and picture, the title, setter icon and slot follow,
// the picture is judged, and a later save to that slot replaces it without
// asking. Without a file (it could not be read) the refusal sound plays and a
// line says so; the editor keeps what it had.
void FinishOpen(EditorState& editor, Requests& requests, int slot, const UserPuzzle* file);

// The outcome of the export the slot row's third choice asked for: the file
// written is named at the foot of the screen with the decision sound; a
// refused export plays the refusal sound and says why and for which file.
// The editor stays where it was either way.
void FinishExport(EditorState& editor, Requests& requests, WriteFailure failure, const std::string& path);

// Where the canvas lies on the picture, by the editor's size.
BoardPlacement CanvasPlacement(const EditorState& editor);

// The editor's item under the pointer: the menu row, or while a picker is open
// its cell (row * width + column); -1 over none and on the canvas.
int EditorPointerItem(const EditorState& editor, int x, int y);

// Whether a left click at the pointer counts as confirm: over an item, or on
// the open canvas over one of its cells.
bool EditorClickConfirms(const EditorState& editor, const InputFrame& input);

// A moved pointer chooses the row and the horizontal choice under it, or the
// picker cell; on the canvas it is the canvas's own stroke that follows it.
void FollowPointerInEditor(const InputFrame& input, EditorState& editor, Requests& requests);
