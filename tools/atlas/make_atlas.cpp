// make-atlas OUTPUT.png: a provisional atlas, every entry a plain panel, until the
// painted atlas arrives.
#include <SDL.h>
#include <SDL_image.h>

#include "render/atlas_map.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    SDL_Surface* atlas = SDL_CreateRGBSurfaceWithFormat(0, AtlasSize, AtlasSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (atlas == nullptr) return 1;
    SDL_FillRect(atlas, nullptr, 0xFFFFFFFF);
    for (const AtlasEntry& entry : AllAtlasEntries()) {
        SDL_Rect r{entry.rect.left, entry.rect.top, entry.rect.Width(), entry.rect.Height()};
        SDL_FillRect(atlas, &r, 0xFFB0C4DE);
    }
    int rc = IMG_SavePNG(atlas, argv[1]) == 0 ? 0 : 1;
    SDL_FreeSurface(atlas);
    return rc;
}
