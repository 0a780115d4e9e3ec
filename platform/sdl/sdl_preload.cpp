// The SDL platform's start-up reading on a worker thread: the soundfont and the
// sounds begin loading before the window exists.
#include "platform/sdl/sdl_preload.h"

void PreloadAssets(Platform& platform) {
    platform.preload.reset(new AssetPreload);
    platform.preload->sounds =
        std::async(std::launch::async, [folder = platform.assetFolder] { return LoadAllSounds(folder); });
}

// Waits for what is still being read and frees what no step took.
void PlatformRelease::operator()(AssetPreload* preload) const { delete preload; }
