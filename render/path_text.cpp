#include "render/path_text.h"

namespace {

constexpr const char* Ellipsis = "\xE2\x80\xA6";

bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string ShortenedPath(const std::string& path, int maxWidth, const std::function<int(const std::string&)>& widthOf) {
    if (widthOf(path) <= maxWidth) return path;
    // One more character from the end at a time, as long as the whole fits
    // (a face's widths need not add up character by character).
    std::string shown = Ellipsis;
    size_t from = path.size();
    while (from > 0) {
        size_t start = from - 1;
        while (start > 0 && !StartsCharacter(path[start])) --start;
        const std::string longer = Ellipsis + path.substr(start);
        if (widthOf(longer) > maxWidth) break;
        shown = longer;
        from = start;
    }
    return shown;
}
