// The free-space map of the atlas and the packer of further languages' words.
#include "tools/atlas/language_packer.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "platform/renderer/atlas_bands.h"

namespace {

// Images are tried only at x and y that are multiples of this, so every spot's corner lies on a
// four-pixel grid.
constexpr int Step = 4;  // the grid the images are placed on, in pixels

// Sums of taken pixels over every rectangle from the map's corner, for a
// check of any rectangle in four look-ups.
struct TakenSums {
    // The row stride of sums, one more than the map's width; the extra first row and column stay
    // zero.
    int width = 0;
    std::vector<int32_t> sums;  // (width + 1) * (height + 1)

    // Each sum At(x + 1, y + 1) is the sum of the same column one row up plus the running total of
    // row y. For example, a map one row high with taken {1, 0} gives At(1, 1) = 1 and At(2, 1) =
    // 1.
    explicit TakenSums(const FreeSpaceMap& space) : width(space.width + 1) {
        sums.assign(static_cast<size_t>(width) * (space.height + 1), 0);
        for (int y = 0; y < space.height; ++y) {
            int32_t row = 0;
            for (int x = 0; x < space.width; ++x) {
                row += space.taken[static_cast<size_t>(y) * space.width + x];
                At(x + 1, y + 1) = At(x + 1, y) + row;
            }
        }
    }
    int32_t& At(int x, int y) { return sums[static_cast<size_t>(y) * width + x]; }
    int32_t At(int x, int y) const { return sums[static_cast<size_t>(y) * width + x]; }
    // Right and bottom are exclusive, and the rectangle must lie within the map, or At reads past
    // the sums. The four corners cancel everything outside the rectangle, so any taken pixel
    // inside leaves a non-zero result.
    bool Free(const AtlasRect& r) const {
        return At(r.right, r.bottom) - At(r.left, r.bottom) - At(r.right, r.top) + At(r.left, r.top) == 0;
    }
};

}  // namespace

FreeSpaceMap FreeSpaceOf(const std::vector<uint32_t>& argb, int width, int height,
                         const std::vector<AtlasRect>& reserved) {
    FreeSpaceMap space{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0)};
    // When argb is shorter than width * height, the pixels it does not cover stay free.
    for (size_t i = 0; i < space.taken.size() && i < argb.size(); ++i) space.taken[i] = (argb[i] >> 24) != 0;
    for (const AtlasRect& r : reserved) {
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, height); ++y) {
            for (int x = std::max(r.left, 0); x < std::min(r.right, width); ++x) {
                space.taken[static_cast<size_t>(y) * width + x] = 1;
            }
        }
    }
    return space;
}

LanguagePacking PackLanguages(const FreeSpaceMap& space, const std::vector<std::string>& codes,
                              const std::vector<AtlasRect>& images, int gap) {
    FreeSpaceMap left = space;  // taken grows with every image placed
    // Each band's width as the game's textures hold it: up to its rightmost taken pixel.
    std::vector<int> bandRight((space.height + AtlasBandRows - 1) / AtlasBandRows, 0);
    for (int y = 0; y < space.height; ++y) {
        // The scan stops at the band's width found so far, so each row only checks the pixels that
        // could widen it.
        for (int x = space.width; x > bandRight[y / AtlasBandRows]; --x) {
            if (space.taken[static_cast<size_t>(y) * space.width + x - 1] != 0) {
                bandRight[y / AtlasBandRows] = x;
                break;
            }
        }
    }
    // The pixels a spot adds to the bands it lies in.
    auto added = [&](const AtlasRect& spot) {
        int64_t area = 0;
        for (int band = spot.top / AtlasBandRows; band <= (spot.bottom - 1) / AtlasBandRows; ++band) {
            const int rows = std::min(AtlasBandRows, space.height - band * AtlasBandRows);
            area += static_cast<int64_t>(std::max(0, spot.right - bandRight[band])) * rows;
        }
        return area;
    };
    std::vector<int> order(images.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties on height go to the wider image; the stable sort keeps equal images in their given
    // order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return images[a].Height() != images[b].Height() ? images[a].Height() > images[b].Height()
                                                        : images[a].Width() > images[b].Width();
    });
    LanguagePacking packing;
    for (const std::string& code : codes) {
        // Places are indexed by image, not by the sorted order.
        std::vector<ImagePlace> places(images.size());
        for (const int image : order) {
            const int w = images[image].Width() + 2 * gap;
            const int h = images[image].Height() + 2 * gap;
            // The sums are rebuilt for each image because every placement marks more of left
            // taken.
            const TakenSums sums(left);
            AtlasRect best{};
            int64_t bestAdded = -1;
            // The search ends at the first spot that adds nothing. The strict comparison keeps the
            // first spot in reading order among equal costs.
            for (int y = 0; bestAdded != 0 && y + h <= left.height; y += Step) {
                for (int x = 0; bestAdded != 0 && x + w <= left.width; x += Step) {
                    const AtlasRect spot{x, y, x + w, y + h};
                    if (!sums.Free(spot)) continue;
                    const int64_t cost = added(spot);
                    if (bestAdded < 0 || cost < bestAdded) {
                        best = spot;
                        bestAdded = cost;
                    }
                }
            }
            if (bestAdded < 0) {
                // Places already found for earlier languages are dropped as well.
                packing.places.clear();
                packing.failure = "no room left in the atlas for the words of language \"" + code + "\" (an image of " +
                                  std::to_string(images[image].Width()) + " by " +
                                  std::to_string(images[image].Height()) + " pixels)";
                return packing;
            }
            // The image's corner lies gap pixels inside its spot.
            places[image] = {best.left + gap, best.top + gap};
            for (int row = best.top; row < best.bottom; ++row) {
                // The whole spot, gap included, is marked taken. Neighbouring images therefore end
                // up at least twice the gap apart.
                std::fill_n(left.taken.begin() + static_cast<std::ptrdiff_t>(row) * left.width + best.left, w, uint8_t{1});
            }
            for (int band = best.top / AtlasBandRows; band <= (best.bottom - 1) / AtlasBandRows; ++band) {
                bandRight[band] = std::max(bandRight[band], best.right);
            }
        }
        // Later languages pack around the earlier ones, because left and bandRight carry over
        // between languages.
        packing.places.push_back(std::move(places));
    }
    return packing;
}
