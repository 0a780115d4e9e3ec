// The SDL platform's start-up reading on worker threads: the atlas decode and
// the soundfont with the sounds begin before the window exists.
#include "platform/sdl/sdl_preload.h"

#include "platform/renderer/sdl_renderer.h"

void PreloadAssets(Platform& platform) {
    platform.preload.reset(new AssetPreload);
    const std::string folder = platform.assetFolder;
    platform.preload->atlas = std::async(std::launch::async, [path = folder + AtlasName] {
        return DecodeAtlasImage(path, MaxImageBytes);
    });
    platform.preload->sounds = std::async(std::launch::async, [folder] { return LoadAllSounds(folder); });
}

// Waits for what is still being read and frees what no step took.
void PlatformRelease::operator()(AssetPreload* preload) const { delete preload; }
