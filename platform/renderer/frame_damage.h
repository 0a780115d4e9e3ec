// Which parts of the 640 by 480 picture a new frame changes. The picture is
// cut into square tiles; a tile's pixels follow from the clear colour and the
// items that touch it, in their order, so a tile whose sequence of touching
// items is the same in both frames holds the same pixels and need not be drawn
// again. The changed tiles come back merged into a few rectangles.
#pragma once

#include <vector>

#include "platform/renderer/draw_list.h"

constexpr int DamageTile = 32;  // pixels a side; 640 by 480 is 20 by 15 tiles

struct PictureRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Where a text item can draw, as rows from its y: a text reaches from its x to
// the picture's right edge (its width is known only once it is rendered), and
// from y + top to y + bottom.
struct TextRows {
    int top = 0;
    int bottom = 0;
};

// The rectangles of the picture whose pixels can differ between before and
// after: none when the two frames draw the same picture, the whole picture
// when their clear colours differ. Rectangles do not overlap, lie inside the
// picture, and are whole tiles (the last row and column cut at the edge).
std::vector<PictureRect> FrameDamage(const DrawList& before, const DrawList& after, TextRows text);

// The pixels an item can touch, before clipping to the picture: a sprite its
// rectangle's size at its position rounded as the renderer rounds it, one
// pixel wider each way; a text as TextRows says. False for an item that
// cannot draw at all (a position not a number, or far off the picture).
bool ItemBounds(const DrawItem& item, TextRows text, PictureRect& bounds);
