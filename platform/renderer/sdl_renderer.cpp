// The shared SDL drawing code for sprites: atlas loading with the colour key
// (the bands' tiles made into textures as the sprites first need them), the clear,
// the sprite primitive with clipping at the atlas edge, and the
// graphics resources both platforms create and release alike.
#include "platform/renderer/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/renderer/atlas_bands.h"
#include "puzzle/file_read.h"

namespace {

// The biggest position any screen passes is a few thousand pixels; anything
// beyond this cannot be on screen and would overflow the pixel arithmetic.
constexpr float FarOffScreen = 1.0e6f;

// Sprites land on whole pixels, a half pixel going right and down. The same position therefore gives the same pixels on
// every renderer, in the window at any scale and in the offscreen picture.
int SnapToPixel(float position) { return static_cast<int>(std::floor(position + 0.5f)); }

// A streaming texture of the software renderer hands out its own pixels when
// locked: fill writes the picture into the texture itself, so no other copy of
// it exists at any time. Null when the texture cannot be made or fill fails.
template <class Fill>
SDL_Texture* MakeFilledTexture(SDL_Renderer* renderer, int width, int height, Fill fill) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return nullptr;
    }
    const bool filled = fill(pixels, pitch);
    SDL_UnlockTexture(texture);
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The whole picture begun in decode (from path) decoded into one texture.
// Null when the renderer cannot make the texture or the picture data is
// broken, with error saying why.
PlatformHandle<AtlasTexture> MakeAtlasTexture(SDL_Renderer* renderer, const std::string& path, AtlasDecode& decode,
                                              std::string& error) {
    SDL_Texture* texture = MakeFilledTexture(renderer, decode.width, decode.height, [&](void* pixels, int pitch) {
        return FinishAtlasDecode(decode, pixels, pitch);
    });
    if (texture == nullptr) {
        error = decode.error.empty() ? SDL_GetError() : decode.error;
        return nullptr;
    }
    PlatformHandle<AtlasTexture> atlas(new AtlasTexture{{}, decode.width, decode.height, path, {}, -1, {}});
    AtlasBandTexture whole;
    whole.tiles = {texture};
    whole.rows = decode.height;
    whole.width = whole.tileWidth = decode.width;
    atlas->bands.push_back(std::move(whole));
    return atlas;
}

// An atlas of the bands file's bands, none of their tiles made yet.
PlatformHandle<AtlasTexture> BandedAtlas(const std::string& path, AtlasBands bands) {
    PlatformHandle<AtlasTexture> atlas(new AtlasTexture{{}, bands.width, bands.height, path, {}, -1, {}});
    for (const AtlasBandEntry& entry : bands.bands) {
        AtlasBandTexture band;
        band.top = static_cast<int>(entry.top);
        band.rows = static_cast<int>(entry.rows);
        band.width = static_cast<int>(entry.width);
        band.tileWidth = AtlasTileColumns;
        band.tiles.assign((entry.width + AtlasTileColumns - 1) / AtlasTileColumns, nullptr);
        atlas->bands.push_back(std::move(band));
    }
    atlas->packed = std::move(bands);
    return atlas;
}

void ReportBand(const AtlasTexture& atlas, size_t i, const std::string& what) {
    const std::string message = "atlas band " + std::to_string(i) + " (rows " + std::to_string(atlas.bands[i].top) +
                                " to " + std::to_string(atlas.bands[i].top + atlas.bands[i].rows - 1) + " of " +
                                atlas.path + "): " + what;
    TraceError(__FILE_NAME__, __LINE__, message.c_str());
}

// The band's rows decoded from the picture the bands file was made from,
// when that is still the picture at the atlas's path.
bool DecodeBandFromPicture(const AtlasTexture& atlas, const AtlasBandTexture& band, void* pixels, int pitch,
                           std::string& error) {
    std::vector<uint8_t> png;
    const FileOutcome outcome = ReadFileBytes(atlas.path, MaxImageBytes, LongFile::Refuse, png);
    if (outcome != FileOutcome::Read) {
        error = std::string("the picture ") + FileOutcomeText(outcome);
        return false;
    }
    if (png.size() != atlas.packed.pngSize || AtlasCrc32(png) != atlas.packed.pngCrc) {
        error = "the picture is no longer the one the bands file was made from";
        return false;
    }
    return DecodeAtlasRows(png, band.top, band.rows, band.width, pixels, pitch, error);
}

// Band i's pixels in atlas.unpacked: from the bands file, or when its packed
// pixels are broken from the picture's rows (reported the first time). When
// neither serves the band is reported and becomes unusable.
bool UnpackBand(AtlasTexture& atlas, size_t i) {
    if (atlas.unpackedBand == static_cast<int>(i)) return true;
    AtlasBandTexture& band = atlas.bands[i];
    atlas.unpackedBand = -1;
    atlas.unpacked.resize(static_cast<size_t>(band.width) * band.rows);
    const int pitch = band.width * 4;
    if (!band.damaged && UnpackAtlasBand(atlas.packed, i, atlas.unpacked.data(), pitch)) {
        atlas.unpackedBand = static_cast<int>(i);
        return true;
    }
    std::string error;
    const bool decoded = DecodeBandFromPicture(atlas, band, atlas.unpacked.data(), pitch, error);
    if (!decoded) {
        ReportBand(atlas, i, std::string(band.damaged ? "" : "broken in the bands file, and ") + error);
        band.unusable = true;
        return false;
    }
    if (!band.damaged) ReportBand(atlas, i, "broken in the bands file, decoded from the picture instead");
    band.damaged = true;
    atlas.unpackedBand = static_cast<int>(i);
    return true;
}

