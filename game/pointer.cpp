// The pointer's questions, handed to the scene on screen.
#include "game/pointer.h"

#include "rules/board.h"
#include "rules/menu_cursor.h"
#include "scenes/category/category_scene.h"
#include "scenes/editor/editor_scene.h"
#include "scenes/library/library_scene.h"
#include "scenes/options/options_scene.h"
#include "scenes/play/play_scene.h"
#include "scenes/puzzle_grid/puzzle_grid_scene.h"
#include "scenes/title/title_scene.h"

// Returns NoItem at once when the pointer is outside; otherwise each menu scene tests the point
// itself. Options, pause and the puzzle grid need only the coordinates, while the others also read
// their own state. Play, cleared and failed fall to the default and give NoItem.
int PointerItem(const GameState& state) {
    const InputFrame& input = state.input;
    if (!input.pointerInside) return NoItem;
    const int x = input.pointerX;
    const int y = input.pointerY;
    switch (state.machine.scene) {
        case SceneTitle: return TitlePointerItem(state.title, x, y);
        case SceneCategory: return CategoryPointerItem(state.categoryMenu, x, y);
        case SceneLibrary: return LibraryPointerItem(state.library, x, y);
        case SceneOptions: return OptionsPointerItem(x, y);
        case ScenePause: return PausePointerItem(x, y);
        case ScenePuzzleSelect: return PuzzleCardUnderPointer(x, y);
        case SceneEditor: return EditorPointerItem(state.editor, x, y);
        default: return NoItem;
    }
}

bool PointerCellInScene(const GameState& state, bool clamp, int& x, int& y) {
    switch (state.machine.scene) {
        case ScenePlay: return PointerCell(state.play.board, state.input, PlayBoardPlacement(state.play), clamp, x, y);
        case SceneEditor:
            // The editor has cells only while its canvas row is open for drawing; in its menu or a
            // picker the pointer names no cell.
            if (!state.editor.editorEditing || state.editor.editorRow != EditorRowCanvas) return false;
            return PointerCell(state.editor.board, state.input, CanvasPlacement(state.editor), clamp, x, y);
        default: return false;
    }
}

bool LeftButtonConfirms(const GameState& state) {
    if (!state.input.pointerInside) return false;
    int x = 0;
    int y = 0;
    switch (state.machine.scene) {
        // Without clamping, a press beside the board does not confirm; the cell found is
        // discarded, and only whether one exists counts.
        case ScenePlay: return PointerCellInScene(state, false, x, y);
        case SceneEditor: return EditorClickConfirms(state.editor, state.input);
        // Any other scene confirms only over an item, so a click on empty space does nothing.
        default: return PointerItem(state) != NoItem;
    }
}

bool RightButtonCancels(const GameState& state) {
    // On the play board cancel crosses the cell under the pointer; everywhere
    // else (the editor's canvas included) it goes back.
    int x = 0;
    int y = 0;
    // Unclamped, so a right press beside the play board neither crosses nor cancels.
    if (state.machine.scene == ScenePlay) return PointerCellInScene(state, false, x, y);
    return true;
}

// SceneStep calls this only when the pointer moved, before the scene's update, so the cursor is
// already under the pointer when that update reads confirm. The pause scene is followed through
// play's state and is given no request list.
void FollowPointer(GameState& state) {
    const InputFrame& input = state.input;
    if (!input.pointerInside) return;
    Requests& requests = state.requests;
    switch (state.machine.scene) {
        case SceneTitle: FollowPointerOnTitle(input, state.title, requests); break;
        case SceneCategory: FollowPointerOnCategories(input, state.categoryMenu, requests); break;
        case SceneLibrary: FollowPointerInLibrary(input, state.library, requests); break;
        case SceneOptions: FollowPointerOnOptions(input, state.options, requests); break;
        case ScenePuzzleSelect: FollowPointerOnGrid(input, state.select, requests); break;
        case ScenePause: FollowPointerOnPause(input, state.play); break;
        case SceneEditor: FollowPointerInEditor(input, state.editor, requests); break;
        default: break;
    }
}
