// The options screen: the language, the music's and the effects' volumes and
// full screen, each changed with left and right (or confirm, which steps on
// and wraps round), and a row back to the title; cancel goes back too.
#pragma once

#include "core/game_state.h"

// What the options screen is told of the world each update: the options in
// force now.
struct OptionsFrame {
    int32_t language = LanguageJapanese;
    int32_t musicVolume = 10;
    int32_t effectsVolume = 10;
    bool fullscreen = false;
};

// The per-frame update of SceneOptions. A change is asked for as a request;
// a new effects volume plays an effect at it.
void UpdateOptions(InputFrame& input, OptionsState& options, Requests& requests, const OptionsFrame& frame);

// The row under the pointer at (x, y), or -1.
int OptionsPointerItem(int x, int y);

// A moved pointer chooses the row under it, as the keys would.
void FollowPointerOnOptions(const InputFrame& input, OptionsState& options, Requests& requests);
