// Room in the atlas for the words of the languages beyond the two laid out by
// hand: a map of the atlas's free pixels (nothing painted there, no entry
// reserving it), and a packer that places every image with words of each
// further language in it, a gap around each, never over anything else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/atlas_map.h"

struct FreeSpaceMap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> taken;  // width * height, row by row: 1 where a pixel is painted or reserved
};

// A map of a picture (ARGB words, row after row, alpha in the top byte: a
// pixel with any alpha is painted) with the reserved rectangles taken too;
// the parts of a rectangle outside the picture are left out.
FreeSpaceMap FreeSpaceOf(const std::vector<uint32_t>& argb, int width, int height,
                         const std::vector<AtlasRect>& reserved);

struct LanguagePacking {
    std::vector<std::vector<ImagePlace>> places;  // for each language asked, a place per image
    std::string failure;                          // empty, or why a language found no room
};

// Places the images (their sizes, width by height) of each language named in
// codes, one language after another, the tallest image first: each where it
// and a gap of gap pixels around it are free of everything taken and placed
// so far, on a grid of four pixels, at the spot that widens the atlas's bands
// the least (the game's textures hold each band of rows only as far as its
// rightmost painted pixel), the first such in reading order (top to bottom,
// left to right). When an image finds no room, the failure names its language
// and the image, and no places are given.
LanguagePacking PackLanguages(const FreeSpaceMap& space, const std::vector<std::string>& codes,
                              const std::vector<AtlasRect>& images, int gap);
