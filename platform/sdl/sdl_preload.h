// What the SDL platform reads on worker threads while the window and the
// renderer come up: the atlas picture and the sound engine's soundfont and
// sounds. No SDL call runs on those threads; the steps that need the results
// wait for them.
#pragma once

#include <future>
#include <string>

#include "platform/platform.h"
#include "platform/renderer/atlas_decode.h"
#include "platform/sound/sound_bank.h"

struct AssetPreload {
    std::future<AtlasImage> atlas;     // taken by InitGraphics
    std::future<LoadedSounds> sounds;  // taken by InitSound
};

// The atlas picture of assetFolder: the one read ahead, or read now.
inline AtlasImage TakePreloadedAtlas(AssetPreload* preload, const std::string& path, size_t maxBytes) {
    if (preload != nullptr && preload->atlas.valid()) return preload->atlas.get();
    return DecodeAtlasImage(path, maxBytes);
}

// The sounds of assetFolder: those read ahead, or read now.
inline LoadedSounds TakePreloadedSounds(AssetPreload* preload, const std::string& assetFolder) {
    if (preload != nullptr && preload->sounds.valid()) return preload->sounds.get();
    return LoadAllSounds(assetFolder);
}