// Tile c of band i made into a texture of its own, the first time a sprite
// needs it. When the band's pixels cannot be had, or the renderer cannot make
// the texture, the band is reported once and draws nothing.
void MakeTile(SDL_Renderer* renderer, AtlasTexture& atlas, size_t i, size_t c) {
    if (!UnpackBand(atlas, i)) return;
    AtlasBandTexture& band = atlas.bands[i];
    const int left = static_cast<int>(c) * band.tileWidth;
    const int width = std::min(band.width - left, band.tileWidth);
    band.tiles[c] = MakeFilledTexture(renderer, width, band.rows, [&](void* pixels, int pitch) {
        const uint32_t* from = atlas.unpacked.data() + left;
        for (int y = 0; y < band.rows; ++y) {
            std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch,
                        from + static_cast<size_t>(y) * band.width, static_cast<size_t>(width) * 4);
        }
        return true;
    });
    if (band.tiles[c] == nullptr) {
        ReportBand(atlas, i, std::string("no texture: ") + SDL_GetError());
        band.unusable = true;
    }
}

// Every tile's texture destroyed; the bands and their tiles' places stay.
void DestroyBands(std::vector<AtlasBandTexture>& bands) {
    for (AtlasBandTexture& band : bands) {
        for (SDL_Texture*& tile : band.tiles) {
            if (tile != nullptr) SDL_DestroyTexture(tile);
            tile = nullptr;
        }
    }
}

}  // namespace

SDL_Surface* LoadImageFile(const std::string& path, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (ReadFileBytes(path, maxBytes, LongFile::Refuse, bytes) != FileOutcome::Read || bytes.empty()) return nullptr;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (memory == nullptr) return nullptr;
    return IMG_LoadTyped_RW(memory, 1, "PNG");
}

PlatformHandle<AtlasTexture> LoadAtlasTexture(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    // The bands made from this very picture: its used area alone, band by
    // band as the sprites need them, and no decode. The picture is read only
    // to be recognised, and let go at once.
    size_t pngSize = 0;
    uint32_t pngCrc = 0;
    {
        std::vector<uint8_t> png;
        if (ReadFileBytes(path, MaxImageBytes, LongFile::Refuse, png) == FileOutcome::Read) {
            pngSize = png.size();
            pngCrc = AtlasCrc32(png);
        }
    }
    AtlasBands bands;
    if (pngSize != 0 && ReadAtlasBands(AtlasBandsPath(path), pngSize, pngCrc, bands)) {
        return BandedAtlas(path, std::move(bands));
    }
    // Otherwise the picture itself, decoded.
    AtlasDecode decode;
    if (!BeginAtlasDecode(path, MaxImageBytes, decode)) {
        error = decode.error;
        return nullptr;
    }
    return MakeAtlasTexture(renderer, path, decode, error);
}

bool RecreateAtlasTexture(SDL_Renderer* renderer, AtlasTexture* atlas) {
    if (renderer == nullptr || atlas == nullptr) return false;
    if (!atlas->packed.bands.empty()) {
        // The bands file is still at hand: each tile is made again when next
        // drawn, and a band that could not be made is tried again.
        DestroyBands(atlas->bands);
        for (AtlasBandTexture& band : atlas->bands) band.damaged = band.unusable = false;
        atlas->unpackedBand = -1;
        return true;
    }
    std::string error;
    PlatformHandle<AtlasTexture> again = LoadAtlasTexture(renderer, atlas->path, error);
    if (again == nullptr) return false;
    DestroyBands(atlas->bands);
    atlas->bands = std::move(again->bands);
    again->bands.clear();
    atlas->packed = std::move(again->packed);
    atlas->width = again->width;
    atlas->height = again->height;
    return true;
}

AtlasResidency AtlasResident(const AtlasTexture& atlas) {
    AtlasResidency resident;
    for (const AtlasBandTexture& band : atlas.bands) {
        for (size_t c = 0; c < band.tiles.size(); ++c) {
            if (band.tiles[c] == nullptr) continue;
            ++resident.tiles;
            const int left = static_cast<int>(c) * band.tileWidth;
            resident.bytes += static_cast<size_t>(std::min(band.width - left, band.tileWidth)) * band.rows * 4;
        }
    }
    return resident;
}

void PlatformRelease::operator()(AtlasTexture* atlas) const {
    if (atlas == nullptr) return;
    DestroyBands(atlas->bands);
    delete atlas;
}

