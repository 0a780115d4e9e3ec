// The scene machine: each frame it runs the current scene's update or advances
// a fade; when a fade-out ends it switches scene, loading the puzzle and starting
// a song where the new scene needs it. Also the start-up reset to the title.
#pragma once

#include "core/game_state.h"

constexpr double FadeOutSpeed = 1100;   // fadeLevel units per second
constexpr double FadeInSpeed = 700;     // fadeLevel units per second
constexpr double MaxUpdateDt = 0.05;    // scene updates run only for shorter frames

// Called by UpdateFrame once per frame while the window is active.
void SceneStep(GameState& state);

// Called once by start-up: the title scene, empty grids, the title song.
void ResetToTitle(GameState& state);
