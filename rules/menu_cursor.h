// What every menu's cursor shares: the item of a column of items under a point,
// and a move of the cursor to an item with the sound a key move makes.
#pragma once

#include "core/requests.h"
#include "core/screen_layout.h"

constexpr int NoItem = -1;

// The first of count items whose rectangle holds (x, y), or NoItem.
inline int ItemInColumn(int count, ScreenRect (*rect)(int), int x, int y) {
    for (int i = 0; i < count; ++i) {
        if (rect(i).Contains(x, y)) return i;
    }
    return NoItem;
}

// The cursor goes to item (not NoItem, not where it is), with the cursor
// sound when the menu's keys make one.
inline void MoveCursorTo(int32_t& cursor, int item, Requests& requests, bool sound) {
    if (item == NoItem || item == cursor) return;
    cursor = item;
    if (sound) PlaySound(requests, SoundCursor);
}
