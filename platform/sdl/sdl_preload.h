// What the SDL platform looks up and reads on worker threads while the window,
// the renderer and the atlas come up: the text face through fontconfig, and the
// sound engine's synthesizer with its soundfont and the ten sounds. No SDL call
// runs on those threads; InitGraphics and InitSound wait for the results.
#pragma once

#include <future>
#include <string>

#include "platform/platform.h"
#include "platform/renderer/font_choice.h"
#include "platform/sound/sound_bank.h"

struct AssetPreload {
    std::future<FontChoice> font;      // taken by InitGraphics
    std::future<LoadedSounds> sounds;  // taken by InitSound
};

// The text face: the one looked up ahead, or looked up now.
inline FontChoice TakePreloadedFont(AssetPreload* preload) {
    if (preload != nullptr && preload->font.valid()) return preload->font.get();
    return FindGameFont();
}

// The sounds of assetFolder: those read ahead, or read now.
inline LoadedSounds TakePreloadedSounds(AssetPreload* preload, const std::string& assetFolder) {
    if (preload != nullptr && preload->sounds.valid()) return preload->sounds.get();
    return LoadAllSounds(assetFolder);
}
