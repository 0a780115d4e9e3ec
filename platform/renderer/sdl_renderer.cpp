// The shared SDL drawing code for sprites: atlas loading with the colour key,
// the clear, the sprite primitive with clipping at the atlas edge, and the
// graphics resources both platforms create and release alike.
#include "platform/renderer/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/platform.h"
#include "puzzle/file_read.h"

namespace {

// The biggest position any screen passes is a few thousand pixels; anything
// beyond this cannot be on screen and would overflow the pixel arithmetic.
constexpr float FarOffScreen = 1.0e6f;

// Sprites land on whole pixels, a half pixel going right and down. The same position therefore gives the same pixels on
// every renderer, in the window at any scale and in the offscreen picture.
int SnapToPixel(float position) { return static_cast<int>(std::floor(position + 0.5f)); }

// Makes the atlas texture for the renderer at the size of the picture begun in
// decode (from path) and decodes the pixels straight into it: no other copy of
// them exists at any time. Null when the renderer cannot make the texture or
// the picture data is broken, with error saying why.
PlatformHandle<AtlasTexture> MakeAtlasTexture(SDL_Renderer* renderer, const std::string& path, AtlasDecode& decode,
                                              std::string& error) {
    // A streaming texture of the software renderer hands out its own pixels
    // when locked: the picture is decoded into the texture itself.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             decode.width, decode.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        error = SDL_GetError();
        if (texture != nullptr) SDL_DestroyTexture(texture);
        return nullptr;
    }
    bool decoded = FinishAtlasDecode(decode, pixels, pitch);
    SDL_UnlockTexture(texture);
    if (!decoded) {
        error = decode.error;
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return PlatformHandle<AtlasTexture>(new AtlasTexture{texture, decode.width, decode.height, path});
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
    AtlasDecode decode;
    if (!BeginAtlasDecode(path, MaxImageBytes, decode)) {
        error = decode.error;
        return nullptr;
    }
    return MakeAtlasTexture(renderer, path, decode, error);
}

bool RecreateAtlasTexture(SDL_Renderer* renderer, AtlasTexture* atlas) {
    if (renderer == nullptr || atlas == nullptr) return false;
    std::string error;
    PlatformHandle<AtlasTexture> again = LoadAtlasTexture(renderer, atlas->path, error);
    if (again == nullptr) return false;
    if (atlas->texture != nullptr) SDL_DestroyTexture(atlas->texture);
    atlas->texture = again->texture;
    atlas->width = again->width;
    atlas->height = again->height;
    again->texture = nullptr;
    return true;
}

void PlatformRelease::operator()(AtlasTexture* atlas) const {
    if (atlas == nullptr) return;
    if (atlas->texture != nullptr) SDL_DestroyTexture(atlas->texture);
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
    if (device == nullptr || atlas == nullptr || atlas->texture == nullptr) return;
    if (!(std::fabs(x) < FarOffScreen && std::fabs(y) < FarOffScreen)) return;
    // Only the part of the rectangle inside the atlas draws, at its own place:
    // what edge clamping gives with a transparent atlas edge.
    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.right, atlas->width);
    int bottom = std::min(rect.bottom, atlas->height);
    if (right <= left || bottom <= top || alpha == 0) return;
    SDL_Rect src{left, top, right - left, bottom - top};
    // The clipped part keeps its place: it moves by what was cut off on the left
    // and at the top (counted wide, since a rectangle from a file may be odd).
    long long dstX = SnapToPixel(x) + (static_cast<long long>(left) - rect.left);
    long long dstY = SnapToPixel(y) + (static_cast<long long>(top) - rect.top);
    if (dstX > static_cast<long long>(FarOffScreen) || dstY > static_cast<long long>(FarOffScreen)) return;
    SDL_Rect dst{static_cast<int>(dstX), static_cast<int>(dstY), src.w, src.h};
    SDL_SetTextureAlphaMod(atlas->texture, alpha);
    SDL_RenderCopy(device->renderer, atlas->texture, &src, &dst);
}

void RendererDrawList(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list) {
    RendererClear(device, list.clearColour);
    std::string text;
    for (const DrawItem& item : list.items) {
        if (item.isText) {
            text.assign(list.texts, item.textStart, item.textLength);
            RendererDrawText(device, font, text.c_str(), static_cast<int>(item.x), static_cast<int>(item.y));
        } else {
            RendererDrawSprite(device, atlas, item.rect, item.x, item.y, item.alpha);
        }
    }
}

bool LoadDrawingResources(Graphics& graphics, const std::string& assetFolder, StartupFailureReport& failure,
                          const std::function<FontChoice()>& findFont) {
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
    graphics.font = OpenGameFont(findFont ? findFont() : FindGameFont());
    if (graphics.font == nullptr) {
        TraceError("main", __LINE__, "InitGraphics: no Japanese bold font could be opened");
        failure.failureReason = "no Japanese font found through fontconfig (install fonts-noto-cjk or fonts-ipafont-gothic)";
        return false;
    }
    return true;
}

void PlatformRelease::operator()(GraphicsDevice* device) const {
    if (device == nullptr) return;
    if (device->renderer != nullptr) SDL_DestroyRenderer(device->renderer);
    if (device->target != nullptr) SDL_FreeSurface(device->target);
    delete device;
}

void ReleaseDrawingResources(Graphics& graphics) {
    graphics.font.reset();
    graphics.atlas.reset();
    graphics.device.reset();
}
