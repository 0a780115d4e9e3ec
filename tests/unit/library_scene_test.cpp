// The library screen's keys, wheel and pointer: the cursor moves through the
// entries across pages, the page turns keep the cursor's row (or the last
// entry of a shorter last page), and confirm plays the entry under the cursor
// unless the click was on a page arrow.
#include <gtest/gtest.h>

#include <string>

#include "rules/menu_cursor.h"
#include "scenes/library/library_scene.h"

namespace {

LibraryState LibraryOf(int count) {
    LibraryState library;
    for (int i = 0; i < count; ++i) {
        LibraryEntry entry;
        entry.file = "e" + std::to_string(i) + ".non";
        library.entries.push_back(entry);
    }
    return library;
}

int32_t ValueOf(const Requests& requests, RequestKind kind) {
    for (int i = 0; i < requests.count; ++i) {
        if (requests.list[i].kind == kind) return requests.list[i].value;
    }
    return -1;
}

}  // namespace

TEST(LibrarySceneTest, KeysWheelAndPageArrowsMoveTheCursorAcrossPages) {
    const ScreenRect next = LibraryNextRect;
    const ScreenRect previous = LibraryPreviousRect;
    const struct {
        const char* name;
        int count;
        int cursor;
        uint32_t held;
        int wheel;
        int pointerX, pointerY;  // a click there when pointerX is not 0
        int cursorAfter;
        int played;  // the entry asked to play, or -1
    } cases[] = {
        {"right keeps the row", 45, 3, InputRight, 0, 0, 0, 23, -1},
        {"right to a shorter last page", 45, 27, InputRight, 0, 0, 0, 44, -1},
        {"right on the last page", 45, 44, InputRight, 0, 0, 0, 44, -1},
        {"left", 45, 44, InputLeft, 0, 0, 0, 24, -1},
        {"left on the first page", 45, 5, InputLeft, 0, 0, 0, 5, -1},
        {"down across a page's end", 45, 19, InputDown, 0, 0, 0, 20, -1},
        {"down at the last entry", 45, 44, InputDown, 0, 0, 0, 44, -1},
        {"up at the first entry", 45, 0, InputUp, 0, 0, 0, 0, -1},
        {"the wheel away", 45, 2, 0, 1, 0, 0, 22, -1},
        {"the wheel back", 45, 22, 0, -2, 0, 0, 2, -1},
        {"one page: right", 2, 1, InputRight, 0, 0, 0, 1, -1},
        {"confirm plays", 45, 7, InputConfirm, 0, 0, 0, 7, 7},
        {"a click on the next page's arrow", 45, 2, InputConfirm, 0, next.left + 4, next.top + 4, 22, -1},
        {"a click on the previous page's arrow", 45, 22, InputConfirm, 0, previous.left + 4, previous.top + 4, 2,
         -1},
        {"confirm with nothing to play", 0, 0, InputConfirm, 0, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        LibraryState library = LibraryOf(c.count);
        library.libraryCursor = c.cursor;
        InputFrame input;
        input.held = c.held;
        input.wheel = c.wheel;
        if (c.pointerX != 0) {
            input.pointerInside = true;
            input.pointerX = c.pointerX;
            input.pointerY = c.pointerY;
            input.mouseLeft = true;
            input.mouseConfirm = true;
        }
        Requests requests;
        UpdateLibrary(input, library, requests);
        EXPECT_EQ(library.libraryCursor, c.cursorAfter) << c.name;
        EXPECT_EQ(ValueOf(requests, RequestChooseImported), c.played) << c.name;
        EXPECT_EQ(ValueOf(requests, RequestFadeToScene), c.played >= 0 ? ScenePlay : -1) << c.name;
    }
}

TEST(LibrarySceneTest, ThePointerFindsOnlyTheRowsAndArrowsOfThePage) {
    LibraryState library = LibraryOf(45);
    library.libraryCursor = 41;  // the last page: 5 entries
    const ScreenRect row4 = LibraryRowRect(4);
    const ScreenRect row5 = LibraryRowRect(5);
    EXPECT_EQ(LibraryPointerItem(library, row4.left + 1, row4.top + 1), 4);
    EXPECT_EQ(LibraryPointerItem(library, row5.left + 1, row5.top + 1), NoItem);
    EXPECT_EQ(LibraryPointerItem(library, LibraryPreviousRect.left + 1, LibraryPreviousRect.top + 1),
              LibraryPreviousPage);
    EXPECT_EQ(LibraryPointerItem(library, LibraryNextRect.left + 1, LibraryNextRect.top + 1), NoItem);
    EXPECT_EQ(LibraryPage(library), 2);
    EXPECT_EQ(LibraryPages(library), 3);
    // A moved pointer puts the cursor on the entry of that row of the page.
    InputFrame input;
    input.pointerInside = true;
    input.pointerX = row4.left + 1;
    input.pointerY = row4.top + 1;
    Requests requests;
    FollowPointerInLibrary(input, library, requests);
    EXPECT_EQ(library.libraryCursor, 44);
}
