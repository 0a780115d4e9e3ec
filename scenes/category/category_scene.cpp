// The category menu's update.
#include "scenes/category/category_scene.h"

#include "core/screen_layout.h"
#include "rules/menu_cursor.h"

void UpdateCategory(InputFrame& input, CategoryMenuState& menu, Requests& requests) {
    // The cursor; held confirm blocks it, as on the title.
    const bool confirmHeld = Held(input, InputConfirm);
    if (!confirmHeld && menu.categoryCursor != 0 && TakePress(input, InputUp)) {
        menu.categoryCursor -= 1;
        PlaySound(requests, SoundCursor);
    }
    if (!confirmHeld && menu.categoryCursor != CategoryCount - 1 && TakePress(input, InputDown)) {
        menu.categoryCursor += 1;
        PlaySound(requests, SoundCursor);
    }
    // Confirm: the category is chosen now; the grid starts with its cursor
    // top left, and the user category looks for its files again.
    if (TakePress(input, InputConfirm)) {
        FadeToScene(requests, ScenePuzzleSelect);
        PlaySound(requests, SoundDecision);
        AddRequest(requests, RequestChooseCategory, menu.categoryCursor);
    }
    // Cancel, last: with confirm on the same frame it still goes back.
    if (TakePress(input, InputCancel)) FadeToScene(requests, SceneTitle);
}

int CategoryPointerItem(int x, int y) { return ItemInColumn(CategoryCount, CategoryItemRect, x, y); }

void FollowPointerOnCategories(const InputFrame& input, CategoryMenuState& menu, Requests& requests) {
    if (KeyConfirmHeld(input)) return;
    MoveCursorTo(menu.categoryCursor, CategoryPointerItem(input.pointerX, input.pointerY), requests, true);
}
