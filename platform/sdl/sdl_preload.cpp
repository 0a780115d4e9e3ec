// The SDL platform's start-up reading on worker threads: the text face's look-up,
// the soundfont and the sounds begin before the window exists.
#include "platform/sdl/sdl_preload.h"

#include <malloc.h>

#include "platform/renderer/sdl_renderer.h"
#include "platform/sdl/startup_phases.h"

void PreloadAssets(Platform& platform) {
    NoteStartupPhase("main");
    // Every thread allocates from the one malloc arena: what the loading
    // threads let go of (fontconfig's caches, the soundfont's reading) is
    // reused by the game afterwards instead of staying resident in arenas of
    // their own.
    mallopt(M_ARENA_MAX, 1);
    platform.preload.reset(new AssetPreload);
    // fontconfig reads its configuration and caches for the look-up, and the
    // face's tables are read as it opens: tens of milliseconds that the
    // window's and the atlas's own need not wait for.
    platform.preload->font = std::async(std::launch::async, [] {
        PlatformHandle<TextFont> font = OpenGameFont(FindGameFont());
        NoteStartupPhase("font-opened");
        return font;
    });
    platform.preload->sounds = std::async(std::launch::async, [folder = platform.assetFolder] {
        LoadedSounds sounds = LoadAllSounds(folder);
        NoteStartupPhase("sounds-loaded");
        return sounds;
    });
}

// Waits for what is still being read and frees what no step took.
void PlatformRelease::operator()(AssetPreload* preload) const { delete preload; }