void RendererClear(GraphicsDevice* device, uint32_t argb) {
    if (device == nullptr || device->renderer == nullptr) return;
    SDL_Renderer* renderer = device->renderer;
    // Outside the 640 by 480 picture (the bars of a scaled full screen) stays
    // black; the picture itself takes the clear colour.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                           static_cast<Uint8>(argb >> 24));
    SDL_Rect picture{0, 0, ScreenWidth, ScreenHeight};
    SDL_RenderFillRect(renderer, &picture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RendererDrawSprite(GraphicsDevice* device, AtlasTexture* atlas, const AtlasRect& rect, float x, float y,
                        uint8_t alpha) {
    if (device == nullptr || atlas == nullptr || atlas->bands.empty()) return;
    if (!(std::fabs(x) < FarOffScreen && std::fabs(y) < FarOffScreen)) return;
    // Only the part of the rectangle inside the atlas draws, at its own place:
    // what edge clamping gives with a transparent atlas edge.
    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.right, atlas->width);
    int bottom = std::min(rect.bottom, atlas->height);
    if (right <= left || bottom <= top || alpha == 0) return;
    // The clipped part keeps its place: it moves by what was cut off on the left
    // and at the top (counted wide, since a rectangle from a file may be odd).
    long long dstX = SnapToPixel(x) + (static_cast<long long>(left) - rect.left);
    long long dstY = SnapToPixel(y) + (static_cast<long long>(top) - rect.top);
    if (dstX > static_cast<long long>(FarOffScreen) || dstY > static_cast<long long>(FarOffScreen)) return;
    // Each tile of each band the rectangle crosses draws its part, as far as
    // the band's used area reaches: beyond it the atlas is transparent and
    // draws nothing.
    for (size_t i = 0; i < atlas->bands.size(); ++i) {
        AtlasBandTexture& band = atlas->bands[i];
        const int partTop = std::max(top, band.top);
        const int partBottom = std::min(bottom, band.top + band.rows);
        const int partRight = std::min(right, band.width);
        if (partBottom <= partTop || partRight <= left) continue;
        for (int c = left / band.tileWidth; c * band.tileWidth < partRight && !band.unusable; ++c) {
            SDL_Texture*& tile = band.tiles[static_cast<size_t>(c)];
            if (tile == nullptr && !atlas->packed.bands.empty()) MakeTile(device->renderer, *atlas, i, static_cast<size_t>(c));
            if (tile == nullptr) continue;
            const int tileLeft = c * band.tileWidth;
            const int pieceLeft = std::max(left, tileLeft);
            const int pieceRight = std::min(partRight, tileLeft + band.tileWidth);
            SDL_Rect src{pieceLeft - tileLeft, partTop - band.top, pieceRight - pieceLeft, partBottom - partTop};
            SDL_Rect dst{static_cast<int>(dstX) + (pieceLeft - left), static_cast<int>(dstY) + (partTop - top), src.w,
                         src.h};
            SDL_SetTextureAlphaMod(tile, alpha);
            SDL_RenderCopy(device->renderer, tile, &src, &dst);
        }
    }
}

void RendererDrawItem(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list,
                      const DrawItem& item, std::string& text) {
    if (item.isText) {
        text.assign(list.texts, item.textStart, item.textLength);
        RendererDrawText(device, font, text.c_str(), static_cast<int>(item.x), static_cast<int>(item.y));
    } else {
        RendererDrawSprite(device, atlas, item.rect, item.x, item.y, item.alpha);
    }
}

void RendererDrawList(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list) {
    RendererClear(device, list.clearColour);
    std::string text;
    for (const DrawItem& item : list.items) RendererDrawItem(device, atlas, font, list, item, text);
}

bool LoadDrawingResources(Graphics& graphics, const std::string& assetFolder, StartupFailureReport& failure,
                          const std::function<PlatformHandle<TextFont>()>& openFont) {
    if (graphics.device == nullptr) return false;
    // The atlas, at its own size, with opaque white transparent, decoded into
    // its texture.
    const std::string atlasPath = assetFolder + AtlasName;
    std::string error;
    graphics.atlas = LoadAtlasTexture(graphics.device->renderer, atlasPath, error);
    if (graphics.atlas == nullptr) {
        failure.failedFile = atlasPath;
        failure.failureReason = error;
        return false;
    }
    // The font: the system's Japanese face in bold, height 16.
    graphics.font = openFont ? openFont() : OpenGameFont(FindGameFont());
    if (graphics.font == nullptr) {
        TraceError(__FILE_NAME__, __LINE__, "InitGraphics: no Japanese bold font could be opened");
        failure.failureReason = "no Japanese font found through fontconfig (install fonts-noto-cjk or fonts-ipafont-gothic)";
        return false;
    }
    return true;
}

void PlatformRelease::operator()(GraphicsDevice* device) const {
    if (device == nullptr) return;
    if (device->picture != nullptr) SDL_DestroyTexture(device->picture);
    if (device->renderer != nullptr) SDL_DestroyRenderer(device->renderer);
    if (device->target != nullptr) SDL_FreeSurface(device->target);
    delete device;
}

void ReleaseDrawingResources(Graphics& graphics) {
    graphics.font.reset();
    graphics.atlas.reset();
    graphics.device.reset();
}
