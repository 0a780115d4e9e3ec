// Drawing and scaling only the changed parts of the window's picture.
#include "platform/renderer/picture_present.h"

#include <algorithm>

#include "core/game_types.h"

namespace {

bool Touches(const PictureRect& a, const PictureRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TextRows TextRowsOf(const TextFont* font) {
    if (font == nullptr || font->face == nullptr) return {};
    // A rendered line is the face's height from the line's top; the line skip
    // is allowed for too, should a face's rendering reach below its height.
    const int height = std::max(TTF_FontHeight(font->face), TTF_FontLineSkip(font->face));
    return {font->lineOffset - 1, font->lineOffset + height + 1};
}

void RendererDrawListIn(GraphicsDevice* device, AtlasTexture* atlas, TextFont* font, const DrawList& list,
                        const PictureRect& area, TextRows text) {
    if (device == nullptr || device->renderer == nullptr) return;
    SDL_Renderer* renderer = device->renderer;
    const SDL_Rect clip{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(renderer, &clip);
    // The clear colour replaces what was there, as the whole picture's clear does.
    const uint32_t argb = list.clearColour;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                           static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24));
    SDL_RenderFillRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::string words;
    for (const DrawItem& item : list.items) {
        PictureRect bounds;
        if (ItemBounds(item, text, bounds) && Touches(bounds, area)) {
            RendererDrawItem(device, atlas, font, list, item, words);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

std::vector<SDL_Rect> ScalePictureParts(SDL_Renderer* renderer, SDL_Texture* picture, const PictureFit& fit,
                                        const std::vector<PictureRect>& damage) {
    std::vector<SDL_Rect> changed;
    const int scale = fit.width / ScreenWidth;
    const bool whole = scale >= 1 && fit.width == ScreenWidth * scale && fit.height == ScreenHeight * scale;
    if (!whole) {
        const SDL_Rect place{fit.x, fit.y, fit.width, fit.height};
        SDL_RenderCopy(renderer, picture, nullptr, &place);
        changed.push_back(place);
        return changed;
    }
    for (const PictureRect& r : damage) {
        const SDL_Rect from{r.x, r.y, r.w, r.h};
        const SDL_Rect to{fit.x + r.x * scale, fit.y + r.y * scale, r.w * scale, r.h * scale};
        SDL_RenderCopy(renderer, picture, &from, &to);
        changed.push_back(to);
    }
    return changed;
}
