#include "render/path_text.h"

#include <vector>

namespace {

// Where each UTF-8 character of text starts; a stray byte counts alone.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

int ColumnsOf(const std::string& text, size_t start) {
    return static_cast<unsigned char>(text[start]) < 0x80 ? 1 : 2;
}

}  // namespace

std::string ShortenedPath(const std::string& path, int columns) {
    const std::vector<size_t> starts = CharacterStarts(path);
    int total = 0;
    for (size_t start : starts) total += ColumnsOf(path, start);
    if (total <= columns) return path;
    // "…" takes two columns; the rest is the path's end.
    int room = columns - 2;
    size_t from = path.size();
    for (size_t k = starts.size(); k > 0; --k) {
        const int width = ColumnsOf(path, starts[k - 1]);
        if (width > room) break;
        room -= width;
        from = starts[k - 1];
    }
    return "\xE2\x80\xA6" + path.substr(from);
}
