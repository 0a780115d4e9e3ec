// How the rules ask for sounds and for the window to close: each request is
// appended to the state's list, and the application carries the list out in
// order right after the update (RunPlatformRequests).
#pragma once

#include "core/game_state.h"

inline void AddRequest(GameState& state, int32_t kind, int32_t sound) {
    if (state.requestCount >= MaxPlatformRequests) return;  // cannot happen in one frame
    state.requests[state.requestCount++] = PlatformRequest{kind, sound};
}

// Songs (0, 1) replace each other; effects (2..9) play once over everything.
inline void PlaySound(GameState& state, int soundNumber) { AddRequest(state, RequestPlaySound, soundNumber); }

// Every song and effect stops at once.
inline void StopSounds(GameState& state) { AddRequest(state, RequestStopAllSound, 0); }

// The window closes as by its close box, and the main loop ends.
inline void RequestWindowClose(GameState& state) { AddRequest(state, RequestCloseWindow, 0); }
