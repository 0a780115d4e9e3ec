// A rectangle of the sprite atlas, the unit every sprite is drawn from. The
// screens name their rectangles in render/atlas_map.h; the platform draws them.
#pragma once

// (left, top, right, bottom) in atlas pixels, right and bottom exclusive.
struct AtlasRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool operator==(const AtlasRect&) const = default;
};
