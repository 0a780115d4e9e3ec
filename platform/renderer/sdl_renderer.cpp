// The shared SDL drawing code: atlas loading with the colour key, the sprite
// primitive with edge clipping, and cached text.
#include "platform/renderer/sdl_renderer.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace {

// Decodes one UTF-8 character at text[i]; advances i. Bad bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        i += 1;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    return cp;
}

std::string FindJapaneseBoldFont() {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja:weight=bold"));
    if (pattern == nullptr) return path;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // The path is all we keep; let fontconfig drop its caches again.
    FcFini();
    return path;
}

}  // namespace

AtlasTexture* LoadAtlasTexture(SDL_Renderer* renderer) {
    SDL_Surface* loaded = IMG_Load(AtlasPath);
    if (loaded == nullptr) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) return nullptr;
    // The colour key: opaque pure white is the transparent colour.
    SDL_LockSurface(pixels);
    for (int y = 0; y < pixels->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < pixels->w; ++x) {
            if (row[x] == 0xFFFFFFFFu) row[x] = 0x00000000u;
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    auto* atlas = new AtlasTexture{texture, pixels->w, pixels->h};
    SDL_FreeSurface(pixels);
    if (texture == nullptr) {
        delete atlas;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return atlas;
}

void FreeAtlasTexture(AtlasTexture* atlas) {
    if (atlas == nullptr) return;
    if (atlas->texture != nullptr) SDL_DestroyTexture(atlas->texture);
    delete atlas;
}

TextFont* OpenGameFont() {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    std::string path = FindJapaneseBoldFont();
    if (path.empty()) return nullptr;
    TTF_Font* face = TTF_OpenFont(path.c_str(), FontHeight);
    if (face == nullptr) return nullptr;
    return new TextFont{face, path, {}};
}

void ClearTextCache(TextFont* font) {
    if (font == nullptr) return;
    for (auto& [text, texture] : font->cache) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    font->cache.clear();
}

void FreeGameFont(TextFont* font) {
    if (font == nullptr) return;
    ClearTextCache(font);
    if (font->face != nullptr) TTF_CloseFont(font->face);
    delete font;
}

void RendererClear(GraphicsDevice* device, uint32_t argb) {
    if (device == nullptr || device->renderer == nullptr) return;
    SDL_SetRenderDrawColor(device->renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    SDL_RenderClear(device->renderer);
}

void RendererDrawSprite(GraphicsDevice* device, AtlasTexture* atlas, const AtlasRect& rect, float x, float y,
                        uint8_t alpha) {
    if (device == nullptr || atlas == nullptr || atlas->texture == nullptr) return;
    // Only the part of the rectangle inside the atlas draws, at its own place:
    // what edge clamping gives with a transparent atlas edge.
    int left = std::max(rect.left, 0);
    int top = std::max(rect.top, 0);
    int right = std::min(rect.right, atlas->width);
    int bottom = std::min(rect.bottom, atlas->height);
    if (right <= left || bottom <= top || alpha == 0) return;
    SDL_Rect src{left, top, right - left, bottom - top};
    SDL_FRect dst{x + (left - rect.left), y + (top - rect.top), static_cast<float>(src.w), static_cast<float>(src.h)};
    SDL_SetTextureAlphaMod(atlas->texture, alpha);
    SDL_RenderCopyF(device->renderer, atlas->texture, &src, &dst);
}

void RendererDrawText(GraphicsDevice* device, TextFont* font, const char* text, int x, int y) {
    if (device == nullptr || font == nullptr || font->face == nullptr || text == nullptr || text[0] == '\0') return;
    SDL_Texture*& texture = font->cache[text];
    if (texture == nullptr) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font->face, text, SDL_Color{0, 0, 0, 255});
        if (surface == nullptr) return;
        texture = SDL_CreateTextureFromSurface(device->renderer, surface);
        SDL_FreeSurface(surface);
        if (texture == nullptr) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect dst{x, y, w, h};
    SDL_RenderCopy(device->renderer, texture, nullptr, &dst);
}

std::string MissingGlyphs(TextFont* font, const char* text) {
    std::string missing;
    if (font == nullptr || font->face == nullptr || text == nullptr) return text == nullptr ? "" : text;
    std::string s = text;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        uint32_t cp = NextCodepoint(s, i);
        if (!TTF_GlyphIsProvided32(font->face, cp)) missing += s.substr(start, i - start);
    }
    return missing;
}
