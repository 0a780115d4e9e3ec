// The atlas picture as the renderer takes it: bitmap.png decoded straight into
// the texture's pixel order with opaque white made transparent. Needs no SDL,
// so it can be read on a worker thread while the window comes up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest atlas side the game accepts; the game's own atlas is 2048.
constexpr int MaxAtlasSide = 8192;

struct AtlasImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // ARGB, row after row, width * height of them
    std::string error;             // why the picture could not be read; empty when it was
};

// Reads the PNG picture at path through the game's file reader (at most
// maxBytes) and decodes it. On failure pixels is empty and error says why: the
// file's outcome, or the decoder's complaint about a broken or foreign picture.
AtlasImage DecodeAtlasImage(const std::string& path, size_t maxBytes);
