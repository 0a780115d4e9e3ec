// What the SDL platform reads on a worker thread while the window, the
// renderer and the atlas come up: the sound engine's synthesizer with its
// soundfont, and the ten sounds. No SDL call runs on that thread; InitSound
// waits for the result.
#pragma once

#include <future>
#include <string>

#include "platform/platform.h"
#include "platform/sound/sound_bank.h"

struct AssetPreload {
    std::future<LoadedSounds> sounds;  // taken by InitSound
};

// The sounds of assetFolder: those read ahead, or read now.
inline LoadedSounds TakePreloadedSounds(AssetPreload* preload, const std::string& assetFolder) {
    if (preload != nullptr && preload->sounds.valid()) return preload->sounds.get();
    return LoadAllSounds(assetFolder);
}
