// The library's update.
#include "scenes/library/library_scene.h"

#include <algorithm>

#include "rules/menu_cursor.h"

namespace {

int EntryCount(const LibraryState& library) { return static_cast<int>(library.entries.size()); }

// The cursor goes to the same row of the page pages away, or the last entry
// of a shorter last page.
void TurnPage(LibraryState& library, int pages, Requests& requests) {
    const int page = LibraryPage(library) + pages;
    // Turning past the first or last page does nothing and plays no sound.
    if (page < 0 || page >= LibraryPages(library)) return;
    const int row = library.libraryCursor % LibraryPageSize;
    // Clamped to the last entry. With 45 entries, cursor 25 (page 1, row 5) turned forward gives
    // 45, cut to 44.
    library.libraryCursor = std::min(page * LibraryPageSize + row, EntryCount(library) - 1);
    PlaySound(requests, SoundCursor);
}

}  // namespace

// A negative cursor counts as page 0.
int LibraryPage(const LibraryState& library) { return std::max(library.libraryCursor, 0) / LibraryPageSize; }

int LibraryPages(const LibraryState& library) {
    // Rounds up, and is never below one: 0 entries give 1 page, 40 give 2, 41 give 3.
    return std::max(1, (EntryCount(library) + LibraryPageSize - 1) / LibraryPageSize);
}

void UpdateLibrary(InputFrame& input, LibraryState& library, Requests& requests) {
    const int count = EntryCount(library);
    // Clamped first, so the cursor is valid even if the list has changed size; an empty list puts
    // it at 0.
    library.libraryCursor = std::clamp(library.libraryCursor, 0, std::max(count - 1, 0));
    const bool confirmHeld = Held(input, InputConfirm);
    if (!confirmHeld && library.libraryCursor > 0 && TakePress(input, InputUp)) {
        library.libraryCursor -= 1;
        PlaySound(requests, SoundCursor);
    }
    if (!confirmHeld && library.libraryCursor < count - 1 && TakePress(input, InputDown)) {
        library.libraryCursor += 1;
        PlaySound(requests, SoundCursor);
    }
    if (!confirmHeld && TakePress(input, InputLeft)) TurnPage(library, -1, requests);
    if (!confirmHeld && TakePress(input, InputRight)) TurnPage(library, 1, requests);
    // The wheel turns the page: away from the player the next one.
    if (input.wheel != 0) {
        TurnPage(library, input.wheel > 0 ? 1 : -1, requests);
        // The wheel is used up here so it turns only one page per frame.
        input.wheel = 0;
    }
    if (TakePress(input, InputConfirm)) {
        // A click on a page arrow turns the page; any other confirm plays the
        // puzzle under the cursor.
        const int item = input.mouseConfirm ? LibraryPointerItem(library, input.pointerX, input.pointerY) : NoItem;
        if (item == LibraryPreviousPage || item == LibraryNextPage) {
            TurnPage(library, item == LibraryNextPage ? 1 : -1, requests);
        } else if (count > 0) {
            FadeToScene(requests, ScenePlay);
            PlaySound(requests, SoundDecision);
            // The request carries the index across all pages, not the row on this page.
            AddRequest(requests, RequestChooseImported, library.libraryCursor);
        }
    }
    // Cancel, last: back to the category menu.
    if (TakePress(input, InputCancel)) FadeToScene(requests, SceneCategory);
}

int LibraryPointerItem(const LibraryState& library, int x, int y) {
    const int page = LibraryPage(library);
    // The arrows are tested before the rows, and only where a page lies that way, matching what is
    // drawn.
    if (page > 0 && LibraryPreviousRect.Contains(x, y)) return LibraryPreviousPage;
    if (page + 1 < LibraryPages(library) && LibraryNextRect.Contains(x, y)) return LibraryNextPage;
    // The last page may hold fewer than twenty rows.
    const int rows = std::min(LibraryPageSize, EntryCount(library) - page * LibraryPageSize);
    for (int row = 0; row < rows; ++row) {
        if (LibraryRowRect(row).Contains(x, y)) return row;
    }
    return NoItem;
}

void FollowPointerInLibrary(const InputFrame& input, LibraryState& library, Requests& requests) {
    if (KeyConfirmHeld(input)) return;
    const int item = LibraryPointerItem(library, input.pointerX, input.pointerY);
    // Page arrows (item 100 and up) and empty space leave the cursor where it is.
    if (item == NoItem || item >= LibraryPageSize) return;
    // The row on the page becomes an entry index across all pages.
    MoveCursorTo(library.libraryCursor, LibraryPage(library) * LibraryPageSize + item, requests, true);
}
