// What the SDL platform looks up and reads on worker threads while the window,
// the renderer and the atlas come up: the text face, found through fontconfig
// and opened with SDL_ttf (which nothing else uses meanwhile), and the sound
// engine's synthesizer with its soundfont and the eleven sounds. No other SDL call
// runs on those threads; InitGraphics and InitSound wait for the results.
#pragma once

#include <future>
#include <string>

#include "platform/platform.h"
#include "platform/sound/sound_bank.h"

struct AssetPreload {
    std::future<PlatformHandle<TextFont>> font;  // taken by InitGraphics; null when none opened
    std::future<LoadedSounds> sounds;            // taken by InitSound
};

// The sounds of assetFolder: those read ahead, or read now.
inline LoadedSounds TakePreloadedSounds(AssetPreload* preload, const std::string& assetFolder) {
    if (preload != nullptr && preload->sounds.valid()) return preload->sounds.get();
    return LoadAllSounds(assetFolder);
}
