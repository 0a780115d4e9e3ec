// The category menu's update.
#include "scenes/category/category_scene.h"

#include "core/screen_layout.h"
#include "rules/menu_cursor.h"

int CategoryItems(const CategoryMenuState& menu) { return CategoryCount + (menu.libraryShown ? 1 : 0); }

void UpdateCategory(InputFrame& input, CategoryMenuState& menu, Requests& requests) {
    // The cursor; held confirm blocks it, as on the title.
    const bool confirmHeld = Held(input, InputConfirm);
    if (!confirmHeld && menu.categoryCursor != 0 && TakePress(input, InputUp)) {
        menu.categoryCursor -= 1;
        PlaySound(requests, SoundCursor);
    }
    if (!confirmHeld && menu.categoryCursor < CategoryItems(menu) - 1 && TakePress(input, InputDown)) {
        menu.categoryCursor += 1;
        PlaySound(requests, SoundCursor);
    }
    // Confirm on the library opens it; its list was read on entering this menu.
    if (menu.libraryShown && menu.categoryCursor == CategoryCount && TakePress(input, InputConfirm)) {
        FadeToScene(requests, SceneLibrary);
        PlaySound(requests, SoundDecision);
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

int CategoryPointerItem(const CategoryMenuState& menu, int x, int y) {
    return ItemInColumn(CategoryItems(menu), CategoryItemRect, x, y);
}

void FollowPointerOnCategories(const InputFrame& input, CategoryMenuState& menu, Requests& requests) {
    if (KeyConfirmHeld(input)) return;
    MoveCursorTo(menu.categoryCursor, CategoryPointerItem(menu, input.pointerX, input.pointerY), requests, true);
}
