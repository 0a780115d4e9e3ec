// The changed tiles of a frame, found by hashing each tile's sequence of items.
#include "platform/renderer/frame_damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/game_types.h"

namespace {

constexpr int TilesAcross = (ScreenWidth + DamageTile - 1) / DamageTile;
constexpr int TilesDown = (ScreenHeight + DamageTile - 1) / DamageTile;
constexpr float FarOffPicture = 1.0e6f;  // as the renderer: beyond this nothing draws

using TileHashes = std::array<uint64_t, TilesAcross * TilesDown>;

// A word folded into a running hash: a multiply and a shift a word, cheap
// enough for every item of every presented frame.
constexpr uint64_t HashStart = 0xcbf29ce484222325ull;
uint64_t Mix(uint64_t hash, uint64_t word) {
    hash = (hash ^ word) * 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 29);
}

uint64_t ItemHash(const DrawList& list, const DrawItem& item) {
    uint64_t h = HashStart;
    h = Mix(h, (uint64_t(uint32_t(item.rect.left)) << 32) | uint32_t(item.rect.top));
    h = Mix(h, (uint64_t(uint32_t(item.rect.right)) << 32) | uint32_t(item.rect.bottom));
    h = Mix(h, (uint64_t(std::bit_cast<uint32_t>(item.x)) << 32) | std::bit_cast<uint32_t>(item.y));
    h = Mix(h, (uint64_t(item.alpha) << 1) | (item.isText ? 1 : 0));
    if (item.isText) {
        for (uint32_t i = 0; i < item.textLength && item.textStart + i < list.texts.size(); ++i) {
            h = Mix(h, static_cast<unsigned char>(list.texts[item.textStart + i]));
        }
        h = Mix(h, item.textLength);
    }
    return h;
}

TileHashes HashTiles(const DrawList& list, TextRows text) {
    TileHashes tiles;
    tiles.fill(Mix(HashStart, list.clearColour));
    for (const DrawItem& item : list.items) {
        PictureRect b;
        if (!ItemBounds(item, text, b)) continue;
        const int left = std::max(b.x, 0);
        const int top = std::max(b.y, 0);
        const int right = std::min(b.x + b.w, ScreenWidth);
        const int bottom = std::min(b.y + b.h, ScreenHeight);
        if (right <= left || bottom <= top) continue;
        const uint64_t h = ItemHash(list, item);
        for (int ty = top / DamageTile; ty <= (bottom - 1) / DamageTile; ++ty) {
            for (int tx = left / DamageTile; tx <= (right - 1) / DamageTile; ++tx) {
                uint64_t& tile = tiles[ty * TilesAcross + tx];
                tile = Mix(tile, h);
            }
        }
    }
    return tiles;
}

}  // namespace

bool ItemBounds(const DrawItem& item, TextRows text, PictureRect& bounds) {
    if (!(std::fabs(item.x) < FarOffPicture && std::fabs(item.y) < FarOffPicture)) return false;
    // The renderer rounds a half pixel right and down; a pixel more each way
    // leaves no doubt at the halves.
    const long long x = static_cast<long long>(std::floor(item.x + 0.5f));
    const long long y = static_cast<long long>(std::floor(item.y + 0.5f));
    long long left = 0, top = 0, right = 0, bottom = 0;
    if (item.isText) {
        left = x;
        right = ScreenWidth;
        top = y + text.top;
        bottom = y + text.bottom;
    } else {
        const long long w = static_cast<long long>(item.rect.right) - item.rect.left;
        const long long h = static_cast<long long>(item.rect.bottom) - item.rect.top;
        if (w <= 0 || h <= 0) return false;
        left = x - 1;
        top = y - 1;
        right = x + w + 1;
        bottom = y + h + 1;
    }
    // Clamped to a little beyond the picture, so the sizes fit an int.
    const auto clamp = [](long long v, long long lo, long long hi) { return std::min(std::max(v, lo), hi); };
    left = clamp(left, -1, ScreenWidth + 1);
    right = clamp(right, -1, ScreenWidth + 1);
    top = clamp(top, -1, ScreenHeight + 1);
    bottom = clamp(bottom, -1, ScreenHeight + 1);
    bounds = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
              static_cast<int>(bottom - top)};
    return right > left && bottom > top;
}

std::vector<PictureRect> FrameDamage(const DrawList& before, const DrawList& after, TextRows text) {
    std::vector<PictureRect> damage;
    if (before.clearColour != after.clearColour) {
        damage.push_back({0, 0, ScreenWidth, ScreenHeight});
        return damage;
    }
    const TileHashes a = HashTiles(before, text);
    const TileHashes b = HashTiles(after, text);
    // Runs of changed tiles along each tile row; a run exactly under one of the
    // row above grows that rectangle downwards instead.
    std::vector<size_t> open;  // rectangles that reach the row above, by index
    for (int ty = 0; ty < TilesDown; ++ty) {
        std::vector<size_t> reaching;
        for (int tx = 0; tx < TilesAcross;) {
            if (a[ty * TilesAcross + tx] == b[ty * TilesAcross + tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < TilesAcross && a[ty * TilesAcross + end] != b[ty * TilesAcross + end]) ++end;
            const int x = tx * DamageTile;
            const int w = std::min(end * DamageTile, ScreenWidth) - x;
            const int y = ty * DamageTile;
            const int h = std::min(y + DamageTile, ScreenHeight) - y;
            const auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return damage[i].x == x && damage[i].w == w && damage[i].y + damage[i].h == y;
            });
            if (above != open.end()) {
                damage[*above].h += h;
                reaching.push_back(*above);
            } else {
                reaching.push_back(damage.size());
                damage.push_back({x, y, w, h});
            }
            tx = end;
        }
        open = std::move(reaching);
    }
    return damage;
}
